"""gs1=True over the table every host runs (tests/corpus/gs1-cases.tsv): the
verdict and reason the command gives, accepted data exactly as without the
flag, and with encode_many the record's place."""
import os

import pytest

import stavewise


@pytest.fixture(scope="module")
def cases(source_dir):
    rows = []
    with open(os.path.join(source_dir, "tests", "corpus", "gs1-cases.tsv"), encoding="ascii") as table:
        for line in table:
            if line.startswith("#") or not line.strip():
                continue
            keyword, data, options, fault = line.rstrip("\n").split("\t")
            rows.append((keyword, data, tuple(options.split()), fault))
    assert len(rows) > 30
    return rows


def test_encode_gives_the_verdict_and_reason(cases):
    for keyword, data, options, fault in cases:
        if not fault:
            assert stavewise.encode(keyword, data, *options, gs1=True) == stavewise.encode(keyword, data, *options)
            continue
        with pytest.raises(stavewise.GS1Error) as refused:
            stavewise.encode(keyword, data, *options, gs1=True)
        assert refused.value.reason == f"{keyword}: {fault}"
        # Without the flag the data is encoded as it always was.
        stavewise.encode(keyword, data, *options)


def test_encode_many_names_the_first_refused_record(cases):
    valid = {(keyword, options): data for keyword, data, options, fault in reversed(cases) if not fault}
    for keyword, data, options, fault in cases:
        if not fault or (keyword, options) not in valid:
            continue
        values = [valid[keyword, options], data]
        with pytest.raises(stavewise.GS1Error) as refused:
            stavewise.encode_many(keyword, values, *options, gs1=True)
        assert (refused.value.reason, refused.value.position) == (f"{keyword}: {fault}", 1)
        assert stavewise.encode_many(keyword, values, *options, gs1=True, errors="null")[1] is None


def test_exact_comes_first():
    with pytest.raises(stavewise.DataLossError):
        stavewise.encode("UCCEAN", "(01)0950110153000-4", 1, exact=True, gs1=True)
    with pytest.raises(stavewise.GS1Error):
        stavewise.encode("UCCEAN", "(01)09501101530004", 1, exact=True, gs1=True)
