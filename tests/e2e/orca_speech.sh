#!/bin/bash
# What Orca, Debian's screen reader, says of the real program: Orca runs in a private desktop
# session without a speech server and writes each utterance to a log, and what it queues of the
# program's events to another, which tests/e2e/orca_speech.py reads while it plays a match with
# real X key presses.
set -u

program=$1
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/common.bash"
need_tools xvfb-run dbus-run-session openbox xdotool xprop orca gsettings localedef unshare \
    /usr/bin/python3
/usr/bin/python3 -c "import gi; gi.require_version('Atspi', '2.0')" 2>/dev/null ||
    skip "python3-gi with gir1.2-atspi-2.0 is not installed"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi2-core is not installed"
[ -f /usr/share/i18n/locales/ja_JP ] || skip "locales is not installed"

# Orca does not start beside another Orca of the same user, in any session. In a process
# namespace of its own this session sees no other, and whatever it started ends with it.
if [ -z "${MIRUPOT_E2E_OWN_PIDS:-}" ]; then
    own=(unshare --pid --fork --mount-proc --kill-child)
    [ "$(id -u)" -eq 0 ] || own=("${own[0]}" --user --map-root-user "${own[@]:1}")
    if "${own[@]}" true 2>/dev/null; then
        MIRUPOT_E2E_OWN_PIDS=1 exec "${own[@]}" bash "$0" "$@"
    fi
    echo "no process namespace here: another Orca of this user would keep this one from starting"
fi
inside_display 150 800x600x24 "$0" "$@"

work=$(mktemp -d)
pid= orca= bus= wm=
# Orca, idle in its event loop, does not act on SIGTERM: it is killed.
trap 'kill $pid $bus $wm 2>/dev/null; kill -KILL $orca 2>/dev/null; rm -rf "$work"' EXIT
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime PULSE_SERVER=/dev/null
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
mkdir -p "$HOME" "$work/orca" && mkdir -m 700 "$XDG_RUNTIME_DIR"
cp "$here/orca-customizations.py" "$work/orca/"
speech=$work/orca/speech.log

# Orca speaks its own words (roles, states) in the pupil's language: Japanese, made here where
# the machine has no such locale.
orca_env=(LC_ALL=ja_JP.UTF-8 LANG=ja_JP.UTF-8 LANGUAGE=)
if ! locale -a 2>/dev/null | grep -qix 'ja_JP\.utf-\?8'; then
    mkdir -p "$work/locale"
    localedef -i ja_JP -f UTF-8 "$work/locale/ja_JP.UTF-8" 2>"$work/localedef.log" ||
        fail "ja_JP.UTF-8 could not be made: $(tail -1 "$work/localedef.log")"
    orca_env+=(LOCPATH="$work/locale")
fi

start_window_manager
# The accessibility bus and its registry first, answering before Orca asks them anything.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
bus=$!
/usr/bin/python3 -c "
import sys, time, gi
gi.require_version('Atspi', '2.0')
from gi.repository import Atspi, GLib
for _ in range(100):
    try:
        Atspi.get_desktop(0).get_child_count()
        sys.exit(0)
    except GLib.Error:
        time.sleep(0.1)
sys.exit(1)" || fail "the accessibility registry does not answer: $(tail -3 "$work/bus.log")"
gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true

env "${orca_env[@]}" orca -u "$work/orca" >"$work/orca.out" 2>&1 &
orca=$!
for _ in $(seq 300); do
    [ -s "$speech" ] && break
    kill -0 $orca 2>/dev/null || fail "Orca stopped: $(tail -3 "$work/orca.out")"
    sleep 0.1
done
[ -s "$speech" ] || fail "Orca said nothing in 30 s: $(tail -3 "$work/orca.out")"

"$program" >"$work/out.log" 2>&1 &
pid=$!
/usr/bin/python3 "$here/orca_speech.py" "$speech" "$work/orca/events.log"
status=$?
echo "--- what Orca said"
cat "$speech"
kill -0 $orca 2>/dev/null || fail "Orca stopped during the test: $(tail -3 "$work/orca.out")"
exit $status
