# utf8-ascii.pat against glibc's iconv -t ASCII//TRANSLIT, which nobody here wrote: every
# character from U+0080 up, where glibc approximates it (translit.py lists the classes of
# differences that are meant).
#
#   translit.sh VELK VELKCHECK TABLES_DIR
set -u
velk=$1 velkcheck=$2 tables=$3
here=$(cd "$(dirname "$0")" && pwd)
command -v iconv >/dev/null || { echo "SKIP: iconv is not installed"; exit 77; }
command -v python3 >/dev/null || { echo "SKIP: python3 is not installed"; exit 77; }
printf '\xc3\xa9' | LC_ALL=C.UTF-8 iconv -f UTF-8 -t ASCII//TRANSLIT 2>/dev/null | grep -qx e ||
  { echo "SKIP: glibc's C.UTF-8 locale does not transliterate"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
python3 "$here/translit.py" "$velk" "$velkcheck" "$tables/utf8-ascii.pat"
