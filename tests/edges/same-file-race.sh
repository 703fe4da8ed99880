# The output is compared with the input as opened, not by name before opening: a link made
# between a check of the names and the opening must not make velk truncate its own input. The
# preloaded hook makes that link at the very moment velk opens the output.
. "$(dirname "$0")/lib.bash"
unsanitized "a preloaded hook"
[ -n "$hook" ] && [ -f "$hook" ] || skip "the hook library was not built"
printf '"a" p "A"\n' >t.pat
printf 'banana\n' >in
cp in original
VELK_HOOK_OPEN=out VELK_HOOK_LINK=in LD_PRELOAD=$hook "$velk" -p t.pat in out 2>err
status=$?
cmp -s in original || fail "the input was destroyed (status $status)"
[ "$status" = 2 ] || fail "status $status"
[ "$(cat err)" = "velk: can't create out: same file as in" ] || fail "message: $(cat err)"
rm -f out
# The same with the pattern file.
VELK_HOOK_OPEN=out VELK_HOOK_LINK=t.pat LD_PRELOAD=$hook "$velk" -p t.pat in out 2>err
status=$?
[ "$(cat t.pat)" = '"a" p "A"' ] || fail "the pattern file was destroyed (status $status)"
[ "$(cat err)" = "velk: can't create out: same file as t.pat" ] || fail "message: $(cat err)"
exit $failed
