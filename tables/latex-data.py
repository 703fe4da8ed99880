#!/usr/bin/env python3
"""Writes latex-data.velk, the characters of the LaTeX tables as LaTeX writes them, from the
TeX installation (found with kpsewhich) and Debian's unicode-data:

    latex-data.py [OUTPUT]    (default: latex-data.velk beside this file; - for standard output)

The tables' sources (utf8-latex.velk, latex-utf8.velk, text-latex.velk, latex-text.velk and
latex-common.velk, which they include) read this data and say what to do with it; this script
only freezes what they need, so that the tables do not change with the TeX installed:

  - the characters LaTeX's own UTF-8 support defines for the T1 and TS1 encodings and for
    every encoding (t1enc.dfu, then ts1enc.dfu, then utf8.def: the first definition holds), in
    Latin-1 Supplement, the Latin Extended blocks, Spacing Modifier Letters, General
    Punctuation, the symbol blocks up to U+2BFF and the Latin ligatures, sorted by what their
    definitions are: a control word, an accent on a letter (one set for each accent), an accent
    on a control word, another form;
  - the Latin letters it does not define that its accents build: one accent above on the letter
    (on \\i or \\j where the letter has a dot), or a second one on an accented letter that T1
    holds as a glyph (t1enc.def's composites), and the accents below around that;
  - LaTeX's math commands (fontmath.ltx, latex.ltx) for the characters unicode-math's table
    names with them (unicode-math-table.tex).

Each character is listed with its name (UnicodeData.txt) and where its form comes from. CTest
(tests/tables/latex-data.sh) runs this script and compares what it writes with the committed
file, so that a TeX installation whose definitions differ shows: run it again then, compile the
four tables (velkcheck --compile, as velkcheck --list says) and let the LaTeX tests judge.
"""
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UNICODE_DATA = "/usr/share/unicode/UnicodeData.txt"
DEFINITION_FILES = ("t1enc.dfu", "ts1enc.dfu", "utf8.def")

# LaTeX's accents: the command, the combining mark it stands for, and the name of its sets.
ACCENTS = [("\\`", 0x300, "grave"), ("\\'", 0x301, "acute"), ("\\^", 0x302, "circumflex"),
           ("\\~", 0x303, "tilde"), ("\\=", 0x304, "macron"), ("\\u", 0x306, "breve"),
           ("\\.", 0x307, "dot"), ('\\"', 0x308, "diaeresis"), ("\\r", 0x30A, "ring"),
           ("\\H", 0x30B, "double-acute"), ("\\v", 0x30C, "caron"), ("\\d", 0x323, "dot-below"),
           ("\\c", 0x327, "cedilla"), ("\\k", 0x328, "ogonek"), ("\\b", 0x331, "bar-below"),
           ("\\textcommabelow", 0x326, "comma-below")]
MARKS = {mark: command for command, mark, _ in ACCENTS}
MARKS_OF = {command: mark for command, mark, _ in ACCENTS}
SETNAMES = {command: name for command, _, name in ACCENTS}
ACCENT = "(?:%s)" % "|".join(re.escape(command) for command, _, _ in ACCENTS)
# The characters whose form shares a name with another one's: the form reads back as the one
# it is named for (\textendash is EN DASH, not FIGURE DASH), or else as the first.
FIRST_LATIN, LAST_LATIN = 0x41, 0x7A


def unicodedb():
    names, decompositions, classes, categories = {}, {}, {}, {}
    with open(UNICODE_DATA) as f:
        for line in f:
            fields = line.split(";")
            code = int(fields[0], 16)
            names[code], categories[code], classes[code] = fields[1], fields[2], int(fields[3])
            if fields[5] and not fields[5].startswith("<"):
                decompositions[code] = [int(x, 16) for x in fields[5].split()]
    return names, decompositions, classes, categories


def full(code, decompositions):
    """The full canonical decomposition of a code point."""
    if code not in decompositions:
        return [code]
    return [c for part in decompositions[code] for c in full(part, decompositions)]


def kpsewhich(name):
    path = subprocess.run(["kpsewhich", name], capture_output=True, text=True).stdout.strip()
    if not path:
        sys.exit("latex-data.py: kpsewhich finds no %s: is TeX (texlive-latex-recommended) installed?" % name)
    return path


def readtex(name):
    with open(kpsewhich(name), encoding="latin-1") as f:
        return f.read()


def provided(name):
    """What a file of LaTeX says it is, "t1enc.dfu [2022/06/07 v1.3c UTF-8 support]": its
    \\ProvidesFile line, the format's version for latex.ltx, the package's for unicode-math's
    table."""
    if name == "latex.ltx":
        m = re.search(r"\\edef\\fmtversion\s*\{([^}]*)\}\s*\\def\\patch@level\{(\d+)\}", readtex(name))
        return "%s [%s patch level %s]" % (name, m.group(1), m.group(2)) if m else name
    if name == "unicode-math-table.tex":
        m = re.search(r"\\ProvidesExplPackage\{unicode-math\}\s*\{([^}]*)\}\s*\{([^}]*)\}", readtex("unicode-math.sty"))
        return "%s [unicode-math %s %s]" % (name, m.group(1), m.group(2)) if m else name
    m = re.search(r"\\ProvidesFile\{%s\}\s*\[([^\]]*)\]" % re.escape(name), readtex(name))
    return "%s [%s]" % (name, " ".join(m.group(1).split())) if m else name


def wanted(code):
    return (0xA0 <= code <= 0x2FF or 0x1E00 <= code <= 0x1EFF or 0x2000 <= code <= 0x2BFF or
            0xFB00 <= code <= 0xFB06 or code in (0x0E3F, 0x3008, 0x3009))


def latexform(definition):
    """A definition written as it stands in running text: an accent on a letter as \\'e (a
    control symbol) or \\c{c} (a control word), an accent on a control word with that word
    braced (\\'{\\i}, \\v{\\i}): braces around an argument change nothing."""
    text = re.sub(r"\\@tabacckludge(.)", r"\\\1", definition)
    text = re.sub(r"^(\\[A-Za-z]+) ([A-Za-z])$", r"\1{\2}", text)  # \c C -> \c{C}
    return re.sub(r"^(%s) ?(\\[A-Za-z]+)$" % ACCENT, r"\1{\2}", text)  # \v \i -> \v{\i}


def definitions():
    """Code point -> (LaTeX's definition as written in text, the file it comes from)."""
    found = {}
    for name in DEFINITION_FILES:
        for line in readtex(name).splitlines():
            m = re.match(r"\\DeclareUnicodeCharacter\{([0-9A-F]+)\}\{(.*)\}\s*(%.*)?$", line)
            if not m or int(m.group(1), 16) in found:
                continue
            code, form = int(m.group(1), 16), latexform(m.group(2))
            if wanted(code) and "\\if" not in m.group(2) and "@" not in form:
                found[code] = (form, name)
    return found


def glyphs():
    """The accented letters the T1 encoding holds as glyphs of their own: (accent, letter)."""
    return set(re.findall(r"\\DeclareTextComposite\{(\\.)\}\{T1\}\{(\\?[A-Za-z])\}", readtex("t1enc.def")))


def built(code, decompositions, classes, composites):
    """A Latin letter LaTeX's UTF-8 support does not know, written with its accent commands, or
    None: one mark above on the letter (on \\i or \\j where the letter has a dot), or a second
    one on an accented letter that T1 holds as a glyph, as \\~{\\^e}; the marks below around
    that, as \\d{\\^e}. None too when a mark has no accent command, or when two marks above
    would stack on a letter that is no glyph (TeX would set the outer accent apart)."""
    parts = full(code, decompositions)
    base, marks = parts[0], parts[1:]
    if not (FIRST_LATIN <= base <= LAST_LATIN and chr(base).isalpha()) or not marks or any(m not in MARKS for m in marks):
        return None
    above = [m for m in marks if classes[m] == 230]
    below = [m for m in marks if classes[m] != 230]
    letter = chr(base)
    if above and letter in "ij":
        letter = "\\" + letter
    if len(above) > 2 or (len(above) == 2 and (MARKS[above[0]], letter) not in composites):
        return None
    form = letter
    for mark in above + below:
        accent = MARKS[mark]
        simple = len(form) == 1 and not accent[1].isalpha()
        form = accent + form if simple else "%s{%s}" % (accent, form)
    return form


# Math: the classes of unicode-math's table that are characters of their own (not accents over
# or under another one).
MATH_CLASSES = ("mathord", "mathalpha", "mathbin", "mathrel", "mathop", "mathopen", "mathclose",
                "mathpunct", "mathfence")


def mathcommands():
    """Code point -> LaTeX's math command for it: the name unicode-math's table gives the
    character (an upright Greek letter without its prefix: \\mupalpha is \\alpha) where LaTeX
    itself defines a command of that name, not only to say that a package has it."""
    defined, stubs = set(), set()
    for name in ("fontmath.ltx", "latex.ltx"):
        text = readtex(name)
        defined.update(re.findall(r"\\(?:DeclareMath(?:Symbol|Delimiter|Radical)|let|def|"
                                  r"DeclareRobustCommand\*?)\s*\{?\\([A-Za-z]+)", text))
        # The names LaTeX keeps only to say that a package defines them (\mho: latexsym).
        stubs.update(re.findall(r"\\def\\([A-Za-z]+)\{\\not@base", text))
    defined -= stubs
    commands = {}
    for m in re.finditer(r'\\UnicodeMathSymbol\{"([0-9A-F]+)\}\{\\([A-Za-z]+)\s*\}\{\\([a-z]+)\}',
                         readtex("unicode-math-table.tex")):
        code, name, kind = int(m.group(1), 16), m.group(2), m.group(3)
        if code < 0x80 or kind not in MATH_CLASSES:
            continue
        name = name[3:] if name.startswith("mup") else name
        if name in defined:
            commands[code] = "\\" + name
    return commands


def quoted(text, categories):
    """`text` as a source's quoted string: a space, a mark or an invisible character as \\uXXXX."""
    out = ""
    for c in text:
        if c in '"\\':
            out += "\\" + c
        elif ord(c) > 0x7E and categories.get(ord(c), "Cn")[0] in "ZCM" or ord(c) < 0x20:
            out += "\\u%04X" % ord(c)
        else:
            out += c
    return '"%s"' % out


def main():
    names, decompositions, classes, categories = unicodedb()
    known = definitions()
    composites = glyphs()
    sets = {}  # name -> [(code, image, origin)]
    comments = {}

    def add(name, comment, code, image, origin):
        comments.setdefault(name, comment)
        sets.setdefault(name, []).append((code, image, origin))

    def named(code, form):
        return re.sub(r"[^a-z]", "", form.replace("\\text", "")) == re.sub(r"[^a-z]", "", names[code].lower())

    # The character each shared form reads back as: the one it is named for, else the first.
    chosen = {}
    for code, (form, _) in sorted(known.items(), key=lambda item: (item[1][0], not named(item[0], item[1][0]), item[0])):
        chosen.setdefault(form, code)
    for code, (form, origin) in sorted(known.items()):
        accented = re.match(r"^(%s)(?:([A-Za-z])|\{([A-Za-z]|\\[A-Za-z]+)\})$" % ACCENT, form)
        if re.match(r"^\\[A-Za-z]+$", form) and chosen[form] != code:
            add("latex-alike", "Characters LaTeX writes with the control word of another one, which it reads"
                " back as", code, form, "%s, as U+%04X" % (origin, chosen[form]))
        elif chosen[form] != code and form.startswith("\\"):
            sys.exit("latex-data.py: U+%04X shares %s with U+%04X: latex-common.velk reads no such form back" %
                     (code, form, chosen[form]))
        elif re.match(r"^\\[A-Za-z]+$", form):
            add("latex-words", "Characters LaTeX writes as a control word", code, form, origin)
        elif accented:
            accent, argument = accented.group(1), accented.group(2) or accented.group(3)
            if argument in "ij" and classes[MARKS_OF[accent]] != 230:
                name, image = SETNAMES[accent] + "-dotted", argument  # an accent below leaves the dot
            elif len(argument) == 1:
                name, image = SETNAMES[accent], argument
            elif argument in ("\\i", "\\j"):
                name, image = SETNAMES[accent] + "-dotless", argument[1]
            else:
                name, image = SETNAMES[accent] + "-word", argument[1:]
            add(name, "%s on a %s" % (accent, "dotted i or j, which an accent below leaves" if name.endswith("dotted") else
                                       "letter" if len(argument) == 1 else
                                       "dotless letter, \\i or \\j" if name.endswith("dotless") else
                                       "control word"), code, image, origin)
        elif form.startswith("\\"):
            add("latex-other", "Characters LaTeX writes with another form of a command", code, form, origin)
        else:
            add("latex-letters", "Characters LaTeX writes as the letters they join (ligatures, digraphs)",
                code, form, origin)
    for code in list(range(0xC0, 0x250)) + list(range(0x1E00, 0x1F00)):
        form = None if code in known or code not in names else built(code, decompositions, classes, composites)
        if not form:
            continue
        single = re.match(r"^(%s)(?:([A-Za-z])|\{([A-Za-z])\})$" % ACCENT, form)
        if single:
            accent, letter = single.group(1), single.group(2) or single.group(3)
            dotted = letter in "ij" and classes[MARKS_OF[accent]] != 230
            add(SETNAMES[accent] + "-built" + ("-dotted" if dotted else ""), "%s on a %s, built: LaTeX's UTF-8"
                " support does not know the letter" % (accent, "dotted i or j" if dotted else "letter"), code,
                letter, "built")
        else:
            add("latex-stacked", "Letters LaTeX's UTF-8 support does not know, built from two of its accents"
                " (the first on a letter T1 holds as a glyph) and the accents below", code, form, "built")
    for code, command in sorted(mathcommands().items()):
        add("latex-math", "LaTeX's math commands for the characters unicode-math's table names with them",
            code, command, "unicode-math-table.tex")

    sources = [provided(name) for name in DEFINITION_FILES + ("t1enc.def", "fontmath.ltx", "latex.ltx",
                                                               "unicode-math-table.tex")]
    out = ["% The characters of the LaTeX tables as LaTeX writes them, written by latex-data.py from the",
           "% TeX installation: do not edit, run latex-data.py again (tests/tables/latex-data.sh says",
           "% when the installed TeX no longer agrees). Each set lists characters with the form, the",
           "% letter or the control word LaTeX writes them with, each with its name (UnicodeData.txt) and",
           "% the file that defines it. Read from:"]
    out += ["%   " + source for source in sources]
    order = ["latex-words", "latex-alike", "latex-other", "latex-letters"]
    for _, _, name in ACCENTS:
        order += [name, name + "-dotless", name + "-dotted", name + "-word"]
    for _, _, name in ACCENTS:
        order += [name + "-built", name + "-built-dotted"]
    order += ["latex-stacked", "latex-math"]
    unknown = set(sets) - set(order)
    assert not unknown, unknown
    for name in order:
        if name not in sets:
            continue
        out += ["", "% " + comments[name] + ".", "set " + name]
        for code, image, origin in sets[name]:
            out.append("  %s = %s   %% U+%04X %s (%s)" % (quoted(chr(code), categories), quoted(image, categories),
                                                          code, names[code], origin))
        out.append("end")
    text = "\n".join(out) + "\n"
    output = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "latex-data.velk")
    if output == "-":
        sys.stdout.write(text)
    else:
        with open(output, "w") as f:
            f.write(text)


main()
