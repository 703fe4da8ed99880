# Under any limit of address space, a run either translates exactly as without a limit, or fails
# for want of memory with "Error: cannot allocate" and status 3, or never starts; an existing
# output file is changed only by a run that translates. Swept over a small table, a large one
# and one of ten tables that switch between them.
. "$(dirname "$0")/lib.bash"
unsanitized "a limit of address space"
command -v prlimit >/dev/null || skip "prlimit is not installed"
printf '"a" p "A"\n' >small.pat
awk 'BEGIN { srand(5); for (i = 0; i < 100000; i++) { p = ""; n = 3 + int(rand() * 10);
       for (j = 0; j < n; j++) p = p sprintf("%c", 97 + int(rand() * 26));
       printf "\"%s\" p \"<%d>\"\n", p, i } }' >large.pat
awk 'BEGIN { srand(9); for (t = 0; t < 10; t++) { printf "@patterns %d\n", t;
       for (i = 0; i < 3000; i++) { p = ""; n = 1 + int(rand() * 6);
         for (j = 0; j < n; j++) p = p sprintf("%c", 97 + int(rand() * 26));
         printf "\"%s\" %d \"[%d.%d]\"\n", p, (t + i) % 10, t, i } } }' >tables.pat
# Words of the large table among ordinary ones, so that a pattern lost shows in the output.
{ printf 'banana bread\nand a last line\n'; sed -n '1~97s/^"\([a-z]*\)".*/\1 x \1/p' large.pat; } >in
# The least limit, in KB, under which TABLE translates.
least() {
  local low=1024 high=1048576
  while [ $((high - low)) -gt 64 ]; do
    local mid=$(((low + high) / 2))
    if prlimit --as=$((mid * 1024)) "$velk" -p "$1" in /dev/null 2>/dev/null; then high=$mid; else low=$mid; fi
  done
  echo "$high"
}
sweep() {  # TABLE: forty limits from half the least that works to a little above it
  local top step translated=0 refused=0
  "$velk" -p "$1" in want 2>wanterr || fail "$1 without a limit: status $?"
  top=$(least "$1")
  step=$((top / 60))
  for ((kb = top / 2; kb <= top + 5 * step; kb += step)); do
    printf 'the output before\n' >out
    prlimit --as=$((kb * 1024)) "$velk" -p "$1" in out 2>err
    status=$?
    if [ "$status" = 0 ]; then
      translated=$((translated + 1))
      cmp -s out want && cmp -s err wanterr || fail "$1 at $kb KB: status 0 and a different translation"
      continue
    fi
    grep -qx 'the output before' out || fail "$1 at $kb KB: status $status and the output changed: $(head -c 80 err)"
    if [ "$status" = 3 ]; then
      refused=$((refused + 1))
      [ "$(tail -n 1 err)" = "Error: cannot allocate" ] || fail "$1 at $kb KB: $(cat err)"
    fi
  done
  [ "$translated" -gt 0 ] && [ "$refused" -gt 0 ] ||
    fail "$1: the sweep should see both outcomes ($translated translated, $refused refused)"
}
sweep small.pat
sweep large.pat
sweep tables.pat
exit $failed
