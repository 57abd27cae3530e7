#!/bin/bash
# The spoken words of the times-table chant, played one after another as the game plays them
# (each synchronously, the next the moment the last has ended), are heard on a real audio path
# as one run of speech: a private PulseAudio server plays into a null sink whose monitor is
# recorded, and each word is played to its end by the server's own account. What lies between two words is only what the player itself takes to start the next
# file, never silence of the files' own. Skipped where no such server can be started.
set -u

build=$(dirname "$1")
probe=$build/tests/sound_probe
sounds=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../assets/sounds" && pwd)
max_gap_ms=40 # per join: the player's own start-up, with a busy test machine's scheduling
max_quiet_ms=25 # a pause a listener hears is longer

source "$(dirname "${BASH_SOURCE[0]}")/common.bash"

[ -x "$probe" ] || skip "sound_probe is not built"
need_tools pulseaudio pactl pacat parec xvfb-run dbus-run-session sox soxi

inside_display 150 "" "$0" "$@"

make_sound_work_dir

start_null_sink "$work"
keep_null_sink_running

# spoken <file...>: plays the files as the game chains them; sets joined_ms, the sound heard from
# its first to its last moment less the length of the files themselves, and quiet_ms, the
# longest stretch in between that stays below -50 dB.
spoken() {
    local files=() name total_ms
    for name in "$@"; do files+=("$sounds/$name.WAV"); done
    parec --latency-msec=20 -d nullout.monitor --file-format=wav --format=s16le --rate=44100 \
        --channels=1 "$work/heard.wav" &
    local recorder=$!
    sleep 0.3
    timeout 30 "$probe" --sync-only "${files[@]}" >"$work/probe.out" 2>"$work/probe.log" ||
        fail "sound_probe failed: $(tail -3 "$work/probe.log")"
    # The server's own account: each word had been played to its end when it was released (the
    # monitor holds all the server mixed, so a word released early still sounds whole there).
    awk '$1 == "stream" && $12 < $14 - 1 { bad = 1 } END { exit bad }' "$work/probe.out" ||
        fail "$*: a word was released before the server had played it out"
    sleep 0.3
    kill -INT "$recorder"
    wait "$recorder"
    # From the first to the last sound above -50 dB: the words start and end within a few
    # milliseconds of that.
    sox "$work/heard.wav" "$work/sound.wav" silence 1 0.002 0.3% reverse silence 1 0.002 0.3% reverse ||
        fail "sox cannot read the recording"
    total_ms=$(for file in "${files[@]}"; do soxi -D "$file"; done | awk '{ s += $1 } END { printf "%d", s * 1000 }')
    joined_ms=$(soxi -D "$work/sound.wav" | awk -v t="$total_ms" '{ printf "%d", $1 * 1000 - t }')
    quiet_ms=$(sox "$work/sound.wav" -t dat - | awk '
        /^;/ { next }
        { if ($2 > 0.003 || $2 < -0.003) { if ($1 - loud > longest) longest = $1 - loud; loud = $1 } }
        END { printf "%d", longest * 1000 }')
}

# A busy machine now and then holds the player up for tens of milliseconds between two files; a
# file's own silence is there on every play. So a chain is played up to three times, and the
# best of the plays counts.
problems=()
for chain in "WAV7 WAV7" "WAV40A WAV9" "WAV8B WAV9" "WAV1a WAV1 ga" "WAV10A WAV8" "WAV80 WAV1" \
    "WAV22 ga" "WAV4 WAV8a"; do
    joins=$(($(wc -w <<<"$chain") - 1))
    best_joined='' best_quiet=''
    for _ in 1 2 3; do
        # shellcheck disable=SC2086  # the names are words
        spoken $chain
        echo "$chain: heard $joined_ms ms longer than its files ($joins joins), quiet for $quiet_ms ms at most"
        [ -z "$best_joined" ] || [ "$joined_ms" -lt "$best_joined" ] && best_joined=$joined_ms
        [ -z "$best_quiet" ] || [ "$quiet_ms" -lt "$best_quiet" ] && best_quiet=$quiet_ms
        [ "$best_quiet" -le $max_quiet_ms ] && [ "$best_joined" -le $((joins * max_gap_ms)) ] && break
    done
    [ "$best_quiet" -le $max_quiet_ms ] ||
        problems+=("$chain: a silence of $best_quiet ms in the middle")
    [ "$best_joined" -le $((joins * max_gap_ms)) ] ||
        problems+=("$chain: $best_joined ms between the words, more than $max_gap_ms ms a join")
    [ "$best_joined" -ge -20 ] || problems+=("$chain: heard $((-best_joined)) ms shorter than its files")
done

[ ${#problems[@]} -eq 0 ] || fail "$(printf '\n  %s' "${problems[@]}")"
echo "PASS"
