"""The Python package velk: velk's engine as the extension module velk._velk, built by the
project's own CMake (the top CMakeLists.txt with VELK_BUILD_PYTHON=ON and the programs left out,
installing only its component "python"), and the pure-Python modules of bindings/python/velk.
scikit-build drives CMake, so the module is built exactly as the rest of the project is.

The sdist holds what this build reads and nothing else (MANIFEST.in). The wheel holds the
package alone; its extension carries the C++ runtime, and is tagged with the manylinux tag that
the C library's symbol versions it still needs allow (bindings/python/manylinux.py)."""

import glob
import os
import re
import sys
from pathlib import Path

from skbuild import setup
from skbuild.command.bdist_wheel import bdist_wheel

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE / "bindings/python"))
import manylinux  # noqa: E402  (bindings/python/manylinux.py, beside the package's sources)


def velkversion() -> str:
    """The one version of the project, VELK_VERSION in CMakeLists.txt."""
    cmake = (HERE / "CMakeLists.txt").read_text(encoding="utf-8")
    return re.search(r"^set\(VELK_VERSION (\S+)\)", cmake, re.M).group(1)


def pybind11_args() -> list:
    """Where pybind11's CMake files are, from the pybind11 that this interpreter imports (pip's
    or Debian's python3-pybind11); CMake's own search finds Debian's pybind11-dev otherwise."""
    try:
        import pybind11
    except ImportError:
        return []
    return [f"-Dpybind11_DIR={pybind11.get_cmake_dir()}"]


class manylinux_wheel(bdist_wheel):
    """A wheel tagged manylinux_2_Y where its extension allows it (see manylinux.py); where it
    does not (it needs a library beyond glibc's), the build's own platform tag stays."""

    def get_tag(self):
        impl, abi, plat = super().get_tag()
        if self.plat_name_supplied or not plat.startswith("linux_"):
            return impl, abi, plat
        modules = glob.glob(os.path.join(self.bdist_dir, "**", "_velk*.so"), recursive=True)
        if len(modules) != 1:
            return impl, abi, plat
        found = manylinux.needs(modules[0])
        tag = found.tag()
        if tag is None:
            print("velk: the wheel stays " + plat + ": " + "; ".join(found.problems()))
            return impl, abi, plat
        print(f"velk: the extension needs glibc {'.'.join(map(str, found.glibc()))}: {tag}")
        return impl, abi, tag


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
    cmdclass={"bdist_wheel": manylinux_wheel},
    cmake_source_dir=".",
    cmake_install_dir="bindings/python",
    cmake_install_target="install-python",
    cmake_args=[
        "-DVELK_BUILD_PYTHON=ON",
        "-DVELK_BUILD_PROGRAMS=OFF",
        "-DVELK_BUILD_TESTS=OFF",
        "-DVELK_PYTHON_STATIC_RUNTIME=ON",
        "-DVELK_PYTHON_INSTALL_DIR=velk",
    ] + pybind11_args(),
)
