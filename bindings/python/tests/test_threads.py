"""Eight Python threads calling encode_many at once, each over columns of
several keywords, get exactly what one thread alone gets: the calls share
nothing while the GIL is released."""
import random
import threading

import stavewise

COLUMNS = [
    ("Code128Auto_ALL", ()),
    ("EAN13", (0,)),
    ("UCCEAN", (1,)),
    ("Code39", (1,)),
    ("GS1Databar14_HRT", ()),
    ("ITF14", (1, 1)),
]


def column(seed):
    rng = random.Random(seed)
    return [bytes(rng.randrange(256) if rng.random() < 0.1 else rng.randrange(48, 91)
                  for _ in range(rng.randrange(40))) for _ in range(20_000)]


def test_eight_threads_get_the_results_of_one():
    values = [column(seed) for seed in range(len(COLUMNS))]
    alone = [stavewise.encode_many(keyword, values[i], *options) for i, (keyword, options) in enumerate(COLUMNS)]
    results = {}
    start = threading.Barrier(8)

    def work(thread):
        start.wait()
        for round_ in range(3):
            for i in range(len(COLUMNS)):
                which = (i + thread + round_) % len(COLUMNS)
                keyword, options = COLUMNS[which]
                results[thread, round_, which] = stavewise.encode_many(keyword, values[which], *options)

    threads = [threading.Thread(target=work, args=(n,)) for n in range(8)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join(timeout=120)
    assert len(results) == 8 * 3 * len(COLUMNS)
    for (thread, round_, which), got in results.items():
        assert got == alone[which], (thread, round_, COLUMNS[which][0])
