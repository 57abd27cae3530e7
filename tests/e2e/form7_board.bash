# Sourced by the scripts that read Form7's board off the screen and press its buttons with X
# events (not a test itself: ctest runs only *.sh here): an 800x600 screen, where the board is at
# scale 1 and Form7's client area stands at (60, 1290) twips, 15 twips a pixel. Each screenshot
# goes to $work/shot.rgb.

# start_program <program>: a private home ($work) with no audio device, where every sound returns
# at once, the window manager, and the program ($pid); ended and removed when the script exits.
start_program() {
    work=$(mktemp -d)
    wm= pid=
    cleanup() {
        for process in $pid $wm; do kill "$process" 2>/dev/null; done
        rm -rf "$work"
    }
    trap cleanup EXIT
    export HOME=$work XDG_RUNTIME_DIR=$work PULSE_SERVER=/dev/null DBUS_SESSION_BUS_ADDRESS=disabled:
    start_window_manager
    "$1" >"$work/out.log" 2>&1 &
    pid=$!
}

screen_x() { echo $(((60 + $1) / 15)); }
screen_y() { echo $(((1290 + $1) / 15)); }
shot() { import -window root -depth 8 "rgb:$work/shot.rgb"; }
# colour <x> <y> (twips on the board, in the last shot): "r g b".
colour() {
    local offset=$((($(screen_y "$2") * 800 + $(screen_x "$1")) * 3))
    echo $(od -An -tu1 -j $offset -N3 "$work/shot.rgb")
}
is() { [ "$(colour "$2" "$3")" = "$1" ]; }
# button_shot <digit> <file>: that digit's button alone (615 twips square).
button_shot() {
    local x=$((5280 + 600 * ($1 % 5))) y=$(($1 < 5 ? 2880 : 3480))
    import -window root -crop "41x41+$(screen_x $x)+$(screen_y $y)" -depth 8 "rgb:$2"
}
yellow="255 255 0" cyan="0 255 255" blue="0 0 255"

# The tile picture: a column of a unit tiles at x 800-1000 standing on y 4500, b brackets of
# 200 twips from x 1200 with their bottom line at y 4700, and when whole a field of b columns of
# a cyan tiles from x 1200.
multiplicand() {
    local a=0
    while [ $a -lt 9 ] && is "$yellow" 900 $((4400 - 200 * a)); do a=$((a + 1)); done
    echo $a
}
multiplier() {
    local b=0 y found
    while [ $b -lt 9 ]; do
        found=
        # The bracket's bottom line is one pixel high.
        for y in 4670 4685 4700 4715 4730; do is "$blue" $((1300 + 200 * b)) $y && found=1; done
        [ -n "$found" ] || break
        b=$((b + 1))
    done
    echo $b
}
# field_drawn <a> <b>: the cyan tiles of the whole picture stand in both far corners.
field_drawn() {
    is "$cyan" 1300 4400 && is "$cyan" $((1100 + 200 * $2)) $((4600 - 200 * $1))
}

digit_x() { echo $(((60 + 5280 + 600 * ($1 % 5) + 307) / 15)); }
digit_y() { echo $(((1290 + ($1 < 5 ? 2880 : 3480) + 307) / 15)); }
press() {
    xdotool mousemove "$(digit_x "$1")" "$(digit_y "$1")" click 1
}

# Form7 from the menu window's button かけ算　九九 (at 1320, 2160 twips of the menu, whose client
# area stands at (60, 1020)).
open_form7() {
    xdotool mousemove $(((60 + 1320 + 1507) / 15)) $(((1020 + 2160 + 307) / 15)) click 1
}

# The rabbit's arrow beside its card (Image1, 480 twips at 3240, 1440): black where shown.
rabbits_turn() { [ "$(colour 3480 1680)" != "255 255 255" ]; }
# "くまが かんがえています…" in blue beside the hint button (Label54 at 6240, 4740).
thinking_shown() {
    import -window root -crop "200x22+$(screen_x 6240)+$(screen_y 4740)" -depth 8 "rgb:-" |
        od -An -tu1 -v -w3 | awk '$3 > 200 && $1 < 80 && $2 < 80 { n++ } END { exit !(n > 20) }'
}
# read_problem: a and b from the tile picture of the problem on show, its half picture.
read_problem() {
    a=0 b=0
    for _ in $(seq 50); do
        shot
        a=$(multiplicand) b=$(multiplier)
        [ "$a" -gt 0 ] && [ "$b" -gt 0 ] && ! is "$cyan" 1300 4400 && return 0
        sleep 0.1
    done
    return 1
}

# choose_opponent <item>: あいて(&A) from the keyboard, its item of that name
# (ともだち, おまかせ, やさしい, ふつう, つよい).
choose_opponent() {
    local downs
    case $1 in
        ともだち) downs=() ;;
        おまかせ) downs=(Down) ;;
        やさしい) downs=(Down Down) ;;
        ふつう) downs=(Down Down Down) ;;
        つよい) downs=(Down Down Down Down) ;;
    esac
    xdotool key --clearmodifiers alt+a
    sleep 0.3
    xdotool key "${downs[@]}" Return
    sleep 0.3
}
