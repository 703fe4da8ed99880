# The shipped tables that come from sources are what their sources give: every table the
# catalog of tables/ names with a source (a source's table, its inverse, its variants) is
# compiled as the catalog says and must equal the shipped pattern file byte for byte; every
# source passes velkcheck's checks, its examples among them, and every source of a table (one
# with a name; the others are only included) states its whole catalog entry.
#
#   sources.sh VELKCHECK TABLES_DIR
set -u
velkcheck=$1 tables=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0 compiled=0
fail() { echo "FAIL: $*"; failed=1; }
cd "$tables" || exit 1
for source in *.velk; do
  "$velkcheck" -p "$source" >"$scratch/lint" || fail "$source: $(head -n 3 "$scratch/lint")"
  grep -q "^name " "$source" || continue
  for field in description from to example; do
    grep -q "^$field " "$source" || fail "$source states no $field"
  done
done
# The catalog: "NAME: DESCRIPTION", then "  source: FILE [--invert] [-D OPTION]...".
"$velkcheck" --list . >"$scratch/catalog" || fail "velkcheck --list failed"
name=
while IFS= read -r line; do
  case $line in
    "  source: "*)
      read -r -a how <<<"${line#  source: }"
      "$velkcheck" --compile "${how[@]}" -o "$scratch/$name.pat" 2>"$scratch/err" ||
        { fail "$name: $(cat "$scratch/err")"; continue; }
      compiled=$((compiled + 1))
      cmp -s "$scratch/$name.pat" "$name.pat" ||
        fail "$name.pat is not what velkcheck --compile ${how[*]} writes"
      ;;
    "  "*) ;;
    *) name=${line%%:*} ;;
  esac
done <"$scratch/catalog"
[ "$compiled" -gt 0 ] || fail "no table comes from a source"
echo "$compiled shipped tables are what their sources give"
exit $failed
