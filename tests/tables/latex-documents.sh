# The LaTeX source tables on whole real documents, as users convert them.
#
# 1. Every all-ASCII TeX source of LaTeX's own tree and of package documentation (the
#    texlive packages installed) comes out of utf8-latex.pat byte for byte as it went in,
#    with Unix and with Windows line ends, and velk reports nothing but a mode left open.
# 2. The UTF-8 sources of the same trees: utf8-latex's output reads back through latex-utf8
#    as latex-utf8 reads the source, unless utf8-latex reported a character.
# 3. Whole documents typeset the same text (pdflatex, then pdftotext) from the source and
#    from what the tables make of it: utf8-latex, then latex-utf8 on that, and latex-utf8 on
#    the source. The documents: LaTeX's sample2e.tex and small2e.tex, the documents docutils
#    writes for its own manuals and for tests/tables/documents/sample.rst, and
#    tests/tables/documents/source.tex (math, verbatim, alltt, listings, fancyvrb, \verb
#    with several delimiters, keys, URLs, control words with @). The same documents with
#    Windows line ends convert to the same bytes with their line ends.
#
#   latex-documents.sh VELK TABLES_DIR DOCUMENTS_DIR
set -u
velk=$1 tables=$2 documents=$3
command -v pdflatex >/dev/null || { echo "SKIP: pdflatex is not installed (texlive-latex-base)"; exit 77; }
command -v pdftotext >/dev/null || { echo "SKIP: pdftotext is not installed (poppler-utils)"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
failed=0
fail() { echo "FAIL: $*"; failed=1; }
jobs=$(nproc 2>/dev/null || echo 2)

# 1. All-ASCII sources, unchanged. One velk a file, several at once.
texmf=$(kpsewhich -var-value TEXMFDIST)
find "$texmf/tex/latex/base" "$texmf/tex/latex/tools" "$texmf/tex/latex/graphics" "$texmf/tex/latex/psnfss" \
  "$texmf/tex/latex/hyperref" "$texmf/tex/latex/listings" "$texmf/tex/latex/fancyvrb" "$texmf/tex/latex/amsmath" \
  "$texmf/source" /usr/share/doc/texlive-doc -type f \
  \( -name '*.tex' -o -name '*.ltx' -o -name '*.dtx' -o -name '*.sty' -o -name '*.cls' -o -name '*.def' \) \
  2>/dev/null | sort >sources.all
: >sources.ascii
while IFS= read -r f; do LC_ALL=C grep -q '[^ -~	]' "$f" || echo "$f" >>sources.ascii; done <sources.all
cat >unchanged.sh <<'EOF'
# unchanged.sh VELK TABLE FILE: the file comes out of the table as it is, LF and CRLF.
velk=$1 table=$2 f=$3 out=$(mktemp) crlf=$(mktemp)
trap 'rm -f "$out" "$out.err" "$crlf" "$crlf.out"' EXIT
"$velk" -p "$table" "$f" "$out" 2>"$out.err" || { echo "velk failed on $f"; exit 0; }
cmp -s "$f" "$out" || echo "changed: $f"
grep -v '^Warning: mode = [0-9] at end of file$' "$out.err" | sed "s|^|$f: |"
sed 's/$/\r/' "$f" >"$crlf"
"$velk" -p "$table" "$crlf" "$crlf.out" 2>/dev/null
cmp -s "$crlf" "$crlf.out" || echo "changed with CRLF line ends: $f"
EOF
tr '\n' '\0' <sources.ascii | xargs -0 -P "$jobs" -n 1 bash unchanged.sh "$velk" "$tables/utf8-latex.pat" >unchanged.out
if [ -s unchanged.out ]; then fail "all-ASCII sources changed by utf8-latex:"; head -20 unchanged.out; fi
echo "$(wc -l <sources.ascii) all-ASCII TeX sources (of $(wc -l <sources.all)), $(grep -c . unchanged.out) changed by utf8-latex"

# 2. The sources of the same trees written in UTF-8 (KOMA-Script's guide among them): what
#    utf8-latex writes reads back, through latex-utf8, as latex-utf8 reads the source itself
#    (but for the definitions, which latex-utf8 leaves as they stand), unless utf8-latex
#    reported a character it cannot write.
cat >readsback.sh <<'EOF'
# readsback.sh VELK TABLES FILE
velk=$1 tables=$2 f=$3 out=$(mktemp)
trap 'rm -f "$out" "$out".*' EXIT
iconv -f UTF-8 -t UTF-8 "$f" >/dev/null 2>&1 || exit 0
# latex-utf8 leaves a definition as it stands (to keep the name it defines), so the lines
# that define a control word are not compared.
definitions() {
  grep -v -E '\\(g|e|x)?def|\\let|\\(math)?chardef|\\(re|provide|new)command|\\DeclareRobustCommand|\\(Declare|Provide|Undeclare)Text|\\DeclareMathSymbol' "$1"
}
"$velk" -p "$tables/utf8-latex.pat" "$f" "$out.ascii" 2>"$out.err"
"$velk" -p "$tables/latex-utf8.pat" "$out.ascii" "$out.back" 2>/dev/null
"$velk" -p "$tables/latex-utf8.pat" "$f" "$out.utf8" 2>/dev/null
if grep -q Error "$out.err"; then
  echo "reported: $f"
elif cmp -s <(definitions "$out.back") <(definitions "$out.utf8"); then
  echo "same: $f"
else
  echo "differs: $f"
fi
EOF
comm -23 sources.all sources.ascii | tr '\n' '\0' | xargs -0 -P "$jobs" -n 1 bash readsback.sh "$velk" "$tables" >readsback.out
grep '^differs: ' readsback.out && fail "UTF-8 sources that utf8-latex writes otherwise than latex-utf8 reads them"
echo "$(grep -c '^same: ' readsback.out) UTF-8 TeX sources read back as latex-utf8 reads them, $(grep -c '^reported: ' readsback.out) with characters utf8-latex reports"

# 3. Whole documents, typeset.
mkdir docs
for name in sample2e small2e; do
  path=$(kpsewhich "$name.tex") && cp "$path" "docs/$name.tex"
done
cp "$documents/source.tex" docs/source.tex
rst2latex=$(command -v rst2latex || command -v rst2latex.py)
if [ -n "$rst2latex" ]; then
  cp "$documents/sample.rst" rst-sample.txt
  for doc in /usr/share/doc/python3-docutils/*.txt /usr/share/doc/python3-docutils/*.txt.gz; do
    [ -f "$doc" ] || continue
    name=rst-$(basename "${doc%.gz}")
    case $doc in *.gz) zcat "$doc" >"$name" ;; *) cp "$doc" "$name" ;; esac
  done
  for doc in rst-*.txt; do
    "$rst2latex" --no-datestamp "$doc" "docs/${doc%.txt}.tex" 2>/dev/null || rm -f "docs/${doc%.txt}.tex"
  done
else
  echo "note: docutils (python3-docutils) is not installed: no documents docutils writes"
fi
cat >typeset.sh <<'EOF'
# typeset.sh FILE.tex: FILE.txt, the text pdflatex sets from it (twice, for its references),
# or FILE.failed with the errors.
cd "$(dirname "$1")" && name=$(basename "$1" .tex)
for run in 1 2; do
  SOURCE_DATE_EPOCH=0 FORCE_SOURCE_DATE=1 timeout 120 pdflatex -interaction=nonstopmode -halt-on-error \
    "$name.tex" >/dev/null 2>&1 || { grep -A2 '^!' "$name.log" | head -6 >"$name.failed"; exit 0; }
  grep -q 'Rerun to get\|There were undefined references' "$name.log" || break
done
pdftotext -enc UTF-8 "$name.pdf" "$name.txt"
EOF
for doc in docs/*.tex; do
  name=${doc%.tex}
  "$velk" -p "$tables/utf8-latex.pat" "$doc" "$name-ascii.tex" 2>"$name-ascii.err"
  "$velk" -p "$tables/latex-utf8.pat" "$name-ascii.tex" "$name-back.tex" 2>/dev/null
  "$velk" -p "$tables/latex-utf8.pat" "$doc" "$name-utf8.tex" 2>/dev/null
  sed 's/$/\r/' "$doc" >"$name.crlf"
  "$velk" -p "$tables/utf8-latex.pat" "$name.crlf" "$name.crlf.out" 2>/dev/null
  sed 's/$/\r/' "$name-ascii.tex" | cmp -s - "$name.crlf.out" ||
    fail "$(basename "$doc") with Windows line ends converts otherwise"
  mkdir "$name-crlf" && cp "$name.crlf.out" "$name-crlf/crlf.tex"
done
find docs -name '*.tex' -print0 | xargs -0 -P "$jobs" -n 1 bash typeset.sh
documents=0
for doc in docs/*.tex; do
  name=${doc%.tex}
  case $name in *-ascii | *-back | *-utf8) continue ;; esac
  if [ -f "$name.failed" ]; then
    echo "note: $(basename "$doc") does not typeset as it is, not compared: $(head -1 "$name.failed")"
    continue
  fi
  documents=$((documents + 1))
  [ -s "$name-ascii.err" ] && fail "$(basename "$doc"): utf8-latex reported $(head -2 "$name-ascii.err")"
  LC_ALL=C grep -q '[^ -~	]' "$doc" || cmp -s "$doc" "$name-ascii.tex" ||
    fail "$(basename "$doc") is all ASCII and utf8-latex changed it"
  for form in ascii back utf8 crlf/crlf; do
    if [ -f "$name-$form.failed" ]; then
      fail "$(basename "$doc"), $form: does not typeset: $(cat "$name-$form.failed")"
    elif ! cmp -s "$name.txt" "$name-$form.txt"; then
      fail "$(basename "$doc"), $form: typesets another text"
      diff "$name.txt" "$name-$form.txt" | head -6
    fi
  done
done
echo "$documents whole documents typeset the same from the source, utf8-latex's output (LF and CRLF), latex-utf8's on that, and latex-utf8's on the source"
[ "$documents" -ge 4 ] || fail "only $documents documents typeset"
exit $failed
