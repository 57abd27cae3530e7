#!/bin/bash
# The real program under Xvfb with a window manager, driven by real X events: a menu button
# opens its game window, "もどる" hides it, the button shows it again, "おわる" ends the program.
set -u

program=$1
source "$(dirname "${BASH_SOURCE[0]}")/common.bash"
need_tools xvfb-run dbus-run-session openbox xdotool

# A small screen keeps the board at its own size, so the layout's places are the clicks'.
inside_display 120 800x600x24 "$0" "$@"

work=$(mktemp -d)
trap 'kill $wm $pid 2>/dev/null; rm -rf "$work"' EXIT
export HOME=$work XDG_RUNTIME_DIR=$work PULSE_SERVER=/dev/null
start_window_manager

"$program" >"$work/out.log" 2>&1 &
pid=$!

wait_until_gone() {
    for _ in $(seq 100); do
        [ -z "$(visible "$1")" ] && return 0
        sleep 0.1
    done
    fail "$2"
}

game_title='２位数　×　１位数'
wait_for "the menu window did not appear" visible 'VER1\.0'
[ -z "$(visible "$game_title")" ] || fail "a game window is open at start"

# The menu plays nothing: the audio stack waits for a game window.
sleep 0.5
grep -qE 'libQt6Multimedia|libmirupot-sound|libsndfile' "/proc/$pid/maps" &&
    fail "the menu window loaded the audio stack"
click_menu_button
wait_for "the menu button did not open Form5" visible "$game_title"
game=$(visible "$game_title")
echo "Form5 is shown"
wait_for "Form5 did not load the audio module" grep -l libmirupot-sound "/proc/$pid/maps"
echo "the audio module loaded with Form5"

# The window just opened has the focus; a real key press goes to it.
xdotool key --clearmodifiers alt+m
wait_until_gone "$game_title" "もどる did not hide Form5"
[ -n "$(visible 'VER1\.0')" ] || fail "the menu window went away with Form5"
echo "もどる hid Form5"

xdotool mousemove 700 500
sleep 0.5
click_menu_button
wait_for "the menu button did not show Form5 again" visible "$game_title"
echo "the menu button showed Form5 again"

# Back to the menu window, whose "おわる（&X）" ends the program.
xdotool key --clearmodifiers alt+m
wait_until_gone "$game_title" "もどる did not hide Form5 the second time"
xdotool key --clearmodifiers alt+x
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "おわる did not end the program"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$work/out.log")"
echo "おわる ended the program"
echo "PASS"
