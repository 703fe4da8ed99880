#!/usr/bin/env python3
"""The case forms a source with "case on" makes, judged by ICU's uconv (Any-Title, Any-Upper,
Any-Lower), which nobody here wrote:

    case.py VELK VELKCHECK

A source writes a rule for every lower-case letter of Unicode and for real lower-case words
(of the system's copyright files), each writing itself twice. velk, given each in its
Capitalized and UPPER form as uconv writes them, must write the text cased the same way (the
Capitalized text where the two forms are one). uconv's Any- transforms case each run of a
script on its own, and titlecase words, not texts: the patterns are words of letters, and each
writes letters of its own script. Exits 77 (SKIP) without uconv.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

VELK, VELKCHECK = sys.argv[1], sys.argv[2]


def uconv(transform, lines):
    data = "\n".join(lines) + "\n"
    out = subprocess.run(["uconv", "-f", "utf-8", "-t", "utf-8", "-x", transform],
                         input=data.encode(), capture_output=True, check=True).stdout.decode()
    result = out.split("\n")[:-1]
    assert len(result) == len(lines)
    return result


def escaped(text):
    return "".join(c if c.isascii() and c.isalnum() else "\\U%08X" % ord(c) for c in text)


def words():
    """Lower-case words of letters, from the copyright files: some with letters beyond ASCII."""
    found = set()
    doc = "/usr/share/doc"
    if not os.path.isdir(doc):
        return []
    for package in sorted(os.listdir(doc)):
        path = os.path.join(doc, package, "copyright")
        if not os.path.isfile(path):
            continue
        with open(path, "rb") as f:
            text = f.read().decode("utf-8", "replace")
        for w in re.findall(r"[^\W\d_]{2,20}", text):
            if not w.isascii() and w == w.lower():
                found.add(w)
    return sorted(found)[:3000]


def main():
    if shutil.which("uconv") is None:
        print("SKIP: uconv (icu-devtools) is not installed")
        return 77
    letters = [chr(c) for c in range(0x80, 0x110000) if not 0xD800 <= c < 0xE000]
    lowered = uconv("any-lower", letters)
    uppered = uconv("any-upper", letters)
    candidates = [c for c, lo, up in zip(letters, lowered, uppered) if lo == c and up != c]
    candidates += [w for w in words()]
    # A pattern is lower case where lowering it changes nothing and upper-casing it does.
    lo = uconv("any-lower", candidates)
    up = uconv("any-upper", candidates)
    patterns = [p for p, l, u in zip(candidates, lo, up) if l == p and u != p and p.isalpha()]
    # Letters that share a case form (micro sign and mu, the Greek letter forms) make one
    # pattern of it, the later rule's: only the others are judged.
    title = uconv("any-title", patterns)
    upper = uconv("any-upper", patterns)
    count = {}
    for form in set(patterns) | set(title) | set(upper):
        count[form] = 0
    for k, p in enumerate(patterns):
        for form in {p, title[k], upper[k]}:
            count[form] += 1
    alone = [k for k, p in enumerate(patterns) if all(count[f] == 1 for f in {p, title[k], upper[k]})]
    patterns = [patterns[k] for k in alone]
    title = [title[k] for k in alone]
    upper = [upper[k] for k in alone]
    scratch = tempfile.mkdtemp()
    try:
        source = os.path.join(scratch, "t.velk")
        with open(source, "w") as f:
            f.write("case on\n")
            for p in patterns:
                f.write('"%s" -> "%s"\n' % (escaped(p), escaped(p + p)))
        table = os.path.join(scratch, "t.pat")
        result = subprocess.run([VELKCHECK, "--compile", source, "-o", table], capture_output=True)
        if result.returncode != 0:
            print("FAIL: " + result.stderr.decode()[:2000])
            return 1
        # Every form converts as uconv cases it: the words one a line, in each form. A
        # Capitalized form that is the UPPER one (a single letter) writes the Capitalized text;
        # ICU's titlecasing of words is only the same as capitalizing for words of letters.
        failed = False
        titled = [t + p for t, p in zip(title, patterns)]  # the text capitalized
        uppered = uconv("any-upper", [p + p for p in patterns])
        for name, forms, texts in (("Capitalized", title, titled), ("UPPER", upper, uppered)):
            given = os.path.join(scratch, "in")
            with open(given, "w") as f:
                f.write("\n".join(forms) + "\n")
            out = subprocess.run([VELK, "-p", table, given, "/dev/stdout"], capture_output=True,
                                 check=True).stdout.decode().split("\n")[:-1]
            wrong = []
            for k, (p, form, got) in enumerate(zip(patterns, forms, out)):
                want = titled[k] if form == title[k] else texts[k]
                if got != want:
                    wrong.append((form, got, want))
            if wrong:
                failed = True
                print("FAIL: %d %s forms convert otherwise than uconv cases them, as %s" %
                      (len(wrong), name, "; ".join("%s gave %s, not %s" % (escaped(f), escaped(o), escaped(w))
                                                   for f, o, w in wrong[:8])))
        if not failed:
            print("%d lower-case patterns: their Capitalized and UPPER forms convert as uconv cases them"
                  % len(patterns))
        return 1 if failed else 0
    finally:
        shutil.rmtree(scratch)


sys.exit(main())
