# While the input stays open, the translation of what has arrived reaches the output: velk
# writes out what it has decided before it waits for more. Only a window that may still grow
# into a longer match waits.
. "$(dirname "$0")/lib.bash"
check() {  # PATTERNS SENT EXPECTED
  printf "$1" >t.pat
  rm -f in outfifo
  mkfifo in outfifo
  (printf "$2"; exec sleep 60) >in &
  writer=$!
  "$velk" -p t.pat in outfifo &
  converter=$!
  got=$(timeout 20 head -c ${#3} outfifo)
  kill "$writer" "$converter" 2>/dev/null
  wait "$converter" 2>/dev/null
  [ "$got" = "$3" ] || fail "table $1: sent '$2', got '$got' while the input was open"
}
check '"a" p "A"\n' 'banana\n' 'bAnAnA'                             # mostly copies
check '"hello" p "HELLO"\n"h" p "H"\n"o" f\n' 'hello oh\n' 'HELLO H'  # every byte a search
check '@rpatterns 0\n"a" p "A"\n"b" p "B"\n"\\n" p "\\n"\n' 'abba\nab' 'ABBA'
exit $failed
