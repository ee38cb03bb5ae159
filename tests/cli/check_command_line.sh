#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# --help, --version and usage errors are answered without a display: no DISPLAY,
# no WAYLAND_DISPLAY, no QT_QPA_PLATFORM.
set -uo pipefail
glossik="$1" expected_version="$2"
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# run EXPECTED-STATUS ARGS...: runs the program away from any display.
run() {
    local expected=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$glossik" "$@" >"$out" 2>"$err" </dev/null
    local status=$?
    [ "$status" -eq "$expected" ] || fail "glossik $* exited with $status, not $expected"
}

for help in --help -h; do
    run 0 "$help"
    grep -q '^Usage: .*glossik \[options\] \[file\]$' "$out" || fail "$help: no usage on stdout"
    grep -q -- '--prefs <file>' "$out" || fail "$help: --prefs not listed"
    [ -s "$err" ] && fail "$help: wrote to stderr: $(cat "$err")"
done

for version in --version -v; do
    run 0 "$version"
    [ "$(cat "$out")" = "glossik $expected_version" ] || fail "$version printed '$(cat "$out")'"
done

for wrong in "--no-such-option" "-x" "one.glk two.glk" "--prefs"; do
    # shellcheck disable=SC2086
    run 2 $wrong
    [ -s "$out" ] && fail "$wrong: wrote to stdout"
    grep -q '^Usage: .*glossik \[options\] \[file\]$' "$err" || fail "$wrong: no usage on stderr"
    head -n 1 "$err" | grep -q '^glossik: ' || fail "$wrong: no error line first"
done

exit "$failed"
