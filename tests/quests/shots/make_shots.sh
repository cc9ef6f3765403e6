#!/usr/bin/env bash
# Headless screenshots of the quest board (each tab with claimable, claimed and locked rows, at
# the top and scrolled) and the daily hub, played on a copy of board_save.json at a fixed clock
# (the save's daily record is stamped for that day).
#   tests/quests/shots/make_shots.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here/../../.."
build=${1:-build}
out=${2:-/tmp/quests-shots}
mkdir -p "$out/save"
cp "$here/board_save.json" "$out/save/glimmy_save.json"
sed "s#OUT#$out#g" "$here/board.txt" > "$out/board.txt"
"./$build/glimmy" --headless --seed 5 --clock 1800000000 --save-dir "$out/save" \
  --script "$out/board.txt" --frames 920
ls -1 "$out"/*.png
