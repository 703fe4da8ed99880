"""utf8-ascii.pat against glibc's iconv -t ASCII//TRANSLIT (C.UTF-8), character by character:
every character from U+0080 up, one a line, through both. Where glibc gives an approximation,
velk must give the same, or the difference must belong to a class listed (and explained in
tables/README.md); where glibc has none, velk may still give one.

    translit.py VELK VELKCHECK TABLE
"""
import collections
import os
import re
import subprocess
import sys
import unicodedata

velk, velkcheck, table = sys.argv[1:4]
codes = [c for c in range(0x80, 0x110000)
         if not 0xD800 <= c < 0xE000 and unicodedata.category(chr(c)) not in ("Cn", "Co", "Cc")]
text = "".join(chr(c) + "\n" for c in codes).encode()
with open("chars.txt", "wb") as f:
    f.write(text)


def iconv(*flags):
    run = subprocess.run(["iconv", *flags, "-f", "UTF-8", "-t", "ASCII//TRANSLIT", "chars.txt"],
                         capture_output=True, env=dict(os.environ, LC_ALL="C.UTF-8"))
    return run.stdout.decode("ascii").split("\n")


# glibc writes "?" for what it cannot approximate, and for \u00bf and the forms of the question
# mark itself (what decomposes to it).
marked = iconv()
subprocess.run([velk, "-p", table, "chars.txt", "velk.txt"], stderr=subprocess.DEVNULL, check=True)
ours = open("velk.txt", encoding="ascii").read().split("\n")
check = subprocess.run([velkcheck, "-p", table, "-c", "chars.txt"], capture_output=True, text=True).stdout
reported = {int(m.group(1)) - 1 for m in re.finditer(r"^chars\.txt:(\d+):\d+: error", check, re.M)}
assert len(marked) == len(ours) == len(codes) + 1


def name(code):
    return unicodedata.name(chr(code), "U+%04X" % code)


# The differences that are meant, by what the character is; tables/README.md explains each.
SPELLED_BY_GLIBC = set(range(0x2400, 0x2425)) | set(range(0x27E6, 0x27F0)) | set(range(0x2980, 0x298B)) | {
    0x058F, 0x211E, 0x212E, 0x2225, 0x2571, 0x2572, 0x263A, 0x263B, 0x27CB, 0x27CD, 0x30A0}
CLASSES = [
    ("marks of scripts other than Latin (Hebrew and Arabic points, vowel signs of Brahmic scripts): "
     "glibc drops them, utf8-ascii reports them with the letters they belong to",
     lambda c, g, v: g == "" and v is None and unicodedata.category(chr(c))[0] in "MC"),
    ("Greek: utf8-ascii romanises no other script than Latin (glibc writes \u03bc, and the units "
     "\u338c \u338d... with it, as u)", lambda c, g, v: v is None and (name(c).startswith("GREEK") or " MU " in name(c) + " ")),
    ("struck-through relations without a decomposition (\u2244 \u2247 \u2249 \u2262 \u2274 \u2275 "
     "\u2278 \u2279), which glibc spells with !", lambda c, g, v: g.startswith("!") and v is None),
    ("the soft hyphen, which shows only where a line is broken: glibc writes -, utf8-ascii drops it "
     "with the other invisible formatting characters", lambda c, g, v: c == 0xAD and v == ""),
    ("control pictures (\u2400 as NUL...), white and Z notation brackets ([| |] (( ))...), and "
     "signs glibc spells by likeness (\u211e Rx, \u2225 ||, \u263a :), \u058f AMD)",
     lambda c, g, v: v is None and c in SPELLED_BY_GLIBC),
]
agree, extra = 0, 0
counts = collections.Counter()
unexplained = []
for i, code in enumerate(codes):
    question = code == 0xBF or unicodedata.normalize("NFKD", chr(code)) == "?"
    glibc = None if marked[i] == "?" and not question else marked[i]
    mine = None if i in reported else ours[i]
    if glibc is None:
        extra += mine is not None
        continue
    if glibc == mine:
        agree += 1
        continue
    known = next((label for label, test in CLASSES if test(code, glibc, mine)), None)
    if known:
        counts[known] += 1
    else:
        unexplained.append("U+%04X %s: glibc %r, velk %r" % (code, name(code), glibc, mine))
print("%d characters; glibc approximates %d of them: velk agrees on %d, differs as explained on %d, "
      "otherwise on %d; velk approximates %d more" %
      (len(codes), agree + sum(counts.values()) + len(unexplained), agree, sum(counts.values()),
       len(unexplained), extra))
for label, n in counts.most_common():
    print("  %d: %s" % (n, label))
for line in unexplained[:100]:
    print("FAIL: " + line)
sys.exit(1 if unexplained else 0)
