"""What the README tells a user: a fresh virtual environment made with
--system-site-packages, then pip install --no-build-isolation from a copy of
the source tree, with no package index to reach; the installed package
imports, encodes and finds its fonts from anywhere."""
import os
import shutil
import subprocess
import sys

import pytest

SKIPPED = shutil.ignore_patterns(".git", "build", "_skbuild", "*.egg-info", "__pycache__")


def test_fresh_venv_installs_offline(source_dir, tmp_path):
    pytest.importorskip("skbuild", reason="needs python3-skbuild")
    source = tmp_path / "stavewise"
    shutil.copytree(source_dir, source, ignore=SKIPPED)
    venv = tmp_path / "venv"
    subprocess.run([sys.executable, "-m", "venv", "--system-site-packages", str(venv)], check=True, timeout=120)
    python = str(venv / "bin" / "python")
    # No index, and no way to one: the build must use what Debian installed.
    offline = dict(os.environ, PIP_NO_INDEX="1", PIP_PROXY="http://127.0.0.1:9", PIP_DISABLE_PIP_VERSION_CHECK="1",
                   CMAKE_BUILD_PARALLEL_LEVEL=os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", "4"))
    offline.pop("PYTHONPATH", None)
    install = subprocess.run([python, "-m", "pip", "install", "--no-build-isolation", "."], cwd=source / "bindings" / "python",
                             env=offline, capture_output=True, text=True, timeout=1200)
    assert install.returncode == 0, install.stdout[-3000:] + install.stderr[-3000:]
    check = ("import stavewise, os, sys; "
             "assert os.path.dirname(stavewise.__file__).startswith(sys.prefix), stavewise.__file__; "
             "assert os.path.dirname(stavewise.font_file('EAN13')).startswith(sys.prefix); "
             "print(stavewise.__version__, stavewise.encode('EAN13_ALL', 400638133393, 0))")
    run = subprocess.run([python, "-c", check], cwd=tmp_path, env=offline, capture_output=True, text=True, timeout=60)
    assert run.returncode == 0, run.stderr
    version, bars, text = run.stdout.split()
    assert text == "4006381333931" and version == __import__("stavewise").__version__
    shown = subprocess.run([python, "-m", "pip", "show", "stavewise"], env=offline, capture_output=True, text=True,
                           timeout=60)
    assert f"Version: {version}" in shown.stdout
