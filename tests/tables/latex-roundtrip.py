"""text-latex.pat then latex-text.pat on real lines of text (the system's copyright files),
each line a paragraph of its own: every line must come back, unless it holds what the pair
cannot bring back by design, counted by class (tables/README.md explains each).

    latex-roundtrip.py VELK VELKCHECK TABLES_DIR LINES
"""
import collections
import re
import subprocess
import sys

velk, velkcheck, tables, corpus = sys.argv[1:5]
lines = list(dict.fromkeys(l for l in open(corpus, encoding="utf-8").read().split("\n") if l.strip()))
with open("rt.in", "w", encoding="utf-8") as f:
    f.write("\n\n".join(lines) + "\n")
subprocess.run([velk, "-p", tables + "/text-latex.pat", "rt.in", "rt.tex"], stderr=subprocess.DEVNULL, check=True)
subprocess.run([velk, "-p", tables + "/latex-text.pat", "rt.tex", "rt.back"], stderr=subprocess.DEVNULL, check=True)
back = open("rt.back", encoding="utf-8").read().rstrip("\n").split("\n\n")
check = subprocess.run([velkcheck, "-p", tables + "/text-latex.pat", "-c", "rt.in"], capture_output=True, text=True).stdout
reported = {(int(m.group(1)) - 1) // 2 for m in re.finditer(r"^rt\.in:(\d+):\d+: error", check, re.M)}
assert len(back) == len(lines)

# What does not come back, and why: the first class that a line falls in.
SHARED = "\u2012\u2015\u2032\u2033\u2035\u2212\u02c6\u02dc"  # forms they share with another character (ˆ ˜ with ^ ~)
CLASSES = [
    ("characters text-latex reports (it cannot write them)", lambda i, l: i in reported),
    ("the Latin ligatures (\ufb01 is written fi), the byte order mark (dropped)",
     lambda i, l: re.search("[\ufb00-\ufb06\ufeff]", l)),
    ("spaces written as LaTeX's spacing commands (\\, \\quad), which stay commands",
     lambda i, l: re.search("[\u2002\u2003\u2009\u200a\u200b\u202f\u2060]", l)),
    ("characters that share their LaTeX form with another one", lambda i, l: re.search("[%s]" % SHARED, l)),
]
counts = collections.Counter()
unexplained = []
for i, (line, got) in enumerate(zip(lines, back)):
    if line == got:
        continue
    known = next((label for label, test in CLASSES if test(i, line)), None)
    if known:
        counts[known] += 1
    else:
        unexplained.append((line, got))
print("%d real lines through text-latex and latex-text: %d come back, %d do not as explained, %d otherwise" %
      (len(lines), len(lines) - sum(counts.values()) - len(unexplained), sum(counts.values()), len(unexplained)))
for label, n in counts.most_common():
    print("  %d: %s" % (n, label))
for line, got in unexplained[:20]:
    print("FAIL: %r came back as %r" % (line, got))
sys.exit(1 if unexplained else 0)
