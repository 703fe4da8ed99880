# The Sanskrit tables of tables/ against @indic-transliteration/sanscript (run with node) on a
# word list of 3,000 words over every letter: Harvard-Kyoto to IAST and Devanagari, IAST back
# to Harvard-Kyoto, Velthuis and ITRANS (as sanscript writes them) to IAST. Every word where
# velk and sanscript disagree is listed.
#
#   sanscript.sh VELK TABLES_DIR SANSCRIPT_DIR
set -u
velk=$1 tables=$2 sanscript=$3
here=$(cd "$(dirname "$0")" && pwd)
command -v node >/dev/null || { echo "SKIP: node is not installed"; exit 77; }
[ -f "$sanscript/package.json" ] ||
  { echo "SKIP: no sanscript at $sanscript (npm install @indic-transliteration/sanscript)"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
node "$here/sanscript.js" "$sanscript" words || exit 1
failed=0
check() {  # TABLE INPUT EXPECTED
  "$velk" -p "$tables/$1.pat" "$2" "got.$1" || failed=1
  node "$here/sanscript.js" "$sanscript" compare "$3" "got.$1" "$1" "$2" || failed=1
}
check hk-iast words.hk words.iast
check hk-devanagari words.hk words.devanagari
check iast-hk words.iast words.hk-from-iast
check velthuis-iast words.velthuis words.iast
check itrans-iast words.itrans words.iast
exit $failed
