#!/bin/bash
# On a real audio path (a private PulseAudio server playing into a null sink, left idle, so that
# it starts each stream late) a synchronous sound lasts at least as long as its file, never hangs, and a click made meanwhile reaches the
# window only once the sound is over. Skipped where no such server can be started.
set -u

build=$(dirname "$1")
probe=$build/tests/sound_probe
# The player's allowance: two seconds past the sound's length for a sink that starts it late or
# never reports its end.
margin_ms=2000
slack_ms=500   # scheduling on a busy test machine

source "$(dirname "${BASH_SOURCE[0]}")/common.bash"

[ -x "$probe" ] || skip "sound_probe is not built"
need_tools pulseaudio pactl xvfb-run dbus-run-session xdotool sox soxi

make_sound_work_dir

start_null_sink "$work"

# Japanese letters and a blank in the path, as the program directory may have them.
tone="$work/ちゃいむ テスト.WAV"
sox -n -r 22050 -c 1 -b 16 "$tone" synth 0.3 sine 660 fade 0 0.3 0.05 gain -n -3
echo "not a sound" >"$work/NOTWAV.WAV"
missing="$work/NOSUCH.WAV"

# Runs the probe, prints what it measured, and leaves it in $out.
probe() {
    out=$(timeout 60 xvfb-run -a "${session[@]}" "$probe" "$@" 2>"$work/probe.log")
    local status=$?
    echo "sound_probe $*:"
    echo "$out"
    [ $status -eq 124 ] && fail "sound_probe hung"
    [ $status -eq 0 ] || fail "sound_probe failed ($status): $(tail -3 "$work/probe.log")"
}
value() { echo "$out" | awk -v key="$1" -v index_="${2:-}" \
    '$1 == key && (index_ == "" || $2 == index_) { print $NF }'; }
within() {  # what, measured, lowest, highest
    [ -n "$2" ] || fail "$1: not measured"
    [ "$2" -ge "$3" ] && [ "$2" -le "$4" ] || fail "$1 took $2 ms, expected $3..$4 ms"
}

tone_ms=300
files=("$tone" "$missing" "$work/NOTWAV.WAV")
[ -f "$build/CLKANS.WAV" ] && files+=("$build/CLKANS.WAV")

probe --click "${files[@]}"
within "synchronous 0.3 s tone" "$(value sync_ms 0)" 250 $((tone_ms + margin_ms + slack_ms))
within "missing file" "$(value sync_ms 1)" 0 50
within "file that is no WAV" "$(value sync_ms 2)" 0 50
if [ ${#files[@]} -eq 4 ]; then
    chime_ms=$(soxi -D "$build/CLKANS.WAV" | awk '{ printf "%d", $1 * 1000 }')
    within "synchronous chime" "$(value sync_ms 3)" $((chime_ms - 50)) \
        $((chime_ms + margin_ms + slack_ms))
fi
within "asynchronous tone" "$(value async_ms)" 0 50

sent=$(value click_sent_at)
returned=$(value play_returned_at)
received=$(value click_received_at)
[ "$sent" -ge 0 ] && [ "$sent" -lt "$returned" ] ||
    fail "the click was not sent during the sound (sent $sent, sound over $returned)"
[ "$received" -ge "$returned" ] ||
    fail "the click reached the window during the sound (at $received, sound over $returned)"

# Not preloaded: loaded on the first play, which still lasts the sound's length.
probe --no-preload "$tone"
within "synchronous 0.3 s tone, not preloaded" "$(value sync_ms 0)" 250 \
    $((tone_ms + margin_ms + slack_ms))

echo "PASS"
