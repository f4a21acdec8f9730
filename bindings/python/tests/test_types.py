"""The types a checker sees: the stubs of the extension agree with the
module (mypy's stubtest), the package passes mypy --strict, and so does code
that uses it as the documentation shows."""
import os
import subprocess
import sys

import pytest

pytest.importorskip("mypy", reason="needs python3-mypy")

USER = '''
import stavewise
bars: str = stavewise.encode("EAN13_ALL", 400638133393, 0)
column = stavewise.encode_many("EAN13", ["400638133393", None], "0", exact=True, errors="null")
family: str = stavewise.keywords()["EAN13"].font_family
path: str = stavewise.font_file("EAN13")
try:
    stavewise.encode("EAN13", b"4006381333934", 0, exact=True)
except stavewise.DataLossError as error:
    reason: str = error.reason
'''


def mypy(*args, cwd):
    package = os.path.dirname(os.path.dirname(__import__("stavewise").__file__))
    environment = dict(os.environ, MYPYPATH=package, MYPY_CACHE_DIR=str(cwd / "cache"))
    return subprocess.run([sys.executable, "-m", *args], cwd=cwd, env=environment, capture_output=True,
                          text=True, timeout=240)


def test_stubs_match_the_extension(tmp_path):
    run = mypy("mypy.stubtest", "stavewise._native", cwd=tmp_path)
    assert run.returncode == 0, run.stdout + run.stderr


def test_package_and_its_use_type_check_strictly(tmp_path):
    (tmp_path / "user.py").write_text(USER)
    # The package is found on MYPYPATH and checked with the code that imports it.
    run = mypy("mypy", "--strict", "user.py", cwd=tmp_path)
    assert run.returncode == 0, run.stdout + run.stderr
