#!/bin/bash
# tools/make-sounds refuses a chant line whose reading the voice does not say, though it has as
# many phonemes as the voice's: here "ゴ ニ、ジュウ" written as "g o n a", the voice saying
# "g o n i". The script runs on that one line alone (a copy of it, its other lines left out), and
# must name the line with both readings and write nothing.
set -u

source=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tools"
ln -s "$source/scripts" "$work/scripts"

awk '/^    cat <<.EOF.$/ { print; print "ゴ:g_o ニ:n_a:WAV2 、 ジュウ:j_u_u:WAV10"; skip = 1; next }
     skip && /^EOF$/ { skip = 0 }
     !skip' "$source/tools/make-sounds" >"$work/tools/make-sounds"
grep -q 'n_a:WAV2' "$work/tools/make-sounds" || { echo "FAIL: no chant lines found to alter"; exit 1; }

status=0
bash "$work/tools/make-sounds" "$work/sounds" >"$work/log" 2>&1 || status=$?
expected='make-sounds: a reading differs:
  「ゴニ、ジュウ」: expected "sil g o n a pau j u u sil", the voice said "sil g o n i pau j u u sil"'
fail() {
    echo "FAIL: $1"
    cat "$work/log"
    exit 1
}
[ $status -eq 1 ] || fail "make-sounds ended with $status, not 1"
[ "$(cat "$work/log")" = "$expected" ] || fail "not the message expected:
$expected"
[ ! -e "$work/sounds" ] || fail "it wrote $work/sounds all the same"
echo "PASS: the altered reading refused, with both readings named"
