# The encoding tables against glibc's iconv, which nobody here wrote: every byte 1-255 of
# each 8-bit encoding to UTF-8 and back, byte for byte; bytes and characters that have no
# counterpart reported by velk where iconv refuses them; and the round trips.
#
#   iconv.sh VELK TABLES_DIR
set -u
velk=$1 tables=$2
command -v iconv >/dev/null || { echo "SKIP: iconv is not installed"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
failed=0
fail() { echo "FAIL: $*"; failed=1; }

every_byte() {  # every byte 1-255 that iconv takes as ENCODING, one file
  : >bytes
  for ((b = 1; b < 256; b++)); do
    byte=$(printf "\\\\x%02x" "$b")
    printf "$byte" | iconv -f "$1" -t UTF-8 >/dev/null 2>&1 && printf "$byte" >>bytes
  done
}

for pair in "cp1252 CP1252" "latin1 ISO-8859-1"; do
  set -- $pair
  name=$1 encoding=$2
  every_byte "$encoding"
  echo "$name: $(wc -c <bytes) bytes that iconv defines"
  iconv -f "$encoding" -t UTF-8 bytes >expected.utf8
  "$velk" -p "$tables/$name-utf8.pat" bytes got.utf8 2>err
  cmp -s expected.utf8 got.utf8 || fail "$name-utf8 differs from iconv -f $encoding"
  [ -s err ] && fail "$name-utf8 reported: $(head -3 err)"
  iconv -f UTF-8 -t "$encoding" expected.utf8 >expected.back
  "$velk" -p "$tables/utf8-$name.pat" expected.utf8 got.back 2>err
  cmp -s expected.back got.back || fail "utf8-$name differs from iconv -t $encoding"
  [ -s err ] && fail "utf8-$name reported: $(head -3 err)"
  cmp -s bytes got.back || fail "$name -> UTF-8 -> $name is not the input"
  # A character the encoding cannot hold: iconv refuses it, velk reports its bytes.
  printf 'a\xe2\x89\xa4b\n' >unmappable
  iconv -f UTF-8 -t "$encoding" unmappable >/dev/null 2>&1 && fail "iconv took U+2264 as $encoding"
  "$velk" -p "$tables/utf8-$name.pat" unmappable got 2>err
  [ "$(cat got)" = ab ] || fail "utf8-$name on U+2264 wrote $(od -c got | head -1)"
  [ "$(grep -c 'illegal character' err)" = 3 ] || fail "utf8-$name did not report U+2264's three bytes"
done

# The bytes Windows-1252 leaves undefined: iconv refuses them, velk reports them.
for b in 81 8d 8f 90 9d; do
  printf "x\\x$b\\n" >undefined
  iconv -f CP1252 -t UTF-8 undefined >/dev/null 2>&1 && fail "iconv took \\x$b as CP1252"
  "$velk" -p "$tables/cp1252-utf8.pat" undefined got 2>err
  [ "$(grep -c 'illegal character' err)" = 1 ] || fail "cp1252-utf8 did not report \\x$b"
done
exit $failed
