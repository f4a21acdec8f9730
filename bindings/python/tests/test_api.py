"""The package's own rules on top of the C interface: the forms data and
options take, columns from NumPy and pandas, nulls, exact mode's errors,
the keyword table and the fonts, and TypeError for what it does not take."""
import math
import pickle
import os
import re
import sys

import pytest

import stavewise

numpy = pytest.importorskip("numpy")
pandas = pytest.importorskip("pandas")


# (keyword, data as the package takes it, options, the command's arguments)
SAME_AS_COMMAND = [
    ("EAN13_ALL", 400638133393, (0,), [b"400638133393", b"0"]),
    ("EAN13", -12, (0,), [b"-12", b"0"]),
    ("Code128B_HRT", "é€", (), ["é€".encode()]),
    ("Code128Auto", b"\x01\xff\x7fDEL", (), [b"\x01\xff\x7fDEL"]),
    ("Code128Auto_ALL", bytearray(b"Hello 12345678"), (), [b"Hello 12345678"]),
    ("Code128C", 10**30, (), [b"1" + b"0" * 30]),
    ("Code39_ALL", numpy.int64(-12), (numpy.int32(1),), [b"-12", b"1"]),
    # Options as the command line reads them, text and int alike.
    ("Code39_ALL", "ABC", (" 1",), [b"ABC", b" 1"]),
    ("Code39_ALL", "ABC", ("1x",), [b"ABC", b"1x"]),
    ("Code39_ALL", "ABC", ("on",), [b"ABC", b"on"]),
    ("Code39_ALL", "ABC", ("",), [b"ABC", b""]),
    ("Code39_ALL", "ABC", (True,), [b"ABC", b"1"]),
    ("Code39_ALL", "ABC", (2**40 + 1,), [b"ABC", str(2**40 + 1).encode()]),
    ("UCCEAN_ALL", "(01)12345678901231(10)ABC", (-(2**70),), [b"(01)12345678901231(10)ABC", str(-(2**70)).encode()]),
    ("ITF14_ALL", "1540014128876", ("1", 1), [b"1540014128876", b"1", b"1"]),
    # Options left out take their defaults; surplus ones are ignored.
    ("ITF14", "1540014128876", (1,), [b"1540014128876", b"1", b"0"]),
    ("Codabar", "A123B", (1, 2, 3), [b"A123B"]),
]


def _decimal(n):
    """str(n) past the limit Python sets on it (4,300 digits by default)."""
    limit = getattr(sys, "get_int_max_str_digits", lambda: 0)()
    if limit:
        sys.set_int_max_str_digits(0)
    try:
        return str(n).encode()
    finally:
        if limit:
            sys.set_int_max_str_digits(limit)


def _one_mod_2_32(digits, sign):
    """A number of that many digits that is 1 modulo 2**32: wrapped to 32
    bits it would be 1 and turn a check digit on; saturated it is off."""
    base = sign * (2 if sign < 0 else 1) * 10 ** (digits - 1)
    return base + (1 - base) % 2**32


# Ints past the digits str() gives: saturated as the command saturates them.
HUGE_OPTIONS = [_one_mod_2_32(d, sign) for d in (4301, 100_000) for sign in (1, -1)]
for _n in HUGE_OPTIONS:
    assert len(_decimal(abs(_n))) in (4301, 100_000) and _n % 2**32 == 1
    SAME_AS_COMMAND.append(("Code39_ALL", "ABC", (_n,), [b"ABC", _decimal(_n)]))
    SAME_AS_COMMAND.append(("UCCEAN", "(01)12345678901231(10)ABC", (_n - 1,),
                            [b"(01)12345678901231(10)ABC", _decimal(_n - 1)]))


@pytest.mark.parametrize("keyword,data,options,arguments", SAME_AS_COMMAND)
def test_encode_prints_what_the_command_prints(command, keyword, data, options, arguments):
    assert stavewise.encode(keyword, data, *options).encode("utf-8") == command(keyword, *arguments)
    assert stavewise.encode_many(keyword, [data, data], *options) == [stavewise.encode(keyword, data, *options)] * 2


def test_encode_many_takes_every_column_form():
    values = ["400638133393", "9638507", "03600029145"]
    expected = [stavewise.encode("EAN13", value, 0) for value in values]
    forms = [values, tuple(values), numpy.array(values), numpy.array(values, dtype=object),
             numpy.array([v.encode() for v in values]), numpy.array([int(v) for v in values]),
             pandas.Series(values), pandas.Series(values, dtype="string")]
    for form in forms:
        got = stavewise.encode_many("EAN13", form, 0)
        assert list(got) == expected, type(form)
    # Leading zeros are digits of the text, not of the number.
    assert stavewise.encode_many("EAN13", numpy.array([int(v) for v in values]), 0)[2] == \
        stavewise.encode("EAN13", "3600029145", 0)


def test_series_keeps_index_name_and_nulls():
    index = pandas.Index(["b", "a", "c", "d", "e"], name="sku")
    gtins = pandas.Series(["400638133393", None, math.nan, pandas.NA, "9638507"], index=index, name="gtin")
    barcodes = stavewise.encode_many("EAN13", gtins, 0)
    assert isinstance(barcodes, pandas.Series)
    assert barcodes.index.equals(index) and barcodes.name == "gtin" and barcodes.dtype == object
    assert barcodes.tolist() == [stavewise.encode("EAN13", "400638133393", 0), None, None, None,
                                 stavewise.encode("EAN13", "9638507", 0)]
    frame = pandas.DataFrame({"gtin": pandas.array([400638133393, None], dtype="Int64")})
    frame["barcode"] = stavewise.encode_many("EAN13", frame["gtin"], 0)
    assert frame["barcode"].tolist() == [stavewise.encode("EAN13", 400638133393, 0), None]
    assert stavewise.encode_many("EAN13", numpy.array([1.0, math.nan])[1:], 0) == [None]


def test_empty_and_long_columns():
    assert stavewise.encode_many("Code128B", []) == []
    assert stavewise.encode_many("Code128B", pandas.Series([], dtype=object)).empty
    # Far more output than the first buffer guess holds, so the C interface
    # is resumed many times, from a record in the middle of the column.
    values = [bytes([32 + i % 95]) * (i % 300) for i in range(3000)] + ["x" * 100_000]
    got = stavewise.encode_many("Code128B_ALL", values)
    assert got == [stavewise.encode("Code128B_ALL", value) for value in values]


def test_exact_errors():
    assert issubclass(stavewise.DataLossError, ValueError)
    with pytest.raises(stavewise.DataLossError) as error:
        stavewise.encode("EAN13", "40063813339312", 0, exact=True)
    assert error.value.reason == str(error.value) == "EAN13: 14 digits given, 12 or 13 needed"
    assert error.value.position is None
    values = ["4006381333931", None, "4006381333934", "abc"]
    with pytest.raises(stavewise.DataLossError) as error:
        stavewise.encode_many("EAN13", values, 0, exact=True)
    assert error.value.position == 2 and error.value.reason == "EAN13: check digit 4 given, 1 computed"
    assert str(error.value) == "record 2: EAN13: check digit 4 given, 1 computed"
    with pytest.raises(stavewise.DataLossError) as error:
        stavewise.encode_many("EAN13", pandas.Series(values, index=list("wxyz")), 0, exact=True)
    assert (error.value.position, error.value.label) == (2, "y")
    assert str(error.value) == "record 2 (index 'y'): EAN13: check digit 4 given, 1 computed"
    assert pickle.loads(pickle.dumps(error.value)).__dict__ == error.value.__dict__
    nulls = stavewise.encode_many("EAN13", values, 0, exact=True, errors="null")
    assert nulls == [stavewise.encode("EAN13", values[0], 0), None, None, None]
    # Without exact, errors="null" has nothing to mark.
    assert None not in stavewise.encode_many("EAN13", [v for v in values if v], 0, errors="null")


class Shrinking:
    """An __index__ that empties the list being encoded."""

    def __index__(self):
        SHRINKING.clear()
        return 1


class HugeInt(int):
    def __str__(self):
        SHRINKING.clear()
        return "1"


SHRINKING = ["1", Shrinking(), "2"]


def test_int_subclasses_are_their_digits_and_run_no_code():
    values = ["1", HugeInt(10**40), True and 5]
    assert stavewise.encode_many("Code128C", values) == \
        [stavewise.encode("Code128C", v) for v in ["1", "1" + "0" * 40, "5"]]


NOT_TAKEN = [
    (TypeError, "keyword must be str, not int", lambda: stavewise.encode(13, "1")),
    (TypeError, "keyword must be str, not bytes", lambda: stavewise.encode_many(b"EAN13", ["1"])),
    (ValueError, "unknown keyword 'EAN14'", lambda: stavewise.encode("EAN14", "1")),
    (ValueError, "unknown keyword 'ean13'", lambda: stavewise.encode_many("ean13", ["1"])),
    (ValueError, "unknown keyword 'EAN13\\\\x00'", lambda: stavewise.encode("EAN13\0", "1")),
    (ValueError, "unknown keyword", lambda: stavewise.font_file("EAN13_TXT")),
    (TypeError, "data must be str, bytes or int, not float", lambda: stavewise.encode("EAN13", 4.0)),
    (TypeError, "data must be str, bytes or int, not NoneType", lambda: stavewise.encode("EAN13", None)),
    (TypeError, "data must be str, bytes or int, not bool", lambda: stavewise.encode("EAN13", True)),
    (TypeError, "data must be str, bytes or int, not list", lambda: stavewise.encode("EAN13", ["1"])),
    (TypeError, "option 1 must be int or str, not float", lambda: stavewise.encode("EAN13", "1", 1.0)),
    (TypeError, "option 2 must be int or str, not NoneType", lambda: stavewise.encode("ITF14", "1", 1, None)),
    (TypeError, "option 1 must be int or str, not bytes", lambda: stavewise.encode_many("EAN13", ["1"], b"1")),
    (TypeError, "record 1 must be str, bytes or int \\(or None\\), not float",
     lambda: stavewise.encode_many("EAN13", ["1", 2.5])),
    (TypeError, "record 0 must be str, bytes or int \\(or None\\), not dict",
     lambda: stavewise.encode_many("EAN13", [{}])),
    (TypeError, "record 1 must be str, bytes or int \\(or None\\), not Shrinking",
     lambda: stavewise.encode_many("EAN13", SHRINKING)),
    (TypeError, "values must be a list, tuple, NumPy array or pandas Series, not generator",
     lambda: stavewise.encode_many("EAN13", (v for v in "12"))),
    (TypeError, "values must be a list, tuple, NumPy array or pandas Series, not str",
     lambda: stavewise.encode_many("EAN13", "123")),
    (TypeError, "values must be one-dimensional", lambda: stavewise.encode_many("EAN13", numpy.zeros((2, 2)))),
    (ValueError, "errors must be 'raise' or 'null', not 'ignore'",
     lambda: stavewise.encode_many("EAN13", ["1"], errors="ignore")),
    (UnicodeEncodeError, "surrogates not allowed", lambda: stavewise.encode("Code128B", "\ud800")),
]


@pytest.mark.parametrize("error,message,call", NOT_TAKEN, ids=[m for _, m, _ in NOT_TAKEN])
def test_what_is_not_taken_raises_clearly(error, message, call):
    with pytest.raises(error, match=message):
        call()


def test_keywords_are_the_command_list(command):
    table = stavewise.keywords()
    listed = command("--list").decode().splitlines()
    assert list(table) == [line.split(" ")[0] for line in listed]
    for line, info in zip(listed, table.values()):
        # EXT2 and EXT5 list an option they never read; keywords() says what is read.
        assert line.startswith(" ".join([info.name] + [f"<{o.name}: {o.help}>" for o in info.options]))
        assert info.font_family.startswith("Stavewise ") and info.font_file.endswith(".ttf")
    assert [o.default for o in table["ITF14"].options] == [0, 0]
    assert [k for k, info in table.items() if info.font_draws_text] == ["EXT2", "EXT5", "UPCA", "UPCE", "EAN13", "EAN8"]
    table.clear()
    assert len(stavewise.keywords()) == 34  # 25 linear, 9 two-dimensional


def test_font_file_is_the_keyword_font():
    for name, info in stavewise.keywords().items():
        path = stavewise.font_file(name)
        assert os.path.basename(path) == info.font_file and os.path.isfile(path)
        assert stavewise.font_file(name + "_ALL") == stavewise.font_file(name + "_HRT") == path
        with open(path, "rb") as font:
            assert font.read(4) == b"\x00\x01\x00\x00"


def test_version_is_the_project_version(command, source_dir):
    assert command("--version").decode() == "stavewise " + stavewise.__version__
    with open(os.path.join(source_dir, "CMakeLists.txt"), encoding="utf-8") as cmake:
        assert re.search(r"project\(stavewise VERSION " + re.escape(stavewise.__version__) + r"\b", cmake.read())


def test_stubs_name_what_the_module_has():
    import stavewise._native as native
    stub = os.path.join(os.path.dirname(native.__file__), "_native.pyi")
    with open(stub, encoding="utf-8") as text:
        declared = set(re.findall(r"^def (\w+)\(", text.read(), re.MULTILINE))
    assert declared == {name for name in dir(native) if not name.startswith("_")}
    assert os.path.exists(os.path.join(os.path.dirname(native.__file__), "py.typed"))
