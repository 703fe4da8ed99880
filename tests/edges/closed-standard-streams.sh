# Started with standard output and standard error closed, velk must not take their descriptors
# for its output file, or its messages end up in the translation.
. "$(dirname "$0")/lib.bash"
printf '"!" e "bang"\n"a" p "A"\n' >t.pat
printf 'a!a\n' >in
"$velk" -p t.pat in out >&- 2>&-
status=$?
[ "$status" = 0 ] || fail "status $status"
[ "$(cat out)" = AA ] || fail "output holds: $(od -c out | head -3)"
# Standard input closed as well, and the output named /dev/stdout: nothing to write to but
# /dev/null, which must not be an error.
"$velk" -p t.pat in /dev/stdout <&- >&- 2>&-
status=$?
[ "$status" = 0 ] || fail "status $status with every standard stream closed"
exit $failed
