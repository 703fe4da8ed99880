#!/usr/bin/env python3
"""Writes utf8-latex.pat (UTF-8 to ASCII LaTeX for pdflatex with the T1 font encoding) and
latex-utf8.pat (the reverse, for the usual spellings) from Debian's unicode-data (names and
canonical decompositions) and from the definitions of LaTeX's own UTF-8 support for the T1
and TS1 encodings and for every encoding (t1enc.dfu, ts1enc.dfu, utf8.def, found with
kpsewhich):

    generate-latex.py [DIR]    (DIR: where to write them; this directory by default)

The characters are those LaTeX's own UTF-8 support knows in Latin-1 Supplement, the Latin
Extended blocks, Spacing Modifier Letters, General Punctuation, the symbol blocks up to
U+2BFF and the Latin ligatures; each is written as LaTeX itself writes it, so that the
output typesets as LaTeX reads the UTF-8 text, and so is its canonical decomposition (a base
letter and combining marks), so that NFD input converts like NFC input. Latin letters it does
not know but can build from its accents (the dot below, stacked accents) are written with
them. CTest regenerates the tables and checks that they agree with the committed ones, and
typesets every character and real lines of text both ways with LaTeX.
"""
import os
import re
import subprocess
import sys
import textwrap

UNICODE_DATA = "/usr/share/unicode/UnicodeData.txt"


def unicodedb():
    names, decompositions, classes = {}, {}, {}
    with open(UNICODE_DATA) as f:
        for line in f:
            fields = line.split(";")
            code = int(fields[0], 16)
            names[code] = fields[1]
            classes[code] = int(fields[3])
            if fields[5] and not fields[5].startswith("<"):
                decompositions[code] = [int(x, 16) for x in fields[5].split()]
    return names, decompositions, classes


def full(code, decompositions):
    """The full canonical decomposition of a code point."""
    if code not in decompositions:
        return [code]
    return [c for part in decompositions[code] for c in full(part, decompositions)]


def latexdefinitions():
    """Code point -> LaTeX's definition, from the T1 and TS1 encoding files (T1 first), then
    from the definitions that hold for every encoding (utf8.def)."""
    definitions = {}
    for name in ("t1enc.dfu", "ts1enc.dfu", "utf8.def"):
        path = subprocess.run(["kpsewhich", name], capture_output=True, text=True).stdout.strip()
        with open(path) as f:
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
    path = subprocess.run(["kpsewhich", "t1enc.def"], capture_output=True, text=True).stdout.strip()
    with open(path) as f:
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


LEAD_BYTES = list(range(0xC2, 0xF5))
CONTINUATION_BYTES = list(range(0x80, 0xC0))
BLANKS = [" ", "\t", "\n", "\r"]
# What a blank line is, where it ends an unclosed math: a line end, blanks, a line end.
BLANK_LINES = (["\n" + " " * k + "\n" for k in range(0, 21)] + ["\n" + "\t" * k + "\n" for k in range(1, 5)] +
               ["\r\n" + " " * k + "\r\n" for k in range(0, 21)])
# The verbatim environments and the commands that take a delimited verbatim argument, and the
# delimiters read for them: each delimiter has a table of its own (3 and up).
VERBATIM_ENVIRONMENTS = ["verbatim", "verbatim*", "Verbatim", "Verbatim*", "BVerbatim", "LVerbatim",
                         "lstlisting", "minted"]
VERB_COMMANDS = ["\\verb", "\\verb*", "\\Verb", "\\lstinline"]
VERB_DELIMITERS = ["|", "+", "!", '"', "=", "/", "@"]
MATH, VERBATIM, FIRST_VERB = 1, 2, 3


def modes(out, reverse):
    """The patterns that enter math and verbatim from running text (table 0)."""
    for opening in ("$$", "$", "\\(", "\\["):
        out.write('"%s" %d "%s"\n' % (quoted(opening), MATH, quoted(opening)))
    for env in VERBATIM_ENVIRONMENTS:
        out.write('"%s" %d "%s"\n' % (quoted("\\begin{%s}" % env), VERBATIM, quoted("\\begin{%s}" % env)))
    for table, delimiter in enumerate(VERB_DELIMITERS, FIRST_VERB):
        for command in VERB_COMMANDS:
            out.write('"%s" %d "%s"\n' % (quoted(command + delimiter), table, quoted(command + delimiter)))


def mode_tables(out, reverse):
    """Math, the verbatim environments and the delimited verbatim arguments: copied as they
    are; in the forward table a UTF-8 character there is reported, as ASCII cannot hold it."""
    def utf8(what):
        if reverse:
            return
        for b in LEAD_BYTES:
            out.write('"\\h%02X" e "UTF-8 character in %s"\n' % (b, what))
        for b in CONTINUATION_BYTES:
            out.write('"\\h%02X" f\n' % b)
    out.write("\n%% Math: copied up to its closing $, $$, \\) or \\], control words too. A blank line\n"
              "%% ends a math left open, as it ends TeX's paragraph%s.\n@patterns %d\n" %
              ("" if reverse else ", and the closing $ is written before it", MATH))
    for closing in ("$$", "$", "\\)", "\\]"):
        out.write('"%s" 0 "%s"\n' % (quoted(closing), quoted(closing)))
    out.write('"\\\\" t\n')
    for blank in BLANK_LINES:
        out.write('"%s" 0 "%s"\n' % (quoted(blank), quoted(("" if reverse else "$") + blank)))
    utf8("math")
    out.write("\n%% The verbatim environments (%s): copied up to their end.\n@patterns %d\n" %
              (", ".join(VERBATIM_ENVIRONMENTS), VERBATIM))
    for env in VERBATIM_ENVIRONMENTS:
        out.write('"%s" 0 "%s"\n' % (quoted("\\end{%s}" % env), quoted("\\end{%s}" % env)))
    utf8("verbatim")
    for table, delimiter in enumerate(VERB_DELIMITERS, FIRST_VERB):
        out.write("\n%% %s and %s with the delimiter %s: copied up to it, or to the line end.\n@patterns %d\n" %
                  (", ".join(VERB_COMMANDS[:-1]), VERB_COMMANDS[-1], delimiter, table))
        out.write('"%s" 0 "%s"\n"\\n" 0 "\\n"\n' % (quoted(delimiter), quoted(delimiter)))
        utf8("\\\\verb")


def forward_rows(text, form):
    """The patterns for a character (or its decomposed spelling): a form that ends in a
    control word is followed by a space, which TeX skips, and keeps its kerning with the next
    letter; before a blank, which a space would swallow, by {} instead."""
    if not controlword(form):
        return [(text, form)]
    return [(text, form + " ")] + [(text + blank, form + "{}" + blank) for blank in BLANKS]


def write_forward(directory, chars, decomposed):
    known = sum(1 for _, name in chars.values() if not name.endswith((EXTRA_NOTE, BUILT_NOTE)))
    circled = sum(1 for form, name in chars.values() if name.endswith(BUILT_NOTE) and "circled" in form)
    built_count = sum(1 for _, name in chars.values() if name.endswith(BUILT_NOTE)) - circled
    with open(os.path.join(directory, "utf8-latex.pat"), "w") as out:
        out.write(header("utf8-latex.pat: UTF-8 text to ASCII LaTeX, for pdflatex with the T1 font encoding.", [
            "Coverage: every character that LaTeX's own UTF-8 support knows for T1 and TS1 in Latin-1"
            " Supplement, Latin Extended-A, -B and Additional, Spacing Modifier Letters, General"
            " Punctuation, the symbol blocks and the Latin ligatures ff fi fl ffi ffl st (%d characters),"
            " written as LaTeX itself writes them; %d more Latin letters it does not know, written with"
            " its accent commands (the dot below, stacked accents: \\d{o}, \\~{\\^e}), and the %d circled"
            " Latin letters, as \\textcircled{A}; the spaces of General Punctuation that it leaves out,"
            " written as LaTeX's spaces (their lines say so); and the same letters written decomposed (a"
            " base letter and combining marks: %d sequences), so that NFD input converts like NFC input."
            " The byte order mark U+FEFF is dropped, as LaTeX reads it as nothing." %
            (known, built_count, circled, len(decomposed)),
            "A document that says \\usepackage[T1]{fontenc} typesets the output exactly as it would the"
            " UTF-8 text, line by line: a command that ends in a control word is followed by a space"
            " (TeX skips it, and the kerning with the next letter stays), or by {} before a blank,"
            " which a space would swallow.",
            "TeX material passes through: a %% comment is copied to its line end (raw, UTF-8 included:"
            " TeX never reads it), a control word or control symbol is copied untranslated, math"
            " ($...$, $$...$$, \\(...\\), \\[...\\]) is copied as it is (table 1), and so are the verbatim"
            " environments (%s: table 2) and the arguments of %s with the delimiters %s (tables 3-9; a"
            " line end ends them too). A blank line ends a math left open, as it ends TeX's paragraph:"
            " a stray $ costs its paragraph, not the rest of the document, and the closing $ is written"
            " before the blank line. A UTF-8 character in math, verbatim or \\verb is reported, since"
            " ASCII cannot hold it there. The text specials & # _ are escaped where they are text."
            " Every other non-ASCII character is reported, near its line (velk; `velkcheck -c` gives"
            " the line and column), once for each occurrence, and left out (the e pattern on its lead"
            " byte, the f patterns on its continuation bytes); so is a UTF-8 character right after a"
            " backslash." % (", ".join(VERBATIM_ENVIRONMENTS), ", ".join(VERB_COMMANDS), " ".join(VERB_DELIMITERS)),
            "Known limits: the characters LaTeX's own UTF-8 support does not know for T1, and that its"
            " accents cannot build, are reported: among them U+00B8, U+0126-0127, U+0138, U+013F-0140, U+0149,"
            " U+0166-0167, U+017F, the schwa, Greek, Cyrillic and the letters with a hook above or a"
            " horn (Vietnamese); ^ and ~ are markup, not text; the blank line that ends a display"
            " math left open gets a single $ (TeX then complains); \\verb with another delimiter is"
            " read as text; the blank line ends an open math without a report of its own (the"
            " characters in it are reported); a zero byte ends the input.",
            "Generated by generate-latex.py from unicode-data and LaTeX's t1enc.dfu, ts1enc.dfu,"
            " t1enc.def and utf8.def: do not edit."]))
        out.write("""
@patterns 0
"%"  c
"\\\\" t
"&"  p "\\\\&"
"#"  p "\\\\#"
"_"  p "\\\\_"
""")
        modes(out, False)
        seen = set()

        def row(text, form, note):
            if text in seen:
                return
            seen.add(text)
            out.write('"%s" p "%s"   %% %s\n' % (escaped(text.encode()), quoted(form), note))
        for code, (form, name) in sorted(chars.items()):
            for text, written in forward_rows(chr(code), form):
                row(text, written, "U+%04X %s" % (code, name))
        for code, sequence in sorted(decomposed.items()):
            for text, written in forward_rows(sequence, chars[code][0]):
                row(text, written, "U+%04X decomposed" % code)
        for code in IGNORED:
            out.write('"%s" f   %% U+%04X, read as nothing\n' % (escaped(chr(code).encode()), code))
        out.write("\n% After a backslash, a UTF-8 character would be copied raw as a control symbol.\n")
        for b in LEAD_BYTES:
            out.write('"\\\\\\h%02X" e "UTF-8 character after a backslash"\n' % b)
        out.write("\n% Any other UTF-8 character: reported once, its bytes dropped.\n")
        for b in LEAD_BYTES:
            out.write('"\\h%02X" e "unmapped UTF-8 character"\n' % b)
        for b in CONTINUATION_BYTES:
            out.write('"\\h%02X" f\n' % b)
        mode_tables(out, False)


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
# The ASCII characters LaTeX names where they are not text of their own.
ASCII_ALIASES = {"\\textdollar": "$", "\\textunderscore": "_", "\\textbackslash": "\\",
                 "\\textbraceleft": "{", "\\textbraceright": "}", "\\textbar": "|",
                 "\\textless": "<", "\\textgreater": ">"}
SPECIALS = ["\\&", "\\_", "\\#", "\\%", "\\$"]
LIGATURES = [("--", 0x2013), ("---", 0x2014), ("``", 0x201C), ("''", 0x201D), ("~", 0xA0)]
LETTERS = [chr(c) for c in range(0x41, 0x5B)] + [chr(c) for c in range(0x61, 0x7B)]


def write_reverse(directory, chars):
    rows, bare = [], []
    for spelling in SPECIALS:
        rows.append((spelling, spelling[1], None))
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
             if not name.endswith(EXTRA_NOTE) and chosen[form] == code and form.startswith("\\")]
    forms += [(code, alias, chars[code][1]) for alias, code in ALIASES.items()]
    forms += [(ord(text), alias, "ASCII %s" % text) for alias, text in ASCII_ALIASES.items()]
    for code, form, name in forms:
        for spelling in spellings(form):
            text = chr(code)
            if spelling.endswith("\\ "):
                continue
            note = name if name.startswith("ASCII") else "U+%04X %s" % (code, name)
            rows.append((spelling, text, note))
            if controlword(spelling):
                bare.append(spelling)
                rows.append((spelling + "\\ ", text + " ", note + ", then a control space"))
    seen = set()
    with open(os.path.join(directory, "latex-utf8.pat"), "w") as out:
        out.write("""% latex-utf8.pat: LaTeX to UTF-8, for the accent commands, letters and symbols in their
% usual spellings, for every character utf8-latex.pat writes (the spaces it writes as
% LaTeX's spaces stay commands): \\'e, \\'{e}, {\\'e}, \\c{c}, \\c c, \\"\\i, \\"{\\i}, \\u{\\i}, \\ss{},
% {\\ss}, \\ss followed by a blank (which it consumes, as TeX does) or by a control space
% (which stays a space), \\AA standing alone before what is not a letter; the other names
% \\AA \\aa \\ldots \\dots \\pounds \\S \\P \\dag \\ddag \\copyright \\guillemotleft \\guillemotright
% \\lq \\rq; the ASCII characters \\textdollar \\textunderscore \\textbackslash \\textbraceleft
% \\textbraceright \\textbar \\textless \\textgreater; the specials \\& \\_ \\# \\% \\$; the ligatures
% -- --- `` '' and the tie ~.
%
% Everything else is copied: other control words (whole, when they only begin like a
% spelling: \\item, \\index after \\i), comments, math ($...$, $$...$$, \\(...\\),
% \\[...\\], up to a blank line), the verbatim environments and the arguments of \\verb and
% its kin, as utf8-latex.pat delimits them. A single ' or ` stays as it is (an apostrophe).
% Known limits: accents on braced groups of more than one letter are not recognised, nor an
% accent separated from its letter by a blank.
%
% Generated by generate-latex.py: do not edit.

@patterns 0
"%" c
""")
        for ligature, code in LIGATURES:
            out.write('"%s" p "%s"\n' % (quoted(ligature), escaped(chr(code).encode())))
        modes(out, True)
        for spelling, text, note in rows:
            if spelling in seen or len(spelling.encode()) > 50:
                continue
            seen.add(spelling)
            value = text.encode()
            shown = escaped(value) if any(b > 0x7F for b in value) else quoted(text)
            out.write('"%s" p "%s"%s\n' % (quoted(spelling), shown, "   % " + note if note else ""))
        out.write("\n% A control word that only begins like a spelling above is copied whole.\n")
        for spelling in bare:
            for letter in LETTERS:
                if spelling + letter not in seen:
                    seen.add(spelling + letter)
                    out.write('"%s" t\n' % quoted(spelling + letter))
        out.write('"\\\\" t\n')
        mode_tables(out, True)


directory = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
chars, decomposed = mapping()
write_forward(directory, chars, decomposed)
write_reverse(directory, chars)
