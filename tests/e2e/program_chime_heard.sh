#!/bin/bash
# The real program plays its own chime on a real audio path: a private PulseAudio server plays
# into a null sink whose monitor is recorded. Form5 opened from the menu sounds the load chime,
# はじめる sounds it again; each is heard whole, as long as CLKANS.WAV itself sounds, and nothing
# else sounds.
set -u

program=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/common.bash"
need_tools xvfb-run dbus-run-session openbox xdotool pulseaudio pactl pacat parec sox
chime=$(dirname "$program")/CLKANS.WAV
[ -f "$chime" ] || fail "no CLKANS.WAV beside the program"

inside_display 120 800x600x24 "$0" "$@"

work=$(mktemp -d)
wm= pid= recorder=
cleanup() {
    for process in $pid $recorder $wm; do kill "$process" 2>/dev/null; done
    stop_null_sink
    rm -rf "$work"
}
trap cleanup EXIT

start_null_sink "$work"
keep_null_sink_running
# No session bus: nothing for libdbus to launch beside the program.
export DBUS_SESSION_BUS_ADDRESS=disabled:
start_window_manager

rate=22050
parec -d nullout.monitor --raw --format=s16le --rate=$rate --channels=1 >"$work/heard.raw" &
recorder=$!

"$program" >"$work/out.log" 2>&1 &
pid=$!
wait_for "the menu window did not appear" visible 'VER1\.0'
click_menu_button
wait_for "the menu button did not open Form5" visible '２位数　×　１位数'
# The load chime is asynchronous: let it end before はじめる, which would cut it off.
sleep 2
xdotool key --clearmodifiers alt+h
sleep 2
kill -0 "$pid" 2>/dev/null || fail "the program ended: $(tail -3 "$work/out.log")"
kill "$recorder"
wait "$recorder" 2>/dev/null
recorder=

# The chime as the file sounds, measured as the recording is: it fades out below the threshold a
# little before the file ends.
read -r _ chime_ms <<<"$(heard_spans "$chime")"
[ -n "$chime_ms" ] || fail "CLKANS.WAV sounds nothing"
sox -t raw -r $rate -e signed -b 16 -c 1 "$work/heard.raw" "$work/heard.wav"
spans=$(heard_spans "$work/heard.wav")
echo "CLKANS.WAV sounds for $chime_ms ms; heard (start and length in ms):"
echo "$spans"
[ -n "$spans" ] || fail "nothing was heard"
[ "$(wc -l <<<"$spans")" -eq 2 ] || fail "expected the load chime and the chime of はじめる"
while read -r start length; do
    # Lower: 10 ms windows on both sides. Higher: a busy machine's gaps in the stream.
    [ "$length" -ge $((chime_ms - 15)) ] && [ "$length" -le $((chime_ms + 60)) ] ||
        fail "a chime was heard for $length ms at $start ms, not for $chime_ms ms"
done <<<"$spans"
echo "PASS"
