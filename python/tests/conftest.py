import os
import random
from pathlib import Path

import pytest

REPOSITORY = Path(__file__).resolve().parents[2]
SAMPLES = REPOSITORY / "samples"


@pytest.fixture(scope="session")
def cli():
    """The phraxis command built with the package (scripts/test.sh names it)."""
    path = Path(os.environ.get("PHRAXIS_CLI", REPOSITORY / "build" / "cli" / "phraxis"))
    if not path.is_file():
        pytest.fail(f"the phraxis command is needed for comparison: {path} (set PHRAXIS_CLI)")
    return path


def sample_paths():
    return sorted(p for p in SAMPLES.iterdir() if p.is_file() and p.name != "README.md")


def english_corpus(count, seed=7):
    """Documents of different lengths and topics, cut from the English samples."""
    sentences = []
    for name in ("honey-bees.txt", "composers.txt"):
        text = (SAMPLES / name).read_text(encoding="utf-8")
        sentences += [s.strip() + "." for s in text.replace("\n", " ").split(". ") if s.strip()]
    chooser = random.Random(seed)
    return [" ".join(chooser.choice(sentences) for _ in range(chooser.randint(2, 25)))
            for _ in range(count)]
