# VELK_THREADS is a whole number of threads (1 or more), or unset or empty for no cap: anything
# else is refused with a message and status 1 before any file is opened, not taken for no cap.
. "$(dirname "$0")/lib.bash"
printf '"a" p "A"\n"b" f\n' >t.pat
printf 'abc\n' >in
for value in 2x -1 abc 0 ' 2' '3 ' 1.5; do
  echo precious >out
  VELK_THREADS=$value "$velk" -p t.pat in out 2>err
  status=$?
  [ "$status" = 1 ] || fail "VELK_THREADS='$value': status $status"
  [ "$(cat err)" = "velk: VELK_THREADS=$value is not a number of threads (1 or more)" ] ||
    fail "VELK_THREADS='$value': $(cat err)"
  [ "$(cat out)" = precious ] || fail "VELK_THREADS='$value': the output was changed"
done
for value in '' 1 2 64 99999999999999999999; do
  rm -f out
  VELK_THREADS=$value "$velk" -p t.pat in out 2>err
  status=$?
  [ "$status" = 0 ] && [ ! -s err ] && [ "$(cat out)" = Ac ] ||
    fail "VELK_THREADS='$value': status $status, $(cat err), output $(cat out)"
done
exit $failed
