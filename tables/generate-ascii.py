#!/usr/bin/env python3
"""Writes utf8-ascii.pat, the closest ASCII for UTF-8 text, from Debian's unicode-data
(categories, combining classes, compatibility decompositions) and the letters and signs
listed below:

    generate-ascii.py [DIR]    (DIR: where to write it; this directory by default)

A character becomes its compatibility decomposition (NFKD) with the combining marks left out,
when that is ASCII: accented letters their base letters, ligatures their letters, fullwidth
and mathematical letters and digits the plain ones, superscripts their digits. The letters and
signs that have no such decomposition are written as the lists below say. Combining marks and
the invisible formatting characters are dropped; any other character is reported.
CTest regenerates the table and checks that it agrees with the committed one, and compares it
with glibc's `iconv -t ASCII//TRANSLIT` on every character.
"""
import os
import re
import sys

# Letters with no decomposition into ASCII, and how ASCII spells them.
LETTERS = {
    "\u00c6": "AE", "\u00e6": "ae", "\u00d0": "D", "\u00f0": "d", "\u00d8": "O", "\u00f8": "o",
    "\u00de": "TH", "\u00fe": "th", "\u00df": "ss", "\u1e9e": "SS", "\u0110": "D", "\u0111": "d",
    "\u0126": "H", "\u0127": "h", "\u0131": "i", "\u0138": "q", "\u0141": "L", "\u0142": "l",
    "\u014a": "N", "\u014b": "n", "\u0152": "OE", "\u0153": "oe", "\u0166": "T", "\u0167": "t",
    "\u0180": "b", "\u0181": "B", "\u0182": "B", "\u0183": "b", "\u0187": "C", "\u0188": "c",
    "\u0189": "D", "\u018a": "D", "\u018b": "D", "\u018c": "d", "\u0191": "F", "\u0192": "f",
    "\u0193": "G", "\u0197": "I", "\u0198": "K", "\u0199": "k", "\u019a": "l", "\u019d": "N",
    "\u019e": "n", "\u01a4": "P", "\u01a5": "p", "\u01ab": "t", "\u01ac": "T", "\u01ad": "t",
    "\u01ae": "T", "\u01b2": "V", "\u01b3": "Y", "\u01b4": "y", "\u01b5": "Z", "\u01b6": "z",
    "\u01e4": "G", "\u01e5": "g", "\u0221": "d", "\u0234": "l", "\u0235": "n", "\u0236": "t",
    "\u0237": "j", "\u023a": "A", "\u023b": "C", "\u023c": "c", "\u023d": "L", "\u023e": "T",
    "\u023f": "s", "\u0240": "z", "\u0243": "B", "\u0244": "U", "\u0246": "E", "\u0247": "e",
    "\u0248": "J", "\u0249": "j", "\u024c": "R", "\u024d": "r", "\u024e": "Y", "\u024f": "y",
    "\u0253": "b", "\u0255": "c", "\u0256": "d", "\u0257": "d", "\u0260": "g", "\u0261": "g",
    "\u0262": "G", "\u0266": "h", "\u0268": "i", "\u026a": "I", "\u026b": "l", "\u026c": "l",
    "\u026d": "l", "\u0271": "m", "\u0272": "n", "\u0273": "n", "\u0274": "N", "\u027c": "r",
    "\u027d": "r", "\u027e": "r", "\u0280": "R", "\u0282": "s", "\u0288": "t", "\u0289": "u",
    "\u028b": "v", "\u028f": "Y", "\u0290": "z", "\u0291": "z", "\u0299": "B", "\u029b": "G",
    "\u029c": "H", "\u029d": "j", "\u029f": "L", "\u02a0": "q", "\u1d00": "A", "\u1d04": "C",
    "\u1d05": "D", "\u1d07": "E", "\u1d0a": "J", "\u1d0b": "K", "\u1d0d": "M", "\u1d0f": "O",
    "\u1d18": "P", "\u1d1b": "T", "\u1d1c": "U", "\u1d20": "V", "\u1d21": "W", "\u1d22": "Z",
    "\u00b5": "u",  # MICRO SIGN: its decomposition is Greek
    "\u013f": "L", "\u0140": "l",  # L with middle dot: the dot belongs to the letter
    "\u0196": "I", "\u0267": "h", "\u1d06": "D",  # iota, heng with hook, small capital eth
}
# Punctuation and signs: what ASCII writes for them.
SIGNS = {
    # dashes and hyphens
    "\u2010": "-", "\u2011": "-", "\u2012": "-", "\u2013": "-", "\u2014": "--", "\u2015": "-",
    "\u2212": "-", "\u2043": "-",
    # quotes and primes
    "\u2018": "'", "\u2019": "'", "\u201a": ",", "\u201b": "'", "\u201c": '"', "\u201d": '"',
    "\u201e": ",,", "\u201f": '"', "\u2032": "'", "\u2033": '"', "\u2035": "`", "\u2039": "<",
    "\u203a": ">", "\u00ab": "<<", "\u00bb": ">>", "\u00b4": "'", "\u02b9": "'", "\u02ba": '"',
    "\u02bb": "'", "\u02bc": "'", "\u02bd": "'", "\u02c6": "^", "\u02c8": "'", "\u02cb": "`",
    "\u02cd": "_", "\u02dc": "~", "\u00a8": '"', "\u00af": "-", "\u00b8": ",",
    # other punctuation
    "\u2026": "...", "\u2022": "o", "\u00b7": ".", "\u2027": "-", "\u2044": "/", "\u2215": "/",
    "\u2216": "\\", "\u2217": "*", "\u2223": "|", "\u2236": ":", "\u223c": "~", "\u00a1": "!",
    "\u00bf": "?", "\u00a6": "|", "\u00ac": "!", "\u00d7": "x", "\u00f7": "/", "\u00b1": "+-",
    "\u2052": "%", "\u2053": "~",
    # letters of symbols and currencies
    "\u00a9": "(C)", "\u00ae": "(R)", "\u2122": "(TM)", "\u2117": "(P)", "\u20ac": "EUR",
    "\u00a3": "GBP", "\u00a5": "JPY", "\u00a2": "c", "\u20a4": "L.", "\u20a9": "KRW", "\u20b9": "INR",
    "\u2116": "No", "\u20a0": "CE", "\u20a1": "C=", "\u20a2": "Cr", "\u20a3": "Fr.", "\u20a7": "Pts",
    "\u20aa": "ILS", "\u20ab": "Dong", "\u20af": "GRD", "\u20b1": "PHP", "\u20b4": "UAH",
    "\u20b8": "KZT", "\u20ba": "TL", "\u20bd": "RUB", "\u20be": "GEL",
    "\u2020": "+", "\u204a": "&", "\u2423": "_", "\u25e6": "o", "\u02d0": ":", "\u02dd": "''",
    "\u29f5": "\\", "\u29f8": "/", "\u29f9": "\\", "\u29fc": "<", "\u29fd": ">", "\u29fe": "+",
    "\u29ff": "-", "\u29e3": "#", "\u29e5": "#",
    # arrows and relations
    "\u2190": "<-", "\u2192": "->", "\u2194": "<->", "\u21d0": "<=", "\u21d2": "=>", "\u21d4": "<=>",
    "\u2264": "<=", "\u2265": ">=", "\u2260": "!=", "\u226a": "<<", "\u226b": ">>", "\u22d8": "<<<",
    "\u22d9": ">>>",
    # angle brackets and the lines of box drawing
    "\u2329": "<", "\u232a": ">", "\u27e8": "<", "\u27e9": ">", "\u3008": "<", "\u3009": ">",
    "\u2500": "-", "\u2502": "|", "\u250c": "+", "\u2510": "+", "\u2514": "+", "\u2518": "+",
    "\u251c": "+", "\u2524": "+", "\u252c": "+", "\u2534": "+", "\u253c": "+",
    # spaces
    "\u00a0": " ", "\u202f": " ", "\u205f": " ", "\u3000": " ",
}
# Invisible characters that only format the text: dropped.
# The soft hyphen among them: it shows only where a line is broken.
INVISIBLE = ["\u00ad", "\u200b", "\u200c", "\u200d", "\u2060", "\ufeff", "\u200e", "\u200f", "\u2061", "\u2062",
             "\u2063", "\u2064"] + [chr(c) for c in range(0xFE00, 0xFE10)] + [  # variation selectors
             chr(c) for c in range(0xE0000, 0xE0080)]  # tags


UNICODE_DATA = "/usr/share/unicode/UnicodeData.txt"


def unicodedb():
    """Code point -> (name, category, combining class, decomposition tag, decomposition) for every character
    UnicodeData.txt names one by one (the ranges it gives by their ends are scripts without
    decompositions)."""
    chars = {}
    with open(UNICODE_DATA) as f:
        for line in f:
            fields = line.split(";")
            parts = fields[5].split()
            tag = parts.pop(0) if parts and parts[0].startswith("<") else ""
            chars[int(fields[0], 16)] = (fields[1], fields[2], int(fields[3]), tag, [int(p, 16) for p in parts])
    return chars


# A Latin letter without a decomposition that its name spells: one or two letters, as a small
# capital, barred, dotless, open, long or Middle Welsh form, with a hook, stroke or other mark.
LATIN_NAME = re.compile(r"^LATIN ((?:[A-Z-]+ )*?)LETTER ((?:[A-Z-]+ )*?)([A-Z]{1,2})(?: DIGRAPH)?(?: WITH .*)?$")
LATIN_FORMS = {"CAPITAL", "SMALL", "BARRED", "DOTLESS", "OPEN", "LONG", "MIDDLE-WELSH"}
NOT_SIGN = 0x338  # COMBINING LONG SOLIDUS OVERLAY: a relation or arrow struck through


def named(name):
    m = LATIN_NAME.match(name)
    forms = set((m.group(1) + m.group(2)).split()) if m else {"?"}
    if not forms <= LATIN_FORMS:
        return None
    return m.group(3).lower() if "SMALL" in forms and "CAPITAL" not in forms else m.group(3)


def decomposed(code, chars):
    """The ASCII that a character's full compatibility decomposition gives with its combining
    marks left out, each part spelled as the lists say, or None. A circled character is put in
    parentheses, a superscript in a square unit gets a caret (m^2), a struck-through relation
    a ! before it."""
    char = chr(code)
    if char in LETTERS or char in SIGNS:
        return LETTERS.get(char, SIGNS.get(char))
    if code < 0x80:
        return char
    name, _, _, tag, parts = chars.get(code, ("", "", 0, "", []))
    if not parts:
        return named(name)
    text = ""
    for part in parts:
        if chars.get(part, ("", "", 0))[2] != 0:
            continue  # a combining mark
        spelled = decomposed(part, chars)
        if spelled is None:
            return named(name)
        if tag == "<square>" and chars.get(part, ("", "", 0, ""))[3] == "<super>":
            spelled = "^" + spelled
        text += spelled
    if not text.strip(" ") and chars[code][1] != "Zs":
        return None
    if NOT_SIGN in parts:
        text = "!" + text
    return "(" + text + ")" if tag == "<circle>" else text


def fraction(name, text):
    """A vulgar fraction stands apart from the digits around it: 1\u00bd is "1 1/2"."""
    fractions = name.startswith(("VULGAR FRACTION", "FRACTION NUMERATOR"))
    return " " + text + " " if fractions and "/" in text else text


# The blocks of combining diacritical marks, which accent Latin letters; the marks of other
# scripts (a Devanagari vowel sign) belong to letters that are reported.
DIACRITICS = [(0x300, 0x36F), (0x1AB0, 0x1AFF), (0x1DC0, 0x1DFF), (0x20D0, 0x20FF), (0xFE20, 0xFE2F)]


def diacritic(code):
    return any(first <= code <= last for first, last in DIACRITICS)


def mapping(chars):
    found = {}
    for code, (name, category, *_) in sorted(chars.items()):
        if code < 0x80 or category in ("Cs", "Co", "Cc") or name.startswith("<"):
            continue
        if chr(code) in INVISIBLE or (category in ("Mn", "Me") and diacritic(code)):
            found[code] = ""
            continue
        text = decomposed(code, chars)
        if text is not None:
            found[code] = fraction(name, text)
    return found


def escaped(data):
    return "".join("\\h%02X" % b for b in data)


def quoted(text):
    return text.replace("\\", "\\\\").replace('"', '\\"')


def write(directory, found, chars):
    dropped = sum(1 for t in found.values() if t == "")
    with open(os.path.join(directory, "utf8-ascii.pat"), "w") as out:
        out.write("""% utf8-ascii.pat: UTF-8 text to its closest ASCII, as a transliterating iconv does.
%
% Coverage: @WRITTEN@ characters become ASCII: an accented letter its base letter (the
% compatibility decomposition without its marks), a ligature its letters (fi, ffl, ij),
% fullwidth, mathematical and superscript letters and digits the plain ones, a circled one the
% same in parentheses ((1), (C)), a unit in a square its letters (m^2), a struck-through
% relation or arrow the plain one after ! (!=, !<); the letters and signs without such a
% decomposition as ASCII spells them: ae oe ss th d o l h for ae, oe, sharp s, thorn, eth, o,
% l and h with stroke, the other Latin letters the letter their name gives (a small capital,
% a letter with a hook), the quotes ' " , ,, < > << >>, the dashes - and -- (em dash), ...
% for the ellipsis, (C) (R) (TM), the currencies by their codes (EUR GBP JPY INR RUB...),
% <= >= -> <- <=> for the relations and arrows, - | + for the lines of box drawing; a vulgar
% fraction is set apart, as " 1/2 ". @DROPPED@ characters, the combining diacritical marks
% (U+0300-036F and the like blocks), the variation selectors, tags and invisible formatting
% characters (zero-width space and joiners, the byte order mark, direction marks), are
% dropped, so decomposed (NFD) text converts like composed text. ASCII is copied.
%
% Every other character (Greek, Cyrillic, the scripts of Asia and their marks, most
% symbols) has no ASCII approximation here: it is reported ("no ASCII for this UTF-8
% character", once for each occurrence, near its line; `velkcheck -c` gives the line and
% column) and left out.
%
% Known limits: no script other than Latin is romanised; a zero byte ends the input.
%
% Generated by generate-ascii.py from unicode-data: do not edit.

@patterns 0
""".replace("@WRITTEN@", str(len(found) - dropped)).replace("@DROPPED@", str(dropped)))
        for code, text in sorted(found.items()):
            name = chars[code][0]
            if text == "":
                out.write('"%s" f   %% U+%04X %s\n' % (escaped(chr(code).encode()), code, name))
            else:
                out.write('"%s" p "%s"   %% U+%04X %s\n' % (escaped(chr(code).encode()), quoted(text), code, name))
        out.write("\n% Any other UTF-8 character: reported once, its bytes dropped.\n")
        for b in range(0xC2, 0xF5):
            out.write('"\\h%02X" e "no ASCII for this UTF-8 character"\n' % b)
        for b in range(0x80, 0xC0):
            out.write('"\\h%02X" f\n' % b)


directory = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
chars = unicodedb()
write(directory, mapping(chars), chars)
