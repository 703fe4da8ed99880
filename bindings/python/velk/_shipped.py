"""The tables shipped with velk (tables/ in the source), found by name: in the package itself,
then where the Debian package velk installs them."""

from __future__ import annotations

import os
from typing import TYPE_CHECKING, List, Set

if TYPE_CHECKING:
    from ._velk import Tables

_PLACES = [os.path.join(os.path.dirname(os.path.abspath(__file__)), "tables"),
           "/usr/share/velk/tables"]


def shipped_tables() -> List[str]:
    """The names of the shipped tables ("utf8-latex", "hk-iast", ...)."""
    names: Set[str] = set()
    for place in _PLACES:
        if os.path.isdir(place):
            names.update(f[:-4] for f in os.listdir(place) if f.endswith(".pat"))
    return sorted(names)


def shipped_table(name: str) -> str:
    """The path of the shipped table `name` (with or without ".pat"): its file, for velk -p or
    Tables.from_file. Raises LookupError when there is none of that name. For the tables
    themselves, Tables.shipped(name)."""
    if "\0" in name:
        raise ValueError("embedded null byte")
    file = name if name.endswith(".pat") else name + ".pat"
    for place in _PLACES:
        path = os.path.join(place, file)
        if os.path.isfile(path):
            return path
    raise LookupError(f"no shipped table {name!r}: the tables are {', '.join(shipped_tables())}")


def shipped(name: str) -> "Tables":
    """Tables.shipped(name): the shipped table `name` ("utf8-latex", "hk-iast"; see
    velk.shipped_tables()), compiled. Raises LookupError when there is none of that name."""
    from ._velk import Tables

    return Tables.from_file(shipped_table(name))
