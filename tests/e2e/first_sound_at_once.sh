#!/bin/bash
# A はじめる pressed the moment the first game window is up: the first synchronous sounds, a tenth
# of a second after the audio opened, are heard at once and hold the game no longer than they
# last, by the server's own account, on a null sink that nothing had asked for a low latency (it
# has rendered two seconds ahead), after another program's sound, and suspended. Skipped where no
# such server can be started.
set -u

build=$(dirname "$1")
probe=$build/tests/sound_probe
sounds=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../assets/sounds" && pwd)
max_ms=60

source "$(dirname "${BASH_SOURCE[0]}")/common.bash"

[ -x "$probe" ] || skip "sound_probe is not built"
need_tools pulseaudio pactl pacat xvfb-run dbus-run-session

inside_display 60 "" "$0" "$@"

make_sound_work_dir
start_null_sink "$work"

sink_state() { pactl list short sinks | awk '$2 == "nullout" { print $NF }'; }
until_state() {
    for _ in $(seq 100); do
        [ "$(sink_state)" = "$1" ] && return 0
        sleep 0.1
    done
    fail "the null sink is not $1 after 10 s but $(sink_state)"
}

problems=()
# played <case>: the chime and a word, the first 100 ms after the preload.
played() {
    timeout 30 "$probe" --sync-only --settle 100 "$sounds/CLKANS.WAV" "$sounds/WAV7.WAV" \
        >"$work/probe.out" 2>"$work/probe.log" ||
        fail "sound_probe failed: $(tail -3 "$work/probe.log")"
    local report
    report=$(awk -v max=$max_ms -v what="$1" '
        BEGIN { n = 0 }
        $1 == "sync_at" { at[$2] = $3 }
        $1 == "sync_ms" { held[$2] = $3 }
        $1 == "stream" { heard[n] = $6 - at[n]; waited[n] = held[n] - $14; n++ }
        END {
            if (n != 2) print what ": " n " streams, not 2"
            for (i = 0; i < n; i++) {
                if (heard[i] > max) printf "%s: sound %d heard %.0f ms after its start\n", what, i, heard[i]
                if (waited[i] > max) printf "%s: sound %d held the game %.0f ms past its length\n", what, i, waited[i]
            }
        }' "$work/probe.out")
    echo "$1: $(awk '$1 == "stream" { printf "%s ", $0 }' "$work/probe.out")"
    [ -z "$report" ] || mapfile -t -O ${#problems[@]} problems <<<"$report"
}

until_state IDLE
played "idle, two seconds rendered ahead"

head -c 8820 /dev/zero | pacat --raw --format=s16le --rate=44100 --channels=1
played "just after another program's sound"

pactl load-module module-suspend-on-idle timeout=1 >/dev/null || fail "no module-suspend-on-idle"
until_state SUSPENDED
played "suspended"

[ ${#problems[@]} -eq 0 ] || fail "$(printf '\n  %s' "${problems[@]}")"
echo "PASS"
