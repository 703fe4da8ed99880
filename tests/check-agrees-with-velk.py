#!/usr/bin/env python3
"""On random tables and inputs, velkcheck -c must report exactly what velk reports, at the
places its trace shows: the reporting decisions of `velkcheck -t --reports` are the places of
-c's reports (a UTF-8 character reported whole stands for the decisions of its bytes), and
the bytes -c reports, with its other reports, are as many as velk's messages.

    check-agrees-with-velk.py VELK VELKCHECK
"""
import os
import random
import re
import subprocess
import sys
import tempfile

velk, velkcheck = sys.argv[1], sys.argv[2]
rng = random.Random(1234)
alphabet = [b"a", b"b", b"!", b"\n", b" ", b"<", b">", "\u2264".encode(), "\u00e9".encode(), b"\xc3", b"\x07"]


def escape(data):
    return "".join("\\h%02X" % c for c in data)


def table():
    lines = []
    for number in range(2):
        lines.append("@%s %d" % ("rpatterns" if rng.random() < 0.7 else "patterns", number))
        for _ in range(rng.randint(1, 8)):
            pattern = b"".join(rng.choice(alphabet) for _ in range(rng.randint(1, 3)))
            code = rng.choice(["p", "p", "p", "f", "e", "0", "1"])
            lines.append('"%s" %s "%s"' % (escape(pattern), code, "T%d" % rng.randint(0, 9)))
    return "\n".join(lines) + "\n"


failures = 0
with tempfile.TemporaryDirectory() as scratch:
    patfile = os.path.join(scratch, "t.pat")
    infile = os.path.join(scratch, "in")
    for round in range(150):
        with open(patfile, "w") as f:
            f.write(table())
        with open(infile, "wb") as f:
            f.write(b"".join(rng.choice(alphabet) for _ in range(rng.randint(0, 400))))
        run = lambda *args: subprocess.run(args, capture_output=True)
        # A message may hold a raw newline (an illegal one): count them by their endings.
        said = run(velk, "-p", patfile, infile, os.devnull).stderr
        messages = re.findall(rb" near line \d+\n|Warning: mode = \d+ at end of file\n", said)
        checked = run(velkcheck, "-p", patfile, "-c", infile).stdout.decode("utf-8", "replace").splitlines()
        traced = run(velkcheck, "-p", patfile, "-t", infile, "--reports").stdout.decode("latin-1").splitlines()
        steps = [tuple(map(int, m.groups())) for m in
                 (re.match(r".*?:(\d+):(\d+): table \d: ", line) for line in traced) if m]
        places, count = [], 0
        for line in checked:
            m = re.match(r".*?:(\d+):(\d+): (error|warning): (.*)$", line)
            if not m:
                continue
            place, text = (int(m.group(1)), int(m.group(2))), m.group(4)
            if text.startswith("mode ="):
                count += 1
                continue
            width = 1
            u = re.match(r"illegal character U\+([0-9A-F]+) ", text)
            if u:
                width = len(chr(int(u.group(1), 16)).encode())
            places += [(place[0], place[1] + k) for k in range(width)]
            count += width
        if places != steps or count != len(messages):
            failures += 1
            print("round %d: -c gave %d reports, velk %d messages; places %s" %
                  (round, count, len(messages), "agree" if places == steps else "differ"))
print("%d rounds, %d failed" % (150, failures))
sys.exit(1 if failures else 0)
