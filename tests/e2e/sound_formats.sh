#!/bin/bash
# A teacher's own recordings, in every PCM format a recorder or Audacity writes, are heard whole
# the first time they play on a real audio path (a private PulseAudio server playing into a null
# sink, recorded from the sink's monitor): on a sink kept running, on an idle one that starts a
# new stream late, and on one at another rate than the recording's. A synchronous play holds the
# window until the sound has been heard, and about its length on a running sink. The server's own
# account says each stream had been played whole when the player released it: the monitor holds
# all the server mixed, so a stream released before the device played its end still sounds whole
# there. A broken file plays nothing and the play returns. Skipped where no such server can be
# started.
set -u

build=$(dirname "$1")
probe=$build/tests/sound_probe
give_up_ms=2000  # the player's longest wait past a sound's length for its end
slack_ms=300   # scheduling on a busy test machine

source "$(dirname "${BASH_SOURCE[0]}")/common.bash"

[ -x "$probe" ] || skip "sound_probe is not built"
need_tools pulseaudio pactl pacat parec xvfb-run dbus-run-session sox soxi

inside_display 280 "" "$0" "$@"

make_sound_work_dir

# heard <file> <probe options...>: plays the file synchronously while the sink's monitor is
# recorded; sets played_ms (how long the play held), heard_ms (how much of the recording is not
# silent, gaps of 20 ms or more left out) and released_early (the streams the player released
# before the server had played them to their end, 1 ms for rounding).
heard() {
    local file=$1
    shift
    parec --latency-msec=20 -d nullout.monitor --file-format=wav --format=s16le --rate=44100 \
        --channels=1 "$work/heard.wav" &
    local recorder=$!
    sleep 0.3
    local out
    out=$(timeout 30 "$probe" --sync-only "$@" "$file" 2>"$work/probe.log")
    local status=$?
    sleep 0.3
    kill -INT "$recorder"
    wait "$recorder"
    [ $status -eq 124 ] && fail "sound_probe hung on $(basename "$file")"
    [ $status -eq 0 ] || fail "sound_probe failed ($status): $(tail -3 "$work/probe.log")"
    played_ms=$(echo "$out" | awk '$1 == "sync_ms" { print $3 }')
    released_early=$(echo "$out" | awk '$1 == "stream" && $12 < $14 - 1 { n++ } END { print n + 0 }')
    sox "$work/heard.wav" "$work/sound.wav" silence 1 0.005 1% -1 0.02 1% ||
        fail "sox cannot read the recording"
    heard_ms=$(soxi -D "$work/sound.wav" | awk '{ printf "%d", $1 * 1000 }')
}

length_ms=400
formats=(
    "8-bit unsigned, 8 kHz, mono:-r 8000 -c 1 -b 8 -e unsigned-integer"
    "16-bit, 22.05 kHz, mono:-r 22050 -c 1 -b 16"
    "16-bit, 22.05 kHz, stereo:-r 22050 -c 2 -b 16"
    "16-bit, 44.1 kHz, mono:-r 44100 -c 1 -b 16"
    "16-bit, 44.1 kHz, stereo:-r 44100 -c 2 -b 16"
    "16-bit, 48 kHz, mono:-r 48000 -c 1 -b 16"
    "16-bit, 48 kHz, stereo:-r 48000 -c 2 -b 16"
    "24-bit, 48 kHz, mono:-r 48000 -c 1 -b 24"
    "24-bit, 48 kHz, stereo:-r 48000 -c 2 -b 24"
    "32-bit integer, 44.1 kHz, stereo:-r 44100 -c 2 -b 32 -e signed-integer"
    "32-bit float, 44.1 kHz, stereo:-r 44100 -c 2 -b 32 -e floating-point"
    "32-bit float, 48 kHz, mono:-r 48000 -c 1 -b 32 -e floating-point"
)

problems=()
extensible=0
# play_formats <sink> <longest hold past the sound's length, ms> <format entry...>: each format's
# 0.4 s tone, in a probe of its own, so that each is the first sound through the audio stack.
play_formats() {
    local sink=$1 late_ms=$2 entry what file tag
    shift 2
    for entry in "$@"; do
        what="${entry%%:*}, $sink"
        file="$work/CLKANS.WAV"
        # shellcheck disable=SC2086  # the options are words
        sox -n ${entry#*:} "$file" synth 0.4 sine 440 gain -n -3
        # 0xfffe: WAVE_FORMAT_EXTENSIBLE, as sox writes beyond 16 bits.
        tag=$(od -An -tx2 -j20 -N2 "$file" | tr -d ' ')
        [ "$tag" = fffe ] && extensible=$((extensible + 1))
        heard "$file"
        echo "$what (format tag $tag): heard $heard_ms ms, the play held $played_ms ms"
        [ "$heard_ms" -ge $((length_ms - 10)) ] && [ "$heard_ms" -le $((length_ms + 60)) ] ||
            problems+=("$what: heard for $heard_ms ms of $length_ms ms")
        [ -n "$played_ms" ] && [ "$played_ms" -ge $((length_ms - 20)) ] &&
            [ "$played_ms" -le $((length_ms + late_ms + slack_ms)) ] ||
            problems+=("$what: the synchronous play held ${played_ms:-?} ms for a $length_ms ms sound")
        [ "$released_early" -eq 0 ] ||
            problems+=("$what: released before the server had played it out")
    done
}

# Left idle, the null sink takes a new stream only 0.8-1.7 s after it connects, and loses the
# first few tens of milliseconds of it.
start_null_sink "$work/idle"
play_formats "idle sink at 44.1 kHz" $give_up_ms "${formats[@]}"
stop_null_sink
start_null_sink "$work/idle48" 48000
play_formats "idle sink at 48 kHz" $give_up_ms "${formats[0]}" "${formats[5]}" \
    "${formats[8]}" "${formats[10]}"
stop_null_sink

start_null_sink "$work/running"
keep_null_sink_running
play_formats "running sink" 150 "${formats[@]}"
[ "$extensible" -gt 0 ] || problems+=("sox wrote no WAVE_FORMAT_EXTENSIBLE header: not covered")

# Only the first one through the audio stack, not preloaded, as a recording just put in place.
sox -n -r 48000 -c 1 -b 24 "$work/late.wav" synth 0.4 sine 440 gain -n -3
heard "$work/late.wav" --no-preload
echo "24-bit, 48 kHz, mono, not preloaded: heard $heard_ms ms, the play held $played_ms ms"
[ "$heard_ms" -ge $((length_ms - 10)) ] && [ "$heard_ms" -le $((length_ms + 60)) ] ||
    problems+=("not preloaded: heard for $heard_ms ms of $length_ms ms")
[ "$released_early" -eq 0 ] || problems+=("not preloaded: released before the server had played it out")

# An asynchronous sound is cut off by the next play: 0.3 s of a 2 s recording, then 0.4 s; only
# the one cut off is released before its end.
sox -n -r 44100 -c 2 -b 24 "$work/long.wav" synth 2 sine 330 gain -n -3
heard "$work/late.wav" --async-first 300 "$work/long.wav"
echo "2 s, asynchronous, cut off after 0.3 s by 0.4 s: heard $heard_ms ms"
[ "$heard_ms" -ge $((300 + length_ms - 40)) ] && [ "$heard_ms" -le $((300 + length_ms + 80)) ] ||
    problems+=("asynchronous 2 s cut off after 0.3 s by 0.4 s: heard for $heard_ms ms")
[ "$released_early" -eq 1 ] ||
    problems+=("asynchronous 2 s cut off after 0.3 s by 0.4 s: $released_early streams released early, not 1")

le32() {
    printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($1 & 255)) $((($1 >> 8) & 255)) \
        $((($1 >> 16) & 255)) $((($1 >> 24) & 255))
}
# Garbage after a RIFF header.
{
    printf 'RIFF%bWAVE' "$(le32 20004)"
    head -c 20000 /dev/urandom
} >"$work/garbage.wav"
# A 16-bit 44.1 kHz mono header whose data chunk claims an hour, and no data.
hour_bytes=$((44100 * 2 * 3600))
printf "RIFF%bWAVEfmt %b\x01\x00\x01\x00%b%b\x02\x00\x10\x00data%b" "$(le32 $((36 + hour_bytes)))" \
    "$(le32 16)" "$(le32 44100)" "$(le32 88200)" "$(le32 $hour_bytes)" >"$work/hour.wav"
for broken in garbage hour; do
    heard "$work/$broken.wav"
    echo "broken file ($broken): heard $heard_ms ms, the play held $played_ms ms"
    [ "$heard_ms" -le 5 ] || problems+=("broken file ($broken): heard for $heard_ms ms")
    [ -n "$played_ms" ] && [ "$played_ms" -le 100 ] ||
        problems+=("broken file ($broken): the play held ${played_ms:-?} ms")
done

[ ${#problems[@]} -eq 0 ] || fail "$(printf '\n  %s' "${problems[@]}")"
echo "PASS"
