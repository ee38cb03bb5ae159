#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up: the time from start to the main window drawn, against a bare QDialog
# with a menu bar drawn the same way (glossik_bare_dialog). Both run under the
# offscreen platform, interleaved, 21 times; the fastest run of each is compared,
# which a busy machine disturbs least.
# Start is the wall clock read just before the program is started; drawn is the
# moment each program reports once its first paint is through (GLOSSIK_QUIT_WHEN_SHOWN,
# the same hook in both). The time to exit, which adds the teardown, is shown beside it.
# Usage: bench/startup.sh [build folder, default build-rel] [runs, default 21]
set -euo pipefail
build="${1:-build-rel}"
runs="${2:-21}"
goal=1.4
export QT_QPA_PLATFORM=offscreen GLOSSIK_QUIT_WHEN_SHOWN=1
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"  # the program keeps its preferences in the folder it starts from

now_us() {  # the wall clock in microseconds, read without starting a process
    echo "${EPOCHREALTIME//[^0-9]/}"
}

run() {  # one run: appends microseconds to drawn and to exit to NAME.drawn and NAME.exit
    local name="$1" start end word ns drawn=""
    shift
    start=$(now_us)
    "$@" > out 2> /dev/null
    end=$(now_us)
    while read -r word ns; do [ "$word" = drawn ] && drawn=$((ns / 1000)); done < out
    [ -n "$drawn" ] || { echo "$1 did not report its first paint" >&2; exit 1; }
    echo $((drawn - start)) >> "$name.drawn"
    echo $((end - start)) >> "$name.exit"
}

program="$OLDPWD/$build/glossik"
floor="$OLDPWD/$build/glossik_bare_dialog"
run warm "$program"  # warm the file cache for both
run warm "$floor"
for ((i = 0; i < runs; ++i)); do
    run program "$program"
    run floor "$floor"
done
fastest() { sort -n "$1" | head -1; }
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print (v[int((NR + 1) / 2)] + v[int(NR / 2) + 1]) / 2 }'; }
awk -v p="$(fastest program.drawn)" -v f="$(fastest floor.drawn)" \
    -v pm="$(median program.drawn)" -v fm="$(median floor.drawn)" \
    -v pe="$(fastest program.exit)" -v fe="$(fastest floor.exit)" \
    -v goal="$goal" -v runs="$runs" 'BEGIN {
    ratio = p / f
    printf "start to drawn: program %.1f ms, bare dialog %.1f ms (fastest of %d), ratio %.3f, goal %.2f, %s\n",
        p / 1000, f / 1000, runs, ratio, goal, ratio <= goal ? "holds" : "does not hold"
    printf "  medians: program %.1f ms, bare dialog %.1f ms, ratio %.3f\n", pm / 1000, fm / 1000, pm / fm
    printf "start to exit: program %.1f ms, bare dialog %.1f ms (fastest of %d), ratio %.3f\n",
        pe / 1000, fe / 1000, runs, pe / fe
}'
