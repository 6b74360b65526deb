#!/bin/sh
# The whole chain through its runner: both bundled examples end with a total
# of 1.0000 and the expected results.dat and zelkphse.dat, character for
# character, every file of the chain is written and the phase history's times
# rise; a missing input file or a failing program stops the runner before the
# later programs run.
# Usage: test_chain.sh <source dir> <program dir> <scratch dir>
set -u
src=$1
bin=$2
scratch=$3
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

rm -rf "$scratch"
mkdir -p "$scratch"

for ex in weld plain-0.4C; do
  d=$scratch/$ex
  mkdir -p "$d"
  cp "$src/examples/$ex/"* "$d/"
  if ! STEELCHAIN_BIN=$bin "$src/run-chain" "$d" >"$d/run.out" 2>"$d/run.err"; then
    fail "$ex: run-chain failed: $(cat "$d/run.err")"
    continue
  fi
  grep -q "^  Total                       1.0000$" "$d/results.dat" || fail "$ex: results.dat has no total of 1.0000"
  for f in results.dat zelkphse.dat; do
    cmp -s "$d/$f" "$src/tests/chain/expected/$ex/$f" ||
      fail "$ex: $f differs from the expected text: $(diff "$src/tests/chain/expected/$ex/$f" "$d/$f" | head -n 5)"
  done
  cmp -s "$d/run.out" "$d/results.dat" || fail "$ex: run-chain did not print results.dat"
  for f in inpvornak.dat hermes.dat GBINCSIM.DAT zelk1.tmp outvornak.dat inppellow3.dat A B \
           zelk2.tmp outpellow3.dat results.dat zelkphse.dat; do
    [ -s "$d/$f" ] || fail "$ex: $f was not written"
  done
  awk 'NR > 1 { if (NR > 2 && !($1 > last)) bad = 1; last = $1 } END { exit bad }' "$d/zelkphse.dat" ||
    fail "$ex: the times of zelkphse.dat do not rise"
  [ "$(tail -n 1 "$d/zelkphse.dat" | awk '{ print $2 }')" = "25.0" ] || fail "$ex: the history does not end at 25 C"
done

# A missing input file: nothing runs.
d=$scratch/missing
mkdir -p "$d"
cp "$src/examples/weld/compos.dat" "$src/examples/weld/grainsz.dat" "$d/"
if STEELCHAIN_BIN=$bin "$src/run-chain" "$d" >/dev/null 2>"$d/run.err"; then
  fail "missing temper.dat: run-chain succeeded"
fi
grep -q "temper.dat" "$d/run.err" || fail "missing temper.dat: the message does not name it"
[ -e "$d/inpvornak.dat" ] && fail "missing temper.dat: prep was run"

# A program that fails in the middle: the later ones do not run on stale files.
d=$scratch/failing
mkdir -p "$d" "$scratch/bin"
cp "$src/examples/weld/"* "$d/"
for p in prep vornak3 pellow4 finish zelk; do ln -sf "$bin/$p" "$scratch/bin/$p"; done
printf '#!/bin/sh\necho "tovrel: hermes.dat: end of file at line 1" >&2\nexit 1\n' >"$scratch/bin/tovrel"
chmod +x "$scratch/bin/tovrel"
echo stale >"$d/inppellow3.dat"
STEELCHAIN_BIN=$scratch/bin "$src/run-chain" "$d" >/dev/null 2>"$d/run.err"
status=$?
[ $status -ne 0 ] || fail "failing tovrel: run-chain ended with status 0"
grep -q "tovrel failed" "$d/run.err" || fail "failing tovrel: the message does not name it"
[ -s "$d/outvornak.dat" ] || fail "failing tovrel: vornak3 did not run before it"
[ -e "$d/A" ] && fail "failing tovrel: pellow4 ran after it"
[ -e "$d/results.dat" ] && fail "failing tovrel: finish ran after it"

# A composition that is not a number stops prep, and with it the chain.
d=$scratch/badcomp
mkdir -p "$d"
cp "$src/examples/weld/"* "$d/"
printf '0.07\nabc\n1.4\n0\n0\n0\n0\n' >"$d/compos.dat"
STEELCHAIN_BIN=$bin "$src/run-chain" "$d" >/dev/null 2>"$d/run.err" && fail "bad compos.dat: run-chain succeeded"
grep -q "prep: compos.dat, line 2: 'abc' is not a number" "$d/run.err" || fail "bad compos.dat: no message from prep"
[ -e "$d/GBINCSIM.DAT" ] && fail "bad compos.dat: vornak3 ran"

[ $failures -eq 0 ] && echo "chain: all checks passed"
exit $failures
