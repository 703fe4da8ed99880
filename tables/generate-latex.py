#!/usr/bin/env python3
"""Writes the LaTeX tables of this directory from Debian's unicode-data (names, categories and
canonical decompositions), from the definitions of LaTeX's own UTF-8 support for the T1 and
TS1 encodings and for every encoding (t1enc.dfu, ts1enc.dfu, utf8.def, t1enc.def), from
LaTeX's math symbols (fontmath.ltx, latex.ltx) and from the names unicode-math's table gives
the math characters (unicode-math-table.tex), all found with kpsewhich:

    utf8-latex.pat   a LaTeX source in UTF-8 -> the same source in ASCII
    latex-utf8.pat   a LaTeX source -> the same source in UTF-8
    text-latex.pat   plain UTF-8 text -> LaTeX body text
    latex-text.pat   LaTeX fragments that are text (BibTeX fields, titles) -> plain UTF-8 text

    generate-latex.py [DIR]    (DIR: where to write them; this directory by default)

The characters are those LaTeX's own UTF-8 support knows in Latin-1 Supplement, the Latin
Extended blocks, Spacing Modifier Letters, General Punctuation, the symbol blocks up to
U+2BFF and the Latin ligatures; each is written as LaTeX itself writes it, so that the
output typesets as LaTeX reads the UTF-8 text, and so is its canonical decomposition (a base
letter and combining marks), so that NFD input converts like NFC input. Latin letters it does
not know but can build from its accents (the dot below, stacked accents) are written with
them. In math, a character is written as LaTeX's math command for it where LaTeX has one.

The two source tables read a LaTeX source as TeX does, in modes, each a table of its own
(the same numbers in both):

    0  text: comments and control words copied, the other modes entered from here
    1  math: $...$, $$...$$, \(...\), \[...\] and the math environments, up to a blank line
    2  the verbatim environments: copied as they are
    3  alltt: LaTeX commands work there, $ and % are text
    4  the arguments that are keys, URLs and file names: copied as they are
    5-8  the argument of \verb and its kin with the delimiter | + ! or "
    9  a comment, and the argument of \verb and its kin with any other delimiter: up to
       the line end

CTest regenerates the tables and checks that they agree with the committed ones, typesets
every character both ways and whole documents with pdflatex (pdftotext on both must agree).
"""
import os
import re
import subprocess
import sys
import textwrap

UNICODE_DATA = "/usr/share/unicode/UnicodeData.txt"
CATEGORIES = {}  # code point -> its general category, filled by unicodedb


def unicodedb():
    names, decompositions, classes = {}, {}, {}
    with open(UNICODE_DATA) as f:
        for line in f:
            fields = line.split(";")
            code = int(fields[0], 16)
            names[code] = fields[1]
            CATEGORIES[code] = fields[2]
            classes[code] = int(fields[3])
            if fields[5] and not fields[5].startswith("<"):
                decompositions[code] = [int(x, 16) for x in fields[5].split()]
    return names, decompositions, classes


def full(code, decompositions):
    """The full canonical decomposition of a code point."""
    if code not in decompositions:
        return [code]
    return [c for part in decompositions[code] for c in full(part, decompositions)]


def kpsewhich(name):
    return subprocess.run(["kpsewhich", name], capture_output=True, text=True).stdout.strip()


def latexdefinitions():
    """Code point -> LaTeX's definition, from the T1 and TS1 encoding files (T1 first), then
    from the definitions that hold for every encoding (utf8.def)."""
    definitions = {}
    for name in ("t1enc.dfu", "ts1enc.dfu", "utf8.def"):
        with open(kpsewhich(name)) as f:
            for line in f:
                m = re.match(r"\\DeclareUnicodeCharacter\{([0-9A-F]+)\}\{(.*)\}\s*(%.*)?$", line)
                if m and int(m.group(1), 16) not in definitions:
                    definitions[int(m.group(1), 16)] = m.group(2)
    return definitions


# LaTeX's accent commands: the control symbols and the control words, and the combining mark
# each stands for.
ACCENTS = {"\\`": 0x300, "\\'": 0x301, "\\^": 0x302, "\\~": 0x303, "\\=": 0x304, "\\u": 0x306,
           "\\.": 0x307, '\\"': 0x308, "\\r": 0x30A, "\\H": 0x30B, "\\v": 0x30C, "\\d": 0x323,
           "\\c": 0x327, "\\k": 0x328, "\\b": 0x331, "\\textcommabelow": 0x326}
MARKS = {mark: accent for accent, mark in ACCENTS.items()}
ACCENT = r"(?:\\[`'^~=.\"]|\\[uvrHdckb]|\\textcommabelow)"


def latexform(definition):
    """A definition written as it stands in running text: an accent on a letter as \\'e (a
    control symbol) or \\c{c} (a control word), an accent on a control word with that word
    braced (\\'{\\i}, \\v{\\i}): braces around an argument change nothing."""
    text = re.sub(r"\\@tabacckludge(.)", r"\\\1", definition)
    text = re.sub(r"^(\\[A-Za-z]+) ([A-Za-z])$", r"\1{\2}", text)  # \c C -> \c{C}
    text = re.sub(r"^(%s) ?(\\[A-Za-z]+)$" % ACCENT, r"\1{\2}", text)  # \v \i -> \v{\i}
    return text


def controlword(form):
    """The control word a form ends with, which would run into a following letter."""
    return re.search(r"\\[A-Za-z]+$", form) is not None


# Spaces of General Punctuation that LaTeX's UTF-8 support leaves out, written as the spaces
# LaTeX has for them. The tests typeset them without comparing, as LaTeX's own UTF-8 cannot.
EXTRA = {
    0x2002: "\\enspace",        # EN SPACE
    0x2003: "\\quad",           # EM SPACE
    0x2009: "\\,",              # THIN SPACE
    0x200A: "\\,",              # HAIR SPACE
    0x200B: "\\hspace{0pt}",    # ZERO WIDTH SPACE
    0x202F: "\\nobreak\\,",     # NARROW NO-BREAK SPACE
    0x2060: "\\nobreak",        # WORD JOINER
}
EXTRA_NOTE = "(not in LaTeX's own UTF-8 support)"
BUILT_NOTE = "(built from LaTeX's accents)"
# The byte order mark, which LaTeX's UTF-8 support reads as nothing: dropped.
IGNORED = [0xFEFF]


def wanted(code):
    return (0xA0 <= code <= 0x2FF or 0x1E00 <= code <= 0x1EFF or 0x2000 <= code <= 0x2BFF or
            0xFB00 <= code <= 0xFB06 or code in (0x0E3F, 0x3008, 0x3009))


def composites():
    """The accented letters the T1 encoding holds as glyphs of their own: (accent, letter)."""
    with open(kpsewhich("t1enc.def")) as f:
        return set(re.findall(r"\\DeclareTextComposite\{(\\.)\}\{T1\}\{(\\?[A-Za-z])\}", f.read()))


def built(code, names, decompositions, classes, glyphs):
    """A Latin letter LaTeX's UTF-8 support does not know, written with its accent commands:
    one mark above on the letter (on \\i or \\j where the letter has a dot), or a second one on
    an accented letter that T1 holds as a glyph, as \\~{\\^e}; the marks below around that, as
    \\d{\\^e}. None when a mark has no accent command, or two marks above would stack on a
    letter that is no glyph (TeX would set the outer accent apart)."""
    parts = full(code, decompositions)
    base, marks = parts[0], parts[1:]
    if not (0x41 <= base <= 0x7A and chr(base).isalpha()) or not marks or any(m not in MARKS for m in marks):
        return None
    above = [m for m in marks if classes[m] == 230]
    below = [m for m in marks if classes[m] != 230]
    letter = chr(base)
    if above and letter in "ij":
        letter = "\\" + letter
    if len(above) > 2 or (len(above) == 2 and (MARKS[above[0]], letter) not in glyphs):
        return None
    form = letter
    for mark in above + below:
        accent = MARKS[mark]
        simple = len(form) == 1 and not accent[1].isalpha()
        form = accent + form if simple else "%s{%s}" % (accent, form)
    return form


def escaped(data):
    return "".join("\\h%02X" % b for b in data)


def quoted(text):
    """A pattern file's quoted string of ASCII text, blanks and line ends escaped."""
    text = text.replace("\\", "\\\\").replace('"', '\\"')
    return text.replace("\n", "\\n").replace("\t", "\\t").replace("\r", "\\h0D")


def mapping():
    names, decompositions, classes = unicodedb()
    definitions = latexdefinitions()
    chars = {}
    for code, definition in sorted(definitions.items()):
        if not wanted(code) or "\\if" in definition or "@" in latexform(definition):
            continue
        chars[code] = (latexform(definition), names.get(code, "U+%04X" % code))
    for code, form in EXTRA.items():
        if code not in chars:
            chars[code] = (form, names.get(code, "U+%04X" % code) + " " + EXTRA_NOTE)
    glyphs = composites()
    for code in list(range(0xC0, 0x250)) + list(range(0x1E00, 0x1F00)):
        form = None if code in chars or code not in names else built(code, names, decompositions, classes, glyphs)
        if form:
            chars[code] = (form, names[code] + " " + BUILT_NOTE)
    for code in range(0x24B6, 0x24EA):  # CIRCLED LATIN CAPITAL LETTER A ... SMALL LETTER Z
        letter = chr(0x41 + code - 0x24B6) if code < 0x24D0 else chr(0x61 + code - 0x24D0)
        chars[code] = ("\\textcircled{%s}" % letter, names[code] + " " + BUILT_NOTE)
    decomposed = {}
    for code in chars:
        parts = full(code, decompositions)
        if len(parts) > 1 and all(p < 0x80 or p in range(0x300, 0x370) for p in parts):
            decomposed[code] = "".join(chr(p) for p in parts)
    return chars, decomposed




# ---- Math

# Math characters whose name in unicode-math's table is not LaTeX's, or that LaTeX writes with
# ASCII: the minus and the primes (which LaTeX raises itself), the micro sign as mu.
MATH_EXTRA = {0x2212: "-", 0x2032: "'", 0x2033: "''", 0x2034: "'''", 0x00B5: "\\mu",
              0x2205: "\\emptyset", 0x2026: "\\ldots", 0x22EF: "\\cdots", 0x2216: "\\setminus",
              0x2218: "\\circ", 0x210F: "\\hbar"}
# The classes of unicode-math's table that are characters of their own (not accents over or
# under another one).
MATH_CLASSES = ("mathord", "mathalpha", "mathbin", "mathrel", "mathop", "mathopen", "mathclose",
                "mathpunct", "mathfence")


def mathcommands():
    """Code point -> LaTeX's math command for it: the name unicode-math's table gives the
    character (an upright Greek letter without its prefix: \\mupalpha is \\alpha) where
    LaTeX itself (fontmath.ltx, latex.ltx) defines a command of that name, not only to say that
    a package has it, and MATH_EXTRA."""
    defined, stubs = set(), set()
    for name in ("fontmath.ltx", "latex.ltx"):
        with open(kpsewhich(name), encoding="latin-1") as f:
            text = f.read()
        defined.update(re.findall(r"\\(?:DeclareMath(?:Symbol|Delimiter|Radical)|let|def|"
                                  r"DeclareRobustCommand\*?)\s*\{?\\([A-Za-z]+)", text))
        # The names LaTeX keeps only to say that a package defines them (\mho: latexsym).
        stubs.update(re.findall(r"\\def\\([A-Za-z]+)\{\\not@base", text))
    defined -= stubs
    commands = {}
    with open(kpsewhich("unicode-math-table.tex")) as f:
        for m in re.finditer(r'\\UnicodeMathSymbol\{"([0-9A-F]+)\}\{\\([A-Za-z]+)\s*\}\{\\([a-z]+)\}', f.read()):
            code, name, kind = int(m.group(1), 16), m.group(2), m.group(3)
            if code < 0x80 or kind not in MATH_CLASSES:
                continue
            name = name[3:] if name.startswith("mup") else name
            if name in defined:
                commands[code] = "\\" + name
    commands.update(MATH_EXTRA)
    return commands


# ---- The modes of a LaTeX source

TEXT, MATH, VERBATIM, ALLTT, LITERAL = 0, 1, 2, 3, 4
VERB_DELIMITERS = ["|", "+", "!", '"']  # tables 5-8, one for each
FIRST_VERB = 5
VERB_REST = 9  # a comment, and \verb with any other delimiter: to the line end

MATH_OPENINGS = ["$$", "$", "\\(", "\\["]
MATH_CLOSINGS = ["$$", "$", "\\)", "\\]"]
MATH_ENVIRONMENTS = [name + star for name in ("equation", "align", "gather", "multline", "flalign",
                                              "alignat", "eqnarray", "displaymath", "math")
                     for star in ("", "*") if not (name in ("displaymath", "math") and star)]
VERBATIM_ENVIRONMENTS = ["verbatim", "verbatim*", "Verbatim", "Verbatim*", "BVerbatim", "BVerbatim*",
                         "LVerbatim", "LVerbatim*", "SaveVerbatim", "VerbatimOut", "lstlisting", "minted",
                         "filecontents", "filecontents*", "comment"]
VERB_COMMANDS = ["\\verb", "\\verb*", "\\Verb", "\\Verb*", "\\lstinline"]
# Every character \verb may take as its delimiter: printable ASCII but letters, the blank and
# the star (of \verb*).
ALL_DELIMITERS = [chr(c) for c in range(0x21, 0x7F) if not chr(c).isalpha() and chr(c) != "*"]
# The commands whose argument is a key, a URL or a file name, never text: copied as it is,
# up to its closing brace (an optional argument before it too).
LITERAL_COMMANDS = ["\\url", "\\href", "\\nolinkurl", "\\path", "\\cite", "\\citep", "\\citet",
                    "\\citealp", "\\citeauthor", "\\citeyear", "\\nocite", "\\parencite", "\\textcite",
                    "\\autocite", "\\footcite", "\\Cite", "\\ref", "\\eqref", "\\pageref", "\\autoref",
                    "\\cref", "\\Cref", "\\vref", "\\nameref", "\\label", "\\hyperlink",
                    "\\hypertarget", "\\input", "\\include", "\\includeonly", "\\includegraphics",
                    "\\bibliography", "\\bibliographystyle", "\\addbibresource", "\\usepackage",
                    "\\RequirePackage", "\\documentclass", "\\LoadClass", "\\lstinputlisting",
                    "\\VerbatimInput", "\\verbatiminput"]
LEAD_BYTES = list(range(0xC2, 0xF5))
CONTINUATION_BYTES = list(range(0x80, 0xC0))
BLANKS = [" ", "\t", "\n", "\r"]
# What a blank line is, where it ends a math left open: a line end, blanks, a line end.
BLANK_LINES = (["\n" + " " * k + "\n" for k in range(0, 21)] + ["\n" + "\t" * k + "\n" for k in range(1, 5)] +
               ["\r\n" + " " * k + "\r\n" for k in range(0, 21)])

MODE_NOTES = {
    MATH: "Math: up to its closing $, $$, \\) or \\] or the end of its environment, comments and control"
          " words copied; a blank line ends a math left open, as it ends TeX's paragraph.",
    VERBATIM: "The verbatim environments (%s): copied as they are, UTF-8 included, up to their end." %
              ", ".join(VERBATIM_ENVIRONMENTS),
    ALLTT: "alltt: LaTeX's commands work there, but $ and % are text: up to \\end{alltt}.",
    LITERAL: "The keys, URLs and file names (the arguments of %s): copied as they are up to the closing"
             " brace, an optional argument before it included." % " ".join(LITERAL_COMMANDS),
    VERB_REST: "A comment, and %s with any other delimiter: copied up to the line end (the argument ends"
               " at its delimiter or there; what follows it on its line is copied too)." % ", ".join(VERB_COMMANDS),
}


def line(out, pattern, code, text=None, note=None):
    """A pattern line: the pattern and the text given as bytes or as ASCII text."""
    def field(value):
        return escaped(value) if isinstance(value, bytes) else quoted(value)
    out.write('"%s" %s' % (field(pattern), code))
    if text is not None:
        out.write(' "%s"' % field(text))
    out.write("   %% %s\n" % note if note else "\n")


# The commands that define a control word: in a source read into UTF-8, the definition is
# left as it stands to its line end, so that \\def\\ae or \\DeclareTextSymbol{\\ss} keeps its name.
DEFINITIONS = ["\\def", "\\gdef", "\\edef", "\\xdef", "\\let", "\\chardef", "\\mathchardef",
               "\\newcommand", "\\renewcommand", "\\providecommand", "\\DeclareRobustCommand",
               "\\DeclareTextSymbol", "\\DeclareTextCommand", "\\DeclareTextAccent", "\\DeclareTextComposite",
               "\\DeclareTextCompositeCommand", "\\DeclareTextCommandDefault", "\\DeclareTextSymbolDefault",
               "\\ProvideTextCommand", "\\ProvideTextCommandDefault", "\\UndeclareTextCommand",
               "\\DeclareMathSymbol"]


def entries(out, definitions=False):
    """Table 0's ways into the other modes, and its control words. A comment is copied to its
    line end by the table that copies \\verb's argument to the line end (code c would add a
    line end to a comment that ends the file without one); so are, with `definitions`, the
    definitions of control words."""
    line(out, "%", str(VERB_REST), "%")
    line(out, "\\", "t")
    # A character's own definition is left as it stands, to its line end (written as the
    # character, it would define itself).
    line(out, "\\DeclareUnicodeCharacter", str(VERB_REST), "\\DeclareUnicodeCharacter")
    for command in DEFINITIONS if definitions else []:
        for name in ("\\", "{\\", "*{\\", "*\\"):
            line(out, command + name, str(VERB_REST), command + name)
    for opening in MATH_OPENINGS:
        line(out, opening, str(MATH), opening)
    for env in MATH_ENVIRONMENTS:
        line(out, "\\begin{%s}" % env, str(MATH), "\\begin{%s}" % env)
    for env in VERBATIM_ENVIRONMENTS:
        line(out, "\\begin{%s}" % env, str(VERBATIM), "\\begin{%s}" % env)
    line(out, "\\begin{alltt}", str(ALLTT), "\\begin{alltt}")
    for command in LITERAL_COMMANDS:
        for bracket in "{[":
            line(out, command + bracket, str(LITERAL), command + bracket)
    for command in VERB_COMMANDS:
        for delimiter in ALL_DELIMITERS:
            table = FIRST_VERB + VERB_DELIMITERS.index(delimiter) if delimiter in VERB_DELIMITERS else VERB_REST
            line(out, command + delimiter, str(table), command + delimiter)


def mode_tables(out, math_rows=None, alltt_rows=None):
    """Tables 1-9. Each copies what no pattern of it matches; the rows given add patterns for
    the characters of math and alltt (utf8-latex writes them as commands)."""
    out.write("\n%% %s\n@patterns %d\n" % (MODE_NOTES[MATH], MATH))
    for closing in MATH_CLOSINGS:
        line(out, closing, str(TEXT), closing)
    for env in MATH_ENVIRONMENTS:
        line(out, "\\end{%s}" % env, str(TEXT), "\\end{%s}" % env)
    for blank in BLANK_LINES:
        line(out, blank, str(TEXT), blank)
    line(out, "%", "c")
    line(out, "\\", "t")
    if math_rows:
        math_rows(out)
    out.write("\n%% %s\n@patterns %d\n" % (MODE_NOTES[VERBATIM], VERBATIM))
    for env in VERBATIM_ENVIRONMENTS:
        line(out, "\\end{%s}" % env, str(TEXT), "\\end{%s}" % env)
    out.write("\n%% %s\n@patterns %d\n" % (MODE_NOTES[ALLTT], ALLTT))
    line(out, "\\end{alltt}", str(TEXT), "\\end{alltt}")
    line(out, "\\", "t")
    if alltt_rows:
        alltt_rows(out)
    out.write("\n%% %s\n@patterns %d\n" % (MODE_NOTES[LITERAL], LITERAL))
    line(out, "}", str(TEXT), "}")
    line(out, "\\", "t")
    for table, delimiter in enumerate(VERB_DELIMITERS, FIRST_VERB):
        out.write("\n%% %s with the delimiter %s: copied up to it, or to the line end.\n@patterns %d\n" %
                  (", ".join(VERB_COMMANDS), delimiter, table))
        line(out, delimiter, str(TEXT), delimiter)
        line(out, "\n", str(TEXT), "\n")
    out.write("\n%% %s\n@patterns %d\n" % (MODE_NOTES[VERB_REST], VERB_REST))
    line(out, "\n", str(TEXT), "\n")


# ---- UTF-8 to LaTeX

def forward_rows(text, form):
    """The patterns for a character (or its decomposed spelling) in running text: a form that
    ends in a control word is followed by a space, which TeX skips, and keeps its kerning with
    the next letter; before a blank, which a space would swallow, by {} instead."""
    if not controlword(form):
        return [(text, form)]
    return [(text, form + " ")] + [(text + blank, form + "{}" + blank) for blank in BLANKS]


def braced_rows(text, form):
    """In alltt, where a blank is a space of its own, a form that ends in a control word is
    followed by {}."""
    return [(text, form + "{}" if controlword(form) else form)]


def math_rows(text, form):
    """In math, where TeX skips blanks, a control word is followed by a space, or by the blank
    that follows it."""
    if not controlword(form):
        return [(text, form)]
    return [(text, form + " ")] + [(text + blank, form + blank) for blank in BLANKS]


def character_rows(out, chars, decomposed, rows, what):
    """Every character and decomposed spelling, written by `rows`; then the byte order mark
    (dropped, as LaTeX reads it as nothing), a UTF-8 character after a backslash and every other
    one (reported as `what`, its bytes dropped)."""
    seen = set()
    for code, (form, name) in sorted(chars.items()):
        for text, written in rows(chr(code), form):
            if text not in seen:
                seen.add(text)
                line(out, text.encode(), "p", written, "U+%04X %s" % (code, name))
    for code, sequence in sorted(decomposed.items()):
        for text, written in rows(sequence, chars[code][0]):
            if text not in seen:
                seen.add(text)
                line(out, text.encode(), "p", written, "U+%04X decomposed" % code)
    for code in IGNORED:
        line(out, chr(code).encode(), "f", note="U+%04X, read as nothing" % code)
    for b in LEAD_BYTES:
        line(out, b"\\" + bytes([b]), "e", "UTF-8 character after a backslash")
    for b in LEAD_BYTES:
        line(out, bytes([b]), "e", what)
    for b in CONTINUATION_BYTES:
        line(out, bytes([b]), "f")


def counts(chars, decomposed):
    known = sum(1 for _, name in chars.values() if not name.endswith((EXTRA_NOTE, BUILT_NOTE)))
    circled = sum(1 for form, name in chars.values() if name.endswith(BUILT_NOTE) and "circled" in form)
    built_count = sum(1 for _, name in chars.values() if name.endswith(BUILT_NOTE)) - circled
    return ("every character that LaTeX's own UTF-8 support knows for T1 and TS1 in Latin-1"
            " Supplement, Latin Extended-A, -B and Additional, Spacing Modifier Letters, General"
            " Punctuation, the symbol blocks and the Latin ligatures ff fi fl ffi ffl st (%d characters),"
            " written as LaTeX itself writes them; %d more Latin letters it does not know, written with"
            " its accent commands (the dot below, stacked accents: \\d{o}, \\~{\\^e}), and the %d circled"
            " Latin letters, as \\textcircled{A}; the spaces of General Punctuation that it leaves out,"
            " written as LaTeX's spaces (their lines say so); and the same letters written decomposed (a"
            " base letter and combining marks: %d sequences), so that NFD input converts like NFC input."
            " The byte order mark U+FEFF is dropped, as LaTeX reads it as nothing." %
            (known, built_count, circled, len(decomposed)))


KERNING = ("A command that ends in a control word is followed by a space (TeX skips it, and the"
           " kerning with the next letter stays), or by {} before a blank, which a space would swallow.")
LIMITS = ("Known limits: the characters LaTeX's own UTF-8 support does not know for T1, and that its"
          " accents cannot build, are reported: among them U+00B8, U+0126-0127, U+0138, U+013F-0140,"
          " U+0149, U+0166-0167, U+017F, the schwa, Greek and Cyrillic in text, and the letters with a"
          " hook above or a horn (Vietnamese); a zero byte ends the input.")


def write_forward(directory, chars, decomposed, maths):
    with open(os.path.join(directory, "utf8-latex.pat"), "w") as out:
        out.write(header("utf8-latex.pat: a LaTeX source in UTF-8 -> the same source in ASCII, for pdflatex with"
                         " the T1 font encoding.", [
            "The input is a LaTeX source (for plain UTF-8 text, use text-latex.pat). Only its non-ASCII"
            " characters are replaced: every ASCII byte stays as it is, so an all-ASCII source comes out"
            " unchanged, byte for byte (line ends included), and a source in UTF-8 typesets the same text"
            " from the output as from itself. Comments, the verbatim environments, the arguments of \\verb"
            " and its kin, and the keys, URLs and file names of the commands that take them are copied"
            " untranslated, UTF-8 included: TeX reads them as they stand (\\'e there would be printed as it"
            " is).",
            "Coverage in text: " + counts(chars, decomposed),
            "In math, a character is written as LaTeX's math command for it (%d of them: Greek letters,"
            " relations, operators, arrows: \\alpha, \\leq, \\times, the minus as -), else as in text, else"
            " it is reported." % len(maths),
            KERNING + " In alltt, where a blank is a space of its own, by {}.",
            "The modes, each a table: 0 text; 1 math ($...$, $$...$$, \\(...\\), \\[...\\], the math"
            " environments; a blank line ends a math left open, as TeX ends it at the paragraph, and"
            " nothing is added to the source); 2 the verbatim environments (%s); 3 alltt; 4 the"
            " arguments of %s; 5-8 the arguments of %s with the delimiters %s; 9 a comment, and the same with any other"
            " delimiter, copied up to the line end." % (", ".join(VERBATIM_ENVIRONMENTS),
                                                        " ".join(LITERAL_COMMANDS), ", ".join(VERB_COMMANDS),
                                                        " ".join(VERB_DELIMITERS)),
            "A character it does not know is reported, near its line (velk; `velkcheck -c` gives the line"
            " and column), once for each occurrence, and left out (the e pattern on its lead byte, the f"
            " patterns on its continuation bytes); so is a UTF-8 character right after a backslash. " + LIMITS,
            "Generated by generate-latex.py from unicode-data, LaTeX's t1enc.dfu, ts1enc.dfu, t1enc.def,"
            " utf8.def, fontmath.ltx and latex.ltx, and unicode-math-table.tex: do not edit."]))
        out.write("\n@patterns 0\n")
        entries(out)
        character_rows(out, chars, decomposed, forward_rows, "unmapped UTF-8 character")

        def math(out):
            mathchars = dict(chars)
            mathtexts = {chr(code) for code in maths}
            for code, command in maths.items():
                mathchars[code] = (command, "in math")
            character_rows(out, mathchars, decomposed, lambda t, f: math_rows(t, f) if t in mathtexts else forward_rows(t, f), "UTF-8 character in math that LaTeX has no command for")

        def alltt(out):
            character_rows(out, chars, decomposed, braced_rows, "unmapped UTF-8 character")
        mode_tables(out, math, alltt)


def write_text(directory, chars, decomposed):
    """text-latex.pat: plain text, where every special of TeX is text."""
    specials = [("#", "\\#"), ("$", "\\$"), ("%", "\\%"), ("&", "\\&"), ("_", "\\_"), ("{", "\\{"),
                ("}", "\\}"), ("~", "\\textasciitilde"), ("^", "\\textasciicircum"), ("\\", "\\textbackslash"),
                ('"', "\\textquotedbl")]
    # The pairs of characters TeX's fonts join into one (a dash, quotes, guillemets, inverted
    # marks), kept apart.
    ligatures = ["--", "``", "''", ",,", "<<", ">>", "!`", "?`"]
    with open(os.path.join(directory, "text-latex.pat"), "w") as out:
        out.write(header("text-latex.pat: plain UTF-8 text -> LaTeX body text in ASCII, for pdflatex with the T1"
                         " font encoding.", [
            "The input is text, not LaTeX (for a LaTeX source, use utf8-latex.pat): each of TeX's specials"
            " is written as the character it is (%s), the pairs that TeX's fonts join into one character"
            " (%s) are kept apart with {} (-- as -{}-{}), and every other character as LaTeX writes it." %
            (" ".join("%s %s" % pair for pair in specials), " ".join(ligatures)),
            "Coverage: " + counts(chars, decomposed),
            KERNING,
            "A character it does not know is reported, near its line, and left out (the e pattern on its"
            " lead byte, the f patterns on its continuation bytes). " + LIMITS,
            "Generated by generate-latex.py from unicode-data and LaTeX's t1enc.dfu, ts1enc.dfu, t1enc.def"
            " and utf8.def: do not edit."]))
        out.write("\n@patterns 0\n")
        for text, form in specials:
            for pattern, written in forward_rows(text, form):
                line(out, pattern, "p", written)
        for pair in ligatures:
            line(out, pair, "p", pair[0] + "{}" + pair[1] + "{}")
        character_rows(out, chars, decomposed, forward_rows, "unmapped UTF-8 character")


def header(title, paragraphs):
    """A table's header comment: its title, then each paragraph filled to 92 columns."""
    text = "% " + title + "\n"
    for paragraph in paragraphs:
        text += "%\n" + "".join("% " + line + "\n" for line in textwrap.wrap(paragraph, 90, break_on_hyphens=False))
    return text


def braced(spelling):
    return "{" + spelling.rstrip(" ") + "}"


def word_spellings(word):
    """A control word standing alone: with {}, a blank (which it consumes, as TeX does), or a
    control space (which stays a space), in a group, or bare before what is not a letter."""
    return [word + "{}", word + " ", braced(word), braced(word + "{}"), word]


def spellings(form):
    """The usual ways to write a LaTeX form, and whether each may stand bare (it ends in a
    control word that a following letter would lengthen: such a spelling gets guards)."""
    if re.match(r"^\\[A-Za-z]+$", form):
        return word_spellings(form)
    m = re.match(r"^(%s)(?:([A-Za-z])|\{([A-Za-z]|\\[A-Za-z]+)\})$" % ACCENT, form)
    if not m:
        return [form, braced(form)]
    accent, argument = m.group(1), m.group(2) or m.group(3)
    arguments = [argument]
    if argument in ("i", "j", "\\i", "\\j"):  # the dotted letter or the dotless one
        arguments = [argument.lstrip("\\"), "\\" + argument.lstrip("\\")]
    found = []
    for arg in arguments:
        symbol = not accent[1].isalpha()
        if len(arg) == 1:
            found += [accent + arg, accent + "{" + arg + "}"] if symbol else [accent + "{" + arg + "}", accent + " " + arg]
        else:
            found += [accent + "{" + arg + "}", accent + arg + "{}", accent + arg + " ", accent + arg]
            if not symbol:
                found.insert(-1, accent + " " + arg)
    found += [braced(f) for f in found]
    return list(dict.fromkeys(found))


# Other names of the characters, as LaTeX documents write them.
ALIASES = {"\\AA": 0xC5, "\\aa": 0xE5, "\\ldots": 0x2026, "\\dots": 0x2026, "\\pounds": 0xA3, "\\S": 0xA7, "\\P": 0xB6,
           "\\dag": 0x2020, "\\ddag": 0x2021, "\\copyright": 0xA9, "\\guillemotleft": 0xAB,
           "\\guillemotright": 0xBB, "\\lq": 0x2018, "\\rq": 0x2019}
# The ASCII characters LaTeX names where they are not text of their own: latex-text writes
# them, latex-utf8 keeps the commands (the character would be markup in a source).
ASCII_ALIASES = {"\\textdollar": "$", "\\textunderscore": "_", "\\textbackslash": "\\",
                 "\\textbraceleft": "{", "\\textbraceright": "}", "\\textbar": "|",
                 "\\textless": "<", "\\textgreater": ">", "\\textasciitilde": "~",
                 "\\textasciicircum": "^", "\\textquotedbl": '"'}
SPECIALS = ["\\&", "\\_", "\\#", "\\%", "\\$", "\\{", "\\}"]
LIGATURES = [("--", 0x2013), ("---", 0x2014), ("``", 0x201C), ("''", 0x201D), ("~", 0xA0)]
LETTERS = [chr(c) for c in range(0x41, 0x5B)] + [chr(c) for c in range(0x61, 0x7B)]
# What can follow a control word and belong to it: a letter, or @ (a letter in the sources of
# packages and after \makeatletter).
WORD_LETTERS = LETTERS + ["@"]


def visible(code):
    """A character that shows as itself in a source: not a space, a format character or a
    mark (the no-break space stays \\nobreakspace, the soft hyphen \\-)."""
    return CATEGORIES.get(code, "Cn")[0] not in "ZCM"


def reverse_rows(chars, text):
    """The spellings of every character a LaTeX form names alone, and of its other names; the
    spellings that may stand bare (for their guards). A braced spelling ({\\'e}) keeps its
    braces in a source, where they may be a command's argument (\\foo{\\dots} is not \\foo...),
    and loses them in text."""
    rows, bare = [], []

    # A form that several characters share goes back to the one it is named for (\textendash
    # to EN DASH, not FIGURE DASH), or else to the first.
    def preferred(item):
        code, (form, name) = item
        named = re.sub(r"[^a-z]", "", form.replace("\\text", "")) == re.sub(r"[^a-z]", "", name.lower())
        return (form, not named, code)
    chosen = {}
    for code, (form, name) in sorted(chars.items(), key=preferred):
        chosen.setdefault(form, code)
    forms = [(code, form, name) for code, (form, name) in sorted(chars.items())
             if not name.endswith(EXTRA_NOTE if text else (EXTRA_NOTE, BUILT_NOTE)) and chosen[form] == code
             and form.startswith("\\") and (text or visible(code))
             and form not in ASCII_ALIASES]
    forms = [(code, form, name, True) for code, form, name in forms]
    forms += [(code, alias, chars[code][1], False) for alias, code in ALIASES.items()]
    for code, form, name, inmath in forms:
        for spelling in spellings(form):
            if spelling.endswith("\\ "):
                continue
            note = "U+%04X %s" % (code, name)
            rows.append((spelling, chr(code) if text or spelling[0] != "{" else "{%s}" % chr(code), note, inmath))
            if controlword(spelling):
                bare.append((spelling, inmath))
                rows.append((spelling + "\\ ", chr(code) + " ", note + ", then a control space", inmath))
    return rows, bare


def spelled_rows(out, rows, bare):
    """The spellings, then the guards of the bare ones: a control word that only begins like
    one is copied whole."""
    seen = set()
    for spelling, character, note, _ in rows:
        if spelling in seen or len(spelling.encode()) > 50:
            continue
        seen.add(spelling)
        value = character.encode()
        line(out, spelling, "p", value if any(b > 0x7F for b in value) else character, note)
    out.write("\n% A control word that only begins like a spelling above is copied whole.\n")
    for spelling, _ in bare:
        for letter in WORD_LETTERS:
            if spelling + letter not in seen:
                seen.add(spelling + letter)
                line(out, spelling + letter, "t")


def write_reverse(directory, chars, name, text):
    """latex-utf8.pat (a source: its markup stays) or, with `text`, latex-text.pat (text
    fragments: the specials, TeX's ligatures and the ASCII characters' names become characters
    too)."""
    rows, bare = reverse_rows(chars, text)
    if text:
        rows = ([(spelling, spelling[1], None, False) for spelling in SPECIALS] +
                [(ligature, chr(code), None, False) for ligature, code in LIGATURES] +
                [("{}", "", "an empty group, which parts letters: nothing in text", False)] + rows)
        for alias, character in ASCII_ALIASES.items():
            for spelling in word_spellings(alias):
                rows.append((spelling, character, "ASCII %s" % character, False))
            bare.append((alias, False))
    common = [
        "Everything else is copied: other control words (whole, when they only begin like a spelling:"
        " \\item, \\index after \\i, \\l@mine after \\l, @ being a letter in packages and after"
        " \\makeatletter), the definitions of control words to their line end (%s, the name"
        " after them kept: \\def\\ae is no \\defæ), and the modes, each a table as in utf8-latex.pat: math (1, up to"
        " a blank line, where only the forms that LaTeX's UTF-8 reading writes there too are read, not"
        " the other names %s, which mean otherwise in math), the verbatim environments and alltt (2, 3), the keys, URLs and file names of"
        " %s (4), the arguments of %s (5-9), comments (9)." % (" ".join(DEFINITIONS), " ".join(ALIASES), " ".join(LITERAL_COMMANDS),
                                                             ", ".join(VERB_COMMANDS)),
        "Known limits: accents on braced groups of more than one letter are not recognised, nor an"
        " accent separated from its letter by a blank.",
        "Generated by generate-latex.py: do not edit."]
    spelled = ("the accent commands, letters and symbols in their usual spellings, for every character"
               " utf8-latex.pat writes%s: \\'e, \\'{e}, {\\'e}, \\c{c}, \\c c, \\\"\\i, \\\"{\\i}, \\u{\\i}, \\ss{},"
               " {\\ss}, \\ss followed by a blank (which it consumes, as TeX does) or by a control space"
               " (which stays a space), \\AA standing alone before what is not a letter; the other names"
               " %s" % ("" if text else " that LaTeX's own UTF-8 support knows (not the letters utf8-latex.pat"
                         " builds from accents: LaTeX cannot read them as characters)", " ".join(ALIASES)))
    if text:
        title = ("latex-text.pat: LaTeX fragments that are text (BibTeX fields, titles, messages) -> plain"
                 " UTF-8 text.")
        paragraphs = [
            "The input is text written in LaTeX, and the output is text, no longer LaTeX (for a whole"
            " source, use latex-utf8.pat): " + spelled + "; the specials %s, the ligatures -- --- `` '' and"
            " the tie ~, the spaces and invisible characters LaTeX names (\\nobreakspace, \\-), and the names"
            " of ASCII characters %s become characters, and an empty group {} is dropped." %
            (" ".join(SPECIALS), " ".join(ASCII_ALIASES))] + common
    else:
        title = "latex-utf8.pat: a LaTeX source -> the same source in UTF-8."
        paragraphs = [
            "The input is a LaTeX source, and so is the output: it typesets the same text. Only " + spelled +
            " become UTF-8 characters, where LaTeX's UTF-8 reading sets the character alike. The source's"
            " markup stays: the escapes of specials (\\% \\$ \\& \\# \\_), the names of ASCII characters"
            " (\\textbackslash, \\textasciitilde), TeX's ligatures and ties (-- `` '' ~), spaces and"
            " invisible characters written as commands (\\nobreakspace, \\-)."] + common
    with open(os.path.join(directory, name), "w") as out:
        out.write(header(title, paragraphs))
        out.write("\n@patterns 0\n")
        entries(out, definitions=True)
        spelled_rows(out, rows, bare)

        def math(out):
            spelled_rows(out, [row for row in rows if row[3]], [word for word in bare if word[1]])
        mode_tables(out, math)


directory = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
chars, decomposed = mapping()
write_forward(directory, chars, decomposed, mathcommands())
write_text(directory, chars, decomposed)
write_reverse(directory, chars, "latex-utf8.pat", False)
write_reverse(directory, chars, "latex-text.pat", True)
