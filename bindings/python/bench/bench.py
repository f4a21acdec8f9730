#!/usr/bin/python3
"""How fast the Python package encodes, against the command on the same
records in the same run (a benchmark, not a test: it asserts nothing).

Usage: bench.py [--stavewise PATH] [--records N] [--runs N]
                [--dask-records N] [--dask-workers 1,4] [--skip-dask | --skip-single]

For Code128Auto and EAN13 0, over --records generated records (1,000,000):
- `stavewise --batch` reading them from a file, output to /dev/null;
- encode_many over a list of str and over a pandas Series of them;
- a Python loop calling encode on each;
- the floor under any list of str: list(map(bytes.decode, ...)) over the
  same outputs as bytes, which makes the str objects and nothing else.
Each timing is the median of --runs (3). Then Dask: encode_column over
--dask-records (20,000,000) records held by the workers, on a LocalCluster
of 1 and of 4 worker processes (one thread each), each the median of 3.

Run it with the package importable, e.g. from a build tree:
  PYTHONPATH=build/release/python bindings/python/bench/bench.py --stavewise build/release/stavewise
"""
import argparse
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

import stavewise

KEYWORDS = [
    # (keyword, options, record maker): what label runs feed each one.
    ("Code128Auto", (), "mixed"),
    ("EAN13", (0,), "digits12"),
]
LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"


def records(kind, count, seed=20240601):
    rng = random.Random(seed)
    if kind == "digits12":
        return [f"{rng.randrange(10**12):012d}" for _ in range(count)]
    made = []
    for _ in range(count):
        head = "".join(rng.choices(LETTERS, k=1 + rng.randrange(6)))
        digits = str(rng.randrange(10 ** (1 + rng.randrange(12))))
        made.append(head + digits + "".join(rng.choices(LETTERS, k=rng.randrange(4))))
    return made


def median_time(run, runs):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        run()
        times.append(time.perf_counter() - start)
    return statistics.median(times)


def batch(stavewise_path, keyword, options, values, runs):
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as file:
        file.write("\n".join(values) + "\n")
    try:
        command = [stavewise_path, "--batch", keyword, *map(str, options)]

        def run():
            with open(file.name, "rb") as given, open(os.devnull, "wb") as null:
                subprocess.run(command, stdin=given, stdout=null, check=True)
        return median_time(run, runs)
    finally:
        os.unlink(file.name)


def single_machine(args):
    import pandas
    print(f"| keyword | records | `stavewise --batch` M/s | `encode_many` list M/s | x batch | "
          f"`encode_many` Series M/s | x batch | loop of `encode` M/s | list x loop | str floor M/s |")
    print("|---|---|---|---|---|---|---|---|---|---|")
    for keyword, options, kind in KEYWORDS:
        values = records(kind, args.records)
        series = pandas.Series(values)
        assert stavewise.encode_many(keyword, values[:1000], *options) == \
            [stavewise.encode(keyword, value, *options) for value in values[:1000]]
        command = batch(args.stavewise, keyword, options, values, args.runs)
        listed = median_time(lambda: stavewise.encode_many(keyword, values, *options), args.runs)
        column = median_time(lambda: stavewise.encode_many(keyword, series, *options), args.runs)
        encode = stavewise.encode
        loop = median_time(lambda: [encode(keyword, value, *options) for value in values], args.runs)
        outputs = [text.encode() for text in stavewise.encode_many(keyword, values, *options)]
        floor = median_time(lambda: list(map(bytes.decode, outputs)), args.runs)
        rate = [args.records / seconds / 1e6 for seconds in (command, listed, column, loop, floor)]
        name = " ".join([keyword, *map(str, options)])
        print(f"| `{name}` | {args.records:,} | {rate[0]:.1f} | {rate[1]:.1f} | {rate[1] / rate[0]:.2f} | "
              f"{rate[2]:.1f} | {rate[2] / rate[0]:.2f} | {rate[3]:.2f} | {rate[1] / rate[3]:.1f} | {rate[4]:.1f} |")


def make_partition(index, size):
    import pandas
    values = records("digits12", size, seed=index)
    return pandas.Series(values, index=pandas.RangeIndex(index * size, (index + 1) * size), name="gtin")


def encoded_length(partition):
    import pandas
    return pandas.Series([sum(map(len, partition))])


def dask_cluster(args):
    import dask.dataframe
    import distributed
    import stavewise.dask
    partitions = args.dask_partitions
    size = args.dask_records // partitions
    print(f"\nDask: EAN13 0 over {size * partitions:,} records in {partitions} partitions, held by the workers")
    print("| workers | s | M records/s | x 1 worker |")
    print("|---|---|---|---|")
    first = None
    for workers in args.dask_workers:
        with distributed.LocalCluster(n_workers=workers, threads_per_worker=1, processes=True, host="127.0.0.1",
                                      dashboard_address=None, memory_limit=0) as cluster, \
                distributed.Client(cluster) as client:
            client.wait_for_workers(workers, timeout=120)
            column = dask.dataframe.from_map(make_partition, range(partitions), size=size)
            column = client.persist(column)
            distributed.wait(column)
            lengths = stavewise.dask.encode_column(column, "EAN13", 0).map_partitions(encoded_length,
                                                                                     meta=(None, int))
            times = []
            for _ in range(3):
                # Results of the last run still held would be taken, not
                # computed again: start once only the input is in memory.
                deadline = time.monotonic() + 30
                while len(client.who_has()) > partitions and time.monotonic() < deadline:
                    time.sleep(0.05)
                start = time.perf_counter()
                lengths.sum().compute()
                times.append(time.perf_counter() - start)
            seconds = statistics.median(times)
        first = first or seconds
        print(f"| {workers} | {seconds:.2f} | {size * partitions / seconds / 1e6:.1f} | {first / seconds:.2f} |")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n", 1)[0])
    parser.add_argument("--stavewise", default="build/release/stavewise")
    parser.add_argument("--records", type=int, default=1_000_000)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--dask-records", type=int, default=20_000_000)
    parser.add_argument("--dask-partitions", type=int, default=40)
    parser.add_argument("--dask-workers", type=lambda text: [int(n) for n in text.split(",")], default=[1, 4])
    parser.add_argument("--skip-dask", action="store_true")
    parser.add_argument("--skip-single", action="store_true", help="only the Dask part")
    args = parser.parse_args()
    print(f"stavewise {stavewise.__version__}, Python {sys.version.split()[0]}, {os.cpu_count()} cores")
    if not args.skip_single:
        single_machine(args)
    if not args.skip_dask:
        dask_cluster(args)


if __name__ == "__main__":
    main()
