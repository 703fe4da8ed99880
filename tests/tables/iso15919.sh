# The ISO 15919 tables against the transliterator @indic-transliteration/sanscript, which nobody
# here wrote, on the words of the Devanagari dictionaries installed (hunspell-hi, aspell-mr):
# devanagari-iso15919 must write each word as sanscript's ISO 15919 does, and
# iso15919-devanagari read that back into the word, but for the classes iso15919.js counts.
#
#   iso15919.sh VELK TABLES_DIR SANSCRIPT_DIR
set -u
velk=$1 tables=$2 sanscript=$3
here=$(cd "$(dirname "$0")" && pwd)
command -v node >/dev/null || { echo "SKIP: node is not installed"; exit 77; }
[ -f "$sanscript/package.json" ] || { echo "SKIP: sanscript is not installed in $sanscript"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
: >words
[ -f /usr/share/hunspell/hi_IN.dic ] && tail -n +2 /usr/share/hunspell/hi_IN.dic | cut -d/ -f1 >>words
[ -f /usr/share/aspell/mr.cwl.gz ] && command -v precat >/dev/null && zcat /usr/share/aspell/mr.cwl.gz | precat >>words
grep -v '^$' words | sort -u >words.deva
[ -s words.deva ] || { echo "SKIP: no Devanagari dictionary installed (hunspell-hi, aspell-mr)"; exit 77; }
node "$here/iso15919.js" "$sanscript" words.deva words.iso || exit 1
"$velk" -p "$tables/devanagari-iso15919.pat" words.deva got.iso 2>/dev/null || exit 1
"$velk" -p "$tables/iso15919-devanagari.pat" got.iso back.deva 2>/dev/null || exit 1
node "$here/iso15919.js" "$sanscript" words.deva words.iso got.iso back.deva
