#!/usr/bin/env bash
# Headless screenshots of the home menu at account levels 1 and 10 (with fresh modes), the
# plaza, and the food chest strip mid-spin and at rest.
#   tests/shell/shots/make_menu_shots.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/../../.."
build=${1:-build}
out=${2:-/tmp/menu-shots}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() { "./$build/glimmy" --headless --seed 5 "$@"; }

cat >"$work/level1.txt" <<EOS
300 screen home
340 shot $out/home_lv1.png
345 screen town
400 shot $out/plaza_lv1.png
EOS
run --frames 410 --script "$work/level1.txt" --save-dir "$work/s1"

# Level 10 with three fresh modes and three chests and keys.
mkdir -p "$work/s10"
echo '{"version":1,"state":{"account_level":10,"fresh_modes":["kitchen","ingredients","resto"],' \
  '"chests":3,"keys":3,"friend_code":"GLIM-SHOT-SHOT"}}' >"$work/s10/glimmy_save.json"
cat >"$work/level10.txt" <<EOS
300 screen home
350 shot $out/home_lv10.png
355 screen town
420 shot $out/plaza_lv10.png
425 screen chests
470 tap 540 666
530 shot $out/chests_spin.png
812 shot $out/chests_rest.png
EOS
run --frames 820 --script "$work/level10.txt" --save-dir "$work/s10"
ls -1 "$out"/*.png
