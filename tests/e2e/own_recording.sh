#!/bin/bash
# A teacher's own recording in place of the chime, in the formats the game's own cue never has,
# is heard whole from the real program: "はじめる" in Form5 plays it, recorded from the monitor
# of a private PulseAudio null sink. The sink is left idle, as a desktop's sound server leaves a
# sink nothing plays into, so it starts each stream late. Skipped where no such server can be
# started.
set -u

program=$(readlink -f "$1")
source "$(dirname "${BASH_SOURCE[0]}")/common.bash"
need_tools xvfb-run dbus-run-session openbox xdotool pulseaudio pactl pacat parec sox soxi
module=$(dirname "$program")/libmirupot-sound.so
[ -f "$module" ] || skip "no audio module beside the program"

# A small screen keeps the board at its own size, so the layout's places are the clicks'.
inside_display 150 800x600x24 "$0" "$@"

work=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    kill "$wm" 2>/dev/null
    stop_null_sink
    rm -rf "$work"
}
trap cleanup EXIT
start_null_sink "$work"
start_window_manager

# The program reads its sounds from its own directory when that holds the chime.
copy=$work/game
mkdir "$copy"
cp "$program" "$module" "$copy/"
cp "$(dirname "$program")"/*.WAV "$copy/"

length_ms=400
problems=()
for entry in "8-bit unsigned, 8 kHz, mono:-r 8000 -c 1 -b 8 -e unsigned-integer" \
    "16-bit, 48 kHz, mono:-r 48000 -c 1 -b 16" \
    "24-bit, 48 kHz, stereo:-r 48000 -c 2 -b 24" \
    "32-bit float, 44.1 kHz, stereo:-r 44100 -c 2 -b 32 -e floating-point"; do
    what=${entry%%:*}
    # shellcheck disable=SC2086  # the options are words
    sox -n ${entry#*:} "$copy/CLKANS.WAV" synth 0.4 sine 440 gain -n -3

    "$copy/mirupot" >"$work/out.log" 2>&1 &
    pid=$!
    wait_for "the menu window did not appear" visible 'VER1\.0'
    click_menu_button
    wait_for "the menu button did not open Form5" visible '２位数　×　１位数'
    sleep 3 # the opening chime, late on an idle sink

    parec --latency-msec=20 -d nullout.monitor --file-format=wav --format=s16le --rate=44100 \
        --channels=1 "$work/heard.wav" &
    recorder=$!
    sleep 0.3
    xdotool key --clearmodifiers alt+h
    sleep 3
    kill -INT "$recorder"
    wait "$recorder"
    kill "$pid"
    wait "$pid" 2>/dev/null
    pid=

    sox "$work/heard.wav" "$work/sound.wav" silence 1 0.005 1% -1 0.02 1% ||
        fail "sox cannot read the recording"
    heard_ms=$(soxi -D "$work/sound.wav" | awk '{ printf "%d", $1 * 1000 }')
    echo "$what: はじめる's chime heard for $heard_ms ms"
    [ "$heard_ms" -ge $((length_ms - 10)) ] && [ "$heard_ms" -le $((length_ms + 60)) ] ||
        problems+=("$what: heard for $heard_ms ms of $length_ms ms")
done

[ ${#problems[@]} -eq 0 ] || fail "$(printf '\n  %s' "${problems[@]}")"
echo "PASS"
