#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages Glossik needs to build, test and run, leaving
# alone what is already there.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-svg-dev qt6-multimedia-dev libqt6svg6 qt6-qpa-plugins
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    # Speaking the words: Qt's speech module, its speech-dispatcher engine and a voice.
    # (its CMake files need those of qt6-declarative-dev, which it does not pull in).
    qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin
    speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
    libgtest-dev libgmock-dev libbenchmark-dev
    libpugixml-dev libsqlite3-dev libicu-dev libgumbo-dev
    clang libclang-rt-14-dev
    poppler-utils
    # The desktop checks of the install; mimetype lets xdg-mime read the MIME
    # database outside a full desktop session.
    desktop-file-utils appstream shared-mime-info xdg-utils libfile-mimeinfo-perl man-db
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
