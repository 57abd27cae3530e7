# Sourced by the end-to-end scripts (not a test itself: ctest runs only *.sh here).
# ctest reads exit status 77 as "skipped".

skip() {
    echo "SKIP: $*"
    exit 77
}

fail() {
    echo "FAIL: $*"
    exit 1
}

# The program under test runs in a desktop session of its own, with a private session bus
# (dbus-run-session: ends with the session). Without one, libdbus would start a bus for the X
# display by itself (dbus-launch), which outlives the program and keeps strace waiting.
session=(dbus-run-session --)

# need_tools <tool...>: skips the test where one of them is not installed.
need_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || skip "$tool is not installed"
    done
}

# inside_display <seconds> <screen> "$0" "$@": from outside, runs the calling script again, for
# <seconds> at most, under an X server of its own (<screen> as WxHxD, or "" for xvfb-run's) and a
# private session bus; in that run, returns at once.
inside_display() {
    [ -n "${MIRUPOT_E2E_INSIDE:-}" ] && return 0
    local seconds=$1 screen=$2
    shift 2
    local server=()
    [ -n "$screen" ] && server=(-s "-screen 0 $screen")
    MIRUPOT_E2E_INSIDE=1 exec timeout "$seconds" xvfb-run -a "${server[@]}" "${session[@]}" bash "$@"
}

# start_window_manager: openbox, as on a pupil's desktop, once it manages the screen; sets wm to
# its process.
start_window_manager() {
    openbox >/dev/null 2>&1 &
    wm=$!
    if ! command -v xprop >/dev/null; then
        sleep 0.5
        return
    fi
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return
        sleep 0.1
    done
    fail "the window manager did not start"
}

# start_null_sink <work dir> [<sample rate>]: a private PulseAudio server playing into a null
# sink (at its default 44.1 kHz, or the rate given), so that sounds really take their time; HOME
# and XDG_RUNTIME_DIR move into the work dir. Sets pulse_pid; stop_null_sink ends it. Skips the
# test where no server can be started.
pulse_pid=
start_null_sink() {
    local work=$1 rate=${2:+ rate=$2}
    export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
    mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset PULSE_SERVER
    pulseaudio -n --daemonize=yes --exit-idle-time=-1 --use-pid-file=yes \
        --load=module-native-protocol-unix --load="module-null-sink sink_name=nullout$rate" \
        2>"$work/pulse.log" || skip "pulseaudio does not start: $(tail -1 "$work/pulse.log")"
    for _ in $(seq 50); do
        pactl info >/dev/null 2>&1 && break
        sleep 0.1
    done
    pulse_pid=$(cat "$XDG_RUNTIME_DIR/pulse/pid" 2>/dev/null)
    pactl set-default-sink nullout 2>/dev/null || skip "the PulseAudio server does not answer"
}

# keep_null_sink_running: a silent low-latency stream into the null sink for as long as the
# server runs. Left idle, the null sink schedules up to two seconds ahead and takes a new stream
# only then (about 0.8-1.7 s after it connects, measured), where a real device starts it at once;
# kept running, it starts one within about 10 ms, as a sound card does.
keep_null_sink_running() {
    pacat --latency-msec=10 --raw --format=s16le --rate=44100 --channels=2 /dev/zero &
    silence_pid=$!
    # Until the null sink's leftover schedule has run out.
    sleep 2.5
}

# make_sound_work_dir: a private folder in $work for a sound test, removed with its null sink
# when the script exits.
make_sound_work_dir() {
    work=$(mktemp -d)
    trap 'stop_null_sink; rm -rf "$work"' EXIT
}

stop_null_sink() {
    if [ -n "${silence_pid:-}" ] && kill "$silence_pid" 2>/dev/null; then
        wait "$silence_pid" 2>/dev/null
    fi
    silence_pid=
    if [ -n "$pulse_pid" ] && kill "$pulse_pid" 2>/dev/null; then
        for _ in $(seq 50); do
            kill -0 "$pulse_pid" 2>/dev/null || break
            sleep 0.1
        done
    fi
    pulse_pid=
}

# Under X: the first visible window whose title matches.
visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }

# wait_for <what> <command...>: until the command prints something, for ten seconds at most.
wait_for() {
    local what=$1
    shift
    for _ in $(seq 100); do
        [ -n "$("$@" 2>/dev/null)" ] && return 0
        sleep 0.1
    done
    fail "$what"
}

# The program's command line (dan_argument.sh, lesson_arguments.sh): $program and $work are the
# caller's. refused <reason> <argument...>: so started, the program ends at once with status 2,
# the reason and the usage on stderr, nothing on stdout and no window.
refused() {
    local reason=$1
    shift
    timeout 10 "$program" "$@" >"$work/out" 2>"$work/err"
    local status=$?
    [ "$status" -eq 2 ] || fail "mirupot $* ended with status $status, not 2"
    local first
    first=$(head -n 1 "$work/err")
    [[ $first == "mirupot: "*"$reason"* ]] || fail "mirupot $* did not say \"$reason\": $first"
    grep -qF 'usage: mirupot [--mode KIND] [--dan DIGITS] [--level 1|2] [--vs OPPONENT]' \
        "$work/err" || fail "mirupot $* printed no usage"
    [ ! -s "$work/out" ] || fail "mirupot $* wrote to stdout: $(cat "$work/out")"
    [ -z "$(visible 'VER1\.0')" ] || fail "mirupot $* left a window"
    echo "refused: mirupot $*"
}

# ends_on_owaru <what>: the menu window's おわる ends the program ($pid) with status 0 and no
# usage printed.
ends_on_owaru() {
    xdotool windowactivate --sync "$(visible 'VER1\.0')" 2>/dev/null
    xdotool key --clearmodifiers alt+x
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "$1 did not end on おわる"
    wait "$pid"
    local status=$?
    pid=
    [ "$status" -eq 0 ] || fail "$1 ended with status $status: $(cat "$work/err")"
    grep -q usage "$work/err" && fail "$1 printed the usage"
    return 0
}

# Command14 of the menu window, "２位数×１位数", on an 800x600 screen (the board at its own
# size) under openbox: the client area stands at (60, 1020) twips on the screen.
click_menu_button() {
    xdotool mousemove $(((60 + 4440 + 1507) / 15)) $(((1020 + 2160 + 307) / 15))
    sleep 0.3
    xdotool click 1
}

# heard_spans <sound file>: the stretches of sound in anything sox reads, one "start length" in
# milliseconds a line. Sound is a 10 ms window whose peak (of any channel) is above -40 dB; gaps
# shorter than 60 ms do not count, so a chime of two notes is one stretch.
heard_spans() {
    sox "$1" -t dat - | awk '
        /^;/ { next }
        {
            window = int($1 * 100)
            for (i = 2; i <= NF; i++) {
                level = $i + 0  # sox ends each line with a blank field
                if (level > 0.01 || level < -0.01) loud[window] = 1
            }
            if (window > last) last = window
        }
        END {
            start = -1
            for (w = 0; w <= last + 7; w++) {
                if (loud[w]) {
                    if (start < 0) start = w
                    end = w
                } else if (start >= 0 && w - end > 6) {
                    print start * 10, (end - start + 1) * 10
                    start = -1
                }
            }
        }'
}
