"""The package's types as tools take them: stubtest holds velk/_velk.pyi to the built module,
mypy --strict accepts every example of the READMEs and the docstrings and infers str results
for str inputs and bytes results for bytes, the docstring's example gives what it shows, and
every value's repr is short enough to print."""

from __future__ import annotations

import ast
import doctest
import os
import re
import subprocess
import sys
import sysconfig
from pathlib import Path

import pytest

import velk
from conftest import SOURCE

HAVE_MYPY = subprocess.run([sys.executable, "-c", "import mypy.stubtest"],
                           capture_output=True).returncode == 0
needs_mypy = pytest.mark.skipif(not HAVE_MYPY, reason="no mypy (apt-get install python3-mypy)")
PACKAGE = Path(velk.__file__).resolve().parent
ALLOWLIST = Path(__file__).with_name("stubtest-allowlist.txt")


def mypy_env() -> dict[str, str]:
    """mypy finds an installed velk by this interpreter; one in a build tree by MYPYPATH."""
    env = dict(os.environ)
    parent = str(PACKAGE.parent)
    if parent not in {sysconfig.get_paths()["purelib"], sysconfig.get_paths()["platlib"]}:
        env["MYPYPATH"] = parent
        env["PYTHONPATH"] = parent + os.pathsep + env.get("PYTHONPATH", "")
    return env


def mypy(*arguments: str, cwd: Path) -> subprocess.CompletedProcess[str]:
    return subprocess.run([sys.executable, "-m", "mypy", "--python-executable", sys.executable,
                           "--no-incremental", *arguments], cwd=cwd, env=mypy_env(),
                          capture_output=True, text=True)


@needs_mypy
def test_stubs_match_the_built_module(tmp_path):
    done = subprocess.run([sys.executable, "-m", "mypy.stubtest", "--allowlist", str(ALLOWLIST),
                           "velk._velk"], cwd=tmp_path, env=mypy_env(), capture_output=True,
                          text=True)
    assert done.returncode == 0, done.stdout + done.stderr


def readme_examples(path: Path) -> list[str]:
    text = path.read_text(encoding="utf-8")
    return re.findall(r"^```python\n(.*?)^```", text, re.M | re.S)


def docstring_examples(path: Path) -> list[str]:
    """The doctest lines (>>> and ...) of each docstring of a module, as code."""
    blocks = []
    for node in ast.walk(ast.parse(path.read_text(encoding="utf-8"))):
        if isinstance(node, (ast.Module, ast.ClassDef, ast.FunctionDef)):
            doc = ast.get_docstring(node, clean=True) or ""
            lines = [m.group(1) for m in re.finditer(r"^\s*(?:>>>|\.\.\.) ?(.*)$", doc, re.M)]
            if lines:
                blocks.append("\n".join(lines) + "\n")
    return blocks


def all_examples() -> dict[str, str]:
    examples = {}
    for readme in [SOURCE / "README.md", SOURCE / "bindings/python/README.md"]:
        for k, code in enumerate(readme_examples(readme)):
            examples[f"{readme.parent.name or 'top'}_readme_{k}"] = code
    for module in sorted(PACKAGE.glob("*.py")):
        for k, code in enumerate(docstring_examples(module)):
            examples[f"doc_{module.stem.strip('_')}_{k}"] = code
    return examples


# Errors inside the package itself are not the examples' (as for any installed package); dask
# and distributed declare only part of their types, so they are taken as untyped.
MYPY_CONFIG = """[mypy]
[mypy-velk.*]
ignore_errors = True
[mypy-dask.*,distributed.*]
follow_imports = skip
"""


@needs_mypy
def test_every_example_type_checks_strictly(tmp_path):
    examples = all_examples()
    assert any(name.startswith("python_readme") for name in examples)
    assert any(name.startswith("doc_init") for name in examples)
    for name, code in examples.items():
        (tmp_path / f"{name}.py").write_text(code, encoding="utf-8")
    (tmp_path / "mypy.ini").write_text(MYPY_CONFIG)
    done = mypy("--strict", "--config-file", "mypy.ini", *sorted(f"{n}.py" for n in examples),
                cwd=tmp_path)
    assert done.returncode == 0, done.stdout + done.stderr


# The package's own modules, held to the same strictness as its users' code (velk.dask, whose
# Dask types are only partly declared, aside).
PACKAGE_CONFIG = """[mypy]
[mypy-velk.dask]
ignore_errors = True
[mypy-dask.*,distributed.*]
follow_imports = skip
"""


@needs_mypy
def test_the_package_itself_type_checks_strictly(tmp_path):
    modules = ["velk"] + [f"velk.{m.stem}" for m in sorted(PACKAGE.glob("*.py"))
                          if m.stem not in ("__init__", "dask")]
    assert "velk.cli" in modules
    (tmp_path / "mypy.ini").write_text(PACKAGE_CONFIG)
    done = mypy("--strict", "--config-file", "mypy.ini", *[a for m in modules for a in ("-m", m)],
                cwd=tmp_path)
    assert done.returncode == 0, done.stdout + done.stderr


RESULT_TYPES = '''
import velk
t = velk.Tables.from_text('"a" p "A"\\n')
text: str = t.convert("a").output
raw: bytes = t.convert(b"a").output
viewed: bytes = t.convert(memoryview(b"a")).output
piece: str = next(t.stream(["a"]))
chunk: bytes = next(t.stream([b"a"]))
window: str = t.trace("a")[0].window
written: bytes = t.trace(b"a")[0].written
latex: velk.Tables = velk.Tables.shipped("utf8-latex")
'''


@needs_mypy
def test_str_gives_str_and_bytes_gives_bytes(tmp_path):
    (tmp_path / "mypy.ini").write_text(MYPY_CONFIG)
    (tmp_path / "right.py").write_text(RESULT_TYPES)
    done = mypy("--strict", "--config-file", "mypy.ini", "right.py", cwd=tmp_path)
    assert done.returncode == 0, done.stdout
    (tmp_path / "wrong.py").write_text("import velk\nt = velk.Tables.from_text('')\n"
                                       "b: bytes = t.convert('a').output\n"
                                       "s: str = t.convert(b'a').output\n")
    done = mypy("--strict", "--config-file", "mypy.ini", "wrong.py", cwd=tmp_path)
    assert done.stdout.count("Incompatible types in assignment") == 2, done.stdout


# The APIs added last, each value held to the type it must have by assert_type: run as it
# stands, and type-checked with no expression of type Any, so that a stub that gives Any where a
# precise type is known fails here, as it would not fail mypy --strict alone.
RECENT_APIS = '''
from typing import List, Optional, Tuple, assert_type
import velk

t = velk.Tables.from_text(\'"a" p "A"\\n"b" p "BB"\\n\')
kind = t.machinery(0)
assert_type(kind, str)
cuttable = t.splittable
assert_type(cuttable, bool)
with open("in.txt", "wb") as f:
    f.write(b"ab" * 1000)
first = t.translate_stretch("in.txt", 0, 1000, size=2000)
assert_type(first, velk.Stretch)
second = t.translate_stretch("in.txt", 1000, 2000, size=2000, output="part")
assert_type(second, velk.Stretch)
begin = first.begin
assert_type(begin, int)
written = first.written
assert_type(written, int)
output = first.output
assert_type(output, Optional[bytes])
zero = first.zero
assert_type(zero, Optional[int])
flags = (first.reaches_end, first.ends_input, first.grew, first.read_failed)
assert_type(flags, Tuple[bool, bool, bool, bool])
back = velk.Stretch.from_bytes(first.without_output().to_bytes())
assert_type(back, velk.Stretch)
join = velk.StretchJoin()
piece = join.add(first, second)
assert_type(piece, velk.Piece)
span = (piece.start, piece.stop, len(piece))
assert_type(span, Tuple[int, int, int])
rest = piece.rest
assert_type(rest, Optional[int])
counted = piece.count_from
assert_type(counted, int)
if rest is not None:
    join.add(t.translate_rest("in.txt", piece, output="rest"))
else:
    join.add(second)
done = (join.complete, join.consumed, join.read_failed)
assert_type(done, Tuple[bool, int, bool])
zero_report = join.zero_report()
assert_type(zero_report, Optional[velk.Report])

stream = t.stream([b"ab", b"a"])
pieces = list(stream)
assert_type(pieces, List[bytes])
pending = stream.pending
assert_type(pending, bytes)
reports = stream.reports
assert_type(reports, List[velk.Report])

r = velk.Tables.from_text(\'"a" e "no a"\\n\').convert("xa").reports[0]
assert_type(r, velk.Report)
kind_of = r.kind
assert_type(kind_of, velk.ReportKind)
place = (r.line, r.column, r.char_column, r.offset, r.near_line, r.table)
assert_type(place, Tuple[int, int, int, int, int, int])
about = (r.bytes, r.text, r.message, r.pattern_line, r.count)
assert_type(about, Tuple[bytes, str, str, int, int])

with open("de.velk", "w", encoding="utf-8") as f:
    f.write(\'name de\\n"ä" -> "ae"\\n\')
de = velk.Tables.from_source("de.velk", defines=[], include_path=["."])
assert_type(de, velk.Tables)
line = de.place_of(de.patterns[0].line)
assert_type(line, str)
compiled = velk.compile_source_text(\'"ä" -> "ae"\\n"ä" -> "x"\\n\', "two.velk")
assert_type(compiled, velk.Compilation)
diagnostics = compiled.diagnostics
assert_type(diagnostics, Tuple[velk.SourceDiagnostic, ...])
said = [(d.severity, d.where.file, d.where.line, d.where.column, d.text) for d in diagnostics]
assert_type(said, List[Tuple[str, str, int, int, str]])
failed = (compiled.failed, compiled.cannot_read, compiled.messages)
assert_type(failed, Tuple[bool, bool, str])
entry = compiled.catalog
assert_type(entry, velk.CatalogEntry)
sides = (entry.from_.script, entry.to.label, entry.example)
assert_type(sides, Tuple[str, str, Optional[Tuple[bytes, bytes]]])
'''


def test_the_apis_added_last_have_precise_types(tmp_path, monkeypatch):
    monkeypatch.chdir(tmp_path)
    exec(compile(RECENT_APIS, "recent.py", "exec"), {})
    if not HAVE_MYPY:
        pytest.skip("no mypy (apt-get install python3-mypy)")
    (tmp_path / "mypy.ini").write_text(MYPY_CONFIG)
    (tmp_path / "recent.py").write_text(RECENT_APIS)
    done = mypy("--strict", "--disallow-any-expr", "--config-file", "mypy.ini", "recent.py",
                cwd=tmp_path)
    assert done.returncode == 0, done.stdout


def test_the_package_docstring_example_gives_what_it_shows():
    failed, tried = doctest.testmod(velk, verbose=False)
    assert tried > 0 and failed == 0


def test_shipped_tables_by_name():
    tables = velk.Tables.shipped("hk-iast")
    assert tables.convert("rAmaH").output == "rāmaḥ"
    assert tables.path == velk.shipped_table("hk-iast")
    with pytest.raises(LookupError, match="no shipped table 'no-such'"):
        velk.Tables.shipped("no-such")


def test_every_repr_is_short_and_says_what_it_is(tmp_path):
    latex = velk.Tables.shipped("utf8-latex")
    data = "caf\u00e9 \u2603"  # a snowman: no LaTeX for it
    checked = latex.check(data, unmatched=True)
    result = latex.convert(data * 10_000)
    (tmp_path / "in.txt").write_text(data)
    values = {
        "Result": result,
        "Report": result.reports[0],
        "CheckResult": checked,
        "Finding": checked.findings[0],
        "PatternLine": latex.patterns[0],
        "Decision": latex.trace(data)[0],
        "Diagnostic": velk.lint('"a" p "A"\n"a" p "B"\n')[0],
        "FileResult": latex.convert_file(tmp_path / "in.txt", tmp_path / "out.tex"),
        "Stream": latex.stream([data]),
        "Tables": latex,
    }
    for name, value in values.items():
        shown = repr(value)
        assert len(shown) < 200, f"{name}: {len(shown)} characters"
        assert name in shown, shown
    assert "10,000 reports" in repr(result)
    try:
        velk.Tables.from_text("@bogus\n")
    except velk.PatternFileError as error:
        assert repr(error) == "PatternFileError('Error: unknown command bogus', status=1)"
    with pytest.raises(velk.ReportError) as raised:
        latex.convert(data * 10_000, strict=True)
    assert len(repr(raised.value)) < 200

