# Each pair of tables of tables/ brings text back: UTF-8 through an 8-bit encoding and back
# with velkcheck --roundtrip, and the reverse that velkcheck --invert writes of each UTF-8
# table converts like its committed counterpart; Harvard-Kyoto through IAST; and real lines
# of UTF-8 text through LaTeX (text-latex and latex-text, latex-roundtrip.py).
#
#   roundtrip.sh VELK VELKCHECK TABLES_DIR
set -u
velk=$1 velkcheck=$2 tables=$3
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
failed=0
fail() { echo "FAIL: $*"; failed=1; }
printf 'caf\xc3\xa9, na\xc3\xafve fa\xc3\xa7ade \xc2\xb1 \xc2\xbd \xc3\xbf\nplain ASCII line\n' >latin.utf8
printf '\xe2\x80\x9cquoted\xe2\x80\x9d \xe2\x82\xac 5 \xe2\x80\x94 \xc5\x93uvre\n' >>latin.utf8
for name in cp1252 latin1; do
  sample=latin.utf8
  [ "$name" = latin1 ] && head -n 2 latin.utf8 >sample.utf8 && sample=sample.utf8
  "$velkcheck" -p "$tables/utf8-$name.pat" --roundtrip "$tables/$name-utf8.pat" "$sample" ||
    fail "UTF-8 -> $name -> UTF-8 does not come back"
  "$velkcheck" -p "$tables/utf8-$name.pat" --invert >inverted.pat 2>err || fail "--invert utf8-$name"
  [ -s err ] && fail "--invert utf8-$name warned: $(head -2 err)"
  : >bytes
  for ((b = 1; b < 256; b++)); do printf "\\\\x%02x" "$b"; done | xargs -0 printf >bytes
  "$velk" -p "$tables/$name-utf8.pat" bytes committed.out 2>committed.err
  "$velk" -p inverted.pat bytes inverted.out 2>inverted.err
  cmp -s committed.out inverted.out || fail "the inverse of utf8-$name converts otherwise than $name-utf8"
  cmp -s committed.err inverted.err || fail "the inverse of utf8-$name reports otherwise than $name-utf8"
done
# Harvard-Kyoto through IAST and back.
printf 'dharmakSetre kurukSetre samavetA yuyutsavaH |\nmAmakAH pANDavAz caiva kim akurvata saMjaya ||\nRRtam lRkAra jJAnam gaGgA\n' >sanskrit.hk
"$velkcheck" -p "$tables/hk-iast.pat" --roundtrip "$tables/iast-hk.pat" sanskrit.hk ||
  fail "Harvard-Kyoto -> IAST -> Harvard-Kyoto does not come back"
# Plain UTF-8 text through LaTeX and back, on the real lines of the system's copyright files.
if command -v python3 >/dev/null && ls /usr/share/doc/*/copyright >/dev/null 2>&1; then
  cat /usr/share/doc/*/copyright 2>/dev/null | iconv -f UTF-8 -t UTF-8 -c >copyright.txt 2>/dev/null
  python3 "$here/latex-roundtrip.py" "$velk" "$velkcheck" "$tables" copyright.txt ||
    fail "real lines do not come back through text-latex and latex-text"
else
  echo "note: no python3 or no copyright files: the LaTeX round trip on real lines is not run"
fi
exit $failed
