#!/bin/bash
# tools/make-sounds run again passes its own checks (the voice's readings, the words' lengths and
# loudness) and writes exactly the committed files: a file edited by hand, or a change to the
# script that was not run, shows up here.
set -u

source=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$source/tools/make-sounds" "$work/sounds" >"$work/log" 2>&1 || {
    cat "$work/log"
    echo "FAIL: tools/make-sounds failed"
    exit 1
}
differ=()
for file in "$source"/assets/sounds/*.WAV "$work"/sounds/*.WAV; do
    name=$(basename "$file")
    cmp -s "$source/assets/sounds/$name" "$work/sounds/$name" || differ+=("$name")
done
[ ${#differ[@]} -eq 0 ] || {
    echo "FAIL: made again, these differ from assets/sounds: $(printf '%s\n' "${differ[@]}" | sort -u | tr '\n' ' ')"
    exit 1
}
echo "PASS: $(ls "$work/sounds" | wc -l) files made again, each identical to assets/sounds"
