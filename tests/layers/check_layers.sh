#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a file under SRC includes one of ours from a layer above its own,
# from a sibling layer, or when a core file includes Qt.
# Usage: check_layers.sh SRC
set -uo pipefail
src=${1:?usage: check_layers.sh SRC}

# Lower rank = lower layer. Folders of equal rank may not include each other.
rank_of() {
    case "$1" in
        base/*) echo 0 ;;
        store/*) echo 1 ;;
        files/*) echo 2 ;;
        history/*) echo 3 ;;
        session/*) echo 4 ;;
        exam/* | editing/*) echo 5 ;;
        shell/*) echo 6 ;;
        ui/exam/* | ui/editing/* | ui/history/*) echo 8 ;;
        ui/shell/*) echo 9 ;;
        ui/*) echo 7 ;;
        app/*) echo 10 ;;
        *) echo unknown ;;
    esac
}

folder_of() { dirname "$1"; }

status=0
while IFS= read -r file; do
    rel=${file#"$src"/}
    own=$(rank_of "$rel")
    if [ "$own" = unknown ]; then
        echo "$rel: stands in no layer"
        status=1
        continue
    fi
    while IFS= read -r line; do
        if [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
            target=${BASH_REMATCH[1]}
            theirs=$(rank_of "$target")
            if [ "$theirs" = unknown ]; then
                echo "$rel: includes \"$target\", which stands in no layer"
                status=1
            elif [ "$theirs" -gt "$own" ]; then
                echo "$rel: includes \"$target\" from a layer above its own"
                status=1
            elif [ "$theirs" -eq "$own" ] && [ "$(folder_of "$target")" != "$(folder_of "$rel")" ]; then
                echo "$rel: includes \"$target\" from a sibling layer"
                status=1
            fi
        elif [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<Q ]] && [ "$own" -lt 7 ]; then
            echo "$rel: the core includes Qt: $line"
            status=1
        fi
    done < "$file"
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
exit $status
