# A pattern file is read as it comes, by velk and by velkcheck in every mode, case files too:
# from a pipe whose writer stays open, a line that stops velk ends the run at once (lint alone
# reads on to the end, to show every fault); and an endless pattern file (blank lines without
# end, or zero bytes) takes no more memory than a short one. `timeout` only guards against a
# hang: a run still reading after a few seconds is one that kept to its memory.
. "$(dirname "$0")/lib.bash"
velkcheck=$(dirname "$velk")/velkcheck
[ -x "$velkcheck" ] || skip "velkcheck is not built beside velk"
printf 'abc\n' >in
printf '"a" p "A"\n' >t.pat
printf '"abc" "Abc"\n' >t.cases
mkfifo pipe
exec 3<>pipe  # the writer that stays open
printf '"a" p "A"\n@bogus\n' >&3
stops=("$velk -p pipe in out"
       "$velkcheck -p pipe -c in"
       "$velkcheck -p pipe -t in"
       "$velkcheck -p pipe -T t.cases"
       "$velkcheck -p pipe --invert"
       "$velkcheck -p t.pat --roundtrip pipe in")
for run in "${stops[@]}"; do
  for ((k = 0; k < 2; ++k)); do printf '"a" p "A"\n@bogus\n' >&3; done
  echo precious >out
  timeout 30 $run >stdout 2>stderr
  status=$?
  [ "$status" = 1 ] || fail "$run: status $status (124: it waited for the writer's end)"
  case $run in
    *--roundtrip*) ;;  # which says nothing of the reverse table's faults
    *) grep -q 'unknown command' stdout stderr || fail "$run: $(cat stdout stderr | head -c 200)" ;;
  esac
  [ "$(cat out)" = precious ] || fail "$run: the output was changed"
done
# Drain what the runs left in the pipe.
timeout 1 cat <pipe >/dev/null
exec 3>&-

unsanitized "a limit of address space"
command -v prlimit >/dev/null || skip "prlimit is not installed"
endless=("$velk -p /dev/stdin in out"
         "$velkcheck -p /dev/stdin"
         "$velkcheck -p /dev/stdin -c in"
         "$velkcheck -p /dev/stdin -t in"
         "$velkcheck -p /dev/stdin --invert"
         "$velkcheck -p t.pat -T /dev/stdin")
blanklines() { yes ''; }
zeros() { cat /dev/zero; }
# All at once, each in the background: each runs for the length of its guard.
k=0
for run in "${endless[@]}"; do
  for source in blanklines zeros; do
    # Zero bytes make lines cut at 512 characters, each a warning of lint's: not for lint.
    [ "$source" = zeros ] && [ "$run" = "$velkcheck -p /dev/stdin" ] && continue
    k=$((k + 1))
    echo "$run from $source" >"run$k"
    { $source 2>/dev/null | timeout 3 prlimit --as=$((64 << 20)) $run >/dev/null 2>"err$k"
      echo "${PIPESTATUS[1]}" >"status$k"; } &
  done
done
wait
for ((j = 1; j <= k; ++j)); do
  [ "$(cat "status$j")" = 124 ] ||
    fail "$(cat "run$j"): status $(cat "status$j"), $(head -c 200 "err$j")"
done
exit $failed
