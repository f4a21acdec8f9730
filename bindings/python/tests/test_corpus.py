"""The shared corpus through the package: encode record by record and
encode_many over each run of records with the same keyword and options must
write exactly the lines the command's bytes and --exact verdicts give
(tests/corpus/expected.py)."""
import importlib.util
import itertools
import os

import pytest

import stavewise


@pytest.fixture(scope="module")
def corpus(source_dir):
    found = importlib.util.spec_from_file_location("expected", os.path.join(source_dir, "tests", "corpus", "expected.py"))
    expected = importlib.util.module_from_spec(found)
    found.loader.exec_module(expected)
    return list(expected.records(os.path.join(source_dir, "tests", "corpus", "records.tsv")))


@pytest.fixture(scope="module")
def expected_lines(build_dir):
    path = os.path.join(build_dir, "corpus-expected.txt")
    if not os.path.exists(path):
        pytest.skip("no corpus-expected.txt: ctest writes it in the test corpus.expected")
    with open(path, encoding="utf-8") as lines:
        return lines.read().splitlines()


def line(output, reason):
    return output.encode("utf-8").hex() + "\t" + ("ok" if reason is None else "rejected " + reason)


def one_by_one(keyword, data, options):
    output = stavewise.encode(keyword, data, *options)
    try:
        assert stavewise.encode(keyword, data, *options, exact=True) == output
        return line(output, None)
    except stavewise.DataLossError as error:
        assert error.position is None and str(error) == error.reason
        return line(output, error.reason)


def many_at_once(keyword, values, options):
    outputs = stavewise.encode_many(keyword, values, *options)
    exact = stavewise.encode_many(keyword, values, *options, exact=True, errors="null")
    lines = []
    for data, output, kept in zip(values, outputs, exact):
        if kept is not None:
            assert kept == output
            lines.append(line(output, None))
            continue
        with pytest.raises(stavewise.DataLossError) as rejected:
            stavewise.encode_many(keyword, [data], *options, exact=True)
        assert rejected.value.position == 0
        lines.append(line(output, rejected.value.reason))
    return lines


def test_encode_gives_the_command_bytes_and_verdicts(corpus, expected_lines):
    got = [one_by_one(keyword, data, options) for keyword, data, options in corpus]
    assert len(got) == len(expected_lines)
    for record, mine, theirs in zip(corpus, got, expected_lines):
        assert mine == theirs, record


def test_encode_many_gives_the_command_bytes_and_verdicts(corpus, expected_lines):
    got = []
    for (keyword, options), run in itertools.groupby(corpus, key=lambda record: (record[0], record[2])):
        got += many_at_once(keyword, [data for _, data, _ in run], options)
    assert len(got) == len(expected_lines)
    for record, mine, theirs in zip(corpus, got, expected_lines):
        assert mine == theirs, record


def test_str_data_is_sent_as_utf8(corpus):
    """Every record whose bytes are UTF-8 gives the same as a str."""
    texts = [(keyword, data.decode("utf-8"), options) for keyword, data, options in corpus
             if data.decode("utf-8", "replace").encode("utf-8") == data]
    assert len(texts) > len(corpus) // 2
    for keyword, text, options in texts:
        assert stavewise.encode(keyword, text, *options) == stavewise.encode(keyword, text.encode("utf-8"), *options)
