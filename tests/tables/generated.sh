# The tables of tables/ are what their generators write: each generator runs into a scratch
# directory, and every table it writes must equal the committed one byte for byte.
#
#   generated.sh TABLES_DIR
set -u
tables=$1
command -v python3 >/dev/null || { echo "SKIP: python3 is not installed"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0 ran=0
for generator in "$tables"/generate-*.py; do
  if [ "$(basename "$generator")" = generate-latex.py ] &&
     { [ ! -f /usr/share/unicode/UnicodeData.txt ] || [ -z "$(kpsewhich unicode-math-table.tex 2>/dev/null)" ]; }; then
    echo "note: $(basename "$generator") not checked: it needs unicode-data and TeX (texlive-latex-recommended)"
    continue
  fi
  if [ "$(basename "$generator")" = generate-ascii.py ] && [ ! -f /usr/share/unicode/UnicodeData.txt ]; then
    echo "note: $(basename "$generator") not checked: it needs unicode-data"
    continue
  fi
  mkdir "$scratch/out"
  python3 "$generator" "$scratch/out" || { echo "FAIL: $generator"; failed=1; }
  for table in "$scratch"/out/*.pat; do
    ran=$((ran + 1))
    cmp -s "$table" "$tables/$(basename "$table")" ||
      { echo "FAIL: $(basename "$table") is not what $(basename "$generator") writes"; failed=1; }
  done
  rm -rf "$scratch/out"
done
echo "$ran tables checked against their generators"
exit $failed
