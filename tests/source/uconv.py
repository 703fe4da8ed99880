#!/usr/bin/env python3
"""The canonical equivalents a source with "normalize on" makes, judged by ICU's uconv, which
nobody here wrote:

    uconv.py VELK VELKCHECK

1. A source writes a rule for every character that has a canonical decomposition, the Hangul
   syllables among them, and for sequences of marks in several classes. Each pattern the
   compiler makes from a rule must have the rule's NFD (uconv -x nfd), and the forms uconv
   gives must be among them: the NFD and the NFC, every character of Unicode with the same NFD
   (the angstrom and kelvin signs), and every order of the marks that uconv takes back to the
   same NFD.
2. Real text (the non-ASCII lines of the system's copyright files, and the Devanagari
   dictionaries where they are installed), written in NFC and in NFD by uconv, gives the same
   output through that table.
Where uconv and Python's unicodedata disagree, the form stands when unicodedata finds it
equivalent (uconv's transliterator leaves a few texts out of canonical order). Exits 77 (SKIP)
without uconv.
"""
import itertools
import os
import random
import shutil
import subprocess
import sys
import tempfile
import unicodedata

VELK, VELKCHECK = sys.argv[1], sys.argv[2]


def uconv(form, lines):
    """Each line of `lines` through uconv -x form (nfd or nfc), the lines kept apart."""
    data = "\n".join(lines) + "\n"
    out = subprocess.run(["uconv", "-f", "utf-8", "-t", "utf-8", "-x", form], input=data.encode(),
                         capture_output=True, check=True).stdout.decode()
    result = out.split("\n")[:-1]
    assert len(result) == len(lines), (form, len(result), len(lines))
    return result


def escaped(text):
    return "".join(c if c.isascii() and c.isalnum() else "\\U%08X" % ord(c) for c in text)


def pattern_lines(patternfile):
    """pattern -> text of each "PATTERN" p "TEXT" line of a pattern file."""
    found = {}
    for line in patternfile.split(b"\n"):
        if not line.startswith(b'"'):
            continue
        end = line.index(b'" p "')
        found[unescape(line[1:end])] = unescape(line[end + 5:-1]).decode()
    return found


def unescape(quoted):
    out = bytearray()
    k = 0
    while k < len(quoted):
        if quoted[k:k + 2] == b"\\h":
            out.append(int(quoted[k + 2:k + 4], 16))
            k += 4
        elif quoted[k:k + 1] == b"\\":
            out.append(quoted[k + 1])
            k += 2
        else:
            out.append(quoted[k])
            k += 1
    return bytes(out)


def compiled(scratch, rules):
    source = os.path.join(scratch, "t.velk")
    with open(source, "w") as f:
        f.write("normalize on\n")
        for pattern, tag in rules:
            f.write('"%s" -> "%s"\n' % (escaped(pattern), tag))
    result = subprocess.run([VELKCHECK, "--compile", source, "-o", source[:-5] + ".pat"],
                            capture_output=True)
    if result.returncode != 0:
        sys.exit("FAIL: the source does not compile: " + result.stderr.decode()[:2000])
    with open(source[:-5] + ".pat", "rb") as f:
        return source[:-5] + ".pat", pattern_lines(f.read())


def mark_orders(nfd):
    """Every order of the marks of each run of non-starters of `nfd` (which uconv then judges),
    bounded for long runs."""
    runs, at = [], 0
    while at < len(nfd):
        end = at + 1
        while end < len(nfd) and is_mark(nfd[end]):
            end += 1
        runs.append(nfd[at:end])
        at = end
    choices = []
    for run in runs:
        marks = run[1:]
        orders = list(itertools.islice(itertools.permutations(marks), 120))
        choices.append([run[0] + "".join(o) for o in orders])
    return ["".join(c) for c in itertools.islice(itertools.product(*choices), 500)]


def is_mark(c):
    return unicodedata.category(c).startswith("M")


def main():
    if shutil.which("uconv") is None:
        print("SKIP: uconv (icu-devtools) is not installed")
        return 77
    scratch = tempfile.mkdtemp()
    try:
        return run(scratch)
    finally:
        shutil.rmtree(scratch)


def run(scratch):
    failed = False
    everything = [chr(c) for c in range(1, 0x110000) if not 0xD800 <= c < 0xE000 and c != 10]
    nfd_all = uconv("nfd", everything)
    decomposable = [c for c, d in zip(everything, nfd_all) if d != c]
    by_nfd = {}
    for c, d in zip(everything, nfd_all):
        by_nfd.setdefault(d, []).append(c)
    # Sequences of marks in several classes, and a Tibetan vowel sign that decomposes into two.
    sequences = ["e\u0323\u0302", "a\u0301\u0323\u031b", "o\u031b\u0301\u0323",
                 "u\u0308\u0304\u0331", "\u0f40\u0f71\u0f72\u0f74", "\u0915\u093c\u094d",
                 "A\u030a\u0323", "\u1100\u1161\u11a8", "\u03b9\u0308\u0301\u0345"]
    # One rule for each class of equivalent texts: equivalent patterns would share their forms.
    classes = {}
    for text, nfd in zip(decomposable + sequences, uconv("nfd", decomposable + sequences)):
        classes.setdefault(nfd, text)
    rules = [(c, "[%d]" % k) for k, c in enumerate(classes.values())]
    _, lines = compiled(scratch, rules)
    forms = {}
    for pattern, tag in lines.items():
        forms.setdefault(tag, []).append(pattern.decode())
    # 1. Every form has the rule's NFD; the forms uconv knows are all there.
    written = [p for p, _ in rules]
    nfd_written = uconv("nfd", written)
    nfc_written = uconv("nfc", written)
    made = [(tag, f) for tag, fs in forms.items() for f in fs]
    nfd_made = uconv("nfd", [f for _, f in made])
    index = {tag: k for k, (_, tag) in enumerate(rules)}
    wrong = [(tag, f) for (tag, f), d in zip(made, nfd_made) if d != nfd_written[index[tag]]]
    # ICU's normalizing transliterator leaves a few texts out of canonical order (the angstrom
    # sign or a Hebrew presentation form followed by a mark of a lower class): where it finds
    # a form not equivalent, Python's unicodedata, another implementation, judges again.
    overruled = [(tag, f) for tag, f in wrong
                 if unicodedata.normalize("NFD", f) == unicodedata.normalize("NFD", rules[index[tag]][0])]
    if overruled:
        print("note: uconv's NFD of %d forms is not in canonical order, and Python's unicodedata "
              "finds them equivalent: %s" % (len(overruled), " ".join(escaped(f) for _, f in overruled)))
    wrong = [w for w in wrong if w not in overruled]
    if wrong:
        failed = True
        print("FAIL: %d forms are not canonically equivalent to their rule's pattern, as %s"
              % (len(wrong), " ".join(escaped(f) for _, f in wrong[:10])))
    orders = []
    for k, (pattern, tag) in enumerate(rules):
        expected = {nfd_written[k], nfc_written[k], pattern} | set(by_nfd.get(nfd_written[k], []))
        missing = expected - set(forms.get(tag, []))
        if missing:
            failed = True
            print("FAIL: %s lacks the forms %s" % (escaped(pattern),
                                                   " ".join(escaped(m) for m in missing)))
        orders += [(tag, o) for o in mark_orders(nfd_written[k])]
    nfd_orders = uconv("nfd", [o for _, o in orders])
    lacking = [(tag, o) for (tag, o), d in zip(orders, nfd_orders)
               if d == nfd_written[index[tag]] and o not in forms.get(tag, [])]
    if lacking:
        failed = True
        print("FAIL: %d orders of marks uconv finds equivalent are not matched, as %s"
              % (len(lacking), " ".join(escaped(o) for _, o in lacking[:10])))
    checked = len(made)
    # 2. Real text in NFC and in NFD gives one output.
    texts = real_texts(scratch)
    patfile = os.path.join(scratch, "t.pat")
    for name in texts:
        with open(name, encoding="utf-8") as f:
            text = f.read().split("\n")
        outputs = []
        for form in ("nfc", "nfd"):
            converted = os.path.join(scratch, "in." + form)
            with open(converted, "w", encoding="utf-8") as f:
                f.write("\n".join(uconv(form, text)))
            out = subprocess.run([VELK, "-p", patfile, converted, "/dev/stdout"], capture_output=True,
                                 check=True).stdout
            outputs.append(out.split(b"\n"))
        differ = [k for k, (a, b) in enumerate(zip(*outputs)) if a != b]
        if differ:
            failed = True
            print("FAIL: %s: %d lines convert otherwise in NFC and in NFD, as line %d: %r / %r"
                  % (os.path.basename(name), len(differ), differ[0] + 1, outputs[0][differ[0]][:80],
                     outputs[1][differ[0]][:80]))
        else:
            print("%s: %d lines, the same output in NFC and NFD" % (os.path.basename(name), len(text)))
    if not failed:
        print("%d rules, %d forms, all canonically equivalent to their rules and none missing"
              % (len(rules), checked))
    return 1 if failed else 0


def real_texts(scratch):
    names = []
    lines = set()
    doc = "/usr/share/doc"
    if os.path.isdir(doc):
        for package in sorted(os.listdir(doc)):
            path = os.path.join(doc, package, "copyright")
            if not os.path.isfile(path):
                continue
            with open(path, "rb") as f:
                for line in f.read().split(b"\n"):
                    try:
                        text = line.decode("utf-8")
                    except UnicodeDecodeError:
                        continue
                    if not text.isascii():
                        lines.add(text)
    if lines:
        names.append(os.path.join(scratch, "copyright.txt"))
        with open(names[-1], "w", encoding="utf-8") as f:
            f.write("\n".join(sorted(lines)))
    else:
        print("note: no copyright files under /usr/share/doc: no real text")
    if os.path.isfile("/usr/share/hunspell/hi_IN.dic"):
        names.append("/usr/share/hunspell/hi_IN.dic")
    return names


sys.exit(main())
