# A file that grows while velk translates it on several cores is followed to its end in
# constant memory, as one run follows it: the preloaded hook makes the input grow before every
# read that would reach its end, by 48 MiB in all, and velk runs under a limit of address
# space that holding the growth would break.
. "$(dirname "$0")/lib.bash"
unsanitized "a preloaded hook"
[ -n "$hook" ] && [ -f "$hook" ] || skip "the hook library was not built"
command -v prlimit >/dev/null || skip "prlimit is not installed"
printf '"ab" p "<ab>"\n"b" p "B"\n' >t.pat
awk 'BEGIN { for (i = 0; i < 300000; i++) print "a line of words, abababab " i }' >in
[ "$(stat -c %s in)" -ge 8388608 ] || fail "the input is too small to be cut"
# The hook grows the input: the same growth on a copy gives what velk must write.
VELK_THREADS=4 VELK_HOOK_GROW=in VELK_HOOK_GROW_BYTES=$((48 << 20)) LD_PRELOAD=$hook \
  prlimit --as=$((100 << 20)) "$velk" -p t.pat in out 2>err
status=$?
[ "$status" = 0 ] || fail "status $status: $(head -c 200 err)"
[ ! -s err ] || fail "messages: $(head -c 200 err)"
[ "$(stat -c %s in)" -gt $((48 << 20)) ] || fail "the input did not grow: $(stat -c %s in) bytes"
VELK_THREADS=1 "$velk" -p t.pat in want
cmp -s out want || fail "the output is not the translation of the whole file ($(stat -c %s out) bytes, $(stat -c %s want) wanted)"
exit $failed
