"""Tables.convert and the tables themselves against the velk command: every output byte and
every message, for str, bytes and other bytes-like inputs, on the project's examples, its
shipped tables and the pattern files of its end-to-end cases."""

from __future__ import annotations

import pickle
import subprocess
import sys
from pathlib import Path

import pytest

import velk
from conftest import EXAMPLE_PAIRS, SOURCE, TABLES

CLI_CASES = sorted(
    case for case in (SOURCE / "tests/cli").iterdir()
    if (case / "args").read_text().split() == ["in", "out"]
    and (case / "files/in").is_file() and (case / "files/velk.pat").is_file()
    and not (case / "setup").exists())

# Text for every shipped table: every byte but zero (for the 8-bit encodings), UTF-8 of many
# scripts, and the Sanskrit transliteration schemes, so that each table both converts and
# reports.
MIXED = (bytes(range(1, 256)) + "\nrAmaH kRSNa zrI gaGgA jJAnam ṛṣṇa śrī gaṅgā déjà vu "
         "naïve café — Ω ≈ \\emph{x} % comment\n".encode() * 3)


def expected_messages(tables: velk.Tables, result: velk.Result) -> str:
    return tables.messages + result.messages


@pytest.mark.parametrize("case", CLI_CASES, ids=lambda c: c.name)
def test_cli_cases_convert_as_the_command_does(case, run_velk, monkeypatch):
    monkeypatch.chdir(case / "files")
    data = Path("in").read_bytes()
    reference = run_velk(case / "files/velk.pat", data, name="velk.pat")
    try:
        tables = velk.Tables.from_file("velk.pat")
        result = tables.convert(data)
    except velk.Error as error:
        assert error.status == reference.status
        assert reference.stderr.endswith(error.message)
        return
    assert reference.status == 0
    assert result.output == reference.output
    assert expected_messages(tables, result) == reference.stderr


@pytest.mark.parametrize("patfile", sorted(TABLES.glob("*.pat")), ids=lambda p: p.stem)
def test_shipped_tables_convert_as_the_command_does(patfile, run_velk):
    tables = velk.Tables.from_file(patfile)
    result = tables.convert(MIXED)
    reference = run_velk(patfile, MIXED)
    assert result.output == reference.output
    assert result.messages == reference.stderr
    assert result.clean == (reference.stderr == "")


@pytest.mark.parametrize("patfile,infile", EXAMPLE_PAIRS, ids=lambda p: p.name)
def test_str_gives_str_and_bytes_like_give_bytes(patfile, infile, run_velk):
    data = infile.read_bytes()
    reference = run_velk(patfile, data)
    tables = velk.Tables.from_file(patfile)
    text = tables.convert(data.decode("utf-8"))
    assert isinstance(text.output, str)
    assert text.output.encode("utf-8") == reference.output
    for form in (bytes, bytearray, lambda d: memoryview(d)):
        result = tables.convert(form(data))
        assert type(result.output) is bytes and result.output == reference.output
    assert text.messages == reference.stderr


def test_bytes_that_are_not_utf8_travel_in_str_as_surrogate_escapes(write_pat, run_velk):
    # A table from UTF-8 to Latin-1 writes bytes that are no UTF-8: in str they come back as
    # surrogate escapes, which encode back to exactly velk's bytes.
    patfile = TABLES / "utf8-latin1.pat"
    data = "café naïve\n".encode()
    out = velk.Tables.from_file(patfile).convert(data.decode()).output
    assert out.encode("utf-8", "surrogateescape") == run_velk(patfile, data).output
    raw = b"\xe9t\xe9\n"  # Latin-1 in a str made with surrogateescape
    copy = velk.Tables.from_text("").convert(raw.decode("utf-8", "surrogateescape"))
    assert copy.output.encode("utf-8", "surrogateescape") == raw


def test_reports_carry_their_place_and_velks_exact_message():
    tables = velk.Tables.from_file(EXAMPLES_HK)
    result = tables.convert("rAma\nkRSwa rAma\n")
    assert not result.clean
    (report,) = result.reports
    assert report.kind == velk.ReportKind.ILLEGAL_CHARACTER == "illegal_character"
    assert (report.line, report.column, report.offset, report.bytes) == (2, 4, 8, b"w")
    assert report.text == "w" and report.table == 0
    assert report.message == f"Error: illegal character 'w' near line {report.near_line}\n"
    assert str(report) == report.message.rstrip("\n")


EXAMPLES_HK = SOURCE / "examples/hk-iast.pat"

REPORTING = r'''@patterns 0
"x"  e "no x here"
"("  1 "("
@patterns 1
")"  0 ")"
'''


@pytest.mark.parametrize("data,kind,pattern_line", [
    (b"ab x", "error_pattern", 2),
    (b"a (b", "mode_at_end", 0),
    (b"ab\0cd", "zero_byte", 0),
])
def test_each_kind_of_run_report_is_the_commands(write_pat, run_velk, data, kind, pattern_line):
    patfile = write_pat(REPORTING)
    result = velk.Tables.from_file(patfile).convert(data)
    reference = run_velk(patfile, data)
    assert result.output == reference.output
    assert result.messages == reference.stderr
    assert [r.kind for r in result.reports] == [kind]
    assert result.reports[0].pattern_line == pattern_line


def test_a_zero_byte_ends_the_input_and_says_how_much_was_left(write_pat):
    (report,) = velk.Tables.from_text("").convert(b"ab\ncd\0efg").reports
    assert (report.kind, report.line, report.offset, report.count) == ("zero_byte", 2, 5, 4)


def test_strict_raises_the_first_report_instead():
    tables = velk.Tables.from_file(EXAMPLES_HK)
    with pytest.raises(velk.ReportError) as caught:
        tables.convert("kRSwa 2\n", strict=True)
    assert caught.value.where.bytes == b"w"
    assert caught.value.message == caught.value.where.message
    assert isinstance(caught.value, velk.Error) and caught.value.status == 1
    assert tables.convert("kRSNa\n", strict=True).clean


def test_pattern_file_reports_are_structured(write_pat, run_velk):
    patfile = write_pat('this is no pattern line\n"a" p "b"\n  also not\n')
    tables = velk.Tables.from_file(patfile)
    reference = run_velk(patfile, b"a")
    assert tables.messages == reference.stderr
    assert [(r.kind, r.line) for r in tables.reports] == [("illegal_line", 1), ("illegal_line", 3)]
    assert tables.convert(b"a").output == reference.output


def test_pattern_lines_say_what_became_of_each():
    tables = velk.Tables.from_text('"a" p "1"\n"a" p "2"\n"' + "x" * 51 + '" p "long"\n')
    fates = [(p.line, p.fate, p.winner, p.code) for p in tables.patterns]
    assert fates == [(1, "stored", 0, "p"), (2, "duplicate", 1, "p"), (3, "too_long", 0, "p")]
    assert tables.patterns[0].pattern == b"a" and tables.patterns[0].action == b"p1"


def test_tables_know_their_tables():
    tables = velk.Tables.from_file(EXAMPLES_HK)
    assert tables.restrictive(0) and not tables.restrictive(1)
    assert tables.holds_patterns(0) and not tables.holds_patterns(9)
    with pytest.raises(IndexError):
        tables.restrictive(10)
    assert tables.name == str(EXAMPLES_HK) and tables.path == str(EXAMPLES_HK)
    assert velk.Tables.from_text("", name="mine.pat").name == "mine.pat"


def test_machinery_says_what_velkcheck_v_says(velkcheck_command):
    shown = subprocess.run([velkcheck_command, "-p", str(EXAMPLES_HK), "-v"], capture_output=True,
                           text=True, check=True).stdout
    tables = velk.Tables.from_file(EXAMPLES_HK)
    lines = [line for line in shown.splitlines() if ": table " in line]
    assert lines and len(lines) <= velk.TABLES
    for line in lines:
        # velkcheck loads as velk does, leaving automata until an input needs them, and says so.
        table = int(line.split(": table ")[1].split(":")[0])
        assert line.startswith(f"{EXAMPLES_HK}: table {table}: {tables.machinery(table)}")
    with pytest.raises(IndexError):
        tables.machinery(-1)


@pytest.mark.parametrize("make", [
    lambda: velk.Tables.from_file(EXAMPLES_HK),
    lambda: velk.Tables.from_text(EXAMPLES_HK.read_text(), "hk.pat"),
    lambda: velk.Tables.from_text(EXAMPLES_HK.read_bytes()),
], ids=["file", "str", "bytes"])
def test_tables_pickle_by_their_source_into_another_process(make, tmp_path):
    tables = make()
    copy = pickle.loads(pickle.dumps(tables))
    assert copy.name == tables.name and copy.convert("kRSNa").output == tables.convert("kRSNa").output
    # A process that never saw the tables makes them again from the pickle.
    script = ("import pickle, sys, velk; t = pickle.load(sys.stdin.buffer); "
              "sys.stdout.write(t.name + '|' + t.convert('rAmaH kRSNa').output)")
    done = subprocess.run([sys.executable, "-c", script], input=pickle.dumps(tables),
                          capture_output=True, check=True)
    assert done.stdout.decode() == tables.name + "|" + tables.convert("rAmaH kRSNa").output


def test_a_pickled_file_is_read_again_from_its_absolute_path(tmp_path, monkeypatch):
    (tmp_path / "t.pat").write_text('"a" p "b"\n')
    monkeypatch.chdir(tmp_path)
    tables = velk.Tables.from_file("t.pat")
    monkeypatch.chdir("/")
    copy = pickle.loads(pickle.dumps(tables))
    assert copy.name == "t.pat" and copy.convert("a").output == "b"


def test_non_text_input_is_a_type_error():
    with pytest.raises(TypeError):
        velk.Tables.from_text("").convert(42)


@pytest.mark.parametrize("data", [b"", b"a", b"ab" * 5000], ids=["empty", "one", "long"])
def test_an_output_much_longer_or_shorter_than_its_input(data, write_pat, run_velk):
    # The output grows past any room made for it beforehand, or shrinks to nothing.
    patfile = write_pat('"a" p "' + "x" * 300 + '"\n"b" f\n')
    for given in (data, data.decode()):
        result = velk.Tables.from_file(patfile).convert(given)
        out = result.output if isinstance(result.output, bytes) else result.output.encode()
        assert out == run_velk(patfile, data).output
