# The LaTeX tables' data, tables/latex-data.velk, is what latex-data.py writes from the TeX
# installation and unicode-data: when the installed TeX defines its characters otherwise, this
# fails; run latex-data.py again, compile the four LaTeX tables from their sources (velkcheck
# --list says how) and let the LaTeX tests judge. Every set of the data is read by a source.
#
#   latex-data.sh TABLES_DIR
set -u
tables=$1
[ -f /usr/share/unicode/UnicodeData.txt ] || { echo "SKIP: unicode-data is not installed"; exit 77; }
command -v python3 >/dev/null || { echo "SKIP: python3 is not installed"; exit 77; }
[ -n "$(kpsewhich unicode-math-table.tex 2>/dev/null)" ] ||
  { echo "SKIP: TeX is not installed (texlive-latex-recommended)"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
python3 "$tables/latex-data.py" "$scratch/latex-data.velk" || exit 1
if ! cmp -s "$scratch/latex-data.velk" "$tables/latex-data.velk"; then
  echo "FAIL: tables/latex-data.velk is not what latex-data.py writes from the TeX installed: run it again"
  diff "$tables/latex-data.velk" "$scratch/latex-data.velk" | head -10
  failed=1
fi
for set in $(sed -n 's/^set \([^ ]*\)$/\1/p' "$scratch/latex-data.velk"); do
  grep -q "<$set>" "$tables"/latex-common.velk ||
    { echo "FAIL: latex-common.velk reads no <$set>: its characters would be left out"; failed=1; }
done
[ "$failed" = 0 ] && echo "tables/latex-data.velk is what the TeX installed defines: $(grep -c '% U+' "$tables/latex-data.velk") characters"
exit $failed
