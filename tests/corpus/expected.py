#!/usr/bin/python3
"""What the command prints for every record of the corpus, in the form every
binding's test writes its own results in, so that one comparison of files
proves a binding byte-identical to the command.

Usage: expected.py STAVEWISE [CORPUS] > expected.txt

Each record gives one line: the hex of what `stavewise KEYWORD DATA OPTION...`
prints less its final line feed, a tab, then "ok" when `stavewise --exact`
prints the same, or "rejected " and the reason it gives (its standard error
line without "stavewise: ").
"""
import concurrent.futures
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def records(path):
    """(keyword, data bytes, option texts) for each record of the corpus."""
    with open(path, encoding="ascii") as corpus:
        for line in corpus:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            keyword, data, *options = line.split("\t")
            yield keyword, bytes.fromhex(data), options


def result(stavewise, record):
    keyword, data, options = record
    args = [keyword.encode(), data] + [o.encode() for o in options]
    plain = subprocess.run([stavewise] + args, capture_output=True, timeout=30)
    if plain.returncode != 0 or not plain.stdout.endswith(b"\n"):
        raise RuntimeError(f"stavewise {keyword} {data!r} {options}: status {plain.returncode}, {plain.stderr!r}")
    exact = subprocess.run([stavewise, b"--exact"] + args, capture_output=True, timeout=30)
    if exact.returncode == 0:
        if exact.stdout != plain.stdout:
            raise RuntimeError(f"--exact {keyword} {data!r}: printed other bytes")
        verdict = "ok"
    elif exact.returncode == 3:
        # The rejection is the last line; hints about the arguments may come first.
        reason = exact.stderr.decode("ascii").rstrip("\n").rsplit("\n", 1)[-1]
        verdict = "rejected " + reason.removeprefix("stavewise: ")
    else:
        raise RuntimeError(f"--exact {keyword} {data!r}: status {exact.returncode}")
    return plain.stdout[:-1].hex() + "\t" + verdict + "\n"


def main():
    stavewise = sys.argv[1]
    corpus = sys.argv[2] if len(sys.argv) > 2 else os.path.join(HERE, "records.tsv")
    # The runs are independent processes; a few at a time keep a small
    # machine busy without swamping it.
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        lines = pool.map(lambda record: result(stavewise, record), records(corpus))
        sys.stdout.write("".join(lines))


if __name__ == "__main__":
    main()
