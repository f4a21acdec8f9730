"""The stavewise Python package, built by scikit-build over the project's own
CMake build (bindings/python/CMakeLists.txt)."""
import os
import re

from skbuild import setup

HERE = os.path.dirname(os.path.abspath(__file__))


def project_version():
    """The version in the project's one place for it: project(VERSION) in the
    top-level CMakeLists.txt."""
    with open(os.path.join(HERE, "..", "..", "CMakeLists.txt"), encoding="utf-8") as cmake:
        found = re.search(r"^project\(stavewise VERSION ([0-9.]+)", cmake.read(), re.MULTILINE)
    if found is None:
        raise RuntimeError("no project(stavewise VERSION ...) in CMakeLists.txt")
    return found.group(1)


setup(
    name="stavewise",
    version=project_version(),
    description="Barcode font strings for Python: columns of barcodes for pandas, PDF reports and Dask",
    license="MIT",
    python_requires=">=3.9",
    packages=["stavewise"],
    package_dir={"": "src"},
    package_data={"stavewise": ["py.typed", "*.pyi"]},
    extras_require={"dataframes": ["pandas", "numpy"], "dask": ["dask[dataframe]", "distributed"]},
    cmake_install_dir="src",
    cmake_args=["-DCMAKE_BUILD_TYPE=Release"],
    zip_safe=False,
)
