#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build in build/ into a temporary prefix and checks the result with
# the desktop's own validators: the desktop entry, the metainfo, the MIME type of
# a list file (and of a renamed copy), the program started without a display and
# its window shown offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
id=io.github.glossik.Glossik
share="$prefix/share"
# The prefix is where the desktop looks for programs, MIME types and icons.
export XDG_DATA_HOME="$share" XDG_DATA_DIRS="$share:/usr/share"
unset XDG_CURRENT_DESKTOP
cmake --install build --prefix "$prefix" >/dev/null

for f in bin/glossik share/applications/$id.desktop share/icons/hicolor/scalable/apps/$id.svg \
    share/metainfo/$id.metainfo.xml share/mime/packages/$id.xml share/man/man1/glossik.1; do
    test -f "$prefix/$f" || { echo "not installed: $f"; exit 1; }
done

echo "-- desktop-file-validate"
desktop-file-validate "$share/applications/$id.desktop"
echo "-- appstreamcli validate --no-net"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"
echo "-- man page"
warnings=$(LC_ALL=C.UTF-8 man --warnings -l -E UTF-8 "$share/man/man1/glossik.1" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "$warnings"; exit 1; }

echo "-- MIME type of a list file"
update-mime-database "$share/mime"
files=$(mktemp -d -p "$prefix")
printf '\177#File fuer Zamiprogramm\r\n#Format Version 1.0.1(Bem), PC\r\nfrage\tantwort\tstufe\tlektion\tkarte_id\r\ndog\tHund\tL1\t-\t0\t0\r\n\r\n' \
    >"$files/words.glk"
cp "$files/words.glk" "$files/renamed-list"
for f in words.glk renamed-list; do
    type=$(xdg-mime query filetype "$files/$f")
    echo "$f: $type"
    test "$type" = application/x-glossik-list
done
handler=$(xdg-mime query default application/x-glossik-list)
echo "opened by: $handler"
test "$handler" = "$id.desktop"

echo "-- offered for the files of other trainers"
printf '<?xml version="1.0"?>\n<kvtml version="2.0"/>\n' >"$files/words.kvtml"
printf 'dog,Hund\r\n' >"$files/words.csv"
for f in words.kvtml:application/x-kvtml words.csv:text/csv; do
    type=$(xdg-mime query filetype "$files/${f%%:*}")
    echo "${f%%:*}: $type"
    test "$type" = "${f#*:}"
    grep -q "^${type}=.*$id.desktop" "$share/applications/mimeinfo.cache"
done

echo "-- glossik --version without a display"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/glossik" --version

echo "-- the installed program shows its window"
(cd "$files" && QT_QPA_PLATFORM=offscreen GLOSSIK_QUIT_WHEN_SHOWN=1 "$prefix/bin/glossik" >/dev/null)
