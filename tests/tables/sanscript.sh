# The Sanskrit tables of tables/ against @indic-transliteration/sanscript (run with node):
# first on a word list of 3,000 words over every letter, in Harvard-Kyoto and as sanscript
# writes it in IAST, Velthuis, ITRANS and Devanagari, through every table; then on the real
# words of the Marathi, Hindi and Sanskrit dictionaries and glibc's Sanskrit locale, where
# they are installed (aspell-mr, hunspell-hi, dict-freedict-san-deu, locales), as sanscript
# writes them in each scheme. Every word where velk and sanscript disagree is listed, unless
# a known class of differences (sanscript.js, tables/README.md) explains it. Then on sentences:
# the translated program messages in Devanagari that the system holds.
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
failed=0
check() {  # TABLE INPUT EXPECTED [ORIGIN [REFERENCE]]: velk's TABLE on INPUT must give EXPECTED
  "$velk" -p "$tables/$1.pat" "$2" "got.$1" 2>"err.$1" || failed=1
  node "$here/sanscript.js" "$sanscript" compare "$3" "got.$1" "$1" "$2" ${4:+"$4"} ${5:+"$5"} || failed=1
}

node "$here/sanscript.js" "$sanscript" words || exit 1
check hk-iast words.hk words.iast
check iast-hk words.iast words.hk-from-iast
check velthuis-iast words.velthuis words.iast
check itrans-iast words.itrans words.iast
for scheme in hk velthuis itrans iast; do
  check "$scheme-devanagari" "words.$scheme" words.devanagari
done
check devanagari-iast words.devanagari words.iast
# On the word list every table reads every letter it is given: none may be reported.
for err in err.*; do
  [ -s "$err" ] && { echo "FAIL: ${err#err.} reported: $(head -2 "$err")"; failed=1; }
done

dictionaries=()
[ -f /usr/share/aspell/mr.cwl.gz ] && command -v precat >/dev/null &&
  zcat /usr/share/aspell/mr.cwl.gz | precat >mr.words && dictionaries+=(mr.words)
for file in /usr/share/hunspell/hi_IN.dic /usr/share/i18n/locales/sa_IN; do
  [ -f "$file" ] && dictionaries+=("$file")
done
[ -f /usr/share/dictd/freedict-san-deu.dict.dz ] &&
  zcat /usr/share/dictd/freedict-san-deu.dict.dz >san-deu.txt && dictionaries+=(san-deu.txt)
if [ ${#dictionaries[@]} = 0 ]; then
  echo "note: no Devanagari dictionary installed (aspell-mr, hunspell-hi, dict-freedict-san-deu)"
  exit $failed
fi
node "$here/sanscript.js" "$sanscript" dictionary "${dictionaries[@]}" || exit 1
check devanagari-iast dict.devanagari dict.iast
check iast-hk dict.iast dict.iast.hk dict.devanagari
for scheme in hk velthuis itrans; do
  check "$scheme-iast" "dict.$scheme" "dict.$scheme.iast" dict.devanagari dict.iast
done
for scheme in hk velthuis itrans iast; do
  check "$scheme-devanagari" "dict.$scheme" "dict.$scheme.devanagari" dict.devanagari
done
# And the words come back through IAST: Devanagari -> IAST -> Devanagari.
"$velk" -p "$tables/iast-devanagari.pat" got.devanagari-iast back.devanagari 2>/dev/null
node "$here/sanscript.js" "$sanscript" compare dict.devanagari back.devanagari \
  "round trip devanagari-iast iast-devanagari" dict.devanagari || failed=1

# Sentences: the program messages translated into Hindi, Marathi, Nepali and Maithili that the
# system holds (glib's, GTK's, iso-codes', dpkg's...), with their punctuation, digits, Latin
# words, quotes and format strings. devanagari-iast must write what sanscript writes, each
# table to Devanagari must read sanscript's romanisation of a message back to the message,
# and the messages come back through IAST.
catalogs=()
for mo in /usr/share/locale/{hi,mr,ne,mai}/LC_MESSAGES/*.mo; do
  [ -f "$mo" ] || continue
  catalogs+=("$mo")
done
if [ ${#catalogs[@]} = 0 ] || ! command -v msgunfmt >/dev/null; then
  echo "note: no Devanagari message catalogs or no msgunfmt (gettext): sentences not checked"
  exit $failed
fi
for mo in "${catalogs[@]}"; do msgunfmt "$mo" 2>/dev/null; echo; done >messages.po
node "$here/sanscript.js" "$sanscript" messages messages.po || exit 1
"$velk" -p "$tables/devanagari-iast.pat" msg.devanagari msg.devanagari-iast 2>/dev/null
node "$here/sanscript.js" "$sanscript" compare msg.iast msg.devanagari-iast "messages devanagari-iast" msg.devanagari || failed=1
for scheme in hk velthuis itrans iast; do
  "$velk" -p "$tables/$scheme-devanagari.pat" "msg.$scheme" "got.msg.$scheme" 2>/dev/null
  node "$here/sanscript.js" "$sanscript" compare msg.devanagari "got.msg.$scheme" \
    "messages $scheme-devanagari" "msg.$scheme" msg.devanagari || failed=1
done
"$velk" -p "$tables/iast-devanagari.pat" msg.devanagari-iast back.msg.devanagari 2>/dev/null
node "$here/sanscript.js" "$sanscript" compare msg.devanagari back.msg.devanagari \
  "round trip messages devanagari-iast iast-devanagari" msg.devanagari || failed=1
exit $failed
