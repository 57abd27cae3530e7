#!/bin/bash
# Qt's print support stays out of the real program until プリント is pressed: it is not mapped
# with the menu window, nor with a game window and its ふりかえり panel open. The press loads the
# print module from beside the program, and its dialog prints the sheet to the PDF file it
# offers, with no printer set up.
set -u

program=$1
source "$(dirname "${BASH_SOURCE[0]}")/common.bash"
need_tools xvfb-run dbus-run-session openbox xdotool pdfinfo

inside_display 120 800x600x24 "$0" "$@"

work=$(mktemp -d)
trap 'kill $wm $pid 2>/dev/null; rm -rf "$work"' EXIT
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime PULSE_SERVER=/dev/null
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
start_window_manager

"$program" >"$work/out.log" 2>&1 &
pid=$!

print_support() { grep -E 'libQt6PrintSupport|libmirupot-print|libcups' "/proc/$pid/maps"; }
no_print_support() {
    [ -z "$(print_support)" ] || fail "print support is loaded $1: $(print_support | sort -u)"
    echo "no print support $1"
}

game_title='２位数　×　１位数'
wait_for "the menu window did not appear" visible 'VER1\.0'
sleep 0.5
no_print_support "with the menu window"
click_menu_button
wait_for "the menu button did not open Form5" visible "$game_title"
wait_for "Form5 did not load the audio module" grep -l libmirupot-sound "/proc/$pid/maps"
xdotool key --clearmodifiers alt+h
sleep 0.5
xdotool key --clearmodifiers alt+f
sleep 0.5
no_print_support "with Form5 and its ふりかえり panel"

xdotool key --clearmodifiers alt+p
wait_for "プリント opened no print dialog" visible '^Print$'
module=$(dirname "$(readlink -f "$program")")/libmirupot-print.so
grep -qF " $module" "/proc/$pid/maps" ||
    fail "the print module is not $module: $(print_support | sort -u)"
grep -q libQt6PrintSupport "/proc/$pid/maps" || fail "the dialog is up without Qt's print support"
echo "プリント loaded $module and Qt's print support, and opened the dialog"

# The dialog offers a PDF file in the home folder, named after the sheet; Enter prints it.
sheet="$HOME/かけ算 ふりかえり プリント.pdf"
xdotool key --clearmodifiers Return
wait_for "the dialog printed no $sheet" ls "$sheet"
wait_for "the dialog did not close" bash -c "[ -z \"\$(xdotool search --onlyvisible --name '^Print$')\" ] && echo closed"
for _ in $(seq 50); do
    [ "$(pdfinfo "$sheet" 2>/dev/null | awk '/^Pages:/ { print $2 }')" = 3 ] && break
    sleep 0.1
done
pages=$(pdfinfo "$sheet" 2>/dev/null | awk '/^Pages:/ { print $2 }')
[ "$pages" = 3 ] || fail "the printed sheet has ${pages:-no} pages, not 3"
echo "the dialog printed the sheet's 3 pages to $sheet"
kill -0 "$pid" 2>/dev/null || fail "the program ended: $(cat "$work/out.log")"
[ -n "$(visible "$game_title")" ] || fail "Form5 went away"
echo "PASS"
