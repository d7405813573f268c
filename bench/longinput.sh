#!/usr/bin/env bash
# CPU time of each number reader over long input, against C's scanf reading
# the same input the way the exercise's C programs read it (bench/scanf.c).
# Two inputs: white space before the numbers of its dialogue (the first input
# that exercise-check --inputs gives), and leading zeros on the first.
# Each figure is the median, over paired runs, of reader time / scanf time.
# Usage: bench/longinput.sh [build folder]   (default: build/default)
# MEGABYTES (default 100) sets the padding, ROUNDS (default 5) the pairs.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/default}/bin
megabytes=${MEGABYTES:-100}
rounds=${ROUNDS:-5}
programs=(scoresheet trimavg quadsum)
for program in exercise-check "${programs[@]}"; do
  [ -x "$bin/$program" ] || { echo "no $bin/$program: build it first (cmake --workflow --preset default)" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -o "$work/scanf" bench/scanf.c

# scanf's calls for each program: five of "%d%d%d", or ten of "%d".
yardstick() {
  case $1 in
    scoresheet) echo "$work/scanf 5 3" ;;
    *) echo "$work/scanf 10 1" ;;
  esac
}
# MEGABYTES of one character, then the numbers.
pad() { head -c $((megabytes << 20)) /dev/zero | tr '\0' "$1"; }
for program in "${programs[@]}"; do
  "$bin/exercise-check" --inputs "$program" >"$work/inputs"
  IFS= read -r -d '' dialogue <"$work/inputs"
  { pad ' '; printf '%s' "$dialogue"; } >"$work/$program.space"
  { pad 0; printf '%s' "$dialogue"; } >"$work/$program.zeros"
done

# User and system CPU seconds of one run.
seconds() {
  local TIMEFORMAT='%3U %3S' times
  times=$( { time "${@:2}" <"$1" >/dev/null 2>&1; } 2>&1)
  awk '{ print $1 + $2 }' <<<"$times"
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

printf '%-12s %-12s %10s %10s %8s\n' program input 'reader s' 'scanf s' 'x scanf'
for program in "${programs[@]}"; do
  for input in space zeros; do
    file=$work/$program.$input
    read -ra floor <<<"$(yardstick "$program")"
    : >"$work/pairs"
    for ((round = 0; round < rounds; round++)); do
      s=$(seconds "$file" "${floor[@]}")
      r=$(seconds "$file" "$bin/$program")
      echo "$r $s" >>"$work/pairs"
    done
    r=$(cut -d' ' -f1 "$work/pairs" | median)
    s=$(cut -d' ' -f2 "$work/pairs" | median)
    ratio=$(awk '$2 > 0 { print $1 / $2 }' "$work/pairs" | median)
    printf '%-12s %-12s %10.3f %10.3f %8.2f\n' "$program" "$input" "$r" "$s" "$ratio"
  done
done
echo "($megabytes MB of padding; medians of $rounds paired runs; the aim is at most 1.25 x scanf)"
