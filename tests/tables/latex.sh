# utf8-latex.pat and text-latex.pat against LaTeX itself. Every character the table maps from LaTeX's own UTF-8
# support is typeset twice with latex, once from the UTF-8 text through that support, once
# from velk's ASCII output, and the pages must be the same, with no error and no missing
# character; the same for the letters written decomposed (NFD), which LaTeX's UTF-8 support
# cannot typeset and the table must turn into what their composed forms give. Then real lines
# of text (the non-ASCII lines of the system's copyright files), each typeset in a box both
# ways, must come out the same width: kerning and ligatures included. The letters the table
# builds from LaTeX's accents typeset without a complaint and as wide as their base letters,
# and its math characters typeset in math. latex-utf8.pat must bring velk's output back to the
# composed text.
#
#   latex.sh VELK TABLES_DIR
set -u
velk=$1 tables=$2
command -v latex >/dev/null || { echo "SKIP: latex is not installed (texlive-latex-base)"; exit 77; }
command -v python3 >/dev/null || { echo "SKIP: python3 is not installed"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
failed=0
fail() { echo "FAIL: $*"; failed=1; }
# The characters of the table and their other canonically equivalent spellings (decomposed,
# NFD, and the like), ten a line: the table's own patterns in text, sorted by what
# latex-data.velk says of each character (LaTeX defines it, or its accents build it).
python3 - "$tables/utf8-latex.pat" "$tables/latex-data.velk" <<'PY'
import re, sys, unicodedata
def decoded(field):  # a quoted string of the pattern file the compiler writes
    out, k = bytearray(), 0
    while k < len(field):
        if field[k] == "\\" and field[k + 1] == "h":
            out.append(int(field[k + 2:k + 4], 16))
            k += 4
        elif field[k] == "\\":
            out += {"n": b"\n", "t": b"\t"}.get(field[k + 1], field[k + 1].encode())
            k += 2
        else:
            out += field[k].encode()
            k += 1
    return out.decode()
# Each table's patterns of characters, a character before a blank left out, with what they write.
tables, table = {}, 0
for line in open(sys.argv[1], encoding="latin-1"):
    if line.startswith("@patterns"):
        table = int(line.split()[1])
    m = re.match(r'"((?:[^"\\]|\\.)+)" p "(.*)"$', line)
    if m and "\\h" in m.group(1):
        text = decoded(m.group(1))
        if not (len(text) > 1 and text[-1] in " \t\n\r"):
            tables.setdefault(table, {})[text] = m.group(2)
patterns = list(tables[0])
# The math characters: those table 1 writes otherwise than table 0; each typesets in math.
math = [c for c, written in tables[1].items() if tables[0].get(c) != written]
open("math.txt", "w").write("".join("$x%sy$\n" % c for c in math))
known, built = set(), set()
for line in open(sys.argv[2], encoding="utf-8"):
    m = re.match(r'\s*"((?:[^"\\]|\\.)+)" = .*% U\+([0-9A-F]+) .*\((.*)\)$', line)
    if m and m.group(3) != "unicode-math-table.tex":
        (built if m.group(3) == "built" else known).add(chr(int(m.group(2), 16)))
nfd = lambda text: unicodedata.normalize("NFD", text)
byform = {nfd(c): c for c in known}
builtform = {nfd(c): c for c in built}
composed, decomposed, extra, built_letters, built_decomposed = [], [], [], [], []
for text in patterns:
    if text in known:
        composed.append(text)
    elif nfd(text) in byform:
        decomposed.append((text, byform[nfd(text)]))
    elif text in built or len(text) == 1 and "CIRCLED LATIN" in unicodedata.name(text, ""):
        built_letters.append(text)
    elif nfd(text) in builtform:
        built_decomposed.append((text, builtform[nfd(text)]))
    else:
        extra.append(text)
# LaTeX's own UTF-8 support typesets the composed forms of the decomposed letters it knows;
# the letters built from accents are compared as velk writes them, composed and decomposed.
open("built-nfd.txt", "w").write("\n".join(d for d, _ in built_decomposed) + "\n")
open("built-nfc.txt", "w").write("\n".join(c for _, c in built_decomposed) + "\n")
def lines(items):
    return "\n\n".join(" ".join(items[i:i + 10]) for i in range(0, len(items), 10)) + "\n"
open("composed.txt", "w").write(lines(composed))
open("decomposed.txt", "w").write(lines([d for d, _ in decomposed]))
open("decomposed-composed.txt", "w").write(lines([c for _, c in decomposed]))
open("extra.txt", "w").write("a" + "a".join(extra) + "a\n")
open("built.txt", "w").write("\n".join(built_letters) + "\n")
open("known.txt", "w").write("".join(composed))
print("%d characters, %d equivalent spellings of them, %d built from accents (%d spellings), %d more;"
      " %d in math" % (len(composed), len(decomposed), len(built_letters), len(built_decomposed), len(extra), len(math)))
PY
document() {  # BODY NAME: a document that typesets BODY
  { printf '\\documentclass{article}\n\\usepackage[T1]{fontenc}\n\\begin{document}\n\\sloppy\n'
    cat "$1"; printf '\\end{document}\n'; } >"$2.tex"
  SOURCE_DATE_EPOCH=0 FORCE_SOURCE_DATE=1 latex -interaction=nonstopmode -halt-on-error "$2.tex" >"$2.out" 2>&1 ||
    { fail "$2.tex does not typeset: $(grep -m3 -E '^!|Error' "$2.log")"; return; }
  if grep -E "Missing character|not set up for use|Undefined control|LaTeX Error" "$2.log"; then
    fail "$2.tex: LaTeX complains"
  fi
}
"$velk" -p "$tables/utf8-latex.pat" composed.txt composed.ascii 2>err || fail "velk failed"
[ -s err ] && fail "velk reported on characters its table maps: $(head -3 err)"
LC_ALL=C grep -n '[^[:print:][:space:]]' composed.ascii && fail "velk's output is not ASCII"
"$velk" -p "$tables/utf8-latex.pat" decomposed.txt decomposed.ascii 2>err || fail "velk failed"
[ -s err ] && fail "velk reported on decomposed letters: $(head -3 err)"
document composed.txt utf8
document composed.ascii ascii
document decomposed-composed.txt nfc
document decomposed.ascii nfd
# The spaces LaTeX's own UTF-8 leaves out typeset from velk's output without a complaint.
"$velk" -p "$tables/utf8-latex.pat" extra.txt extra.ascii 2>err && [ ! -s err ] || fail "velk on the extra spaces"
document extra.ascii extra
cmp -s utf8.dvi ascii.dvi || fail "the pages from velk's output differ from LaTeX's own UTF-8"
cmp -s nfc.dvi nfd.dvi || fail "decomposed letters typeset otherwise than composed ones"

# The letters built from LaTeX's accents: each as wide as what its outermost accent stands on
# (an accent does not widen a letter), the circled ones as wide as \textcircled makes any
# letter.
"$velk" -p "$tables/utf8-latex.pat" built.txt built.ascii 2>err && [ ! -s err ] || fail "velk on the built letters"
"$velk" -p "$tables/utf8-latex.pat" built-nfd.txt built-nfd.ascii 2>err && [ ! -s err ] || fail "velk on decomposed built letters"
"$velk" -p "$tables/utf8-latex.pat" built-nfc.txt built-nfc.ascii
cmp -s built-nfd.ascii built-nfc.ascii || fail "decomposed built letters are written otherwise than composed ones"
python3 - <<'PY'
import re, unicodedata
with open("built-widths.txt", "w") as out:
    for letter, form in zip(open("built.txt", encoding="utf-8").read().split(), open("built.ascii").read().split("\n")):
        # What the outermost accent stands on: its braced argument, or the letter after it.
        form = form.strip()
        m = re.match(r"^\\(?:[^A-Za-z]|[A-Za-z]+)\{(.*)\}$", form) or re.match(r"^\\[^A-Za-z](.)$", form)
        base = m.group(1)
        if "CIRCLED" in unicodedata.name(letter):
            base = "\\textcircled{%s}" % unicodedata.name(letter)[-1].lower()
        out.write("\\setbox0\\hbox{%s}\\setbox2\\hbox{%s}\\typeout{%s \\ifdim\\wd0=\\wd2 same\\else differs\\fi}\n"
                  % (form, base, form))
PY
document built-widths.txt built
built=$(grep -c ' same$' built.log)
grep ' differs$' built.log && fail "built letters wider or narrower than their base letter"
echo "$built letters built from accents, each as wide as what its accent stands on"

# Real lines: the non-ASCII lines of the copyright files with only characters of LaTeX's own
# UTF-8 support, each in a box, both ways: through text-latex.pat, and as LaTeX's UTF-8 reads
# them with TeX's specials escaped and the pairs its fonts join kept apart.
if ls /usr/share/doc/*/copyright >/dev/null 2>&1; then
  cat /usr/share/doc/*/copyright 2>/dev/null | iconv -f UTF-8 -t UTF-8 -c 2>/dev/null |
    LC_ALL=C grep -a '[^ -~	]' | awk '!seen[$0]++' >real.all
  python3 - <<'PY'
import re
known = set(open("known.txt", encoding="utf-8").read())
ESCAPES = {"#": "\\#", "$": "\\$", "%": "\\%", "&": "\\&", "_": "\\_", "{": "\\{", "}": "\\}",
           "~": "\\textasciitilde{}", "^": "\\textasciicircum{}", "\\": "\\textbackslash{}", '"': "\\textquotedbl{}"}
with open("real.utf8", "w", encoding="utf-8") as out, open("real-escaped.utf8", "w", encoding="utf-8") as esc:
    for line in open("real.all", encoding="utf-8"):
        if all(c < "\x80" or c in known for c in line):
            out.write(line)
            line = "".join(ESCAPES.get(c, c) for c in line)
            esc.write(re.sub(r"(--|``|''|,,|<<|>>|!`|\?`)", lambda m: m.group(1)[0] + "{}" + m.group(1)[1] + "{}", line))
PY
  "$velk" -p "$tables/text-latex.pat" real.utf8 real.ascii 2>err && [ ! -s err ] || fail "velk reported on real lines: $(head -2 err)"
  boxes() {  # LINES NAME: each line in a box, its width in the log
    sed -e 's/.*/\\setbox0\\hbox{&}\\typeout{W:\\the\\wd0}/' "$1" >"$2.body"
    document "$2.body" "$2"
    grep '^W:' "$2.log" >"$2.widths"
  }
  boxes real-escaped.utf8 real-utf8
  boxes real.ascii real-ascii
  lines=$(wc -l <real.utf8)
  [ "$(wc -l <real-utf8.widths)" = "$lines" ] || fail "not every real line was typeset"
  differ=$(paste -d ' ' real-utf8.widths real-ascii.widths | awk '$1 != $2' | wc -l)
  echo "$lines real lines typeset both ways (text-latex), $differ of a different width"
  [ "$differ" = 0 ] || { fail "real lines typeset otherwise from velk's output"
    paste -d ' ' real-utf8.widths real-ascii.widths real.utf8 | awk '$1 != $2' | head -5; }
else
  echo "note: no copyright files under /usr/share/doc: real lines not typeset"
fi

# Every math character of utf8-latex, in math: it typesets without a complaint.
"$velk" -p "$tables/utf8-latex.pat" math.txt math.ascii 2>err && [ ! -s err ] || fail "velk on math characters: $(head -2 err)"
LC_ALL=C grep -n '[^[:print:][:space:]]' math.ascii && fail "velk's math is not ASCII"
document math.ascii math

# The characters latex-utf8.pat writes (those whose LaTeX form is a command that names them
# alone) must come back.
python3 - "$tables/latex-utf8.pat" <<'PY'
import re, sys
written = set()
for line in open(sys.argv[1], encoding="latin-1"):
    m = re.match(r'".*" p "((?:\\h[0-9A-F]{2})+)"', line)
    if m:
        written.add(bytes(int(h, 16) for h in re.findall(r"\\h([0-9A-F]{2})", m.group(1))).decode())
chars = [c for c in open("composed.txt").read().split() if c in written]
open("reversible.txt", "w").write(" ".join(chars) + "\n")
print("%d characters come back through latex-utf8.pat" % len(chars))
PY
"$velk" -p "$tables/utf8-latex.pat" reversible.txt reversible.ascii
"$velk" -p "$tables/latex-utf8.pat" reversible.ascii back.txt 2>err
cmp -s reversible.txt back.txt || fail "latex-utf8 does not bring the text back: $(cmp reversible.txt back.txt)"
exit $failed
