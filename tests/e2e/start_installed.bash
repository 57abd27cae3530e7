# Sourced by the install and package tests (not a test itself: ctest runs only *.sh here).
# start_installed <program> <data directory>: starts an installed copy of the program offscreen
# without a sound device, in a scratch working directory; it must stay up for a while and list
# <data directory> for its sounds (with no device it loads none), opening no sound from anywhere
# else. Needs $work, fail, strace.

start_installed() {
    local program=$1 data=$2
    local run="$work/run" pid_file="$work/run/pid" trace="$work/run/trace"
    mkdir -p "$run/home" && mkdir -m 700 "$run/xdg"

    # One trace file per thread: a shared file would split calls made on other threads across
    # lines.
    (cd "$run" && HOME="$run/home" XDG_RUNTIME_DIR="$run/xdg" QT_QPA_PLATFORM=offscreen \
        PULSE_SERVER=/dev/null exec strace -f -ff -qq -e trace=openat -o "$trace" \
        sh -c 'echo $$ >"$0" && exec "$1"' "$pid_file" "$program") >"$run/out.log" 2>&1 &
    local strace_pid=$!

    # The sounds are looked for once the menu window shows; give it two seconds at least.
    local waited=0 pid=
    while [ $waited -lt 100 ]; do
        sleep 0.1
        waited=$((waited + 1))
        [ -z "$pid" ] && [ -s "$pid_file" ] && pid=$(cat "$pid_file")
        if ! kill -0 "$strace_pid" 2>/dev/null; then
            wait "$strace_pid"
            fail "$program ended after $((waited / 10)).$((waited % 10)) s (status $?):" \
                "$(tail -5 "$run/out.log")"
        fi
        [ $waited -ge 20 ] && opened | grep -qxF "$data" && break
    done
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    wait "$strace_pid" 2>/dev/null

    opened | grep -qxF "$data" ||
        fail "$program did not look in $data for its sounds; output: $(tail -5 "$run/out.log")"
    echo "$program looked for its sounds in $data"
    local stray
    stray=$(opened | grep '\.WAV$' | grep -vF "$data/" || true)
    [ -z "$stray" ] || fail "$program read sounds from elsewhere: $stray"
}

# What the traced program opened successfully, one path a line, slashes squeezed.
opened() {
    cat "$work/run/trace".* 2>/dev/null |
        sed -n 's/^openat([^"]*"\(.*\)", .*) = [0-9][0-9]*$/\1/p' | sed 's#//*#/#g; s#/$##' | sort -u
}
