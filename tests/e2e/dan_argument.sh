#!/bin/bash
# The real program's command line: --dan in its accepted forms starts the menu window; anything
# else ends at once with status 2, the reason and the usage on stderr, and no window.
set -u

program=$1
source "$(dirname "${BASH_SOURCE[0]}")/common.bash"
need_tools xvfb-run dbus-run-session openbox xdotool

inside_display 120 800x600x24 "$0" "$@"

work=$(mktemp -d)
pid=
trap 'kill $wm $pid 2>/dev/null; rm -rf "$work"' EXIT
export HOME=$work XDG_RUNTIME_DIR=$work PULSE_SERVER=/dev/null
start_window_manager

refused 'unknown argument: 2345' 2345
refused 'unknown argument: --help' --help
refused '--dan needs' --dan
refused '--dan takes digits 1 to 9, optionally separated by commas, not "0"' --dan 0
refused 'not "2 3"' --dan '2 3'
refused 'not ""' --dan=
refused '--dan is given more than once' --dan 2 --dan 3
refused 'not "０"' --dan ０
refused 'unknown argument: extra' --dan 2 extra

# started <argument...>: the menu window appears, and おわる ends the program normally.
started() {
    "$program" "$@" >"$work/out" 2>"$work/err" &
    pid=$!
    wait_for "mirupot $* showed no menu window: $(cat "$work/err")" visible 'VER1\.0'
    ends_on_owaru "mirupot $*"
    echo "started: mirupot $*"
}

started
started --dan 2345
started --dan=2,3,4,5
# Full-width, as typed with the input method on.
started --dan ２３４５
started --dan=２，３
# Qt takes its own arguments before the program sees the rest.
started -style fusion --dan 7
echo "PASS"
