#!/usr/bin/env bash
# Wall time of exercise-check on each of the five programs, every case and
# the pause included, as a multiple of a shell loop that feeds the program
# the same inputs (exercise-check --inputs), one run per case. Each figure
# is the median, over paired runs, of checker time / loop time.
# Usage: bench/checker.sh [build folder]   (default: build/default)
# ROUNDS (default 5) sets the pairs.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/default}/bin
rounds=${ROUNDS:-5}
names=$(.ci/programs)
mapfile -t programs <<<"$names"
for program in exercise-check "${programs[@]}"; do
  [ -x "$bin/$program" ] || { echo "no $bin/$program: build it first (cmake --workflow --preset default)" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
now() { date +%s%N; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# Each case's input, as a file of its own, so that the loop costs a
# program's run and a pipe, as the checker's does.
feed() { # program
  local input
  while IFS= read -r -d '' input; do
    printf '%s' "$input" | "$bin/$1" >/dev/null
  done <"$work/$1.inputs"
}

printf '%-12s %6s %12s %10s %10s\n' program cases 'checker ms' 'loop ms' 'x loop'
for program in "${programs[@]}"; do
  "$bin/exercise-check" --inputs "$program" >"$work/$program.inputs"
  cases=$(tr -cd '\0' <"$work/$program.inputs" | wc -c)
  : >"$work/pairs"
  for ((round = 0; round < rounds; round++)); do
    start=$(now)
    feed "$program"
    loop=$(($(now) - start))
    start=$(now)
    "$bin/exercise-check" --lang=en --project "$program" "$bin/$program" >/dev/null
    checker=$(($(now) - start))
    echo "$checker $loop" >>"$work/pairs"
  done
  c=$(awk '{ print $1 / 1e6 }' "$work/pairs" | median)
  l=$(awk '{ print $2 / 1e6 }' "$work/pairs" | median)
  ratio=$(awk '$2 > 0 { print $1 / $2 }' "$work/pairs" | median)
  printf '%-12s %6d %12.1f %10.1f %10.2f\n' "$program" "$cases" "$c" "$l" "$ratio"
done
echo "(medians of $rounds paired runs; the aim is at most 3.00 x the loop)"
