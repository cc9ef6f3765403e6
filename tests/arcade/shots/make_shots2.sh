#!/usr/bin/env bash
# Headless screenshots of Memory Match, Scribble, Coin Push and the jackpot, each mid-try and
# at its end. Each run plays on a fresh save in a temporary folder, with seed 7.
#   tests/arcade/shots/make_shots2.sh [BUILD_DIR] [OUT_DIR]
# The memory taps and the scribble trace follow what seed 7 deals on a fresh save (the memory
# pairs below, a circle path); another seed deals another board.
set -euo pipefail
cd "$(dirname "$0")/../../.."
build=${1:-build}
out=${2:-/tmp/arcade-shots}
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
run() {
  local name=$1
  shift
  "./$build/glimmy" --headless --seed 7 --save-dir "$tmp/$name" --script "$tmp/$name.txt" "$@"
}

# Memory Match: 150 px cards, 6 px apart, the grid's top left at (231, 419). Three pairs, one
# mismatch (shot while it shows), then the other five pairs: nine moves.
card() { echo "$1 tap $((306 + 156 * ($2 % 4))) $((494 + 156 * ($2 / 4)))"; }
{
  echo "0 level 60"
  echo "10 screen memory"
  f=700
  for p in "0 4" "1 8" "2 12" "5 6"; do
    read -r a b <<<"$p"
    card $f "$a"
    card $((f + 10)) "$b"
    f=$((f + 30))
  done
  echo "$((f - 10)) shot $out/memory_mid.png"
  f=$((f + 40))
  for p in "3 10" "5 14" "6 13" "7 15" "9 11"; do
    read -r a b <<<"$p"
    card $f "$a"
    card $((f + 10)) "$b"
    f=$((f + 30))
  done
  echo "$((f + 40)) shot $out/memory_end.png"
  echo "$((f + 45)) quit"
} >"$tmp/memory.txt"
run memory --frames 2000 --draw-every 10

# Scribble: the circle on the canvas at (38, 409), 1004 x 1251: centre (540, 1034.5), radius
# 432. Half of it traced, shot, then the rest (the win).
python3 - "$out" >"$tmp/scribble.txt" <<'EOP'
import math, sys
out = sys.argv[1]
print("0 level 60")
print("10 screen scribble")
f = 700
steps = 120
# The path's last point is its first, so the win comes short of the full turn (at 345 degrees,
# 44 px from point 38): the trace stops there (a drag going on would start the next try on
# the new path).
pts = [(540 + 432 * math.cos(2 * math.pi * i / steps), 1034.5 + 432 * math.sin(2 * math.pi * i / steps)) for i in range(116)]
print(f"{f} down {pts[0][0]:.0f} {pts[0][1]:.0f}")
for i, (x, y) in enumerate(pts):
    f += 2
    print(f"{f} move {x:.0f} {y:.0f}")
    if i == steps // 2:
        print(f"{f + 1} shot {out}/scribble_mid.png")
print(f"{f + 2} up {pts[-1][0]:.0f} {pts[-1][1]:.0f}")
print(f"{f + 40} shot {out}/scribble_end.png")
print(f"{f + 45} quit")
EOP
run scribble --frames 2000 --draw-every 10

# Scribble left to run out of time (45 s) after a short stroke.
cat >"$tmp/scribble_out.txt" <<EOT
0 level 60
10 screen scribble
700 down 972 1034
702 move 960 1130
704 move 930 1220
706 up 930 1220
3460 shot $out/scribble_timeout.png
3465 quit
EOT
run scribble_out --frames 3500 --draw-every 100

# Coin Push: START, then eight coins dropped across the arena at (38, 353), 1004 x 1272.
{
  echo "0 level 60"
  echo "10 screen coinpush"
  echo "700 tap 540 1700"
  f=720
  for x in 200 420 640 860 300 540 760 980; do
    echo "$f tap $x 700"
    f=$((f + 30))
  done
  echo "$((f + 20)) shot $out/coinpush_mid.png"
  echo "$((f + 2400)) shot $out/coinpush_end.png"
  echo "$((f + 2405)) quit"
} >"$tmp/coinpush.txt"
run coinpush --frames 4000 --draw-every 10

# The jackpot: one roll, shot mid-spin and after the third reel stopped (seed 7 rolls three
# alike; a tap closes the new-card reveal that covers the panel).
cat >"$tmp/jackpot.txt" <<EOJ
0 level 60
10 screen jackpot
700 tap 540 723
790 shot $out/jackpot_mid.png
1000 tap 540 300
1060 shot $out/jackpot_end.png
1065 quit
EOJ
run jackpot --frames 1100 --draw-every 10
ls -1 "$out"/{memory,scribble,coinpush,jackpot}_*.png
