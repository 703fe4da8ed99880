# Once the output cannot be written, velk stops reading: an endless input to a full device, or
# to a pipe whose reader has gone (with SIGPIPE ignored), ends at once with the message and
# status 2, and what was written is an exact prefix of the translation.
. "$(dirname "$0")/lib.bash"
printf '"y" p "Y"\n' >s.pat
yes 2>/dev/null | timeout 20 "$velk" -p s.pat /dev/stdin /dev/full 2>err
status=$?
[ "$status" = 2 ] || fail "to /dev/full: status $status (124: still reading)"
[ "$(cat err)" = "velk: can't write /dev/full" ] || fail "to /dev/full: $(head -c 200 err)"

# The reader takes ten bytes and goes; velk, ignoring SIGPIPE, must see its writes fail.
( trap '' PIPE; yes 2>/dev/null | timeout 20 "$velk" -p s.pat /dev/stdin /dev/stdout 2>err; echo $? >status ) |
  head -c 10 >got
[ "$(cat status)" = 2 ] || fail "to a closed pipe: status $(cat status) (124: still reading)"
[ "$(cat err)" = "velk: can't write /dev/stdout" ] || fail "to a closed pipe: $(head -c 200 err)"
[ "$(cat got)" = "$(printf 'Y\nY\nY\nY\nY\n')" ] || fail "to a closed pipe: got $(od -c got | head -2)"
exit $failed
