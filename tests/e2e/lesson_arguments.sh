#!/bin/bash
# The real program's lesson: --mode, --level and --vs beside --dan. A bad value ends the program
# at once with status 2, the reason and the usage on stderr, and no window; a lesson opens its
# window over the menu, as a teacher's desktop shortcut (its Exec= line) starts it, and もどる
# leads to the menu.
set -u

program=$1
source "$(dirname "${BASH_SOURCE[0]}")/common.bash"
need_tools xvfb-run dbus-run-session openbox xdotool desktop-file-validate

inside_display 120 800x600x24 "$0" "$@"

work=$(mktemp -d)
pid=
trap 'kill $wm $pid 2>/dev/null; rm -rf "$work"' EXIT
export HOME=$work XDG_RUNTIME_DIR=$work PULSE_SERVER=/dev/null
start_window_manager

refused '--mode takes times, 2x1, 23x1, 2x2 or 3x2, not "4x4"' --mode 4x4
refused '--mode takes times, 2x1, 23x1, 2x2 or 3x2, not ""' --mode=
refused '--mode needs times, 2x1, 23x1, 2x2 or 3x2' --mode
refused '--level takes 1 or 2, not "3"' --mode 2x2 --level 3
refused '--vs takes auto, easy, normal or strong, not "hard"' --vs hard
refused '--vs is given more than once' --vs strong --vs=easy
refused 'unknown argument: --opponent' --opponent strong

# lesson <title of its window> <argument...>: the window shows over the menu; もどる hides it,
# the menu stays, and おわる ends the program normally.
lesson() {
    local title=$1
    shift
    "$program" "$@" >"$work/out" 2>"$work/err" &
    pid=$!
    wait_for "mirupot $* showed no window $title: $(cat "$work/err")" visible "$title"
    [ -n "$(visible 'VER1\.0')" ] || fail "mirupot $* showed no menu window beneath"
    xdotool windowactivate --sync "$(visible "$title")" 2>/dev/null
    xdotool key --clearmodifiers alt+m
    for _ in $(seq 50); do
        [ -z "$(visible "$title")" ] && break
        sleep 0.1
    done
    [ -z "$(visible "$title")" ] || fail "mirupot $*: もどる did not hide $title"
    [ -n "$(visible 'VER1\.0')" ] || fail "mirupot $*: もどる left no menu"
    ends_on_owaru "mirupot $*"
    echo "lesson: mirupot $* opened $title over the menu"
}

# A teacher's shortcut, as For teachers shows it: valid, and its Exec= line opens the lesson.
cat >"$work/mirupot-7.desktop" <<'ENTRY'
[Desktop Entry]
Type=Application
Name=ミルポット 7のだん
Exec=mirupot --mode times --dan 7 --vs strong
Icon=io.github.mirupot.Mirupot
Categories=Education;
ENTRY
desktop-file-validate "$work/mirupot-7.desktop" || fail "the shortcut is no valid desktop entry"
read -ra shortcut <<<"$(sed -n 's/^Exec=//p' "$work/mirupot-7.desktop")"
[ "${shortcut[0]}" = mirupot ] || fail "the shortcut runs ${shortcut[0]}"
times_title='  MIRUPOT  '
lesson "$times_title" "${shortcut[@]:1}"

lesson '３位数　×　２位数' --mode=3x2 --level=1
lesson '２位数　×　１位数' --vs auto --mode ２ｘ１
echo "PASS"
