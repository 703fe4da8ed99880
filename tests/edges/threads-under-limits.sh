# One large input on several cores under limits of address space and of threads: a run either
# translates exactly as one run does, starting fewer threads or none where they cannot be had,
# or fails as one run fails for want of memory ("Error: cannot allocate", status 3) with the
# existing output untouched; it never aborts. Swept from below what one run needs to where
# every thread fits, and under caps of 1 to 8 processes (as an unprivileged user, since root's
# process count is not capped).
. "$(dirname "$0")/lib.bash"
unsanitized "a limit of address space"
command -v prlimit >/dev/null || skip "prlimit is not installed"
printf '"ab" p "<ab>"\n"ba" f\n"x" p "XX"\n' >t.pat
awk 'BEGIN { srand(3); for (i = 0; i < 400000; i++) { s = "";
       for (j = 0; j < 20; j++) s = s substr("abx yz", 1 + int(rand() * 6), 1); print s i } }' >in
[ "$(stat -c %s in)" -ge 8388608 ] || fail "the input is too small to be cut"
VELK_THREADS=1 "$velk" -p t.pat in want 2>wanterr || fail "one run without a limit: status $?"

# Runs velk with the limits in "$@" (prlimit's options); fails unless it translated exactly or
# refused for want of memory, leaving the output as it was.
limited() {
  printf 'the output before\n' >out
  prlimit "$@" "$velk" -p t.pat in out 2>err
  local status=$?
  case $status in
    0) cmp -s out want && cmp -s err wanterr || fail "$* : status 0 and a different translation" ;;
    3) [ "$(tail -n 1 err)" = "Error: cannot allocate" ] || fail "$* : status 3, $(head -c 200 err)"
       grep -qx 'the output before' out || fail "$* : status 3 and the output changed" ;;
    *) fail "$* : status $status, $(head -c 200 err)" ;;
  esac
  return $status
}

# The least limit, in KB, under which one run translates (whatever the input's size).
head -n 1000 in >small
low=1024 high=1048576
while [ $((high - low)) -gt 64 ]; do
  mid=$(((low + high) / 2))
  if prlimit --as=$((mid * 1024)) "$velk" -p t.pat small /dev/null 2>/dev/null; then
    high=$mid
  else
    low=$mid
  fi
done
translated=0 refused=0
for ((kb = high * 3 / 4; kb <= 1048576; kb = kb * 13 / 10)); do
  if limited --as=$((kb * 1024)); then translated=$((translated + 1)); else refused=$((refused + 1)); fi
done
[ "$translated" -gt 0 ] && [ "$refused" -gt 0 ] ||
  fail "the sweep should see both outcomes ($translated translated, $refused refused)"

# Caps on the threads a user may have.
as=()
if [ "$(id -u)" = 0 ]; then
  command -v setpriv >/dev/null || skip "setpriv is not installed"
  as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  chmod 755 . && chmod 644 in t.pat
  mkdir w && chmod 777 w
fi
for n in 1 2 3 4 8; do
  rm -f w/out
  "${as[@]}" prlimit --nproc=$n "$velk" -p t.pat in "${as:+w/}out" 2>err
  status=$?
  [ "$status" = 0 ] && cmp -s "${as:+w/}out" want && cmp -s err wanterr ||
    fail "at most $n processes: status $status, $(head -c 200 err)"
done
exit $failed
