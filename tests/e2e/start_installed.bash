# Sourced by the install and package tests (not a test itself: ctest runs only *.sh here).
# start_installed <program> <data directory> <audio module> <print module>: starts an installed
# copy of the program under Xvfb with a window manager and no sound device, in a scratch working
# directory, opens Form5 from the menu, then a match, its ふりかえり panel and プリント's dialog.
# The program must stay up, list <data directory> for its sounds, load <audio module> once Form5
# shows (with no device it loads no sound) and <print module> for the dialog, opening no sound
# from anywhere else. Needs $work, common.bash, strace, xvfb-run, dbus-run-session, openbox and
# xdotool.

start_installed() {
    local program=$1 data=$2 module=$3 print_module=$4
    local run="$work/run"
    mkdir -p "$run/home" && mkdir -m 700 "$run/xdg"
    (cd "$run" && HOME="$run/home" XDG_RUNTIME_DIR="$run/xdg" PULSE_SERVER=/dev/null \
        timeout 120 xvfb-run -a -s "-screen 0 800x600x24" "${session[@]}" \
        bash "$(dirname "${BASH_SOURCE[0]}")/start_installed.bash" inside "$program") \
        >"$run/out.log" 2>&1 ||
        fail "$program under Xvfb: $(tail -5 "$run/out.log")"

    opened | grep -qxF "$data" ||
        fail "$program did not look in $data for its sounds; output: $(tail -5 "$run/out.log")"
    echo "$program looked for its sounds in $data"
    opened | grep -qxF "$module" ||
        fail "$program did not load its audio module $module: $(opened | grep -F mirupot-sound)"
    echo "$program loaded its audio module from $module"
    opened | grep -qxF "$print_module" ||
        fail "$program did not load its print module $print_module:" \
            "$(opened | grep -F mirupot-print)"
    echo "$program loaded its print module from $print_module"
    local stray
    stray=$(opened | grep '\.WAV$' | grep -vF "$data/" || true)
    [ -z "$stray" ] || fail "$program read sounds from elsewhere: $stray"
}

# What the traced program opened successfully, one path a line, slashes squeezed.
opened() {
    cat "$work/run/trace".* 2>/dev/null |
        sed -n 's/^openat([^"]*"\(.*\)", .*) = [0-9][0-9]*$/\1/p' | sed 's#//*#/#g; s#/$##' | sort -u
}

# Inside Xvfb: the program traced (one trace file per thread: a shared file would split calls
# made on other threads across lines), its menu window, a click that opens Form5, a second for
# the audio module, はじめる, ふりかえり and プリント, the print dialog cancelled, the end.
if [ "${1:-}" = inside ]; then
    set -u
    source "$(dirname "${BASH_SOURCE[0]}")/common.bash"
    program=$2
    openbox >/dev/null 2>&1 &
    wm=$!
    sleep 0.5
    strace -f -ff -qq -e trace=openat -o "$PWD/trace" "$program" &
    traced=$!
    trap 'kill $wm 2>/dev/null; kill $traced 2>/dev/null' EXIT
    wait_for "the menu window did not appear" visible 'VER1\.0'
    click_menu_button
    wait_for "the menu button did not open Form5" visible '２位数　×　１位数'
    sleep 1
    xdotool key --clearmodifiers alt+h
    sleep 0.5
    xdotool key --clearmodifiers alt+f
    sleep 0.5
    xdotool key --clearmodifiers alt+p
    wait_for "プリント opened no print dialog" visible '^Print$'
    xdotool key --clearmodifiers Escape
    kill -0 "$traced" 2>/dev/null || fail "the program ended"
    pkill -P "$traced" 2>/dev/null
    wait "$traced" 2>/dev/null
    exit 0
fi
