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
# Where /dev/null cannot be opened (a sandbox or chroot), something else must hold the closed
# descriptors: a mount namespace with an empty /dev shows it, where one can be made.
namespace=
for flags in "-m --propagation private" "-r -m"; do
  # shellcheck disable=SC2086
  if unshare $flags sh -c 'mount -t tmpfs none /dev' 2>/dev/null; then namespace=$flags; break; fi
done
if [ -n "$namespace" ]; then
  rm -f out
  # shellcheck disable=SC2086
  unshare $namespace sh -c 'mount -t tmpfs none /dev && exec "$@"' sh "$velk" -p t.pat in out >&- 2>&-
  status=$?
  [ "$status" = 0 ] || fail "without /dev/null: status $status"
  [ "$(cat out)" = AA ] || fail "without /dev/null, the output holds: $(od -c out | head -3)"
else
  echo "no mount namespace here: the case without /dev/null is not run"
fi
exit $failed
