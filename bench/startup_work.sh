#!/usr/bin/env bash
# Start-up work: the instructions the program runs from start to its main window
# drawn, against the bare QDialog with a menu bar (glossik_bare_dialog), counted by
# callgrind. A count does not move with a busy machine the way a time does, so it
# shows what a change to the start saves even where bench/startup.sh cannot tell.
# It is a companion to that figure, not the figure: a time also holds page faults,
# system calls and waits, which no instruction count sees.
# The count ends where the GLOSSIK_QUIT_WHEN_SHOWN hook closes the window after its
# first paint (QDialog::done), the same moment in both programs.
# Usage: bench/startup_work.sh [build folder, default build-rel]   (needs valgrind)
set -euo pipefail
build="${1:-build-rel}"
command -v valgrind > /dev/null || { echo "needs valgrind: apt-get install valgrind" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen GLOSSIK_QUIT_WHEN_SHOWN=1
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
program="$PWD/$build/glossik"
floor="$PWD/$build/glossik_bare_dialog"
cd "$work"  # the program keeps its preferences in the folder it starts from

# Prints two numbers: instructions on the main thread up to the first QDialog::done,
# and on every other thread over the whole run.
count() {
    local name="$1" file main others=0 n
    valgrind --tool=callgrind --separate-threads=yes --dump-before='QDialog::done*' \
        --callgrind-out-file="$work/$name" "$2" > /dev/null 2> "$work/$name.log"
    # callgrind names the parts NAME.PART-THREAD; the first part of thread 1 ends
    # at the first QDialog::done, and a thread's last part has no PART.
    file="$work/$name.1-01"
    [ -f "$file" ] || { echo "$2 did not close its window after drawing it" >&2; exit 1; }
    main=$(awk '/^summary:/ { print $2 }' "$file")
    for file in "$work/$name"-[0-9]* "$work/$name".[0-9]*-[0-9]*; do
        [ -f "$file" ] || continue
        case "$file" in *-01) continue ;; esac
        n=$(awk '/^summary:/ { print $2 }' "$file")
        others=$((others + n))
    done
    echo "$main $others"
}

read -r pm po <<< "$(count program "$program")"
read -r fm fo <<< "$(count floor "$floor")"
awk -v pm="$pm" -v po="$po" -v fm="$fm" -v fo="$fo" 'BEGIN {
    printf "instructions on the main thread, start to drawn: program %.1f M, bare dialog %.1f M, ratio %.3f\n",
        pm / 1e6, fm / 1e6, pm / fm
    printf "  on other threads, the whole run (drawn beside the main thread): program %.1f M, bare dialog %.1f M\n",
        po / 1e6, fo / 1e6
}'
