"""Barcode font strings from Python: what ``stavewise KEYWORD DATA OPTIONS...``
prints, for one value or for a whole column.

>>> import stavewise
>>> stavewise.encode("Code128B_ALL", "Hello")
'ìHellolî\\nHello'

Set the font string in the keyword's font (``font_file``) and the
human-readable text in any ordinary font.
"""
from __future__ import annotations

import dataclasses
import functools
import os
import sys
from typing import TYPE_CHECKING, Any, Dict, List, Optional, Sequence, Tuple, Union

from . import _native

if TYPE_CHECKING:  # pragma: no cover
    import numpy
    import pandas  # type: ignore[import]  # Debian 12 has no pandas-stubs

__all__ = [
    "DataLossError",
    "GS1Error",
    "InvalidDataError",
    "Keyword",
    "Option",
    "encode",
    "encode_many",
    "font_file",
    "keywords",
    "__version__",
]

__version__: str = _native.version()

Data = Union[str, bytes, bytearray, int]
OptionValue = Union[int, str]


class _RefusedError(ValueError):
    """A check asked for refuses the data: ``reason`` says why."""

    def __init__(self, reason: str, position: Optional[int] = None, label: Any = None) -> None:
        where = "" if position is None else f"record {position}"
        if label is not None:
            where += f" (index {label!r})"
        super().__init__(f"{where}: {reason}" if where else reason)
        self.reason = reason
        self.position = position
        self.label = label

    # Raised on a Dask worker, it crosses to the client pickled.
    def __reduce__(self) -> Any:
        return (type(self), (self.reason, self.position, self.label))


class DataLossError(_RefusedError):
    """The symbol would not carry the data exactly as given (``exact=True``).

    ``reason`` is the line ``stavewise --exact`` prints, without
    "stavewise: ", e.g. "EAN13: 14 digits given, 12 or 13 needed". For
    ``encode_many``, ``position`` is the record's place in the values and,
    for a Series, ``label`` its index label; both are None for ``encode``.
    """


class GS1Error(_RefusedError):
    """The data is not valid GS1, by the rules of the libzint installed: with
    ``gs1=True``, and always for the GS1 keywords libzint encodes (the DataBar
    Expanded and Limited ones, GS1DataMatrix and the Digital Link ones, whose
    malformed URI is a GS1 fault too), as the command does (status 4).

    ``reason`` is the line ``stavewise --gs1`` prints, without "stavewise: ",
    e.g. "UCCEAN: AI (17): month 13 is not a month"; ``position`` and
    ``label`` as for DataLossError. Where libzint cannot be loaded, the check
    raises RuntimeError instead, with the loader's reason.
    """


class InvalidDataError(_RefusedError):
    """The keyword's symbol cannot carry the data at all, or an option is out
    of range: the keywords libzint encodes (IntelligentMail, the DataBar
    Expanded and Limited ones and the two-dimensional ones) refuse such data
    always, as the command does
    (status 6). ``reason`` is the line the command prints, without
    "stavewise: ", e.g. "IntelligentMail: tracking code: 19 digits given, 20
    needed"; ``position`` and ``label`` as for DataLossError. Their data that
    is not valid GS1 raises GS1Error, and where libzint cannot be loaded they
    raise RuntimeError.
    """


# The C interface's statuses for a refusal (stavewise.h).
_REJECTED, _NOT_GS1, _GS1_UNAVAILABLE, _INVALID_DATA = 3, 6, 7, 8


def _refused(keyword: str, data: Any, options: Tuple[Any, ...], exact: bool, gs1: bool,
             position: Optional[int] = None, label: Any = None) -> Exception:
    status, reason = _native.check_reason(keyword, data, options, exact, gs1)
    if status == _GS1_UNAVAILABLE:
        return RuntimeError(reason)
    if status == _NOT_GS1:
        return GS1Error(reason, position, label)
    if status == _INVALID_DATA:
        return InvalidDataError(reason, position, label)
    return DataLossError(reason, position, label)


@dataclasses.dataclass(frozen=True)
class Option:
    """One option a keyword reads after the data."""

    name: str
    help: str
    default: int


@dataclasses.dataclass(frozen=True)
class Keyword:
    """A keyword (without suffix), what it reads and which font draws it."""

    name: str
    options: Tuple[Option, ...]
    font_family: str
    font_file: str
    font_units_per_em: int
    font_module_units: int
    # The font draws the human-readable digits itself (retail EAN/UPC, the
    # add-ons), so no text line goes under the symbol.
    font_draws_text: bool


def encode(keyword: str, data: Data, *options: OptionValue, exact: bool = False, gs1: bool = False) -> str:
    """What ``stavewise KEYWORD DATA OPTIONS...`` prints, without the final
    line feed.

    ``data`` is str (sent as UTF-8), bytes or an int (its decimal digits);
    each option is an int, or a str read as the command line reads it. With
    ``exact=True``, data the symbol would not carry exactly raises
    DataLossError, as ``stavewise --exact`` rejects it; with ``gs1=True``,
    data that is not valid GS1 raises GS1Error, as ``stavewise --gs1``
    rejects it (both may be set; the exact check comes first).
    """
    result = _native.encode(keyword, data, options, bool(exact), bool(gs1))
    if result is None:
        raise _refused(keyword, data, options, bool(exact), bool(gs1))
    return result


def _null_markers() -> Tuple[Any, ...]:
    pandas = sys.modules.get("pandas")
    return (pandas.NA,) if pandas is not None else ()


def encode_many(
    keyword: str,
    values: Union[Sequence[Optional[Data]], "numpy.ndarray[Any, Any]", "pandas.Series"],
    *options: OptionValue,
    exact: bool = False,
    gs1: bool = False,
    errors: str = "raise",
) -> Any:
    """``encode`` for every value of a list, tuple, one-dimensional NumPy
    array or pandas Series, in one call that releases the GIL while it
    encodes.

    Returns a list of str, or for a Series a Series with the same index and
    name. None, NaN and pandas.NA give None. With ``exact=True`` the first
    value the symbol would not carry raises DataLossError, and with
    ``gs1=True`` the first that is not valid GS1 raises GS1Error; with
    ``errors="null"`` every such value gives None instead.
    """
    if errors not in ("raise", "null"):
        raise ValueError(f"errors must be 'raise' or 'null', not {errors!r}")
    series = None
    pandas = sys.modules.get("pandas")
    numpy = sys.modules.get("numpy")
    if isinstance(values, (list, tuple)):
        items = values
    elif pandas is not None and isinstance(values, pandas.Series):
        series = values
        # An object column as it is, without a copy; others as objects.
        items = values.to_numpy(dtype=object)
    elif numpy is not None and isinstance(values, numpy.ndarray):
        if values.ndim != 1:
            raise TypeError(f"values must be one-dimensional, not a {values.ndim}-dimensional array")
        items = numpy.ascontiguousarray(values) if values.dtype == object else values.tolist()
    else:
        raise TypeError(
            "values must be a list, tuple, NumPy array or pandas Series, not " + type(values).__name__)
    results, rejected = _native.encode_many(keyword, items, options, bool(exact), bool(gs1), _null_markers(),
                                            series is not None)
    if rejected >= 0 and errors == "raise":
        label = series.index[rejected] if series is not None else None
        raise _refused(keyword, items[rejected], options, bool(exact), bool(gs1), rejected, label)
    if series is not None and pandas is not None:
        return pandas.Series(results, index=series.index, name=series.name, dtype=object, copy=False)
    return results


@functools.lru_cache(maxsize=None)
def _keywords() -> Dict[str, Keyword]:
    table = {}
    for name, options, family, file, units_per_em, module_units, draws_text in _native.keywords():
        table[name] = Keyword(name, tuple(Option(*option) for option in options), family, file,
                              units_per_em, module_units, draws_text)
    return table


def keywords() -> Dict[str, Keyword]:
    """The 21 keywords in the order ``stavewise --list`` prints them."""
    return dict(_keywords())


# Where font_file looks: the fonts a wheel carries beside this file, then the
# system's, where fonts-stavewise and cmake --install put them.
FONT_DIRECTORIES: List[str] = [
    os.path.join(os.path.dirname(os.path.abspath(__file__)), "fonts"),
    os.path.join(sys.prefix, "share", "fonts", "truetype", "stavewise"),
    "/usr/local/share/fonts/truetype/stavewise",
    "/usr/share/fonts/truetype/stavewise",
]


def font_file(keyword: str) -> str:
    """The path of the installed TrueType font that draws the keyword's font
    string (the suffix, if any, is ignored), for reportlab and other PDF
    tools."""
    name = _keywords()[_native.base_keyword(keyword)].font_file
    for directory in FONT_DIRECTORIES:
        path = os.path.join(directory, name)
        if os.path.isfile(path):
            return path
    raise FileNotFoundError(f"{name} is in none of {', '.join(FONT_DIRECTORIES)}: install fonts-stavewise")
