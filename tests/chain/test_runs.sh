#!/bin/sh
# Whole chains over the table of runs.txt, each of which must end as its row
# says. A "sound" run ends with status 0 and results a metallurgist can take
# (every fraction of results.dat and zelkphse.dat within 0..1, a total of
# 1.0000 in results.dat and of 1 to the history's four decimals in
# zelkphse.dat, no NaN, infinity or asterisks in any file the chain hands on
# or reports, the phase history's times never falling and its temperatures
# never rising, and its last row in the state of results.dat, each phase
# within 0.002). A "stop PROGRAM" run stops at PROGRAM with status 1 and a
# message of PROGRAM's own.
# Usage: test_runs.sh <source dir> <program dir> <scratch dir>
set -u
src=$1
bin=$2
scratch=$3
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

rm -rf "$scratch"
mkdir -p "$scratch"

# linear <rate C/s> [<from C> <to C>]: a history from 900 C (or <from>) down
# to 50 C (or <to>) in 200 intervals
linear() {
  awk -v r="$1" -v top="${2:-900}" -v bottom="${3:-50}" 'BEGIN {
    printf "linear cooling at %s C/s from %s C: time /s, temperature /C\n", r, top
    total = (top - bottom) / r
    for (k = 0; k <= 200; k++) { t = total * k / 200; printf "%14.4f %10.3f\n", t, top - r * t }
  }'
}

runs=0
stops=0
while read -r name c si mn ni mo cr v grain history outcome stopper; do
  case $name in '#'* | '') continue ;; esac
  case $outcome in
    sound) expected=sound ;;
    stop) expected="stop $stopper" ;;
    *) fail "$name: unknown outcome '$outcome'"; continue ;;
  esac
  runs=$((runs + 1))
  d=$scratch/$name
  mkdir -p "$d"
  printf '%s\n' "$c" "$si" "$mn" "$ni" "$mo" "$cr" "$v" >"$d/compos.dat"
  echo "$grain" >"$d/grainsz.dat"
  case $history in
    weld) cp "$src/examples/weld/temper.dat" "$d/" ;;
    plain) cp "$src/examples/plain-0.4C/temper.dat" "$d/" ;;
    fast) linear 30 >"$d/temper.dat" ;;
    air) linear 1.5 >"$d/temper.dat" ;;
    furnace) linear 0.03 >"$d/temper.dat" ;;
    linear:*:*:*)
      IFS=: read -r _ rate top bottom <<EOF
$history
EOF
      linear "$rate" "$top" "$bottom" >"$d/temper.dat" ;;
    *) fail "$name: unknown history $history"; continue ;;
  esac
  STEELCHAIN_BIN=$bin "$src/run-chain" "$d" >"$d/run.out" 2>"$d/run.err"
  status=$?
  if [ $status -eq 0 ]; then
    got=sound
  else
    # a stop: the runner names the program and its status, and the program says why
    program=$(sed -n 's/^run-chain: \([a-z0-9]*\) failed with exit status \([0-9]*\).*/\1 \2/p' "$d/run.err")
    got="stop ${program% *}"
    if [ -z "$program" ]; then
      fail "$name: the chain stopped with status $status without naming the program: $(cat "$d/run.err")"
      continue
    elif [ "${program#* }" != 1 ] || [ $status -ne 1 ]; then
      fail "$name: ${program% *} stopped with status ${program#* }, not 1: $(cat "$d/run.err")"
    elif ! grep -q "^${program% *}: ." "$d/run.err"; then
      fail "$name: ${program% *} stopped without a message of its own: $(cat "$d/run.err")"
    fi
  fi
  if [ "$got" != "$expected" ]; then
    fail "$name: the run should end '$expected' but ended '$got': $(head -n 1 "$d/run.err")"
    continue
  fi
  if [ "$got" != sound ]; then
    stops=$((stops + 1))
    continue
  fi
  for f in results.dat zelkphse.dat outvornak.dat zelk1.tmp inppellow3.dat outpellow3.dat zelk2.tmp \
           GBINCSIM.DAT A B; do
    if grep -q -E 'NaN|Inf|\*\*' "$d/$f"; then
      fail "$name: $f holds a value that is not a number: $(grep -m 1 -E 'NaN|Inf|\*\*' "$d/$f")"
    fi
  done
  grep -q "^  Total                       1.0000$" "$d/results.dat" || fail "$name: results.dat has no total of 1.0000"
  awk -v name="$name" 'NR >= 4 && NR <= 8 {
    x = $NF
    if (x !~ /^0?\.[0-9][0-9][0-9][0-9]$/ && x != "1.0000") { print "FAIL: " name ": results.dat: " $0; bad = 1 }
  } END { exit bad }' "$d/results.dat" || failures=$((failures + 1))
  awk -v name="$name" 'NR > 1 {
    if (NR > 2 && $1 + 0 < last) { print "FAIL: " name ": zelkphse.dat: time falls: " $0; bad = 1; exit 1 }
    if (NR > 2 && $2 + 0 > warmest) { print "FAIL: " name ": zelkphse.dat: temperature rises: " $0; bad = 1; exit 1 }
    last = $1 + 0
    warmest = $2 + 0
    for (i = 3; i <= 7; i++) if ($i !~ /^[01]\.[0-9][0-9][0-9][0-9]$/ || $i + 0 > 1) {
      print "FAIL: " name ": zelkphse.dat: " $0; bad = 1; exit 1
    }
    # the total of fractions that the history gives to four decimals
    if ($8 + 0 < 0.9998 || $8 + 0 > 1.0002) { print "FAIL: " name ": zelkphse.dat: total " $0; bad = 1; exit 1 }
  } END { exit bad }' "$d/zelkphse.dat" || failures=$((failures + 1))
  # the history ends in the state that results.dat reports
  awk -v name="$name" 'FNR == 1 { file++ }
    file == 1 && /^  Ferrite / { r[2] = $NF }
    file == 1 && /^  Pearlite / { r[3] = $NF }
    file == 1 && /^  Bainite / { r[4] = $NF }
    file == 1 && /^  Martensite / { r[5] = $NF }
    file == 1 && /^  Retained austenite / { r[1] = $NF }
    file == 2 && FNR > 1 { for (i = 1; i <= 5; i++) h[i] = $(i + 2) }
    END {
      split("austenite ferrite pearlite bainite martensite", phase, " ")
      for (i = 1; i <= 5; i++) {
        x = h[i] - r[i]
        if (x < 0) x = -x
        if (!(x <= 0.002)) { print "FAIL: " name ": zelkphse.dat ends with " phase[i] " " h[i] ", results.dat has " r[i]; bad = 1 }
      }
      exit bad
    }' "$d/results.dat" "$d/zelkphse.dat" || failures=$((failures + 1))
done <"$src/tests/chain/runs.txt"

[ $runs -ge 30 ] || fail "runs.txt holds $runs runs"
[ $failures -eq 0 ] && echo "chain runs: $runs runs, each ended as runs.txt says ($stops of them stops)"
exit $failures
