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
