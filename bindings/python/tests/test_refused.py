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


# A fault of GS1's rules is a GS1Error in every keyword that carries GS1 data,
# with gs1=True or without; the symbol's own faults (an option out of range,
# data too long for it) are InvalidDataError, and under gs1=True the GS1 check
# speaks first.
MATRIX_CASES = [
    ("GS1DataMatrix", "(01)09506000134353", (0, 0), "GS1Error", "AI (01): check digit 3 given, 2 computed", None),
    ("GS1DataMatrix", "0109506000134352", (0, 0), "GS1Error",
     "GS1 data is element strings with their AIs in brackets, as (01)09506000134352", None),
    ("GS1DataMatrix", "(01)09506000134353", (0, 31), "InvalidDataError", "size 31 is not 0 to 30",
     "AI (01): check digit 3 given, 2 computed"),
    ("GS1DataMatrix", "(01)09506000134352" * 200, (0, 0), "InvalidDataError", "data too long to fit in symbol", None),
    ("GS1DigitalLinkQR", "https://id.gs1.org/01/09506000134352/10/A%2", (0, 0), "GS1Error",
     "not a GS1 Digital Link URI: the value of /10/ is empty or its percent-encoding broken", None),
    ("GS1DigitalLinkQR", "(01)09506000134352", (0, 1), "InvalidDataError", "input too long for selected symbol size",
     None),
    ("GS1DigitalLinkDataMatrix", "(01)09506000134352(17)271331", (0, 0), "GS1Error",
     "AI (17): month 13 is not a month", None),
]


@pytest.mark.parametrize("keyword, data, options, error, reason, gs1_reason", MATRIX_CASES)
def test_two_dimensional_gs1_faults_are_gs1_errors_whatever_the_flag(keyword, data, options, error, reason,
                                                                     gs1_reason):
    for gs1 in (False, True):
        expected = (stavewise.GS1Error, gs1_reason) if gs1 and gs1_reason else (getattr(stavewise, error), reason)
        with pytest.raises(expected[0]) as raised:
            stavewise.encode(keyword, data, *options, gs1=gs1)
        assert type(raised.value) is expected[0] and raised.value.reason == f"{keyword}: {expected[1]}"
        with pytest.raises(expected[0]) as raised:
            stavewise.encode_many(keyword, [data, "(01)09506000134352"], *options, gs1=gs1)
        assert raised.value.position == 0 and raised.value.reason == f"{keyword}: {expected[1]}"
