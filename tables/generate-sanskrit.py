#!/usr/bin/env python3
"""Writes the Sanskrit tables of this directory from the letters of each scheme, given below
once, side by side:

    hk-iast.pat  velthuis-iast.pat  itrans-iast.pat  iast-hk.pat
    hk-devanagari.pat  velthuis-devanagari.pat  itrans-devanagari.pat  iast-devanagari.pat
    (and each of these four as NAME-digits.pat, which writes Devanagari digits)
    devanagari-iast.pat

    generate-sanskrit.py [DIR]    (DIR: where to write them; this directory by default)

Every table is restrictive: a letter outside its scheme is reported (velk names its bytes,
`velkcheck -c` the character and its place) and left out, while blanks, digits and
punctuation, ASCII or not, are copied. IAST and Devanagari are written in UTF-8, in
Unicode's composed form (NFC); the tables that read them take the decomposed form too.
CTest regenerates the tables and checks that they agree with the committed ones, and checks
them against an independent transliterator (@indic-transliteration/sanscript) on a word
list and on the words of real dictionaries.
"""
import os
import sys
import textwrap
import unicodedata

# Each letter: its IAST form, its spellings in Harvard-Kyoto, Velthuis and ITRANS (the first
# is the one written, the others are read too; an empty list: the scheme cannot write it),
# and its Devanagari: the independent vowel and the vowel sign, or the consonant.
VOWELS = [
    # iast, hk, velthuis, itrans, independent, sign
    ("a", ["a"], ["a"], ["a"], "\u0905", ""),
    ("\u0101", ["A"], ["aa"], ["A", "aa"], "\u0906", "\u093e"),
    ("i", ["i"], ["i"], ["i"], "\u0907", "\u093f"),
    ("\u012b", ["I"], ["ii"], ["I", "ii", "ee"], "\u0908", "\u0940"),
    ("u", ["u"], ["u"], ["u"], "\u0909", "\u0941"),
    ("\u016b", ["U"], ["uu"], ["U", "uu", "oo"], "\u090a", "\u0942"),
    ("\u1e5b", ["R"], [".r"], ["RRi", "R^i"], "\u090b", "\u0943"),
    ("\u1e5d", ["RR"], [".rr"], ["RRI", "R^I"], "\u0960", "\u0944"),
    ("\u1e37", ["lR"], [".l"], ["LLi", "L^i"], "\u090c", "\u0962"),
    ("\u1e39", ["lRR"], [".ll"], ["LLI", "L^I"], "\u0961", "\u0963"),
    ("e", ["e"], ["e"], ["e"], "\u090f", "\u0947"),
    ("ai", ["ai"], ["ai"], ["ai"], "\u0910", "\u0948"),
    ("o", ["o"], ["o"], ["o"], "\u0913", "\u094b"),
    ("au", ["au"], ["au"], ["au"], "\u0914", "\u094c"),
    # The vowels of loanwords in Hindi and Marathi (ISO 15919's spellings) and the short e
    # and o (as the transliterator spells them): IAST and Devanagari only.
    ("\u00ea", [], [], [], "\u090d", "\u0945"),
    ("\u00f4", [], [], [], "\u0911", "\u0949"),
    ("\u00e8", [], [], [], "\u090e", "\u0946"),
    ("\u00f2", [], [], [], "\u0912", "\u094a"),
]
NUKTA = "\u093c"
CONSONANTS = [
    # iast, hk, velthuis, itrans, devanagari
    ("k", ["k"], ["k"], ["k"], "\u0915"), ("kh", ["kh"], ["kh"], ["kh"], "\u0916"),
    ("g", ["g"], ["g"], ["g"], "\u0917"), ("gh", ["gh"], ["gh"], ["gh"], "\u0918"),
    ("\u1e45", ["G"], ['"n'], ["~N", "N^"], "\u0919"),
    ("c", ["c"], ["c"], ["ch", "c"], "\u091a"), ("ch", ["ch"], ["ch"], ["Ch", "chh", "C"], "\u091b"),
    ("j", ["j"], ["j"], ["j"], "\u091c"), ("jh", ["jh"], ["jh"], ["jh"], "\u091d"),
    ("\u00f1", ["J"], ["~n"], ["~n", "JN"], "\u091e"),
    ("\u1e6d", ["T"], [".t"], ["T"], "\u091f"), ("\u1e6dh", ["Th"], [".th"], ["Th"], "\u0920"),
    ("\u1e0d", ["D"], [".d"], ["D"], "\u0921"), ("\u1e0dh", ["Dh"], [".dh"], ["Dh"], "\u0922"),
    ("\u1e47", ["N"], [".n"], ["N"], "\u0923"),
    ("t", ["t"], ["t"], ["t"], "\u0924"), ("th", ["th"], ["th"], ["th"], "\u0925"),
    ("d", ["d"], ["d"], ["d"], "\u0926"), ("dh", ["dh"], ["dh"], ["dh"], "\u0927"),
    ("n", ["n"], ["n"], ["n"], "\u0928"),
    ("p", ["p"], ["p"], ["p"], "\u092a"), ("ph", ["ph"], ["ph"], ["ph"], "\u092b"),
    ("b", ["b"], ["b"], ["b"], "\u092c"), ("bh", ["bh"], ["bh"], ["bh"], "\u092d"),
    ("m", ["m"], ["m"], ["m"], "\u092e"),
    ("y", ["y"], ["y"], ["y"], "\u092f"), ("r", ["r"], ["r"], ["r"], "\u0930"),
    ("l", ["l"], ["l"], ["l"], "\u0932"), ("v", ["v"], ["v"], ["v", "w"], "\u0935"),
    ("\u015b", ["z"], ['"s'], ["sh"], "\u0936"), ("\u1e63", ["S"], [".s"], ["Sh", "shh", "S"], "\u0937"),
    ("s", ["s"], ["s"], ["s"], "\u0938"), ("h", ["h"], ["h"], ["h"], "\u0939"),
    # The Vedic and Marathi letter, then the letters with a nukta (loanwords of Hindi and
    # Marathi) as ITRANS and the transliterator's IAST spell them. Harvard-Kyoto and Velthuis
    # have none of them: q f w x stay outside those schemes.
    ("l\u0324", ["L"], ["L"], ["L"], "\u0933"),
    ("q", [], [], ["q"], "\u0915\u093c"), ("k\u035fh", [], [], ["K"], "\u0916\u093c"),
    ("\u0121", [], [], ["G"], "\u0917\u093c"), ("z", [], [], ["z", "J"], "\u091c\u093c"),
    ("r\u0324", [], [], [".D"], "\u0921\u093c"), ("r\u0324h", [], [], [".Dh"], "\u0922\u093c"),
    ("f", [], [], ["f"], "\u092b\u093c"), ("\u1e8f", [], [], ["Y"], "\u092f\u093c"),
    ("\u1e5f", [], [], ["R"], "\u0931"), ("\u1e3b", [], [], ["zh"], "\u0934"),
    ("\u1e49", [], [], [], "\u0929"),
]
# Consonant clusters some schemes spell as one letter: the conjunct of their consonants.
CLUSTERS = [("k\u1e63", ["kS"], [], ["x", "kSh", "kS"], "\u0915\u094d\u0937"),
            ("j\u00f1", ["jJ"], [], ["GY", "j~n"], "\u091c\u094d\u091e")]
MARKS = [
    # iast, hk, velthuis, itrans, devanagari
    ("\u1e43", ["M"], [".m"], ["M", ".m", ".n"], "\u0902"),  # anusvara
    ("\u1e25", ["H"], [".h"], ["H"], "\u0903"),                # visarga
    ("m\u0310", ["~"], ["~m"], [".N"], "\u0901"),              # candrabindu
    ("'", ["'"], [".a"], [".a", "~"], "\u093d"),               # avagraha
]
OM = ("o\u1e43", ["OM"], ["O"], ["OM", "AUM"], "\u0950")
VIRAMA = "\u094d"
DANDAS = [(["|"], "\u0964"), (["||"], "\u0965")]
ITRANS_DANDAS = [(["."], "\u0964"), ([".."], "\u0965")]  # ITRANS's own, in Devanagari only
DIGITS = [(str(d), chr(0x966 + d)) for d in range(10)]
# What the IAST tables also read: ṁ, an older spelling of the anusvara.
IAST_ALTERNATES = [("\u1e41", "\u1e43")]
# Marathi's candra a, the independent form of the vowel whose sign is the candra e's: read
# as that vowel (iast-devanagari writes it as Hindi does, \u090d).
CANDRA_A = ("\u0972", "\u00ea")
# Devanagari's abbreviation sign, which Latin writes as a full stop.
ABBREVIATION = ("\u0970", ".")
# What parts two letters that would otherwise join, and is not written itself: ITRANS's _ and
# {} (ga_i is g + a + i, not gai; k{}h is k + h, not kh), Velthuis's {}.
SEPARATORS = {"itrans": ["_", "{}"], "velthuis": ["{}"]}

SCHEMES = {"hk": 1, "velthuis": 2, "itrans": 3}
NAMES = {"hk": "Harvard-Kyoto", "velthuis": "Velthuis", "itrans": "ITRANS", "iast": "IAST",
         "devanagari": "Devanagari"}


def esc(text):
    """A pattern file's quoted string: ASCII as itself (escaped where it must be), anything
    else as \\h escapes of its UTF-8 bytes."""
    out = []
    for ch in text:
        if ch in '"\\':
            out.append("\\" + ch)
        elif " " < ch < "\x7f":
            out.append(ch)
        else:
            out.extend("\\h%02X" % b for b in ch.encode())
    return "".join(out)


def nfc(text):
    return unicodedata.normalize("NFC", text)


def iast_spellings(iast):
    """How IAST text may write a letter: composed or decomposed, and capitalised, as at the
    start of a name."""
    composed = [nfc(iast), nfc(iast[0].upper() + iast[1:])]
    return list(dict.fromkeys(composed + [unicodedata.normalize("NFD", f) for f in composed]))


def spellings(scheme, row):
    """The spellings of a letter row in a source scheme, the one written first."""
    if scheme == "iast":
        return iast_spellings(row[0])
    if scheme == "devanagari":
        return [row[-1]]
    return row[SCHEMES[scheme]]


def written(scheme, row):
    """How a target scheme writes a letter row, or None when it cannot."""
    if scheme == "iast":
        return nfc(row[0])
    found = row[SCHEMES[scheme]]
    return found[0] if found else None


def letters():
    return VOWELS + CONSONANTS + CLUSTERS + MARKS + [OM]


# What every table copies as it is: blanks, ASCII digits and punctuation, the punctuation of
# Latin-1 and of General Punctuation (dashes, quotes, spaces), the dandas and Devanagari's
# abbreviation sign, the byte order mark. ASCII letters are not among them.
def copied():
    ascii_others = [chr(c) for c in range(1, 128) if not chr(c).isalpha()]
    latin1 = [chr(c) for c in range(0xA0, 0xC0) if not chr(c).isalpha()] + ["\u00d7", "\u00f7"]
    general = [chr(c) for c in range(0x2000, 0x2070) if unicodedata.category(chr(c)) != "Cn"]
    return ascii_others + latin1 + general + ["\u0964", "\u0965", "\u0970", "\ufeff"]


def header(out, name, title, paragraphs):
    """The header comment: each paragraph (a list of phrases) filled to 92 columns."""
    out.write("%% %s: %s\n" % (name, title))
    for paragraph in paragraphs:
        out.write("%\n")
        for line in textwrap.wrap(" ".join(paragraph), 90, break_on_hyphens=False):
            out.write("% " + line + "\n")
    out.write("%\n% Generated by generate-sanskrit.py: do not edit.\n\n@rpatterns 0\n")


def write(directory, name, title, notes, rows):
    """Writes a restrictive table: the rows in order (the first definition of a pattern stays,
    so earlier rows win), then what every table copies."""
    seen = set()
    with open(os.path.join(directory, name), "w") as out:
        header(out, name, title, notes)
        for pattern, text in rows + [(c, c) for c in copied()]:
            if pattern in seen:
                continue
            seen.add(pattern)
            out.write('"%s" p "%s"\n' % (esc(pattern), esc(text)))
    return len(seen)


def separator_rows(source):
    """The scheme's separators, dropped: they only keep letters apart."""
    return [(separator, "") for separator in SEPARATORS.get(source, [])]


def quote_rows(source, digits):
    """In a scheme whose avagraha is ' (Harvard-Kyoto, IAST), the avagraha is a ' after a
    letter: after anything the table copies (a blank, a line end, a bracket, a digit, a
    quote) or writes as a danda, a ' is a quote, and stays one in Devanagari. The pattern
    writes back what stands before it as the table converts it."""
    if "'" not in spellings(source, MARKS[3]):
        return []
    converted = {c: c for c in copied() if c != "'"}
    converted.update({s: d for spelling, d in DANDAS for s in spelling})
    if digits:
        converted.update(DIGITS)
    return [(before + "'", text + "'") for before, text in converted.items()]


def romanisation_rows(source, target):
    """Letter for letter, from one romanisation to another (IAST included)."""
    rows = separator_rows(source)
    for row in letters():
        if source == "iast" and row is OM:
            continue  # o + \u1e43, letter by letter
        text = written(target, row)
        for spelling in spellings(source, row):
            if text is not None:
                rows.append((spelling, text))
    for spelling, dandas in DANDAS:
        rows += [(s, s) for s in spelling]
    if source == "itrans" and target == "iast":
        # ITRANS's AUM after a consonant is not the om sign but A U M: kAUMTa is k\u0101\u016b\u1e43\u1e6da.
        rows = [(c + "AUM", nfc(row[0] + "\u0101\u016b\u1e43")) for row in CONSONANTS + CLUSTERS
                for c in row[3]] + rows
    if source == "iast":
        for old, new in IAST_ALTERNATES:
            rows += [(s, written(target, next(r for r in MARKS if r[0] == new)))
                     for s in iast_spellings(old)]
    return rows


def devanagari_rows(source, digits):
    """Syllable by syllable, from a romanisation to Devanagari: a consonant followed by a
    vowel takes the vowel's sign (none for the inherent a), a consonant followed by anything
    else takes the virama, so clusters become conjuncts; a vowel after no consonant is the
    independent vowel. The independent vowels come first: Harvard-Kyoto's lR is the vowel,
    not l with the sign of R (the scheme cannot write that). A separator is dropped, so the
    vowel after it is the independent one and the consonant before it takes the virama."""
    rows = separator_rows(source) + quote_rows(source, digits)
    for row in VOWELS:
        rows += [(s, row[4]) for s in spellings(source, row)]
    if source == "iast":
        rows += om_rows(digits)
    else:
        rows += [(s, OM[4]) for s in spellings(source, OM)]
    for row in CONSONANTS + CLUSTERS:
        for consonant in spellings(source, row):
            for vowel in VOWELS:
                rows += [(consonant + v, row[4] + vowel[5]) for v in spellings(source, vowel)]
            rows.append((consonant, row[4] + VIRAMA))
    for row in MARKS:
        rows += [(s, row[4]) for s in spellings(source, row)]
    if source == "iast":
        for old, new in IAST_ALTERNATES:
            rows += [(s, next(r for r in MARKS if r[0] == new)[4]) for s in iast_spellings(old)]
    dandas = DANDAS + (ITRANS_DANDAS if source == "itrans" else [])
    rows += [(s, d) for spelling, d in dandas for s in spelling]
    if digits:
        rows += DIGITS
    return rows


def devanagari_forms(letter):
    """A Devanagari letter as Unicode composes it (NFC), decomposed, and as the composed
    character that NFC never writes (U+0958-095F, the letters with a nukta)."""
    decomposed = unicodedata.normalize("NFD", letter)
    excluded = [chr(c) for c in range(0x958, 0x960) if unicodedata.normalize("NFD", chr(c)) == decomposed]
    return list(dict.fromkeys([nfc(letter), decomposed] + excluded))


# What may stand before and after IAST's om sign, which must stand alone as a word.
OM_BEFORE = list(" \t\n\r([{\"'-|") + ["\u201c", "\u2018", "\u00ab", "\u2014", "\u2013"]
OM_AFTER = [chr(c) for c in range(0x20, 0x7f) if not chr(c).isalpha()] + ["\t", "\n", "\r"] + [
    "\u201d", "\u2019", "\u00bb", "\u2014", "\u2013", "\u2026", "\u0964", "\u0965"]


def om_rows(digits):
    """IAST's o\u1e43 is the om sign where it stands alone: after a blank, a line end or an
    opening mark and before what is not a letter; the pattern writes back what stands around
    it as the table converts it. Elsewhere it is o + anusvara, as in \u0913\u0902\u091c\u0933 (o\u1e43jal\u0324a) and
    the Hindi plural in -\u0101o\u1e43 (\u0915\u0925\u093e\u0913\u0902)."""
    converted = {c: c for c in OM_BEFORE + OM_AFTER}
    converted.update({s: d for spelling, d in DANDAS for s in spelling})
    if digits:
        converted.update(DIGITS)
    spellings_ = [nfc("o\u1e43"), nfc("O\u1e43"), unicodedata.normalize("NFD", "o\u1e43")]
    return [(before + om + after, converted[before] + OM[4] + converted[after])
            for before in OM_BEFORE for om in spellings_ for after in OM_AFTER]


# The letters of the Latin script (ASCII's, Latin-1's, Latin Extended-A, -B and Additional)
# and the combining marks that accent them.
LATIN = [chr(c) for c in list(range(0x41, 0x7B)) + list(range(0xC0, 0x250)) + list(range(0x1E00, 0x1F00))
         if unicodedata.category(chr(c))[0] == "L"] + [chr(c) for c in range(0x300, 0x370)]


def from_devanagari_rows():
    """Devanagari to IAST: a consonant (with its nukta, composed or not) followed by the
    virama is the bare consonant, followed by a vowel sign the consonant and that vowel, and
    followed by anything else the consonant and the inherent a."""
    rows = []
    for row in CONSONANTS:
        for form in devanagari_forms(row[4]):
            rows.append((form + VIRAMA, nfc(row[0])))
            rows += [(form + v[5], nfc(row[0] + v[0])) for v in VOWELS if v[5]]
            rows.append((form, nfc(row[0] + "a")))
    rows += [(v[4], nfc(v[0])) for v in VOWELS]
    rows += [(m[4], nfc(m[0])) for m in MARKS + [OM]]
    rows += [(v[5], nfc(v[0])) for v in VOWELS if v[5]]  # a sign after no consonant
    rows.append(CANDRA_A)
    rows += [(d, s[0]) for s, d in DANDAS]
    rows += [(d, a) for a, d in DIGITS]
    rows.append(ABBREVIATION)
    # Latin text in Devanagari is Roman already: its letters and marks are copied.
    rows += [(c, c) for c in LATIN]
    return rows


def cannot(target):
    """The letters a target romanisation has no spelling for, as a note."""
    missing = [nfc(row[0]) for row in letters() if written(target, row) is None]
    return " ".join(missing)


COPIES = ("Blanks, digits and punctuation (ASCII, Latin-1's, General Punctuation's, the",
          "dandas) are copied. The table is restrictive: any other character, a letter outside",
          "the scheme among them, is reported (velk names its bytes near a line; `velkcheck -c`",
          "names the character and gives its line and column) and left out.",
          "Longest match takes digraphs and trigraphs whole.")
SOURCES = {
    "hk": ["Harvard-Kyoto's letters: a A i I u U R RR lR lRR e ai o au, the consonants with G",
           "J T D N z S for the dotted ones, L for the Vedic and Marathi l, M H ~ ' for anusvara,",
           "visarga, candrabindu and avagraha, OM for the om sign. The scheme has no letters",
           "with a nukta: f q w x are reported. zh is z + h."],
    "velthuis": ["Velthuis's letters: a aa i ii u uu .r .rr .l .ll e ai o au, the consonants with",
                 "\"n ~n .t .d .n \"s .s, L for the Vedic and Marathi l, .m .h ~m .a for anusvara,",
                 "visarga, candrabindu and avagraha, O for the om sign. The scheme has no letters",
                 "with a nukta: f q w x z are reported. The separator {} parts letters that would join",
                 "(a{}ii is a + ii, not ai + i) and is not written."],
    "itrans": ["ITRANS's letters in all their usual spellings: A or aa, I ii or ee, U uu or oo,",
               "RRi or R^i, RRI or R^I, LLi or L^i, LLI or L^I, ~N or N^, ch or c, Ch chh or C,",
               "~n or JN, v or w, sh, Sh shh or S, L for the Vedic and Marathi l, the clusters x kSh",
               "or kS for k\u1e63 and GY or j~n for j\u00f1, M .m or .n for the anusvara, H, .N",
               "for the candrabindu, .a or ~ for the avagraha, OM or AUM for the om sign, and the",
               "letters with a nukta q K G z or J .D .Dh f Y R zh. dny is not read as j\u00f1: it",
               "is also the real cluster d + n + y (two words of a Marathi dictionary hold it).",
               "The separators _ and {} part letters that would join (ga_i is g + a + i, not gai; k{}h",
               "is k + h, not kh) and are not written."],
    "iast": ["IAST's letters, composed or decomposed, small or capital (capitals become the",
             "letter itself): a \u0101 i \u012b u \u016b \u1e5b \u1e5d \u1e37 \u1e39 e ai o au, the consonants, l\u0324 for the Vedic and",
             "Marathi l, \u1e43 (or \u1e41) \u1e25 m\u0310 ' for anusvara, visarga, candrabindu and avagraha, and the",
             "letters with a nukta q k\u035fh \u0121 z r\u0324 r\u0324h f \u1e8f \u1e5f \u1e3b \u1e49, as the transliterator",
             "@indic-transliteration/sanscript spells them; \u00ea \u00f4 (ISO 15919) for the vowels of",
             "loanwords, \u00e8 \u00f2 for the short e and o."],
}


def devanagari_note(source, digits):
    if source == "iast":
        om = ("o\u1e43 standing alone as a word (after a blank, a line end, an opening bracket, quote or"
              " dash, and before what is not a letter) is the om sign; elsewhere it is o + anusvara, as in"
              " \u0913\u0902\u091c\u0933 (o\u1e43jal\u0324a) and the Hindi plural \u0915\u0925\u093e\u0913\u0902 (kath\u0101o\u1e43). IAST cannot tell \u0950\u0915\u093e\u0930 from"
              " \u0913\u0902\u0915\u093e\u0930: both are o\u1e43k\u0101ra, and the table writes the second. At the very start of"
              " the input, where no blank stands before it, o\u1e43 is o + anusvara.")
    else:
        om = "%s is the om sign." % " or ".join(OM[SCHEMES[source]])
    if quote_rows(source, digits):
        om += (" The avagraha is a ' after a letter: after a blank, a line end, punctuation or a digit, a '"
               " is a quote and stays one (an opening quote, or a closing one after a bracket). At the"
               " very start of the input, where nothing stands before it, ' is the avagraha.")
    dandas = "| and || are danda and double danda" + (
        ", and so are a period and two periods" if source == "itrans" else "")
    return ["A consonant followed by a vowel becomes the consonant with the vowel's sign (none for",
            "the inherent a); a consonant followed by anything else takes the virama, so clusters",
            "become conjuncts (k\u1e63a: k + virama + \u1e63); a vowel that follows no consonant is the",
            "independent vowel; longest match takes the consonant and its vowel together. " + om,
            dandas + "." + (" The letters with a nukta are written as Unicode composes them (NFC): the"
                            " consonant followed by the nukta sign." if source in ("itrans", "iast") else ""),
            ("ASCII digits become Devanagari digits (%s-devanagari.pat copies them)." % source if digits
             else "Digits are copied (%s-devanagari-digits.pat writes Devanagari digits)." % source)]


def main():
    directory = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for source in ("hk", "velthuis", "itrans"):
        name = "%s-iast.pat" % source
        extra = (["After a consonant AUM is A U M, not the om sign (kAUMTa: k\u0101\u016b\u1e43\u1e6da). A period"
                  " stays a period (in Devanagari, ITRANS reads it as a danda)."] if source == "itrans" else [])
        write(directory, name, "%s to IAST in UTF-8." % NAMES[source],
              [SOURCES[source] + ["Each becomes its IAST letter; the om sign becomes o\u1e43."] + extra,
               COPIES], romanisation_rows(source, "iast"))
    write(directory, "iast-hk.pat", "IAST in UTF-8 to Harvard-Kyoto.",
          [SOURCES["iast"] + ["Each becomes its Harvard-Kyoto spelling; o\u1e43 is o + M. Harvard-Kyoto",
                              "cannot write " + cannot("hk") + ": they are reported."], COPIES],
          romanisation_rows("iast", "hk"))
    for source in ("hk", "velthuis", "itrans", "iast"):
        for digits in (False, True):
            name = "%s-devanagari%s.pat" % (source, "-digits" if digits else "")
            write(directory, name, "%s to Devanagari in UTF-8%s." %
                  (NAMES[source], ", with Devanagari digits" if digits else ""),
                  [SOURCES[source], devanagari_note(source, digits), COPIES],
                  devanagari_rows(source, digits))
    write(directory, "devanagari-iast.pat", "Devanagari in UTF-8 to IAST in UTF-8.",
          [["A consonant (its nukta composed with it or not) becomes its IAST letter followed by the",
           "vowel of its sign, or by the inherent a when no sign or virama follows; the",
           "independent vowels, anusvara, visarga, candrabindu (m\u0310), avagraha (') and the om sign",
           "(o\u1e43) become their letters, a danda | and a double danda ||, the abbreviation sign",
           "\u0970 a full stop, Devanagari digits ASCII digits. The zero-width joiners (ZWNJ, ZWJ),",
           "which choose how a conjunct is drawn, are kept where they stand (r + ZWJ + ya for the",
           "eyelash ra): iast-devanagari.pat copies them back. The",
           "letters are those the Roman-to-Devanagari tables write, among them l\u0324 (\u0933), the",
           "letters with a nukta as the transliterator @indic-transliteration/sanscript spells",
           "them, \u00ea \u00f4 for the vowels of loanwords (\u00ea for Marathi's \u0972 too), \u00e8 \u00f2",
           "for the short e and o.",
           "Latin text in the Devanagari (a program's name, a format string's %s) is Roman",
           "already: its letters, those of Latin-1 and Latin Extended and the combining marks, are",
           "copied. Other scripts are outside the scheme."], COPIES[:-1]],
          from_devanagari_rows())


main()
