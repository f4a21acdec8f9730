"""Shared by the package's tests: where the command and the corpus are, and
a run whose every test skipped ends with status 77, which CTest reports as
skipped."""
import os
import subprocess

import pytest

_outcomes = {"passed": 0, "skipped": 0}


def pytest_runtest_logreport(report):
    if report.when == "call" and report.passed:
        _outcomes["passed"] += 1
    elif report.skipped:
        _outcomes["skipped"] += 1


def pytest_sessionfinish(session, exitstatus):
    if exitstatus == 0 and _outcomes["passed"] == 0 and _outcomes["skipped"] > 0:
        session.exitstatus = 77


def _environment(name):
    value = os.environ.get(name)
    if not value:
        pytest.skip(f"{name} is not set: run these tests through ctest")
    return value


@pytest.fixture(scope="session")
def command():
    """The built stavewise command, as a function of its arguments (bytes or
    str) that returns what it prints, without the final line feed."""
    path = _environment("STAVEWISE")

    def run(*args):
        printed = subprocess.run([path, *args], capture_output=True, check=True, timeout=30).stdout
        assert printed.endswith(b"\n")
        return printed[:-1]

    run.path = path
    return run


@pytest.fixture(scope="session")
def source_dir():
    return _environment("STAVEWISE_SOURCE_DIR")


@pytest.fixture(scope="session")
def build_dir():
    return _environment("STAVEWISE_BUILD_DIR")
