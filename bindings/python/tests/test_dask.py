"""stavewise.dask.encode_column on a local cluster of two worker processes
gives the column encode_many gives on the whole table."""
import pytest

pandas = pytest.importorskip("pandas")
dataframe = pytest.importorskip("dask.dataframe")
distributed = pytest.importorskip("distributed")

import stavewise  # noqa: E402
import stavewise.dask  # noqa: E402


@pytest.fixture(scope="module")
def client():
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True, host="127.0.0.1",
                                  dashboard_address=None, worker_dashboard_address=None) as cluster, \
            distributed.Client(cluster, timeout="60s") as client:
        client.wait_for_workers(2, timeout=60)
        yield client


@pytest.fixture(scope="module")
def table():
    gtins = [str(400638133393 + 7 * i) if i % 11 else None for i in range(40_000)]
    gtins[5] = "4006381333934"  # a wrong check digit: --exact rejects it
    return pandas.DataFrame({"gtin": gtins}, index=pandas.RangeIndex(10, 40_010, name="row"))


def test_cluster_column_is_the_whole_table_column(client, table):
    frame = dataframe.from_pandas(table, npartitions=8)
    frame["barcode"] = stavewise.dask.encode_column(frame["gtin"], "EAN13_ALL", 0)
    with distributed.get_task_stream(client) as tasks:
        got = frame.compute()["barcode"]
    expected = stavewise.encode_many("EAN13_ALL", table["gtin"], 0)
    assert got.index.equals(expected.index) and got.tolist() == expected.tolist()
    assert len({task["worker"] for task in tasks.data}) == 2


def test_cluster_exact_mode(client, table):
    frame = dataframe.from_pandas(table, npartitions=4)
    column = stavewise.dask.encode_column(frame["gtin"], "EAN13", 0, exact=True, errors="null")
    assert column.compute().tolist() == stavewise.encode_many("EAN13", table["gtin"], 0, exact=True,
                                                              errors="null").tolist()
    with pytest.raises(stavewise.DataLossError) as error:
        stavewise.dask.encode_column(frame["gtin"], "EAN13", 0, exact=True).compute()
    # The index label finds the row; the position is within its partition.
    assert (error.value.reason, error.value.position, error.value.label) == \
        ("EAN13: check digit 4 given, 1 computed", 5, 15)


def test_bad_arguments_fail_before_any_task(table):
    frame = dataframe.from_pandas(table, npartitions=2)
    with pytest.raises(ValueError, match="unknown keyword"):
        stavewise.dask.encode_column(frame["gtin"], "EAN14", 0)
    with pytest.raises(TypeError, match="option 1"):
        stavewise.dask.encode_column(frame["gtin"], "EAN13", 0.5)
