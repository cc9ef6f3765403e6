#!/usr/bin/env bash
# Headless screenshots of the Capsule Machine: the machine itself, the version odds popup, a
# ten-pull reveal at three moments (the capsule rattling, a card popping out, the cards parking),
# the results grid, and a skipped reveal. The game plays from a throw-away save with gems.
#   tests/gacha/shots/make_shots.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/../../.."
build=${1:-build}
out=${2:-/tmp/gacha-shots}
mkdir -p "$out"
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
fresh_save() {
  rm -rf "$save"/*
  echo '{"version": 1, "state": {"gems": 5000, "account_level": 20}}' >"$save/glimmy_save.json"
}
run() { "./$build/glimmy" --headless --seed 3 --clock 1750000000 --save-dir "$save" "$@"; }

# The "Roll x10" key sits at (800, 1050) and "CARD VERSION ODDS" at (540, 888) on 1080 x 1920.
fresh_save
cat >"$save/tour.txt" <<TOUR
0 level 20
250 screen gacha
300 shot $out/machine.png
310 tap 540 888
340 shot $out/version_odds.png
600 tap 800 1050
660 shot $out/reveal_rattle.png
720 shot $out/reveal_card.png
960 shot $out/reveal_parking.png
1500 shot $out/results.png
TOUR
run --frames 1510 --script "$save/tour.txt"

fresh_save
cat >"$save/tour.txt" <<TOUR
0 level 20
250 screen gacha
300 tap 800 1050
340 tap 540 1500
344 shot $out/reveal_skipped.png
TOUR
run --frames 350 --script "$save/tour.txt"
ls -1 "$out"/*.png
