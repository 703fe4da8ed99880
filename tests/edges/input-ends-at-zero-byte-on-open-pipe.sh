# The first zero byte ends the input: velk finishes there, although the writer keeps the pipe
# open and never sends its end.
. "$(dirname "$0")/lib.bash"
printf '"a" p "A"\n' >t.pat
mkfifo fifo
# The writer sends its bytes and then holds the pipe open until the case ends.
(printf 'abc\0def'; exec sleep 60) >fifo &
writer=$!
timeout 20 "$velk" -p t.pat fifo out 2>err
status=$?
kill "$writer" 2>/dev/null
[ "$status" = 0 ] || fail "status $status (124: still waiting for input after the zero byte)"
[ "$(cat out)" = Abc ] || fail "output: $(cat out)"
# What follows the zero byte in a pipe is not read, so velk cannot tell there is any.
[ ! -s err ] || fail "standard error: $(cat err)"
exit $failed
