#!/bin/bash
# The Debian package CPack makes: its control fields, its files, dependencies that name the
# libraries and what Qt loads at run time, no error or warning from lintian, and a program that,
# unpacked into a scratch root, starts and reads its sounds from that root's /usr/share/mirupot.
set -u

program=$(readlink -f "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
app_id=io.github.mirupot.Mirupot

source "$(dirname "${BASH_SOURCE[0]}")/common.bash"

need_tools cpack dpkg dpkg-deb dpkg-shlibdeps file lintian strace timeout xvfb-run \
    dbus-run-session openbox xdotool
[ -x "$program" ] || fail "no program at $1"

build=$(dirname "$program")
while [ ! -f "$build/CPackConfig.cmake" ] && [ "$build" != / ]; do build=$(dirname "$build"); done
[ -f "$build/CPackConfig.cmake" ] || fail "no CPack configuration above $program"

work=$(readlink -f "$(mktemp -d)")
trap 'rm -rf "$work"' EXIT

# Into the scratch directory, so that the test leaves no package in the build tree.
(cd "$build" && timeout 120 cpack -G DEB -B "$work/out") >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(tail -5 "$work/cpack.log")"
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb: ${debs[*]}"
deb=${debs[0]}
echo "package: $(basename "$deb")"
dpkg-deb -f "$deb" | sed "s/^/  /"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = mirupot ] || fail "Package is $(field Package)"
[ "$(field Section)" = education ] || fail "Section is $(field Section)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] ||
    fail "Architecture is $(field Architecture)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ "$(basename "$deb")" = "mirupot_$(field Version)_$(field Architecture).deb" ] ||
    fail "the file is not named as Debian names packages"

depends=$(field Depends)
names=$(echo "$depends" | tr ',|' '\n\n' | sed 's/(.*)//; s/[[:space:]]//g' | grep -v '^$')
for needed in libqt6widgets6 libqt6multimedia6 libsndfile1 libqt6svg6 libqt6printsupport6 \
    qt6-qpa-plugins fonts-ipafont-gothic libc6 libstdc++6; do
    echo "$names" | grep -qxF "$needed" || fail "Depends lacks $needed: $depends"
done
# Every dependency is a real package: this machine runs the program, so each is installed.
for name in $names; do
    [ "$(dpkg-query -W -f='${Status}' "$name" 2>/dev/null)" = "install ok installed" ] ||
        fail "Depends names $name, which is not an installed package"
done

dpkg-deb -c "$deb" | awk '{ print $NF }' | sed 's#^\./#/#' >"$work/contents"
for path in /usr/bin/mirupot /usr/lib/mirupot/libmirupot-sound.so \
    /usr/lib/mirupot/libmirupot-print.so /usr/share/mirupot/CLKANS.WAV /usr/share/mirupot/BUU.WAV \
    "/usr/share/applications/$app_id.desktop" "/usr/share/metainfo/$app_id.metainfo.xml" \
    /usr/share/icons/hicolor/scalable/apps/mirupot.svg /usr/share/man/man6/mirupot.6.gz \
    /usr/share/doc/mirupot/copyright /usr/share/doc/mirupot/changelog.gz; do
    grep -qxF "$path" "$work/contents" || fail "the package lacks $path"
done
! grep -v '^/usr/' "$work/contents" | grep -qv '^/$' || fail "the package installs outside /usr"

# Debian's own checks; its informational tags (hardening notes and the like) do not count.
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
    fail "lintian: $(grep -E '^[EW]: ' "$work/lintian.log" || tail -3 "$work/lintian.log")"
echo "lintian: no error or warning"

dpkg -x "$deb" "$work/root" || fail "dpkg -x failed"
file "$work/root/usr/bin/mirupot" | grep -q ', stripped' || fail "the packaged program is not stripped"

source "$here/start_installed.bash"
start_installed "$work/root/usr/bin/mirupot" "$work/root/usr/share/mirupot" \
    "$work/root/usr/lib/mirupot/libmirupot-sound.so" \
    "$work/root/usr/lib/mirupot/libmirupot-print.so"
echo "PASS"
