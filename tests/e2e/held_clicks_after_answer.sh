#!/bin/bash
# After a right answer Form7 reads the product aloud, shows the whole tile picture and pauses.
# A click made during that pause, as real X events, is handled afterwards against the next
# problem: "０" pressed then is a wrong first digit of the next problem, whose whole tile picture
# it brings up. The board is read from screenshots: the tile picture tells the problem (a column
# of a yellow tiles, b brackets) and whether its field of cyan tiles is drawn; and the "０" button,
# pressed during the pause, must not be drawn pressed then: Qt holds the input until it is over.
set -u

program=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/common.bash"
source "$(dirname "${BASH_SOURCE[0]}")/form7_board.bash"
need_tools xvfb-run dbus-run-session openbox xdotool import od

# 800x600: the board is at scale 1, so the layout's places are the screen's.
inside_display 150 800x600x24 "$0" "$@"

# No audio device: every sound returns at once, so the pause is the only wait after an answer.
start_program "$program"

wait_for "the menu window did not appear" visible 'VER1\.0'
open_form7
wait_for "かけ算　九九 did not open Form7" visible 'MIRUPOT'
sleep 0.5
# The far corners of the two cards, inside their borders, are where the places above put them.
shot
is "128 255 128" 390 830 && is "128 255 128" 8240 2600 ||
    fail "Form7's board is not where the test expects it on the screen"

# Several tries, each from a new start: a try counts only when the click went in while the pause
# was on the screen.
for try in 1 2 3; do
    xdotool key --clearmodifiers alt+h
    a=0 b=0
    for _ in $(seq 50); do
        sleep 0.1
        shot
        a=$(multiplicand) b=$(multiplier)
        [ "$a" -gt 0 ] && [ "$b" -gt 0 ] && ! is "$cyan" 1300 4400 && break
    done
    [ "$a" -gt 0 ] && [ "$b" -gt 0 ] || fail "no problem's tile picture on the board"
    product=$((a * b))
    echo "problem on show: $a x $b"
    [ $product -ge 10 ] && press $((product / 10))
    press $((product % 10))
    # The whole picture comes with the spoken answer, the pause follows it.
    xdotool mousemove "$(digit_x 0)" "$(digit_y 0)"
    whole=
    for _ in $(seq 100); do
        shot
        if field_drawn "$a" "$b"; then whole=1 && break; fi
    done
    [ -n "$whole" ] || fail "the whole tile picture of $a x $b did not show after the answer"
    # The button itself does not react while the pause holds the input: pressed, it is drawn
    # as it was.
    button_shot 0 "$work/before.rgb"
    xdotool mousedown 1
    sleep 0.1
    button_shot 0 "$work/pressed.rgb"
    xdotool mouseup 1
    shot
    if field_drawn "$a" "$b" && [ "$(multiplicand)" = "$a" ] && [ "$(multiplier)" = "$b" ]; then
        echo "０ clicked during the pause after $a x $b"
        cmp -s "$work/before.rgb" "$work/pressed.rgb" ||
            fail "the ０ button was drawn pressed during the pause: the input was let in"
        break
    fi
    echo "the pause was over before the click; again"
    [ $try -eq 3 ] && fail "no click went in during the pause in three tries"
    sleep 1
done

# The pause ends, the next problem comes, then the held click is judged against it.
sleep 1.5
shot
kill -0 "$pid" 2>/dev/null || fail "the program ended: $(tail -3 "$work/out.log")"
next_a=$(multiplicand) next_b=$(multiplier)
echo "problem on show afterwards: $next_a x $next_b"
[ "$next_a" -gt 0 ] && [ "$next_b" -gt 0 ] || fail "no problem on show after the pause"
[ "$next_a $next_b" != "$a $b" ] || fail "$a x $b is still on show after the pause"
field_drawn "$next_a" "$next_b" ||
    fail "the click made during the pause did not count as a wrong digit of $next_a x $next_b"
echo "the held ０ was judged against $next_a x $next_b: its whole tile picture is drawn"
echo "PASS"
