#!/usr/bin/env python3
"""Runs the examples of manual pages as a reader would, from the page's own text:

    manpage.py VELK VELKCHECK SOURCE_DIR PAGE...

A roff comment before an example says what it is: "test: file NAME" writes the example (the
next .EX ... .EE) to NAME, "test: copy FILE" copies FILE of the project beside it, and
"test: run" makes the example a transcript: each line "$ command" is run by bash in the
examples' directory (velk and velkcheck first on PATH, the C locale), and what it writes on
standard output and standard error must be the lines that follow it, up to the next command.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

VELK, VELKCHECK, SOURCE = sys.argv[1:4]
PAGES = sys.argv[4:]

GLYPHS = {"aq": "'", "ga": "`", "dq": '"', "en": "\u2013", "em": "\u2014", "lq": "\u201c",
          "rq": "\u201d", "<=": "\u2264", ">=": "\u2265", "mu": "\u00d7"}


def unroff(line):
    """A line of an .EX block as the reader sees it."""
    line = re.sub(r"\\\[u([0-9A-F]{4,6})\]", lambda m: chr(int(m.group(1), 16)), line)
    line = re.sub(r"\\\((..)", lambda m: GLYPHS[m.group(1)], line)
    line = line.replace("\\-", "-").replace("\\&", "")
    return line.replace("\\e", "\\")


def examples(page):
    """(directive, argument, lines) for each example a comment marks."""
    with open(page, encoding="utf-8") as f:
        lines = f.read().split("\n")
    found = []
    pending = []
    k = 0
    while k < len(lines):
        m = re.match(r'^\.\\" test: (\w+) ?(.*)$', lines[k])
        if m and m.group(1) == "copy":
            found.append(("copy", m.group(2), []))
        elif m:
            pending.append((m.group(1), m.group(2)))
        elif lines[k] == ".EX" and pending:
            end = lines.index(".EE", k)
            body = [unroff(line) for line in lines[k + 1:end]]
            directive, argument = pending.pop(0)
            found.append((directive, argument, body))
            k = end
        k += 1
    if pending:
        sys.exit("FAIL: %s: a test comment with no example after it" % page)
    return found


def run(page, scratch):
    failed = False
    env = dict(os.environ, LC_ALL="C", PATH=os.path.dirname(os.path.abspath(VELK)) + os.pathsep +
               os.path.dirname(os.path.abspath(VELKCHECK)) + os.pathsep + os.environ["PATH"])
    count = 0
    for directive, argument, body in examples(page):
        if directive == "copy":
            shutil.copy(os.path.join(SOURCE, argument), scratch)
        elif directive == "file":
            with open(os.path.join(scratch, argument), "w", encoding="utf-8") as f:
                f.write("\n".join(body) + "\n")
        elif directive == "run":
            k = 0
            while k < len(body):
                if not body[k].startswith("$ "):
                    sys.exit("FAIL: %s: a transcript line that follows no command: %s" % (page, body[k]))
                command = body[k][2:]
                k += 1
                expected = []
                while k < len(body) and not body[k].startswith("$ "):
                    expected.append(body[k])
                    k += 1
                result = subprocess.run(["bash", "-c", "{ " + command + "\n} 2>&1"], cwd=scratch, env=env,
                                        capture_output=True)
                got = result.stdout.decode("utf-8", "replace").rstrip("\n").split("\n")
                want = "\n".join(expected).rstrip("\n").split("\n")
                count += 1
                if got != want:
                    failed = True
                    print("FAIL: %s: $ %s" % (os.path.basename(page), command))
                    for line in want:
                        print("  expected: " + line)
                    for line in got:
                        print("  got:      " + line)
        else:
            sys.exit("FAIL: %s: unknown test comment %s" % (page, directive))
    print("%s: %d commands of its examples write what it says" % (os.path.basename(page), count))
    return failed


def main():
    failed = False
    for page in PAGES:
        scratch = tempfile.mkdtemp()
        try:
            failed = run(page, scratch) or failed
        finally:
            shutil.rmtree(scratch)
    return 1 if failed else 0


sys.exit(main())
