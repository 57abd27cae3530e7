#!/bin/bash
# One pupil against the computer in Form7, the real program driven by X events. あいて is set to
# やさしい from the keyboard; the rabbit answers its problem; on the bear's turn the pupil's digit
# buttons are drawn greyed and the bear is shown thinking, and while it thinks the program uses
# no CPU at all (its timer waits out the think time in one step). Clicks and digit keys while it
# thinks, and a click held during the pause after its answer, change nothing then or later: the
# rabbit's next problem shows its half tile picture only, as no wrong digit was judged against
# it. The board is read from screenshots, as in held_clicks_after_answer.sh.
set -u

program=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/common.bash"
source "$(dirname "${BASH_SOURCE[0]}")/form7_board.bash"
need_tools xvfb-run dbus-run-session openbox xdotool import od

# 800x600: the board is at scale 1, so the layout's places are the screen's.
inside_display 170 800x600x24 "$0" "$@"

start_program "$program"

# The answer written out in the problem line (Label35 and Label36 at 3120 and 3720, 4800):
# after a right answer, not after a wrong digit, which empties it.
answer_shown() {
    import -window root -crop "80x41+$(screen_x 3120)+$(screen_y 4800)" -depth 8 "rgb:-" |
        od -An -tu1 -v -w3 | awk '$1 < 80 && $2 < 80 && $3 < 80 { n++ } END { exit !(n > 20) }'
}
ticks=$(getconf CLK_TCK)
cpu_ms() { awk -v t="$ticks" '{ sub(/^.*\) /, ""); print ($12 + $13) * 1000 / t }' "/proc/$1/stat"; }
switches() {
    cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/ { s += $2 } END { print s + 0 }'
}
wait_for "the menu window did not appear" visible 'VER1\.0'
open_form7
wait_for "かけ算　九九 did not open Form7" visible 'MIRUPOT'
sleep 0.5
choose_opponent やさしい
xdotool key --clearmodifiers alt+h

# Up to three turns of each: a try of the held click counts only when the click went in while
# the pause after the bear's answer was still on the screen.
for try in 1 2 3; do
    read_problem || fail "no problem of the rabbit's on the board"
    echo "the rabbit's problem: $a x $b"
    rabbits_turn || fail "the arrow does not point at the rabbit"
    button_shot 5 "$work/enabled.rgb"
    product=$((a * b))
    [ $product -ge 10 ] && press $((product / 10))
    press $((product % 10))

    # The bear's problem, read out, then its thinking.
    sleep 0.3
    read_problem || fail "no problem of the bear's on the board"
    bear_a=$a bear_b=$b
    echo "the bear's problem: $a x $b"
    for _ in $(seq 40); do thinking_shown && break; sleep 0.1; done
    thinking_shown || fail "the bear is not shown thinking (was やさしい chosen?)"
    button_shot 5 "$work/disabled.rgb"
    cmp -s "$work/enabled.rgb" "$work/disabled.rgb" && fail "the digit buttons do not look disabled"

    if [ $try -eq 1 ]; then
        # Its think time is at least 4.2 s (やさしい's 6 s, less 30 %): 2.5 s of it, untouched.
        c0=$(cpu_ms "$pid") w0=$(switches "$pid")
        sleep 2.5
        c1=$(cpu_ms "$pid") w1=$(switches "$pid")
        echo "while the computer thinks: $((c1 - c0)) ms of CPU, $((w1 - w0)) wake-ups in 2.5 s"
        [ $((c1 - c0)) -eq 0 ] || fail "the program used CPU while the computer thought"
        thinking_shown || fail "the think time ran out sooner than it may"
        # Clicks and keys while it thinks.
        press 1
        press 2
        xdotool key 3 KP_4
    fi

    # Its answer: written out and read out, the whole tile picture, the pause; a click during
    # the pause is held. (A wrong digit of its shows the whole picture too, without the answer.)
    held=
    for _ in $(seq 200); do
        shot
        if field_drawn "$bear_a" "$bear_b" && answer_shown; then
            press 0
            shot
            field_drawn "$bear_a" "$bear_b" && [ "$(multiplicand)" = "$bear_a" ] && held=1
            break
        fi
        sleep 0.05
    done
    [ -n "$held" ] && echo "０ clicked during the pause after the bear's answer"

    sleep 2
    shot
    a=$(multiplicand) b=$(multiplier)
    [ "$a" -gt 0 ] && [ "$b" -gt 0 ] || fail "no problem on show after the bear's turn"
    echo "the rabbit's next problem: $a x $b"
    rabbits_turn || fail "the turn did not come back to the rabbit"
    field_drawn "$a" "$b" && fail "a press made on the bear's turn was judged against $a x $b"
    button_shot 5 "$work/back.rgb"
    cmp -s "$work/enabled.rgb" "$work/back.rgb" || fail "the digit buttons did not come back"
    [ -n "$held" ] && break
    [ $try -eq 3 ] && fail "no click went in during the pause in three tries"
    echo "the pause was over before the click; again"
done
kill -0 "$pid" 2>/dev/null || fail "the program ended: $(tail -3 "$work/out.log")"
echo "PASS"
