#!/bin/bash
# Monkey test: random clicks and keys on the real program under Xvfb and openbox, with a private
# PulseAudio null sink so that synchronous sounds really take their time and input arrives while
# they play. Afterwards the program must still run, still answer, and it must have written no
# file.
#
#   tests/monkey/monkey.sh <path-to-mirupot> [seconds] [seed]     (defaults: 45 s, seed 1)
#
# The monkey never sends what ends the program: no Alt+X, no Alt+F4, no click on the menu
# window's menu bar or title bar. Whatever else a pupil can reach it may do: the menu window's
# buttons, digit and hint buttons, cards and board, はじめる/もどる/レベル by their keys, digit
# keys, Tab, Return, and the close boxes of the game windows.
set -u

program=$(realpath "$1")
seconds=${2:-${MONKEY_SECONDS:-45}}
seed=${3:-${MONKEY_SEED:-1}}
here=$(dirname "$(realpath "$0")")
source "$here/../e2e/common.bash"

for tool in xvfb-run dbus-run-session openbox xdotool strace pulseaudio pactl; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done

if [ -z "${MIRUPOT_MONKEY_INSIDE:-}" ]; then
    # 800x600: the board is at scale 1, so the layout's places are the clicks'.
    MIRUPOT_MONKEY_INSIDE=1 exec timeout $((seconds + 420)) \
        xvfb-run -a -s "-screen 0 800x600x24" "${session[@]}" bash "$0" "$program" "$seconds" \
        "$seed"
fi

work=$(mktemp -d)
wm=
strace_pid=
cleanup() {
    [ -n "$strace_pid" ] && kill "$strace_pid" 2>/dev/null
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    stop_null_sink
    rm -rf "$work"
}
trap cleanup EXIT

start_null_sink "$work"
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5

# Every file the program and its threads open, create, rename or remove, one trace per thread.
mkdir "$work/trace"
strace -f -ff -qq --seccomp-bpf \
    -e trace=open,openat,creat,rename,renameat,renameat2,unlink,unlinkat,mkdir,mkdirat,truncate \
    -o "$work/trace/t" "$program" >"$work/out.log" 2>&1 &
strace_pid=$!

visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
for _ in $(seq 100); do
    [ -n "$(visible 'VER1\.0')" ] && break
    sleep 0.1
done
menu=$(visible 'VER1\.0')
[ -n "$menu" ] || fail "the menu window did not appear: $(tail -3 "$work/out.log")"
pid=$(xdotool getwindowpid "$menu")
# The places below are the layout's at scale 1 under openbox's default theme.
geometry=$(xdotool getwindowgeometry "$menu" | tr -s ' ' | tr '\n' ' ')
[[ $geometry == *"Position: 5,70 "*"Geometry: 632x380"* ]] ||
    fail "the menu window is not where the monkey expects it: $geometry"

# Screen places (pixels) of what the monkey clicks: the client areas stand at (60, 1020) twips
# (menu) and (60, 1290) twips (game windows), 15 twips a pixel.
menu_buttons=("192 232" "400 232" "192 280" "400 280")  # Command6, 14, 9, 10
digit_at() { echo "$((376 + 40 * ($1 % 5))) $(($1 < 5 ? 298 : 338))"; }
hint_button="384 414"
game_close_box="626 57" # the frame of the frontmost game window; beside it the menu bar is empty
game_keys=(alt+h alt+h alt+m alt+l)

echo "monkey: seed $seed, $seconds s, program pid $pid"
RANDOM=$seed
actions=0
click() {
    xdotool mousemove "$1" "$2" click 1
    actions=$((actions + 1))
}
key() {
    xdotool key --clearmodifiers "$@"
    actions=$((actions + 1))
}
end=$((SECONDS + seconds))
while [ $SECONDS -lt $end ]; do
    kill -0 "$pid" 2>/dev/null || break
    choice=$((RANDOM % 100))
    if [ $choice -lt 30 ]; then
        click $(digit_at $((RANDOM % 10)))
    elif [ $choice -lt 40 ]; then
        click ${menu_buttons[$((RANDOM % 4))]}
    elif [ $choice -lt 45 ]; then
        click $hint_button
    elif [ $choice -lt 58 ]; then
        # Anywhere on a board, below every menu bar.
        click $((10 + RANDOM % 620)) $((95 + RANDOM % 350))
    elif [ $choice -lt 72 ]; then
        key "${game_keys[$((RANDOM % ${#game_keys[@]}))]}"
        # A drop-down opened by Alt+L: choose a level, or leave it.
        if [ $((RANDOM % 2)) -eq 0 ]; then key Down Return; else key Escape; fi
    elif [ $choice -lt 88 ]; then
        key $((RANDOM % 10))
    elif [ $choice -lt 94 ]; then
        keys=(Tab Return space Escape)
        key "${keys[$((RANDOM % 4))]}"
    else
        click $game_close_box
    fi
    # Bursts, as a pupil hammering the buttons while a sound plays, then a rest: input held
    # during sounds is handled afterwards, and the rests keep that backlog short.
    if [ $((RANDOM % 5)) -eq 0 ]; then
        sleep "$((1 + RANDOM % 2)).$((RANDOM % 10))"
    else
        sleep "0.0$((RANDOM % 10))"
    fi
done
echo "monkey: $actions actions sent"

kill -0 "$pid" 2>/dev/null || {
    wait "$strace_pid"
    fail "the program ended during the monkey test: $(tail -5 "$work/out.log")"
}

# Input held during sounds is handled afterwards, each held wrong digit with its buzzer, each
# start with its chime: after a hard burst the backlog takes a minute or two. Wait until the
# program has caught up.
cpu() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$pid/stat"; }
quiet=0 last=$(cpu)
for waited in $(seq 600); do
    sleep 0.5
    now=$(cpu)
    if [ "$now" = "$last" ]; then quiet=$((quiet + 1)); else quiet=0; fi
    last=$now
    [ $quiet -ge 6 ] && break
done
[ $quiet -ge 6 ] || fail "the program did not come to rest within 300 s after the monkey"
echo "monkey: the program came to rest $((waited / 2)) s after the last action"

# Still answering: hide every game window with its もどる, then a menu button shows its window.
# Every game window's title holds MIRUPOT; the menu window's does not.
for window in $(xdotool search --onlyvisible --name 'MIRUPOT' 2>/dev/null); do
    xdotool windowactivate --sync "$window" 2>/dev/null
    xdotool key --clearmodifiers alt+m
done
for _ in $(seq 40); do
    [ -z "$(visible 'MIRUPOT')" ] && break
    sleep 0.1
done
[ -n "$(visible 'VER1\.0')" ] || fail "the menu window is gone"
[ -z "$(visible 'MIRUPOT')" ] || fail "a game window does not hide on もどる after the monkey"
click 400 232
for _ in $(seq 20); do
    [ -n "$(visible '２位数　×　１位数')" ] && break
    sleep 0.1
done
[ -n "$(visible '２位数　×　１位数')" ] || fail "the menu button did not show Form5 within 2 s"
echo "monkey: the program still answers"

kill "$pid"
wait "$strace_pid"

# What the program may write: its platform's caches and run-time files, none of its own.
# ~/.cache (Qt, Mesa, fontconfig), ~/.config/pulse (the PulseAudio client's cookie),
# $XDG_RUNTIME_DIR (PulseAudio, Qt), /tmp/runtime-* (Qt without XDG_RUNTIME_DIR), /dev (shared
# memory, null), /proc (its own process files), /var/cache/fontconfig (fontconfig's cache).
allowed="^($HOME/\.cache/|$HOME/\.config/pulse/|$XDG_RUNTIME_DIR/|/tmp/runtime-|/dev/|/proc/|/var/cache/fontconfig/)"
grep -q '^openat(' "$work"/trace/t.* || fail "strace recorded no file access"
touched=$(cat "$work"/trace/t.* |
    grep -E '^(creat|rename|renameat2?|unlink|unlinkat|mkdir|mkdirat|truncate)\(|O_WRONLY|O_RDWR|O_CREAT' |
    grep -v ' = -1 ' | grep -oE '"[^"]*"' | tr -d '"' | sort -u)
written=$(grep -vE "$allowed" <<<"$touched")
[ -z "$written" ] || fail "the program wrote files: $written"
echo "monkey: written, all allowed:" $(sed -E "s|^$work|<work>|; s|/[^/]*$|/|" <<<"$touched" | sort -u)
echo "monkey: no file written outside the platform's caches"
echo "PASS"
