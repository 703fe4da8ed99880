# The Unicode data the table source compiler is built with (src/lib/unicodedata.inc) is what its
# generator writes from the system's unicode-data: when Debian's unicode-data moves to a new
# version of Unicode, this fails, and running src/lib/generate-unicodedata.py brings the data
# up to date.
#
#   unicodedata.sh SOURCE_DIR
set -u
source_dir=$1
[ -f /usr/share/unicode/UnicodeData.txt ] || { echo "SKIP: unicode-data is not installed"; exit 77; }
command -v python3 >/dev/null || { echo "SKIP: python3 is not installed"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
python3 "$source_dir/src/lib/generate-unicodedata.py" "$scratch/unicodedata.inc" || exit 1
if ! cmp -s "$scratch/unicodedata.inc" "$source_dir/src/lib/unicodedata.inc"; then
  echo "FAIL: src/lib/unicodedata.inc is not what generate-unicodedata.py writes from" \
    "$(head -1 /usr/share/unicode/DerivedNormalizationProps.txt | sed 's/^# //'): run it again"
  diff "$source_dir/src/lib/unicodedata.inc" "$scratch/unicodedata.inc" | head -5
  exit 1
fi
echo "src/lib/unicodedata.inc is current: $(sed -n 's/^constexpr const char kUnicodeVersion\[\] = "\(.*\)";/Unicode \1/p' "$source_dir/src/lib/unicodedata.inc")"
