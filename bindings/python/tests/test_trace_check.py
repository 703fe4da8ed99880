"""velkcheck's trace, check and lint, as data: the trace puts together velk's output, decision
by decision; the check and the lint say what velkcheck says."""

from __future__ import annotations

import subprocess

import pytest

import velk
from conftest import EXAMPLE_PAIRS, SOURCE


@pytest.mark.parametrize("patfile,infile", EXAMPLE_PAIRS, ids=lambda p: p.name)
def test_a_trace_writes_velks_output_decision_by_decision(patfile, infile, run_velk):
    data = infile.read_bytes()
    decisions = velk.Tables.from_file(patfile).trace(data)
    assert b"".join(d.written for d in decisions) == run_velk(patfile, data).output
    for d in decisions:
        before = data[:d.offset]
        assert d.window == data[d.offset:d.offset + velk.WINDOW_SIZE][:len(d.window)]
        assert d.line == before.count(b"\n") + 1
        assert d.column == d.offset - (before.rfind(b"\n") + 1) + 1
        assert d.matched == (d.pattern_line > 0) and d.match == d.window[:d.length]
    assert decisions[0].offset == 0


def test_a_trace_of_text_is_text_and_names_each_patterns_line():
    tables = velk.Tables.from_text('"é" p "\\\\\'e"\n"\\\\" t\n% a comment\n"ab" 1 "<"\n')
    d = tables.trace("é\\emph ab")
    assert [(x.offset, x.window[:1], x.matched, x.code, x.pattern_line) for x in d] == [
        (0, "é", True, "p", 1), (2, "\\", True, "t", 2), (7, " ", False, "", 0),
        (8, "a", True, "1", 4)]
    assert "".join(x.written for x in d) == "\\'e\\emph <"


@pytest.mark.parametrize("unmatched", [False, True])
@pytest.mark.parametrize("patfile,infile", EXAMPLE_PAIRS, ids=lambda p: p.name)
def test_check_finds_what_velkcheck_finds(patfile, infile, unmatched, velkcheck_command):
    args = [velkcheck_command, "-p", str(patfile), "-c", str(infile)] + (["-u"] if unmatched else [])
    shown = subprocess.run(args, capture_output=True, text=True).stdout.splitlines()
    result = velk.Tables.from_file(patfile).check(infile.read_bytes(), unmatched=unmatched,
                                                  name=str(infile))
    lines = [f"{infile}:{f}" for f in result.findings]
    assert lines == [line for line in shown if line.startswith(f"{infile}:")]
    assert result.clean == (not lines)
    assert len(result.fired) == len(result.patterns)


def test_check_counts_how_often_each_pattern_fired():
    tables = velk.Tables.from_text('"a" p "1"\n"b" p "2"\n"a" p "3"\n')
    result = tables.check(b"aab")
    assert result.fired[:2] == [2, 1] and result.clean
    assert [p.line for p in result.never_fired] == []
    assert [(p.line, n) for p, n in result.coverage][:2] == [(1, 2), (2, 1)]


def test_lint_says_what_velkcheck_says(tmp_path, velkcheck_command):
    text = '"a" p "b"\n@Patterns 1\n"a" p "c"\n"' + "x" * 51 + '" p "y"\n'
    (tmp_path / "broken.pat").write_text(text)
    shown = subprocess.run([velkcheck_command, "-p", "broken.pat"], cwd=tmp_path,
                           capture_output=True, text=True).stdout.splitlines()
    assert [f"broken.pat:{d}" for d in velk.lint(text)] == shown


def character_columns(data: bytes) -> list:
    """For each byte of `data` and the end, its column in characters, as Python's own UTF-8
    decoder splits its line (surrogateescape: a byte it does not take as UTF-8 is one
    character): of the character the byte begins or is part of."""
    columns = []
    for line in data.split(b"\n"):
        for column, ch in enumerate(line.decode("utf-8", "surrogateescape"), 1):
            columns += [column] * len(ch.encode("utf-8", "surrogateescape"))
        columns.append(len(line.decode("utf-8", "surrogateescape")) + 1)  # its newline
    return columns


def test_reports_and_findings_give_their_columns_in_characters_as_python_decodes():
    # Whole and broken UTF-8 (a surrogate, past U+10FFFF, an overlong form, lone bytes), every
    # byte reported but "é" and newlines, on short lines and on one longer than velk's reading
    # buffer.
    import random

    rng = random.Random(34)
    alphabet = [b"a", b"\n", "é".encode(), "≤".encode(), "😀".encode(), b"\x80", b"\xc3",
                b"\xed\xa0\x80", b"\xf4\x90\x80\x80", b"\xe0\x80\xaf", b"\xe2\x89"]
    data = b"".join(rng.choice(alphabet) for _ in range(3000))
    data += "é".encode() * 150000 + b"".join(rng.choice(alphabet[2:]) for _ in range(50))
    tables = velk.Tables.from_text('@rpatterns 0\n"\\hC3\\hA9" f\n"\\n" f\n"\\hE2\\h89" e "two"\n')
    columns = character_columns(data)
    reports = tables.convert(data).reports
    assert len(reports) > 1000 and any(r.kind == "error_pattern" for r in reports)
    assert [r.char_column for r in reports] == [columns[r.offset] for r in reports]
    findings = tables.check(data).findings
    assert {f.kind for f in findings} == {"illegal", "error_pattern"}
    assert [f.char_column for f in findings] == [columns[f.offset] for f in findings]


def test_an_unmapped_character_is_named_by_the_shipped_latex_table():
    tables = velk.Tables.from_file(velk.shipped_table("utf8-latex"))
    (finding,) = tables.check("x\u2603y").findings
    assert (finding.kind, finding.character, finding.bytes) == ("error_pattern", "U+2603 '\u2603'", b"\xe2")
    assert (finding.line, finding.column, finding.char_column, finding.offset) == (1, 2, 2, 1)
    assert finding.text.startswith("unmapped UTF-8 character: U+2603 '\u2603' (")
    (report,) = tables.convert("x\u2603y").reports
    assert (report.kind, report.bytes, report.char_column, report.pattern_line) == (
        "error_pattern", b"\xe2", 2, finding.pattern_line)
