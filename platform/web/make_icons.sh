#!/usr/bin/env bash
# Renders the program icon (assets/pictures/mirupot.svg) into the PNG icons the site lists for
# home screens that take no SVG (iPad, some Chromebooks): icon-180.png, icon-192.png and
# icon-512.png beside this script, on the menu's light green, and icon-maskable-512.png, whose
# picture keeps to the middle 60 % so that any mask a launcher cuts (circle, squircle) leaves it
# whole. Run by hand after the icon
# changes; the PNGs are committed, so a build needs no renderer.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
svg="$here/../../assets/pictures/mirupot.svg"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$svg" "$work/icon.svg"
for icon in 180 192 512 maskable-512; do
    size=${icon#maskable-}
    margin=0
    [ "$icon" = "$size" ] || margin=$((size / 5))
    cat >"$work/icon.html" <<HTML
<!doctype html><html><body style="margin:0;background:#80ff80">
<img src="icon.svg" style="display:block;margin:${margin}px;width:$((size - 2 * margin))px;height:$((size - 2 * margin))px">
</body></html>
HTML
    chromium --headless --no-sandbox --disable-gpu --no-first-run --hide-scrollbars \
        --disable-background-networking --disable-component-update --disable-sync \
        --window-size="$size,$size" --screenshot="$work/icon.png" "file://$work/icon.html" \
        >/dev/null 2>&1
    cp "$work/icon.png" "$here/icon-$icon.png"
done
