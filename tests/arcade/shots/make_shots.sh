#!/usr/bin/env bash
# Headless screenshots of the framed arcade games: Fooddoku mid-try, solved and timed out,
# Food Blockfall mid-game, stacked out and refused with no tries left, Food Breaker mid-rush
# and its end, a blackjack hand in play and settled, Dish Defender mid-wave and every Mini
# Kitchen step's stage. Each run plays on a fresh save in a temporary folder.
#   tests/arcade/shots/make_shots.sh [BUILD_DIR] [OUT_DIR]
# The Fooddoku taps solve the puzzle that seed 7 deals on a fresh save; another seed deals
# another puzzle.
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

# Fooddoku: cells are 150 px, centred; the solution of the seed-7 deal, as taps per open cell.
cols=(306 462 617 773)
rows=(567 723 878 1035)
{
  echo "0 level 60"
  echo "10 screen sudoku"
  f=400
  k=0
  for cell in "0 1 2" "0 2 3" "1 1 1" "1 2 4" "2 1 4" "2 3 3" "3 0 1" "3 1 3" "3 3 4"; do
    read -r r c n <<<"$cell"
    for ((i = 0; i < n; i++)); do
      echo "$f tap ${cols[$c]} ${rows[$r]}"
      f=$((f + 3))
    done
    k=$((k + 1))
    if ((k == 5)); then
      f=$((f + 60))
      echo "$f shot $out/sudoku_mid.png"
      f=$((f + 3))
    fi
  done
  echo "$((f + 10)) tap 284 1160"
  echo "$((f + 50)) shot $out/sudoku_solved.png"
  echo "$((f + 55)) quit"
} >"$tmp/sudoku.txt"
run sudoku --frames 2000

# Fooddoku left to run out of time (180 s).
cat >"$tmp/sudoku_out.txt" <<EOS
0 level 60
10 screen sudoku
400 tap 462 567
11300 shot $out/sudoku_timeout.png
11305 quit
EOS
run sudoku_out --frames 11400 --draw-every 100

# Food Blockfall: three games stacked out by hard drops, then a fourth START is refused.
{
  echo "0 level 60"
  echo "10 screen blockfall"
  f=300
  for g in 0 1 2; do
    echo "$f tap 540 1195"
    f=$((f + 5))
    if ((g == 0)); then
      for i in 0 1 2 3; do
        echo "$f tap 919 1095"
        echo "$((f + 4)) tap 160 1095"
        f=$((f + 34))
      done
      f=$((f + 60))
      echo "$f shot $out/blockfall_mid.png"
      f=$((f + 3))
    fi
    for ((i = 0; i < 40; i++)); do
      echo "$f tap 919 1095"
      f=$((f + 3))
    done
    f=$((f + 40))
    if ((g == 0)); then
      echo "$f shot $out/blockfall_stacked.png"
      f=$((f + 3))
    fi
    echo "$f back"
    f=$((f + 10))
  done
  echo "$f tap 540 1195"
  echo "$((f + 20)) shot $out/blockfall_no_tries.png"
  echo "$((f + 25)) quit"
} >"$tmp/blockfall.txt"
run blockfall --frames 2000 --draw-every 10

# Food Breaker at x3 with the serving line pulled to the left edge, so the ball is soon lost.
cat >"$tmp/breaker.txt" <<EOS
0 level 60
10 screen breaker
300 tap 1000 237
305 tap 1000 237
310 tap 540 1708
340 tap 60 1500
450 shot $out/breaker_mid.png
1300 shot $out/breaker_end.png
1305 quit
EOS
run breaker --frames 1400 --draw-every 10

# The card table, the defender and the mini kitchen play on a save that owns the four suit
# dishes and some gold.
seed_save() {
  mkdir -p "$tmp/$1"
  cat >"$tmp/$1/glimmy_save.json" <<EOS
{"game": "glimmy-pot", "version": 1, "state": {"account_level": 60, "coins": 5000,
 "owned": {"roundy": 1, "burgz": 1, "cuppy": 1, "nana": 1, "steaky": 1}, "mk_last_dish": "burgz"}}
EOS
}

# Chef's blackjack: a deal, one hit (the hand in play), then STAND and the settled hand.
seed_save blackjack
cat >"$tmp/blackjack.txt" <<EOS
10 screen blackjack
500 tap 540 1149
560 tap 200 1033
620 shot $out/blackjack_in_play.png
630 tap 540 1033
760 shot $out/blackjack_settled.png
765 quit
EOS
run blackjack --frames 800 --draw-every 10

# Dish defender: four pads armed through the picker, then the run in its second wave.
seed_save defender
cat >"$tmp/defender.txt" <<EOS
10 screen defender
500 tap 198 681
530 tap 288 686
560 tap 880 681
590 tap 288 686
620 tap 198 1012
650 tap 288 686
680 tap 880 1012
710 tap 288 686
740 tap 540 1707
1300 shot $out/defender_mid_wave.png
1305 quit
EOS
run defender --frames 1310 --draw-every 10

# Mini kitchen: idle, then each step's stage just before its tap (PERFECT, PERFECT, GOOD, GOOD,
# MISS), and the served panel.
seed_save minikitchen
{
  echo "10 screen minikitchen"
  echo "450 shot $out/minikitchen_idle.png"
  echo "500 tap 540 1603"
  f=501
  # Frames from a step's start to its tap: (0.5 + off) / speed x 60.
  for s in "chop 35" "stir 30" "season 30" "sizzle 26" "plate 8"; do
    read -r name n <<<"$s"
    echo "$((f + n - 3)) shot $out/minikitchen_$name.png"
    echo "$((f + n)) tap 540 800"
    f=$((f + n + 52))
  done
  echo "$((f + 60)) shot $out/minikitchen_served.png"
  echo "$((f + 70)) quit"
} >"$tmp/minikitchen.txt"
run minikitchen --frames 1000 --draw-every 10
ls -1 "$out"/*.png
