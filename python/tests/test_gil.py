"""The GIL is released while documents are read: another Python thread runs
meanwhile. The document comes through a pipe that a Python thread fills
while the extraction already waits for it; were the GIL held, that thread
could never write and the child process would hang (killed after a minute,
which fails the test)."""

import os
import subprocess
import sys
import textwrap

import pytest

CHILD = textwrap.dedent("""
    import os, sys, threading
    import phraxis

    fifos = sys.argv[1:]
    document = ("Honey bees learn where flowers are from the waggle dance. " * 3000).encode()

    def write(path):
        with open(path, "wb") as pipe:
            for start in range(0, len(document), 4096):
                pipe.write(document[start:start + 4096])

    writers = [threading.Thread(target=write, args=(p,)) for p in fifos]
    extractor = phraxis.Extractor(lang="en")
    for writer in writers:
        writer.start()
    if len(fifos) == 1:
        results = [extractor.extract_file(fifos[0])]
    else:
        results = extractor.extract_files(fifos, threads=len(fifos))
    for writer in writers:
        writer.join()
    print(len(results), all(r.whole_document and r.words > 20000 and r.phrases for r in results))
""")


@pytest.mark.parametrize("pipes", [1, 2])
def test_a_python_thread_runs_during_an_extraction(tmp_path, pipes):
    fifos = []
    for i in range(pipes):
        fifo = tmp_path / f"document-{i}.txt"
        os.mkfifo(fifo)
        fifos.append(str(fifo))
    run = subprocess.run([sys.executable, "-c", CHILD, *fifos], capture_output=True, text=True,
                         timeout=60)
    assert run.returncode == 0, run.stderr
    assert run.stdout.split() == [str(pipes), "True"]


def test_a_python_thread_runs_during_extract_many_of_texts():
    # While one long batch of texts is read, a thread that needs the GIL
    # makes progress: it must finish its work before the batch does.
    child = textwrap.dedent("""
        import threading
        import phraxis

        extractor = phraxis.Extractor(lang="en")
        texts = ["Honey bees learn where flowers are from the waggle dance. " * 2000] * 200
        started = threading.Event()
        done = threading.Event()
        batch_over = threading.Event()

        def busy():
            started.set()
            sum(i * i for i in range(200000))  # pure Python: needs the GIL
            done.set()

        def batch():
            extractor.extract_many(texts, threads=1)
            batch_over.set()

        thread = threading.Thread(target=busy)
        reader = threading.Thread(target=batch)
        reader.start()
        thread.start()
        done.wait()
        print("busy thread finished first" if not batch_over.is_set() else "batch first")
        reader.join()
    """)
    run = subprocess.run([sys.executable, "-c", child], capture_output=True, text=True,
                         timeout=300)
    assert run.returncode == 0, run.stderr
    assert run.stdout.strip() == "busy thread finished first"
