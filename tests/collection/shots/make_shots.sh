#!/usr/bin/env bash
# Headless screenshots of the Collection and the Codex on a small collection (shelf_save.json:
# level 11, a few cards, six guests and three bosses logged): the shelf with OWNED on, the
# GUESTS tab, a card's showcase opened from the shelf, the Codex, a logged boss's dossier and an
# unlogged one's.
#   tests/collection/shots/make_shots.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/../../.."
build=${1:-build}
out=${2:-/tmp/collection-shots}
here=tests/collection/shots
mkdir -p "$out"
shot() {  # name, then the script's lines after the screen opens
  local name=$1
  shift
  local dir script
  dir=$(mktemp -d)
  script="$dir/script.txt"
  cp "$here/shelf_save.json" "$dir/glimmy_save.json"
  printf '%s\n' "$@" "560 shot $out/$name.png" >"$script"
  "./$build/glimmy" --headless --seed 3 --clock 1750000000 --frames 562 --draw-every 100000 \
    --save-dir "$dir" --script "$script"
  rm -rf "$dir"
}
# Window points (1080 x 1920): OWNED chip, GUESTS tab, the first owned card, the BOSSES chip,
# the Yeti's tile and Grumbo's tile.
shot shelf_owned "400 screen cards" "430 tap 534 442"
shot guests "400 screen cards" "430 tap 747 368"
shot card_popup "400 screen cards" "430 tap 534 442" "460 tap 520 780"
shot codex "400 screen codex"
shot dossier_logged "400 screen codex" "430 tap 666 370" "460 tap 185 936"
shot dossier_unlogged "400 screen codex" "430 tap 666 370" "460 tap 540 1147"
ls -1 "$out"/*.png
