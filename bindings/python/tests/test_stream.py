"""Tables.stream: the output of a stream, however it is cut, is the command's, and each piece
comes out as soon as velk has decided it."""

from __future__ import annotations

import gc
import os

import pytest

import velk
from conftest import EXAMPLE_PAIRS, SOURCE


def cut(data, size):
    return [data[k:k + size] for k in range(0, len(data), size)]


@pytest.mark.parametrize("size", [1, 7, 50, 4096])
@pytest.mark.parametrize("patfile,infile", EXAMPLE_PAIRS, ids=lambda p: p.name)
def test_a_stream_cut_anywhere_is_the_commands_output(patfile, infile, size, run_velk):
    data = infile.read_bytes()
    reference = run_velk(patfile, data)
    tables = velk.Tables.from_file(patfile)
    stream = tables.stream(cut(data, size))
    assert b"".join(stream) == reference.output
    assert "".join(r.message for r in stream.reports) == reference.stderr
    # str chunks cut inside UTF-8 characters give str pieces that join to the same text.
    text = data.decode()
    pieces = list(tables.stream(cut(text, size)))
    assert all(isinstance(p, str) for p in pieces)
    assert "".join(pieces).encode() == reference.output


def test_output_comes_as_soon_as_it_is_decided():
    # Each chunk's output is out before the next chunk is asked for; only what a longer
    # pattern could still extend waits ("ab" might become "abc").
    tables = velk.Tables.from_text('"a" p "1"\n"abc" p "3"\n"x" p "X"\n')
    pulled = []

    def chunks():
        for chunk in [b"xx", b"a", b"b", b"x", b"abc", b"a"]:
            pulled.append(chunk)
            yield chunk

    seen = [(piece, len(pulled)) for piece in tables.stream(chunks())]
    assert seen == [(b"XX", 1), (b"1bX", 4), (b"3", 5), (b"1", 6)]


@pytest.mark.parametrize("patfile,infile", [
    ("tables/latex-utf8.pat", "tables/latex-utf8.cases"),  # comments in a table of their own
    ("examples/markup.pat", "examples/markup.unclosed.in"),  # ends inside emphasis
    ("examples/markup.pat", "examples/markup.in"),
])
def test_all_but_an_undecided_window_is_out_after_each_chunk_in_every_table(patfile, infile):
    tables = velk.Tables.from_file(SOURCE / patfile)
    data = (SOURCE / infile).read_bytes()
    given = 0

    def chunks():
        nonlocal given
        for chunk in cut(data, 3):
            given += len(chunk)
            yield chunk

    out = b""
    stream = tables.stream(chunks())
    for piece in stream:
        out += piece
        assert len(stream.pending) < velk.WINDOW_SIZE
        assert data[:given].endswith(stream.pending)
    assert out == tables.convert(data).output and stream.pending == b""


def test_output_comes_in_every_table_and_through_comments_as_it_comes():
    tables = velk.Tables.from_text('"kh" p "x"\n"k" p "c"\n"$" 1 "<"\n"%" c\n'
                                   '@patterns 1\n"kh" p "X"\n"$" 0 ">"\n')
    pulled = []
    steps = [(b"$k", b"<", b"k"), (b"h", b"X", b""), (b"$% a", b">% a", b""),
             (b" comment", b" comment", b"")]

    def chunks():
        for chunk, _, _ in steps:
            pulled.append(chunk)
            yield chunk

    stream = tables.stream(chunks())
    for (_, out, pending), piece in zip(steps, stream):
        assert (piece, stream.pending) == (out, pending)
    assert list(stream) == [b"\n"] and len(pulled) == len(steps)


def test_a_stream_reads_no_chunk_after_a_zero_byte():
    pulled = []

    def chunks():
        for chunk in [b"ab", b"c\0d", b"never"]:
            pulled.append(chunk)
            yield chunk

    stream = velk.Tables.from_text("").stream(chunks())
    assert b"".join(stream) == b"abc" and pulled == [b"ab", b"c\0d"]


def test_reports_are_heard_as_the_stream_goes_and_strict_raises_the_first():
    tables = velk.Tables.from_file(SOURCE / "examples/hk-iast.pat")
    heard = []
    stream = tables.stream(["rAma\n", "kRSwa\n", "zrI\n"], on_report=heard.append)
    assert "".join(stream) == tables.convert("rAma\nkRSwa\nzrI\n").output
    assert heard == stream.reports and [r.bytes for r in heard] == [b"w"] and not stream.clean
    with pytest.raises(velk.ReportError) as caught:
        list(tables.stream(["rAma\n", "kRSwa\n"], strict=True))
    assert caught.value.where.line == 2


def test_an_unknown_action_code_is_raised_after_the_output_before_it():
    tables = velk.Tables.from_text(b'"b" q "X"\n"a" p "A"\n')
    out = []
    with pytest.raises(velk.UnknownActionError) as caught:
        for piece in tables.stream([b"a", b"a", b"b", b"a"]):
            out.append(piece)
    assert b"".join(out) == b"AA" and caught.value.status == 4


def test_an_error_of_the_chunks_iterator_reaches_the_caller():
    def chunks():
        yield b"abc"
        raise ValueError("the socket went away")

    with pytest.raises(ValueError, match="socket"):
        list(velk.Tables.from_text("").stream(chunks()))


def threads() -> int:
    return len(os.listdir("/proc/self/task"))


@pytest.mark.parametrize("leave", ["close", "with", "drop"])
def test_a_stream_left_early_ends_its_conversion(leave):
    # The conversion's thread ends, without waiting for an input that never ends.
    tables = velk.Tables.from_text('"a" p "b"\n')
    before = threads()
    endless = iter(lambda: b"a" * 1000, None)
    stream = tables.stream(endless)
    if leave == "with":
        with stream:
            next(stream)
    else:
        next(stream)
        if leave == "close":
            stream.close()
        del stream
        gc.collect()
    assert threads() == before
    assert tables.convert("aa").output == "bb"


def test_an_empty_stream_is_an_empty_input():
    tables = velk.Tables.from_file(SOURCE / "examples/markup.pat")
    assert list(tables.stream([])) == [] and list(tables.stream([b"", b""])) == []


def test_a_stream_left_early_ends_its_thread_at_once():
    # A `break` out of the loop lets go of the stream: its conversion's thread ends then, not at
    # the next collection of cycles (which is off here, so that only that can end them).
    tables = velk.Tables.from_text('"a" p "A"\n')
    tasks = lambda: len(os.listdir("/proc/self/task"))
    enabled = gc.isenabled()
    gc.disable()
    try:
        before = tasks()
        for _ in range(300):
            for piece in tables.stream(iter([b"abc"] * 10)):
                break
        assert tasks() <= before + 1
    finally:
        if enabled:
            gc.enable()
