#!/usr/bin/env python3
"""Writes utf8-latex.pat (UTF-8 to ASCII LaTeX for pdflatex with the T1 font encoding) and
latex-utf8.pat (the reverse, for the usual spellings) from Debian's unicode-data (names and
canonical decompositions) and from the definitions of LaTeX's own UTF-8 support for the T1
and TS1 encodings and for every encoding (t1enc.dfu, ts1enc.dfu, utf8.def, found with
kpsewhich):

    generate-latex.py [DIR]    (DIR: where to write them; this directory by default)

The characters are those LaTeX's own UTF-8 support knows in the blocks Latin-1 Supplement,
Latin Extended-A, Latin Extended-B, Latin Extended Additional, General Punctuation and the
symbol blocks up to U+2BFF; each is written as LaTeX itself writes it, and so is its canonical
decomposition (a base letter and combining marks), so that NFD input converts like NFC input.
CTest regenerates the tables and checks that they agree with the committed ones, and
typesets every character both ways with pdflatex.
"""
import os
import re
import subprocess
import sys
import unicodedata

UNICODE_DATA = "/usr/share/unicode/UnicodeData.txt"


def unicodedb():
    names, decompositions = {}, {}
    with open(UNICODE_DATA) as f:
        for line in f:
            fields = line.split(";")
            code = int(fields[0], 16)
            names[code] = fields[1]
            if fields[5] and not fields[5].startswith("<"):
                decompositions[code] = [int(x, 16) for x in fields[5].split()]
    return names, decompositions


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


def latexform(definition):
    """A definition written so that it stands alone in running text."""
    text = re.sub(r"\\@tabacckludge(.)", r"\\\1", definition)
    text = re.sub(r"\\([A-Za-z]+) ([A-Za-z])$", r"\\\1{\2}", text)  # \c C -> \c{C}
    if re.search(r"\\[A-Za-z]+$", text):
        text += "{}"  # a control word must not run into the next letter
    return text


# Spaces of General Punctuation that LaTeX's UTF-8 support leaves out, written as the spaces
# LaTeX has for them. The tests typeset them without comparing, as LaTeX's own UTF-8 cannot.
EXTRA = {
    0x2002: "\\enspace{}",      # EN SPACE
    0x2003: "\\quad{}",         # EM SPACE
    0x2009: "\\,",              # THIN SPACE
    0x200A: "\\,",              # HAIR SPACE
    0x200B: "\\hspace{0pt}",    # ZERO WIDTH SPACE
    0x202F: "\\nobreak\\,",     # NARROW NO-BREAK SPACE
    0x2060: "\\nobreak{}",      # WORD JOINER
}
EXTRA_NOTE = "(not in LaTeX's own UTF-8 support)"


def wanted(code):
    return 0xA0 <= code <= 0x24F or 0x1E00 <= code <= 0x1EFF or 0x2000 <= code <= 0x2BFF


def escaped(data):
    return "".join("\\h%02X" % b for b in data)


def quoted(text):
    return text.replace("\\", "\\\\").replace('"', '\\"')


def mapping():
    names, decompositions = unicodedb()
    definitions = latexdefinitions()
    chars = {}
    for code, definition in sorted(definitions.items()):
        if not wanted(code) or "\\if" in definition or "@" in latexform(definition):
            continue
        chars[code] = (latexform(definition), names.get(code, "U+%04X" % code))
    for code, form in EXTRA.items():
        if code not in chars:
            chars[code] = (form, names.get(code, "U+%04X" % code) + " " + EXTRA_NOTE)
    decomposed = {}
    for code in chars:
        parts = full(code, decompositions)
        if len(parts) > 1 and all(p < 0x80 or p in range(0x300, 0x370) for p in parts):
            decomposed[code] = "".join(chr(p) for p in parts)
    return chars, decomposed


LEAD_BYTES = list(range(0xC2, 0xF5))
CONTINUATION_BYTES = list(range(0x80, 0xC0))


def write_forward(directory, chars, decomposed):
    with open(os.path.join(directory, "utf8-latex.pat"), "w") as out:
        out.write("""% utf8-latex.pat: UTF-8 text to ASCII LaTeX, for pdflatex with the T1 font encoding.
%
% Coverage: every character of Latin-1 Supplement, Latin Extended-A, Latin Extended-B and
% Additional, General Punctuation and the symbol blocks that LaTeX's own UTF-8 support knows
% for T1 and TS1 (@CHARS@ characters), written as LaTeX itself writes them, and the same
% letters written decomposed (a base letter and combining marks: @SEQUENCES@ sequences), so that NFD input
% converts like NFC input. A document that says \\usepackage[T1]{fontenc} typesets the output
% as it would the UTF-8 text.
%
% TeX material passes through: a % comment is copied to its line end (raw, UTF-8 included:
% TeX never reads it), a control word or control symbol is copied untranslated, and $...$
% math is left alone (table 1). The text specials & # _ are escaped where they are text.
% Every other non-ASCII character is reported with its line, once for each occurrence, and
% left out (the e pattern on its lead byte, the f patterns on its continuation bytes); so is
% a UTF-8 character right after a backslash.
%
% Known limits: the characters LaTeX's own UTF-8 support does not know for T1 are reported,
% among them U+00B8 and, of Latin Extended-A, U+0126-0127, U+0138, U+013F-0140, U+0149,
% U+0166-0167 and U+017F; the spaces of General Punctuation that it leaves out are written as
% LaTeX's spaces (their lines say so); ^ and ~ are markup, not text; a zero byte ends the
% input.
%
% Generated by generate-latex.py from unicode-data and LaTeX's t1enc.dfu, ts1enc.dfu and
% utf8.def: do not edit.

@patterns 0
"%"  c
"\\\\" t
"$"  1 "$"
"&"  p "\\\\&"
"#"  p "\\\\#"
"_"  p "\\\\_"
""".replace("@CHARS@", str(len(chars))).replace("@SEQUENCES@", str(len(decomposed))))
        for code, (form, name) in sorted(chars.items()):
            out.write('"%s" p "%s"   %% U+%04X %s\n' % (escaped(chr(code).encode()), quoted(form), code, name))
        for code, sequence in sorted(decomposed.items()):
            out.write('"%s" p "%s"   %% U+%04X decomposed\n' % (escaped(sequence.encode()), quoted(chars[code][0]), code))
        out.write("\n% After a backslash, a UTF-8 character would be copied raw as a control symbol.\n")
        for b in LEAD_BYTES:
            out.write('"\\\\\\h%02X" e "UTF-8 character after a backslash"\n' % b)
        out.write("\n% Any other UTF-8 character: reported once, its bytes dropped.\n")
        for b in LEAD_BYTES:
            out.write('"\\h%02X" e "unmapped UTF-8 character"\n' % b)
        for b in CONTINUATION_BYTES:
            out.write('"\\h%02X" f\n' % b)
        out.write("\n% Math: copied as it is up to its closing dollar; control words too.\n@patterns 1\n")
        out.write('"$"  0 "$"\n"\\\\" t\n')
        for b in LEAD_BYTES:
            out.write('"\\h%02X" e "UTF-8 character in math"\n' % b)
        for b in CONTINUATION_BYTES:
            out.write('"\\h%02X" f\n' % b)


def spellings(form):
    """The usual ways to write a LaTeX form: as given, with its argument braced or not, the
    whole in a group."""
    found = [form]
    m = re.match(r"^(\\[^A-Za-z]|\\[A-Za-z]+)\{(.)\}$", form)  # \c{C}
    if m:
        found += [m.group(1) + (" " if m.group(1)[-1].isalpha() else "") + m.group(2)]
    m = re.match(r"^(\\[^A-Za-z])(.)$", form)  # \'e
    if m:
        found += [m.group(1) + "{" + m.group(2) + "}"]
    m = re.match(r"^(\\[^A-Za-z])(\\[a-z])\{\}$", form)  # \'\i{}
    if m:
        found += [m.group(1) + "{" + m.group(2) + "}", m.group(1) + m.group(2) + " "]
    m = re.match(r"^(\\[A-Za-z]+)\{\}$", form)  # \ss{}
    if m:
        found += [m.group(1) + " "]
    found += ["{" + f.rstrip(" ") + "}" for f in list(found)]
    return list(dict.fromkeys(found))


def write_reverse(directory, chars):
    with open(os.path.join(directory, "latex-utf8.pat"), "w") as out:
        out.write("""% latex-utf8.pat: LaTeX to UTF-8, for the accent commands and symbols in their usual
% spellings: \\'e, \\'{e}, {\\'e}, \\c{c}, \\c c, \\ss{}, {\\ss}, \\ss followed by a blank, the
% ligatures -- --- `` '' and the tie ~, for every character utf8-latex.pat writes.
%
% Everything else is copied: other control words, comments, math. A single ' or ` stays as
% it is (an apostrophe). Known limits: a control word followed by a blank loses the blank
% only in the spellings above; accents on braced groups of more than one letter are not
% recognised.
%
% Generated by generate-latex.py: do not edit.

@patterns 0
"%" c
"--" p "\\hE2\\h80\\h93"
"---" p "\\hE2\\h80\\h94"
"``" p "\\hE2\\h80\\h9C"
"''" p "\\hE2\\h80\\h9D"
"~" p "\\hC2\\hA0"
""")
        seen = {"--", "---", "``", "''", "~"}
        # A form that several characters share goes back to the one it is named for (\\textendash
        # to EN DASH, not FIGURE DASH), or else to the first.
        def preferred(item):
            code, (form, name) = item
            named = re.sub(r"[^a-z]", "", form.replace("\\text", "")) == re.sub(r"[^a-z]", "", name.lower())
            return (form, not named, code)
        chosen = {}
        for code, (form, name) in sorted(chars.items(), key=preferred):
            chosen.setdefault(form, code)
        for code, (form, name) in sorted(chars.items()):
            if name.endswith(EXTRA_NOTE):
                continue  # spacing commands stay commands
            if chosen[form] != code or not form.startswith("\\"):
                continue  # another character's, or plain letters (the digraphs, a hyphen)
            for spelling in spellings(form):
                if spelling in seen or not spelling.startswith(("\\", "{")) or len(spelling.encode()) > 50:
                    continue
                seen.add(spelling)
                out.write('"%s" p "%s"   %% U+%04X %s\n' % (quoted(spelling), escaped(chr(code).encode()), code, name))
        out.write('"\\\\" t\n')


directory = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
chars, decomposed = mapping()
write_forward(directory, chars, decomposed)
write_reverse(directory, chars)
