"""A barcode column for a Dask DataFrame: encode_many on every partition,
wherever the cluster runs them.

>>> import dask.dataframe, stavewise.dask
>>> frame = dask.dataframe.read_csv("products-*.csv", dtype={"gtin": str})
>>> frame["barcode"] = stavewise.dask.encode_column(frame["gtin"], "EAN13", 0)

Every worker needs the stavewise package installed; nothing else is shipped.
"""
from __future__ import annotations

from typing import Any, Tuple

import stavewise


def _encode_partition(partition: Any, keyword: str, options: Tuple[Any, ...], exact: bool, errors: str) -> Any:
    return stavewise.encode_many(keyword, partition, *options, exact=exact, errors=errors)


def encode_column(column: Any, keyword: str, *options: stavewise.OptionValue, exact: bool = False,
                  errors: str = "raise") -> Any:
    """A Dask Series of object dtype, with the column's index and name,
    holding what ``stavewise.encode_many`` gives for each of its partitions.

    ``column`` is a Dask Series (a DataFrame's column); the arguments are
    those of ``encode_many``, and the keyword and options are checked here,
    before any task runs.
    """
    stavewise.encode(keyword, "", *options)
    return column.map_partitions(_encode_partition, keyword, options, exact, errors,
                                 meta=(column.name, object))
