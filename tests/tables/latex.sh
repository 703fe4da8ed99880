# utf8-latex.pat against LaTeX itself: every character the table maps is typeset twice with
# latex, once from the UTF-8 text through LaTeX's own UTF-8 support, once from velk's ASCII
# output, and the pages must be the same, with no error and no missing character; the same
# for the letters written decomposed (NFD), which LaTeX's UTF-8 support cannot typeset and the
# table must turn into what their composed forms give. latex-utf8.pat must bring velk's
# output back to the composed text.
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
# The characters and decomposed sequences of the table, ten a line, from its own lines.
python3 - "$tables/utf8-latex.pat" <<'PY'
import re, sys
composed, decomposed, extra = [], [], []
for line in open(sys.argv[1], encoding="latin-1"):
    m = re.match(r'"((?:\\h[0-9A-F]{2})+)" p ".*"\s+% U\+([0-9A-F]+) (.*)$', line)
    if not m:
        continue
    text = bytes(int(h, 16) for h in re.findall(r"\\h([0-9A-F]{2})", m.group(1))).decode()
    if m.group(3) == "decomposed":
        decomposed.append((text, chr(int(m.group(2), 16))))
    elif m.group(3).endswith("(not in LaTeX's own UTF-8 support)"):
        extra.append(text)
    else:
        composed.append(text)
def lines(items):
    return "\n\n".join(" ".join(items[i:i + 10]) for i in range(0, len(items), 10)) + "\n"
open("composed.txt", "w").write(lines(composed))
open("decomposed.txt", "w").write(lines([d for d, _ in decomposed]))
open("decomposed-composed.txt", "w").write(lines([c for _, c in decomposed]))
open("extra.txt", "w").write("a" + "a".join(extra) + "a\n")
print("%d characters, %d decomposed sequences" % (len(composed), len(decomposed)))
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
