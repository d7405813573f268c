#!/usr/bin/env bash
# Instructions per run of each program on its dialogue's input (the first that
# exercise-check --inputs gives), counted by callgrind (the same count on a
# busy machine), beside the floor of bench/floor.c on one line end.
# Usage: bench/startup.sh [build folder]   (default: build/default)
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/default}/bin
target=1.25
names=$(.ci/programs)
mapfile -t programs <<<"$names"
for program in exercise-check "${programs[@]}"; do
  [ -x "$bin/$program" ] || { echo "no $bin/$program: build it first (cmake --workflow --preset default)" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -o "$work/floor" bench/floor.c

instructions() { # program, input
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" <"$2" 2>&1 >/dev/null |
    sed -n 's/.*Collected : *\([0-9]*\).*/\1/p'
}

printf '\n' >"$work/floor.input"
floor=$(instructions "$work/floor" "$work/floor.input")
printf '%-12s %12s %8s\n' program instructions 'x floor'
printf '%-12s %12d %8.2f\n' floor "$floor" 1
over=0
for program in "${programs[@]}"; do
  "$bin/exercise-check" --inputs "$program" >"$work/inputs"
  IFS= read -r -d '' input <"$work/inputs"
  printf '%s' "$input" >"$work/$program.input"
  count=$(instructions "$bin/$program" "$work/$program.input")
  ratio=$(awk -v c="$count" -v f="$floor" 'BEGIN { printf "%.2f", c / f }')
  verdict=$(awk -v r="$ratio" -v t="$target" 'BEGIN { print (r <= t) ? "" : "over the target" }')
  [ -z "$verdict" ] || over=1
  printf '%-12s %12d %8s %s\n' "$program" "$count" "$ratio" "$verdict"
done
echo "target: at most $target x floor"
exit $over
