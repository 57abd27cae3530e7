#!/bin/bash
# `cmake --install` into a scratch prefix gives a complete desktop application: the program, its
# sounds, a valid desktop entry, AppStream metadata and icon; and the installed program starts
# and reads its sounds from <prefix>/share/mirupot, not from the build tree.
set -u

program=$(readlink -f "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
app_id=io.github.mirupot.Mirupot

source "$(dirname "${BASH_SOURCE[0]}")/common.bash"

need_tools cmake desktop-file-validate appstreamcli strace timeout xvfb-run dbus-run-session \
    openbox xdotool
[ -x "$program" ] || fail "no program at $1"

# The build tree is the nearest directory above the program that holds a CMake cache.
build=$(dirname "$program")
while [ ! -f "$build/CMakeCache.txt" ] && [ "$build" != / ]; do build=$(dirname "$build"); done
[ -f "$build/CMakeCache.txt" ] || fail "no build tree above $program"

work=$(readlink -f "$(mktemp -d)")
trap 'rm -rf "$work"' EXIT
# A blank in the prefix, as a user's home directory may have one.
prefix="$work/install root"

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    fail "cmake --install failed: $(tail -3 "$work/install.log")"

expect_file() { [ -s "$prefix/$1" ] || fail "not installed: $1"; }
expect_file bin/mirupot
expect_file lib/mirupot/libmirupot-sound.so
expect_file lib/mirupot/libmirupot-print.so
[ -x "$prefix/bin/mirupot" ] || fail "bin/mirupot is not executable"
for sound in "$here"/../../assets/sounds/*.WAV; do
    expect_file "share/mirupot/$(basename "$sound")"
done
expect_file "share/applications/$app_id.desktop"
expect_file "share/metainfo/$app_id.metainfo.xml"
expect_file share/icons/hicolor/scalable/apps/mirupot.svg
expect_file share/man/man6/mirupot.6.gz
[ ! -e "$prefix/bin/CLKANS.WAV" ] || fail "sounds were installed beside the program"

desktop="$prefix/share/applications/$app_id.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $app_id.desktop"
for entry in "Name=MIRUPOT" "Name[ja]=ミルポット" "Exec=mirupot" "Icon=mirupot" \
    "Terminal=false" "Categories=Education;Math;"; do
    grep -qxF "$entry" "$desktop" || fail "$app_id.desktop lacks $entry"
done
# Checks the metadata and that its launchable and icon are the installed ones.
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli rejects the installed tree"

source "$here/start_installed.bash"
start_installed "$prefix/bin/mirupot" "$prefix/share/mirupot" \
    "$prefix/lib/mirupot/libmirupot-sound.so" "$prefix/lib/mirupot/libmirupot-print.so"
echo "PASS"
