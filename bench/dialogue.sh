# shellcheck shell=bash
# Sourced by the benchmarks and CI's scripts: one dialogue's input per
# program, with the line ends its pause takes.
dialogue() {
  case $1 in
    floor | paritycount | rangesums) printf '\n' ;;
    scoresheet) printf '80 85 85\n80 85 86\n80 80 80\n90 90 90\n70 70 70\n\n' ;;
    trimavg) printf '70 80 90 60 100 50 85 95 75 65\n\n' ;;
    quadsum) printf '1 2 3 4 5 6 7 8 9 12\n\n' ;;
  esac
}
