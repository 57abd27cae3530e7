#!/bin/bash
# The real program as a screen reader (Orca) meets it over AT-SPI, driven by real X key presses:
# tests/e2e/screen_reader.py listens on the accessibility bus of a private session.
set -u

program=$1
source "$(dirname "${BASH_SOURCE[0]}")/common.bash"
need_tools xvfb-run dbus-run-session openbox xdotool /usr/bin/python3
/usr/bin/python3 -c "import gi; gi.require_version('Atspi', '2.0')" 2>/dev/null ||
    skip "python3-gi with gir1.2-atspi-2.0 is not installed"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi2-core is not installed"

inside_display 170 800x600x24 "$0" "$@"

work=$(mktemp -d)
trap 'kill $wm $pid 2>/dev/null; rm -rf "$work"' EXIT
export HOME=$work XDG_RUNTIME_DIR=$work PULSE_SERVER=/dev/null
# As with a screen reader running: Qt hands its widgets to AT-SPI.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_window_manager

"$program" >"$work/out.log" 2>&1 &
pid=$!

/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/screen_reader.py"
