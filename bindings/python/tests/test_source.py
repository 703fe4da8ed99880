"""Table sources from Python: compile_source writes what velkcheck --compile writes,
Tables.from_source converts as velk does with that pattern file, errors carry the compiler's
diagnostics, and the catalog is what velkcheck --list shows."""

from __future__ import annotations

import pickle
import subprocess

import pytest

import velk
from conftest import TABLES

SOURCE = """\
name de-test
description "German umlauts to ASCII"
from "UTF-8" script Latn language de
to "ASCII"
example "Grüße" "Gruesse"
option swiss "ß is ss everywhere"
normalize on
case on
"ä" -> "ae"
"ö" -> "oe"
"ü" -> "ue"
if not swiss
"ß" -> "ss"
end
"ẞ" -> "SS"
"x" error "no x here"
"""


@pytest.fixture
def source(tmp_path):
    path = tmp_path / "de.velk"
    path.write_text(SOURCE, encoding="utf-8")
    return path


def sources():
    return sorted(TABLES.glob("*.velk"))


@pytest.mark.parametrize("defines", [[], ["swiss"]])
@pytest.mark.parametrize("inverse", [False, True])
def test_compile_source_writes_what_velkcheck_writes(source, defines, inverse, velkcheck_command):
    args = [velkcheck_command, "--compile", str(source)] + [a for d in defines for a in ("-D", d)]
    expected = subprocess.run(args + (["--invert"] if inverse else []), capture_output=True, check=True)
    c = velk.compile_source(source, defines=defines, inverse=inverse)
    assert not c.failed and c.pattern_file.encode() == expected.stdout
    assert len(c.origins) == c.pattern_file.count("\n")
    # The inverse is nameless here (no inverse-name), what it converts the other way round.
    assert c.catalog.name == ("" if inverse else "de-test")
    assert c.catalog.from_.label == ("ASCII" if inverse else "UTF-8")
    assert c.catalog.example == (("Grüße" if not inverse else "Gruesse").encode(),
                                 ("Gruesse" if not inverse else "Grüße").encode())
    assert velk.compile_source_text(SOURCE, str(source), defines=defines,
                                    inverse=inverse).pattern_file == c.pattern_file


@pytest.mark.parametrize("path", sources(), ids=lambda p: p.name)
def test_the_shipped_sources_compile_to_the_shipped_tables(path):
    for entry in velk.catalog_of(path.read_bytes(), str(path)):
        if not entry.name:
            continue  # a source only included by others
        c = velk.compile_source(path, defines=entry.defines, inverse=entry.inverse)
        assert not c.failed, c.messages
        assert c.pattern_file.encode() == (TABLES / (entry.name + ".pat")).read_bytes()


def test_from_source_converts_as_velk_does_with_the_pattern_file(source, tmp_path, run_velk):
    compiled = tmp_path / "de.pat"
    compiled.write_text(velk.compile_source(source).pattern_file)
    text = "Äpfel, GRÜSSE, Öl, Straße, u\u0308ber, x\n"
    tables = velk.Tables.from_source(source)
    result = tables.convert(text)
    assert result.output.encode() == run_velk(compiled, text.encode()).output
    assert result.output == "Aepfel, GRUeSSE, Oel, Strasse, ueber, \n"
    # Its patterns' places are in the source: the trace's, the check's.
    decision = next(d for d in tables.trace(text) if d.matched)
    assert tables.place_of(decision.pattern_line) == f"{source}:9"
    finding = tables.check(text).findings[0]
    assert finding.text == f"no x here: 'x' ({source}:16)"
    assert pickle.loads(pickle.dumps(tables)).convert(text).output == result.output


def test_a_source_with_errors_raises_with_the_compilers_diagnostics(tmp_path, velkcheck_command):
    bad = tmp_path / "bad.velk"
    bad.write_text('"a" -> <nowhere>\n"b" -> "c" then 12\n')
    expected = subprocess.run([velkcheck_command, "--compile", str(bad)], capture_output=True)
    with pytest.raises(velk.PatternFileError) as caught:
        velk.Tables.from_source(bad)
    assert caught.value.status == expected.returncode == 1
    assert caught.value.message == expected.stderr.decode()
    c = velk.compile_source(bad)
    assert c.failed and c.pattern_file == "" and c.messages == expected.stderr.decode()
    assert [(d.where.line, d.where.column, d.severity) for d in c.diagnostics] == [
        (1, 8, "error"), (2, 17, "error")]
    with pytest.raises(velk.PatternFileError) as missing:
        velk.Tables.from_source(tmp_path / "none.velk")
    assert missing.value.status == 2


def test_an_include_finds_the_shipped_sources(tmp_path):
    shipped = sources()
    if not shipped:
        pytest.skip("no shipped source yet")
    variant = tmp_path / "v.velk"
    variant.write_text(f'include "{shipped[0].stem}"\n')
    assert not velk.compile_source(variant).failed


def test_the_catalog_is_what_velkcheck_lists(tmp_path, source, velkcheck_command):
    listed = subprocess.run([velkcheck_command, "--list", str(tmp_path), str(TABLES)],
                            capture_output=True, check=True, text=True).stdout
    names = [line.split(":")[0] for line in listed.splitlines() if not line.startswith(" ")]
    entries = velk.catalog([tmp_path, TABLES])
    assert [e.name for e in entries] == names
    de = next(e for e in entries if e.name == "de-test")
    assert (de.description, de.from_, de.to, de.options) == (
        "German umlauts to ASCII", velk.CatalogSide("UTF-8", "Latn", "de"),
        velk.CatalogSide("ASCII", "", ""), (("swiss", "ß is ss everywhere"),))
    assert de.source == str(source)
