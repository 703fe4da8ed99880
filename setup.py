"""The Python package velk: velk's engine as the extension module velk._velk, built by the
project's own CMake (the top CMakeLists.txt with VELK_BUILD_PYTHON=ON, installing only its
component "python"), and the pure-Python modules of bindings/python/velk. scikit-build drives
CMake, so the module is built exactly as the rest of the project is."""

import re
from pathlib import Path

from skbuild import setup

HERE = Path(__file__).resolve().parent


def velkversion() -> str:
    """The one version of the project, VELK_VERSION in CMakeLists.txt."""
    cmake = (HERE / "CMakeLists.txt").read_text(encoding="utf-8")
    return re.search(r"^set\(VELK_VERSION (\S+)\)", cmake, re.M).group(1)


setup(
    name="velk",
    version=velkversion(),
    description="Convert text with tables of string patterns (velk's engine for Python)",
    long_description=(HERE / "bindings/python/README.md").read_text(encoding="utf-8"),
    long_description_content_type="text/markdown",
    license="MIT",
    packages=["velk"],
    package_dir={"": "bindings/python"},
    package_data={"velk": ["py.typed", "*.pyi"]},
    python_requires=">=3.9",
    extras_require={"dask": ["dask[bag]", "distributed"]},
    cmake_source_dir=".",
    cmake_install_dir="bindings/python",
    cmake_install_target="install-python",
    cmake_args=[
        "-DVELK_BUILD_PYTHON=ON",
        "-DVELK_BUILD_TESTS=OFF",
        "-DVELK_PYTHON_INSTALL_DIR=velk",
    ],
)
