"""The keywords libzint encodes refuse what their symbol cannot carry, over the
table every host runs (tests/corpus/refused.tsv): the error the command's
status stands for, with the command's reason, whatever the flags, and with
encode_many the record's place."""
import os

import pytest

import stavewise

ERRORS = {4: stavewise.GS1Error, 6: stavewise.InvalidDataError}
GOOD = {"IntelligentMail": "01234567094987654321", "GS1DatabarLimited": "1501234567890"}


@pytest.fixture(scope="module")
def refused(source_dir):
    rows = []
    with open(os.path.join(source_dir, "tests", "corpus", "refused.tsv"), encoding="ascii") as table:
        for line in table:
            if line.startswith("#") or not line.strip():
                continue
            keyword, data, options, status, reason = line.rstrip("\n").split("\t")
            rows.append((keyword, bytes.fromhex(data), tuple(options.split()), int(status), reason))
    assert len(rows) > 20
    return rows


def test_encode_raises_the_commands_reason(refused):
    for keyword, data, options, status, reason in refused:
        for exact, gs1 in ((False, False), (True, False), (False, True)):
            with pytest.raises(ERRORS[status]) as error:
                stavewise.encode(keyword, data, *options, exact=exact, gs1=gs1)
            assert error.value.reason == f"{keyword}: {reason}", (keyword, data)


def test_encode_many_names_the_refused_record(refused):
    for keyword, data, options, status, reason in refused:
        good = GOOD.get(keyword, "(01)09501101530003")
        with pytest.raises(ERRORS[status]) as error:
            stavewise.encode_many(keyword, [good.encode(), data], *options)
        # An option out of range refuses the first record already.
        assert error.value.position in (0, 1) and error.value.reason == f"{keyword}: {reason}"
        results = stavewise.encode_many(keyword, [data, data], *options, errors="null")
        assert results == [None, None]
