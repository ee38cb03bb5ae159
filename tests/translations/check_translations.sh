#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a translations/*.ts is out of date with the sources (lupdate into a
# copy would change it) or holds a message that is obsolete or, but in English,
# unfinished, or when a translated help (translations/using_it_*.md) has not as
# many points as the README's "Using it" section it translates.
# Usage: check_translations.sh SOURCE_DIR LUPDATE [LUPDATE_OPTION...]
set -euo pipefail
root=$1
lupdate=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$root" && find "$PWD/src" -name '*.cpp' -o -name '*.h' | LC_ALL=C sort) >"$work/sources.lst"
status=0
for ts in "$root"/translations/glossik_*.ts; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    "$lupdate" -silent -I "$root/src" "$@" "@$work/sources.lst" -ts "$copy" >/dev/null
    if ! cmp -s "$ts" "$copy"; then
        echo "$ts is out of date with the sources; run the update_translations target:"
        diff -u "$ts" "$copy" | head -n 60 || true
        status=1
    fi
    # English shows the code's own texts as they stand unless it mends them, so an
    # untranslated message is finished there; an obsolete one is stale in every file.
    unfinished='unfinished|'
    [ "$(basename "$ts")" = glossik_en.ts ] && unfinished=
    if grep -nE "type=\"(${unfinished}obsolete|vanished)\"" "$ts"; then
        echo "$ts holds messages that are not finished (above)"
        status=1
    fi
done
points() { grep -c '^- ' || true; }
shopt -s nullglob
for help in "$root"/translations/using_it_*.md; do
    english=$(awk '/^## Using it$/ {f = 1; next} f && /^## / {exit} f' "$root/README.md" | points)
    translated=$(points <"$help")
    if [ "$english" != "$translated" ]; then
        echo "$help has $translated points, the README's \"Using it\" has $english: translate the change"
        status=1
    fi
done
exit "$status"
