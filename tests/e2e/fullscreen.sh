#!/bin/bash
# F11 on the real program under Xvfb with a window manager, for the menu window and for Form5:
# the window covers the screen with its board scaled to fit, a click at the scaled place of a
# button lands on that button (the menu's opens its window; a digit button goes down under the
# pointer, alone, and its digit reaches the answer row), and Esc gives the window back its place
# and size.
set -u

program=$1
source "$(dirname "${BASH_SOURCE[0]}")/common.bash"
need_tools xvfb-run dbus-run-session openbox xdotool import convert

# The windows start at the board's own size on this screen: fullscreen scales it.
inside_display 150 800x600x24 "$0" "$@"
screen_w=800 screen_h=600
board_w=9480 board_h=5430 # twips, 632 x 362 pixels at scale 1

work=$(mktemp -d)
trap 'kill $wm $pid 2>/dev/null; rm -rf "$work"' EXIT
export HOME=$work XDG_RUNTIME_DIR=$work PULSE_SERVER=/dev/null
start_window_manager
"$program" >"$work/out.log" 2>&1 &
pid=$!

geometry() { # "x y width height" of a window
    xdotool getwindowgeometry --shell "$1" | awk -F= '
        $1 == "X" { x = $2 } $1 == "Y" { y = $2 } $1 == "WIDTH" { w = $2 } $1 == "HEIGHT" { h = $2 }
        END { print x, y, w, h }'
}
wait_geometry() { # wait_geometry <window> <"x y width height"> <what failed>
    for _ in $(seq 50); do
        [ "$(geometry "$1")" = "$2" ] && return 0
        sleep 0.1
    done
    fail "$3: the window stands at $(geometry "$1"), not $2"
}

# The board's place on the fullscreen window, from the menu bar's height (the window's height
# at scale 1 less the board's): scaled to the screen's width or to the room below the bar,
# whichever is less, and centred the other way. Sets scale, left and top.
fullscreen_board() {
    local bar=$(($1 - board_h / 15))
    read -r scale left top < <(awk -v w=$screen_w -v h=$screen_h -v bar="$bar" \
        -v bw=$((board_w / 15)) -v bh=$((board_h / 15)) 'BEGIN {
            s = w / bw; if ((h - bar) / bh < s) s = (h - bar) / bh
            printf "%.6f %d %d\n", s, int((w - int(bw * s + 0.5)) / 2),
                bar + int((h - bar - int(bh * s + 0.5)) / 2) }')
}
# to_screen <x twips> <y twips>: the screen pixel of that board place.
to_screen() {
    awk -v s="$scale" -v l="$left" -v t="$top" -v x="$1" -v y="$2" \
        'BEGIN { printf "%d %d\n", l + int(x * s / 15 + 0.5), t + int(y * s / 15 + 0.5) }'
}
# rect <left> <top> <width> <height> (twips): the screen rectangle as ImageMagick writes it.
rect() {
    local x1 y1 x2 y2
    read -r x1 y1 < <(to_screen "$1" "$2")
    read -r x2 y2 < <(to_screen $(($1 + $3)) $(($2 + $4)))
    echo "$((x2 - x1))x$((y2 - y1))+$x1+$y1"
}
shot() { import -window root "$work/$1.png"; }
# The smallest rectangle holding every pixel that differs between two shots; empty if none.
changed() {
    convert "$work/$1.png" "$work/$2.png" -compose difference -composite -threshold 0 \
        -format '%@' info: 2>/dev/null | grep -v '^0x0'
}
inside() { # inside <rectangle> <outer rectangle>, both WxH+X+Y
    awk -v a="$1" -v b="$2" 'BEGIN {
        split(a, p, /[x+]/); split(b, q, /[x+]/)
        exit !(p[3] >= q[3] && p[4] >= q[4] && p[3] + p[1] <= q[3] + q[1] && p[4] + p[2] <= q[4] + q[2]) }'
}
crop() { convert "$work/$1.png" -crop "$2" +repage -format '%#' info:; }
# Until two shots a moment apart are alike: whatever the last input set going is drawn. Leaves
# the screen in the shot "still".
settle() {
    shot still
    for _ in $(seq 25); do
        sleep 0.2
        shot next
        [ -z "$(changed still next)" ] && return 0
        mv "$work/next.png" "$work/still.png"
    done
    fail "the screen did not come to rest"
}

# The menu window.
wait_for "the menu window did not appear" visible 'VER1\.0'
menu=$(visible 'VER1\.0')
normal=$(geometry "$menu")
xdotool windowactivate --sync "$menu"
xdotool key F11
wait_geometry "$menu" "0 0 $screen_w $screen_h" "F11 did not make the menu window fullscreen"
echo "F11: the menu window covers the screen"
read -r _ _ _ height <<<"$normal"
fullscreen_board "$height"
echo "the board at scale $scale, its corner at ($left, $top)"
# Command14 "２位数×１位数", 4440, 2160, 3015 x 615 twips: at scale 1 its place is elsewhere.
read -r x y < <(to_screen $((4440 + 1507)) $((2160 + 307)))
xdotool mousemove "$x" "$y" && sleep 0.3 && xdotool click 1
wait_for "a click on Command14's scaled place ($x, $y) did not open Form5" \
    visible '２位数　×　１位数'
# Every game window's title holds MIRUPOT.
[ "$(xdotool search --onlyvisible --name MIRUPOT | wc -l)" -eq 1 ] ||
    fail "the click opened another game window too"
echo "a click on Command14 at ($x, $y) opened Form5"
game=$(visible '２位数　×　１位数')
xdotool windowactivate --sync "$menu"
xdotool key Escape
wait_geometry "$menu" "$normal" "Esc did not give the menu window back its place"
echo "Esc: the menu window is back at $normal"

# Form5.
normal=$(geometry "$game")
xdotool windowactivate --sync "$game"
xdotool key F11
wait_geometry "$game" "0 0 $screen_w $screen_h" "F11 did not make Form5 fullscreen"
echo "F11: Form5 covers the screen"
read -r _ _ _ height <<<"$normal"
fullscreen_board "$height"
xdotool key --clearmodifiers alt+h
settle
# The answer row: Label40, 41, 35 and 36, from 240, 4560 twips, 615 high.
row=$(rect 240 4560 2415 615)
empty_row=$(crop still "$row")
# From 0 up: 0 does nothing on the highest place, one of 1 to 9 is its digit and shows in the
# answer row, the others sound the buzzer and leave the row empty.
shown=
for digit in 0 1 2 3 4 5 6 7 8 9; do
    button=$(rect $((5280 + 600 * (digit % 5))) $((digit < 5 ? 2880 : 3480)) 615 615)
    read -r x y < <(to_screen $((5280 + 600 * (digit % 5) + 307)) $((digit < 5 ? 3187 : 3787)))
    xdotool mousemove "$x" "$y"
    settle
    xdotool mousedown 1
    pressed=
    for _ in $(seq 30); do
        sleep 0.1
        shot down
        pressed=$(changed still down)
        [ -n "$pressed" ] && break
    done
    xdotool mouseup 1
    [ -n "$pressed" ] || fail "a press at ($x, $y) showed no button going down"
    inside "$pressed" "$button" ||
        fail "a press at ($x, $y) changed $pressed, not only digit button $digit at $button"
    settle
    if [ -z "$shown" ] && [ "$(crop still "$row")" != "$empty_row" ]; then
        [ "$digit" -ne 0 ] || fail "the digit 0 changed the answer row"
        shown=$digit
    fi
done
echo "each digit button went down alone under a press at its scaled place"
[ -n "$shown" ] || fail "no digit clicked on Form5 reached the answer row"
echo "the click on $shown wrote its digit into the answer row"

xdotool key Escape
wait_geometry "$game" "$normal" "Esc did not give Form5 back its place"
echo "Esc: Form5 is back at $normal"
kill -0 "$pid" 2>/dev/null || fail "the program ended: $(tail -3 "$work/out.log")"
echo "PASS"
