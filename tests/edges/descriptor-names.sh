# Names of descriptors velk was given are used through those descriptors as they stand: an
# output appended to is not truncated, and an input that is a directory or not readable is
# refused before the output is touched.
. "$(dirname "$0")/lib.bash"
printf '"a" p "A"\n"!" e "bang"\n' >s.pat
printf 'a!a\n' >in
mkdir d

# Standard input a directory, or open only for writing: refused as the named file would be.
for name in d /dev/stdin; do
  echo precious >out
  "$velk" -p s.pat "$name" out <d 2>err
  status=$?
  [ "$status" = 2 ] || fail "$name from a directory: status $status"
  [ "$(cat err)" = "velk: can't open $name" ] || fail "$name from a directory: $(cat err)"
  [ "$(cat out)" = precious ] || fail "$name from a directory: the output was changed"
done
echo precious >out
"$velk" -p s.pat /dev/stdin out 0>>wo 2>err
status=$?
[ "$status" = 2 ] && [ "$(cat err)" = "velk: can't open /dev/stdin" ] ||
  fail "standard input open for writing: status $status, $(cat err)"
[ "$(cat out)" = precious ] || fail "standard input open for writing: the output was changed"

# Standard error appended to a log, named as the output: the banner and the translation follow
# what the log held, and a message goes in beside them, overwriting nothing.
echo 'the log before' >log
printf 'aaa\n' >plain
"$velk" -v -p s.pat plain /dev/stderr 2>>log
[ "$(sed 1,2d log)" = AAA ] && [ "$(head -n 1 log)" = 'the log before' ] ||
  fail "/dev/stderr appended to: $(od -c log | head -5)"
"$velk" -p s.pat in /dev/stderr 2>>log
grep -qx 'Error: bang near line 2' <(tr -d A <log) && [ "$(tr -cd A <log)" = AAAAA ] ||
  fail "/dev/stderr appended to, with a message: $(od -c log | head -8)"

# A descriptor named by number is written as it stands; a file named that a descriptor has
# open is opened by name, as any name is.
for name in /dev/fd/7 /proc/self/fd/7 f; do
  echo 'kept' >f
  "$velk" -p s.pat in "$name" 7>>f 2>/dev/null
  want=$(printf 'kept\nAA')
  [ "$name" = f ] && want=AA
  [ "$(cat f)" = "$want" ] || fail "$name with 7>>f: $(od -c f | head -3)"
done
# An input named by its descriptor is read from where that descriptor stands; named by its
# name, from its start, whatever a descriptor of it has read.
printf 'skip\na\n' >two
{ read -r _; "$velk" -p s.pat /dev/fd/5 out 5<&0; } <two
[ "$(cat out)" = A ] || fail "/dev/fd/5 read from where it stands: $(od -c out | head -2)"
{ read -r _; "$velk" -p s.pat two out; } <two
[ "$(cat out)" = "$(printf 'skip\nA')" ] || fail "two read by name: $(od -c out | head -2)"
# An input named by its descriptor that a zero byte ends is left at the zero byte, whatever the
# number of threads, for what reads it next.
{ printf 'a\n'; head -c 9000000 /dev/zero | tr '\0' a; printf 'a\0rest\n'; } >zeroed
printf '"aa" p "B"\n"a" p "A"\n' >cut.pat
for threads in 1 4; do
  { VELK_THREADS=$threads "$velk" -p cut.pat /dev/stdin out 2>/dev/null; od -c | head -n 1 >after; } <zeroed
  [ "$(cat after)" = "$(printf '\0rest\n' | od -c | head -n 1)" ] ||
    fail "the input left after a zero byte on $threads threads: $(cat after)"
done
# A descriptor named by number that is not open for writing cannot be the output.
"$velk" -p s.pat in /dev/fd/6 6<in 2>err
status=$?
[ "$status" = 2 ] && [ "$(cat err)" = "velk: can't create /dev/fd/6" ] ||
  fail "output on a read-only descriptor: status $status, $(cat err)"
[ "$(cat in)" = 'a!a' ] || fail "output on a read-only descriptor: the input changed"
exit $failed
