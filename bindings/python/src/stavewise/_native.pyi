# The extension module over the C interface; the package's functions wrap it.
from typing import Any, List, Optional, Sequence, Tuple, Union

_Data = Union[str, bytes, bytearray, int]
_Option = Union[int, str]

def encode(keyword: str, data: _Data, options: Tuple[_Option, ...], exact: bool, gs1: bool) -> Optional[str]: ...
def check_reason(keyword: str, data: _Data, options: Tuple[_Option, ...], exact: bool, gs1: bool) -> Tuple[int, str]: ...
def encode_many(
    keyword: str,
    values: Any,
    options: Tuple[_Option, ...],
    exact: bool,
    gs1: bool,
    null_markers: Tuple[Any, ...],
    as_array: bool,
) -> Tuple[Any, int]: ...
def keywords() -> List[Tuple[str, Tuple[Tuple[str, str, int], ...], str, str, int, int, bool]]: ...
def base_keyword(keyword: str) -> str: ...
def version() -> str: ...
