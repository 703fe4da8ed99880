"""What a built extension module still needs of the system it is loaded on, read from its ELF
file: the shared libraries it names (DT_NEEDED) and the symbol versions it asks of each, with
the symbols that ask for the newest. From them, the manylinux platform tag it honestly carries:
manylinux_2_Y when it needs nothing but the C library's own (glibc's libraries and loader) and of
their symbol versions none newer than GLIBC_2.Y. Such a wheel loads on any Linux of that
architecture whose glibc is 2.Y or newer. setup.py tags the wheel with it; run by hand:

    python3 bindings/python/manylinux.py path/to/_velk.cpython-311-x86_64-linux-gnu.so

prints the needs and the tag, or why there is none (status 1).
"""

from __future__ import annotations

import re
import struct
import sys
from dataclasses import dataclass, field
from typing import Dict, List, Optional, Tuple

# The libraries of glibc itself, which every manylinux system has: what a module may need of
# the system. The C++ runtime (libstdc++, libgcc_s) is not among them here: velk's wheel links
# it in.
GLIBC_LIBRARIES = {
    "libc.so.6", "libm.so.6", "libpthread.so.0", "libdl.so.2", "librt.so.1", "libutil.so.1",
    "libresolv.so.2", "libnsl.so.1", "libcrypt.so.1", "ld-linux-x86-64.so.2",
    "ld-linux-aarch64.so.1", "ld-linux.so.2", "ld64.so.2", "ld64.so.1", "ld-linux-armhf.so.3",
}

# e_machine values, as the wheel tags name the architectures (ppc64 only little-endian).
MACHINES = {3: "i686", 62: "x86_64", 183: "aarch64", 21: "ppc64le", 22: "s390x", 40: "armv7l"}

SHT_DYNSYM, SHT_DYNAMIC = 11, 6
SHT_GNU_VERNEED, SHT_GNU_VERSYM = 0x6FFFFFFE, 0x6FFFFFFF
DT_NEEDED = 1


@dataclass
class Needs:
    """What an ELF file needs: its architecture, the libraries it names, and for each library
    the symbol versions asked of it with the symbols that ask for each."""

    machine: str
    libraries: List[str]
    versions: Dict[str, Dict[str, List[str]]] = field(default_factory=dict)

    def glibc(self) -> Tuple[int, int]:
        """The newest GLIBC_X.Y version needed, (2, 0) when none is."""
        newest = (2, 0)
        for versions in self.versions.values():
            for name in versions:
                m = re.fullmatch(r"GLIBC_(\d+)\.(\d+)(?:\.\d+)?", name)
                if m:
                    newest = max(newest, (int(m.group(1)), int(m.group(2))))
        return newest

    def problems(self) -> List[str]:
        """Why no manylinux tag fits: needs beyond glibc's libraries and public versions."""
        found = []
        for library in self.libraries:
            if library not in GLIBC_LIBRARIES:
                found.append(f"needs {library}, which is not part of glibc")
        for library, versions in self.versions.items():
            for name, symbols in versions.items():
                if not re.fullmatch(r"GLIBC_\d+\.\d+(\.\d+)?", name):
                    found.append(f"needs {name} of {library} (for {', '.join(symbols[:3])})")
        return found

    def tag(self) -> Optional[str]:
        """The manylinux tag, or None when a need is beyond what any allows."""
        if self.problems():
            return None
        major, minor = self.glibc()
        return f"manylinux_{major}_{minor}_{self.machine}"


class Elf:
    """The few parts of an ELF file's dynamic linking information that say what it needs."""

    def __init__(self, data: bytes):
        if data[:4] != b"\x7fELF":
            raise ValueError("not an ELF file")
        self.data = data
        self.wide = data[4] == 2
        self.order = "<" if data[5] == 1 else ">"
        machine = self.unpack("H", 18)[0]
        self.machine = MACHINES.get(machine, f"machine{machine}")
        if self.wide:
            shoff, = self.unpack("Q", 40)
            shentsize, shnum, shstrndx = self.unpack("HHH", 58)
        else:
            shoff, = self.unpack("I", 32)
            shentsize, shnum, shstrndx = self.unpack("HHH", 46)
        self.sections = [self.section(shoff + k * shentsize) for k in range(shnum)]

    def unpack(self, layout: str, at: int) -> Tuple[int, ...]:
        return struct.unpack_from(self.order + layout, self.data, at)

    def section(self, at: int) -> Tuple[int, int, int, int, int, int]:
        """(type, offset, size, link, info, entsize) of the section header at `at`."""
        if self.wide:
            _, kind, _, _, offset, size, link, info, _, entsize = self.unpack("IIQQQQIIQQ", at)
        else:
            _, kind, _, _, offset, size, link, info, _, entsize = self.unpack("IIIIIIIIII", at)
        return kind, offset, size, link, info, entsize

    def string(self, table: int, at: int) -> str:
        start = self.sections[table][1] + at
        return self.data[start:self.data.index(b"\0", start)].decode("latin-1")

    def of_kind(self, kind: int) -> List[Tuple[int, int, int, int, int, int]]:
        return [s for s in self.sections if s[0] == kind]

    def needed(self) -> List[str]:
        libraries = []
        for _, offset, size, link, _, _ in self.of_kind(SHT_DYNAMIC):
            step = 16 if self.wide else 8
            for at in range(offset, offset + size, step):
                tag, value = self.unpack("qQ" if self.wide else "iI", at)
                if tag == DT_NEEDED:
                    libraries.append(self.string(link, value))
        return libraries

    def version_needs(self) -> Dict[int, Tuple[str, str]]:
        """For each version index, (library, version name)."""
        versions = {}
        for _, offset, _, link, count, _ in self.of_kind(SHT_GNU_VERNEED):
            at = offset
            for _ in range(count):
                _, entries, file, aux, following = self.unpack("HHIII", at)
                library = self.string(link, file)
                entry = at + aux
                for _ in range(entries):
                    _, _, index, name, onward = self.unpack("IHHII", entry)
                    versions[index] = (library, self.string(link, name))
                    entry += onward
                at += following
        return versions

    def needs(self) -> Needs:
        versions = self.version_needs()
        result = Needs(self.machine, self.needed())
        for library, name in versions.values():
            result.versions.setdefault(library, {}).setdefault(name, [])
        symbols = self.of_kind(SHT_DYNSYM)
        indexes = self.of_kind(SHT_GNU_VERSYM)
        if symbols and indexes:
            _, offset, size, link, _, entsize = symbols[0]
            versym = indexes[0][1]
            for k in range(size // entsize):
                at = offset + k * entsize
                if self.wide:
                    name, _, _, shndx = self.unpack("IBBH", at)
                else:
                    name, _, _, _, _, shndx = self.unpack("IIIBBH", at)
                index = self.unpack("H", versym + 2 * k)[0] & 0x7FFF
                if shndx == 0 and index in versions:
                    library, version = versions[index]
                    result.versions[library][version].append(self.string(link, name))
        return result


def needs(path: str) -> Needs:
    with open(path, "rb") as f:
        return Elf(f.read()).needs()


def version_key(name: str) -> Tuple[int, ...]:
    return tuple(int(n) for n in re.findall(r"\d+", name))


def describe(found: Needs) -> str:
    lines = [f"architecture: {found.machine}", f"libraries: {', '.join(found.libraries)}"]
    for library, versions in sorted(found.versions.items()):
        ordered = sorted(versions, key=version_key)
        newest = ordered[-1]
        symbols = sorted(versions[newest])
        lines.append(f"{library}: {', '.join(ordered)}; {newest} for {', '.join(symbols) or '-'}")
    return "\n".join(lines)


def main(arguments: List[str]) -> int:
    if len(arguments) != 1:
        print("usage: manylinux.py EXTENSION.so", file=sys.stderr)
        return 2
    found = needs(arguments[0])
    print(describe(found))
    tag = found.tag()
    if tag is None:
        for problem in found.problems():
            print(f"no manylinux tag: {problem}")
        return 1
    print(f"tag: {tag}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
