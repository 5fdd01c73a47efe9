#!/usr/bin/env python3
"""Documents per second from Python, next to the phraxis command's.

    PYTHONPATH=build/python /usr/bin/python3 bench/python_bench.py [DOCS_DIR] [--cli build/cli/phraxis]

Reads every .txt file of DOCS_DIR (by default the 1500 development abstracts)
into memory and extracts their key phrases with extract_many on 1 and 2
threads; the same with the engine and front end alone (no Python objects
made), which gives the binding's own cost per document; one extract() call
per document; and the command on the same files with -j 1 and -j 2 (its
figures include starting the process, loading the word lists, reading the
files and writing JSON lines). Each figure is the best of several runs.
Besides documents per second (wall clock) it gives the CPU time per
document, which a loaded machine disturbs far less: the binding's cost is
the CPU time of extract_many less that of the engine alone.
"""

import argparse
import resource
import subprocess
import sys
import time
from pathlib import Path

import phraxis

DEFAULT_DOCS = Path("/work/shared/data/inspec-dev/docs")


def best_of(runs, work):
    """The best wall-clock and the best CPU seconds of `runs` runs of `work`."""
    wall = cpu = float("inf")
    for _ in range(runs):
        start, start_cpu = time.perf_counter(), time.process_time()
        work()
        wall = min(wall, time.perf_counter() - start)
        cpu = min(cpu, time.process_time() - start_cpu)
    return wall, cpu


def children_cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def run_command(command):
    before = children_cpu()
    subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    return children_cpu() - before


def main():
    repository = Path(__file__).resolve().parents[1]
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("docs", nargs="?", type=Path, default=DEFAULT_DOCS)
    parser.add_argument("--cli", type=Path, default=repository / "build" / "cli" / "phraxis")
    parser.add_argument("--runs", type=int, default=5)
    arguments = parser.parse_args()

    paths = sorted(arguments.docs.glob("*.txt"))
    if not paths:
        sys.exit(f"no .txt files in {arguments.docs}")
    texts = [p.read_text(encoding="utf-8", errors="replace") for p in paths]
    count = len(texts)
    extractor = phraxis.Extractor()
    extractor.extract_many(texts[:50])  # warm up: code, caches, language probes

    def native(threads):
        def work():
            extractor._engine.native_seconds(texts, threads)
        return best_of(arguments.runs, work)

    rows = []
    for threads in (1, 2):
        python = best_of(arguments.runs, lambda: extractor.extract_many(texts, threads=threads))
        rows.append((f"extract_many(threads={threads})", python, native(threads)))
    one_by_one = best_of(arguments.runs, lambda: [extractor.extract(t) for t in texts])
    rows.append(("extract() per document", one_by_one, rows[0][2]))

    print(f"{count} documents, {sum(len(t) for t in texts) / count:.0f} characters on average")
    print(f"{'':28} {'docs/s':>8} {'CPU µs/doc':>11} {'engine alone':>13} {'binding':>8}")
    for name, (wall, cpu), (_, native_cpu) in rows:
        print(f"{name:28} {count / wall:8.0f} {cpu / count * 1e6:11.0f} "
              f"{native_cpu / count * 1e6:13.0f} {(cpu - native_cpu) / count * 1e6:8.1f}")

    if arguments.cli.is_file():
        for jobs in (1, 2):
            command = [str(arguments.cli), "--jsonl", "-j", str(jobs), *map(str, paths)]
            wall = cpu = float("inf")
            for _ in range(arguments.runs):
                start = time.perf_counter()
                cpu = min(cpu, run_command(command))
                wall = min(wall, time.perf_counter() - start)
            print(f"{'phraxis -j ' + str(jobs):28} {count / wall:8.0f} {cpu / count * 1e6:11.0f}")
    else:
        print(f"(no command at {arguments.cli}: build it to compare)")


if __name__ == "__main__":
    main()
