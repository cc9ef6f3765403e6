#!/usr/bin/env bash
# Headless screenshots of the Dinner: the first boot (a fresh save: the free table) and a full
# floor of different tables, at 1080x1920 and at a wider 1440x1920; then the floor editor on the
# full floor at 1080x1920 (edit_mode.txt: edit mode, a drag over the no-go zones, the drop and a
# dish picker, written to OUT_DIR/shots/).
#   tests/diner/shots/make_shots.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/../../.."
build=${1:-build}
out=${2:-/tmp/diner-shots}
mkdir -p "$out"
for size in 1080x1920 1440x1920; do
  first="$out/save-first-$size"
  full="$out/save-full-$size"
  rm -rf "$first" "$full"
  mkdir -p "$full"
  cp tests/diner/shots/full_floor_save.json "$full/glimmy_save.json"
  "./$build/glimmy" --headless --size "$size" --seed 3 --clock 1750000000 --frames 150 \
    --draw-every 150 --save-dir "$first" --screenshot "$out/dinner-first-$size.png"
  "./$build/glimmy" --headless --size "$size" --seed 3 --clock 1750000000 --frames 150 \
    --draw-every 150 --save-dir "$full" --screenshot "$out/dinner-full-$size.png"
done
root=$PWD
edit="$out/save-edit"
rm -rf "$edit"
mkdir -p "$edit" "$out/shots"
cp tests/diner/shots/full_floor_save.json "$edit/glimmy_save.json"
(cd "$out" && "$root/$build/glimmy" --headless --seed 3 --clock 1750000000 --frames 700 \
  --save-dir "$edit" --script "$root/tests/diner/shots/edit_mode.txt")
ls -1 "$out"/*.png "$out"/shots/edit_*.png
