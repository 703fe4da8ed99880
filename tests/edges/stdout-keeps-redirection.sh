# /dev/stdout as the output writes through standard output as the shell left it: a file it
# redirected to is neither truncated nor rewound, and append mode is kept.
. "$(dirname "$0")/lib.bash"
printf '"a" p "A"\n' >t.pat
printf 'banana\n' >in
sh -c 'echo header; "$1" -p t.pat /dev/stdin /dev/stdout <in; echo footer' sh "$velk" >log
[ "$(cat log)" = "$(printf 'header\nbAnAnA\nfooter')" ] || fail "redirected: $(cat log)"
echo before >log
"$velk" -p t.pat /dev/stdin /dev/stdout <in >>log
[ "$(cat log)" = "$(printf 'before\nbAnAnA')" ] || fail "appended: $(cat log)"
# Standard output that is the input itself is still refused, and the input left whole.
cp in copy
"$velk" -p t.pat copy /dev/stdout >>copy 2>err
status=$?
[ "$status" = 2 ] || fail "status $status when standard output is the input"
[ "$(cat err)" = "velk: can't create /dev/stdout: same file as copy" ] || fail "message: $(cat err)"
cmp -s in copy || fail "the input was changed"
# A pipe and /dev/null as standard output.
[ "$("$velk" -p t.pat in /dev/stdout | cat)" = bAnAnA ] || fail "through a pipe"
"$velk" -p t.pat in /dev/stdout >/dev/null || fail "to /dev/null"
exit $failed
