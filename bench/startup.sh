#!/usr/bin/env bash
# Start-up: the time from start to the main window drawn, against a bare QDialog
# with a menu bar drawn the same way (glossik_bare_dialog). Both run under the
# offscreen platform, interleaved, several times; the fastest run of each is
# compared, which a busy machine disturbs least.
# Usage: bench/startup.sh [build folder, default build-rel] [runs, default 15]
set -euo pipefail
build="${1:-build-rel}"
runs="${2:-15}"
goal=1.15
export QT_QPA_PLATFORM=offscreen GLOSSIK_QUIT_WHEN_SHOWN=1
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"  # the program keeps its preferences in the folder it starts from

elapsed() {  # milliseconds of one run of the command
    local start end
    start=$(date +%s%N)
    "$@" > /dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}

program="$OLDPWD/$build/glossik"
floor="$OLDPWD/$build/glossik_bare_dialog"
elapsed "$program" > /dev/null  # warm the file cache for both
elapsed "$floor" > /dev/null
for ((i = 0; i < runs; ++i)); do
    elapsed "$program" >> program.us
    elapsed "$floor" >> floor.us
done
fastest() { sort -n "$1" | head -1; }
p=$(fastest program.us)
f=$(fastest floor.us)
awk -v p="$p" -v f="$f" -v goal="$goal" -v runs="$runs" 'BEGIN {
    ratio = p / f
    printf "start-up: program %.1f ms, bare dialog %.1f ms (fastest of %d), ratio %.3f, goal %.2f, %s\n",
        p / 1000, f / 1000, runs, ratio, goal, ratio <= goal ? "holds" : "does not hold"
}'
