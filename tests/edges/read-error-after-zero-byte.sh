# A read that fails after the zero byte that ended the input withholds nothing the translation
# needs: no error. One that fails before it is still reported.
. "$(dirname "$0")/lib.bash"
command -v strace >/dev/null || skip "strace is not installed"
printf '"a" p "A"\n' >t.pat
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0  # LeakSanitizer cannot run under ptrace
printf 'abc\0def\n' >in
strace -q -f -o /dev/null -P "$PWD/in" -e trace=read -e inject=read:error=EIO:when=2 \
  "$velk" -p t.pat in out 2>err
status=$?
[ "$status" = 0 ] || fail "status $status: $(cat err)"
[ "$(cat out)" = Abc ] || fail "output: $(cat out)"
printf 'abcdef\n' >in
strace -q -f -o /dev/null -P "$PWD/in" -e trace=read -e inject=read:error=EIO:when=1 \
  "$velk" -p t.pat in out 2>err
status=$?
[ "$status" = 2 ] || fail "status $status on a failed read"
[ "$(cat err)" = "velk: can't read in" ] || fail "message: $(cat err)"
exit $failed
