#!/usr/bin/env bash
# Headless screenshots of the two mining games: Tile-Fight queued, at its ready check, mid-match
# and at its end (three runs on one save, the wall clock started where each phase falls), and the
# Deep mine mid-chain (a save given ten pickaxes first).
#   tests/mine/shots/make_shots.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/../../.."
build=${1:-build}
out=${2:-/tmp/mine-shots}
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
C=1790000000
run() {
  local dir=$1 script=$2 frames=$3 clock=$4
  "./$build/glimmy" --headless --seed 7 --save-dir "$tmp/$dir" --script "$script" \
    --frames "$frames" --draw-every 10 --clock "$clock"
}
# Tile (column c, row r) of the board is centred at (113 + 122 c, 645 + 100 r).
tile() { echo "$((113 + 122 * $1)) $((645 + 100 * $2))"; }

cat >"$tmp/queue.txt" <<EOS
0 level 60
10 screen mine
530 tap 540 1708
600 shot $out/tilefight_queued.png
610 quit
EOS
run tf "$tmp/queue.txt" 620 $C

# Back 40 s before the start: the check opens at once; READY!, then claim the top-left corner.
{
  echo "10 screen mine"
  echo "520 shot $out/tilefight_ready.png"
  echo "530 tap 540 1045"
  f=560
  for cell in "1 0" "0 1"; do
    echo "$f tap $(tile $cell)"
    f=$((f + 5))
  done
  f=$((f + 1900))
  for cell in "2 0" "1 1" "0 2"; do
    echo "$f tap $(tile $cell)"
    f=$((f + 5))
  done
  echo "$((f + 900)) shot $out/tilefight_mid.png"
  echo "$((f + 910)) quit"
} >"$tmp/match.txt"
run tf "$tmp/match.txt" 3500 $((C + 3600 - 40))

# After the match end: the pay.
cat >"$tmp/end.txt" <<EOS
10 screen mine
540 shot $out/tilefight_end.png
550 quit
EOS
run tf "$tmp/end.txt" 560 $((C + 2 * 3600 + 60))

# Deep mine: a first run makes the save, which then gets ten pickaxes.
printf '0 level 60\n300 quit\n' >"$tmp/make.txt"
run dm "$tmp/make.txt" 310 $C
python3 - "$tmp/dm/glimmy_save.json" <<'EOS'
import json, sys
p = sys.argv[1]
d = json.load(open(p))
d["state"]["pickaxes"] = 10
json.dump(d, open(p, "w"))
EOS
# Block (column c, row r) of the shaft is centred at (283 + 104 c, 803 + 84 r). The seed-7 deal
# of this save has a six-gold chain from (2, 3) down to (4, 5), up the right edge and back to
# (4, 3); another seed deals another shaft.
block() { echo "$((283 + 104 * $1)) $((803 + 84 * $2))"; }
{
  echo "10 screen deepmine"
  echo "520 shot $out/deepmine_start.png"
  echo "530 down $(block 2 3)"
  f=534
  for cell in "3 4" "4 5" "5 5" "5 4"; do
    echo "$f move $(block $cell)"
    f=$((f + 4))
  done
  echo "$((f + 6)) shot $out/deepmine_chain.png"
  echo "$((f + 10)) move $(block 4 3)"
  echo "$((f + 14)) up $(block 4 3)"
  echo "$((f + 30)) shot $out/deepmine_broken.png"
  echo "$((f + 40)) quit"
} >"$tmp/deep.txt"
run dm "$tmp/deep.txt" 700 $C
ls -1 "$out"/*.png
