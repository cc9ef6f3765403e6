#!/usr/bin/env bash
# Headless screenshots of the kitchen's screens with rows in their different states: the crafting
# kitchen (craftable and short recipes, then a claimable, a claimed and a pending dream dish), the
# seasoning bench (a seasoned dish, salt blocked), the restaurant (a maxed upgrade, a floor in
# use, one ready to lay, some to buy) and the power-ups (one raised a level, with its toast).
#   tests/kitchen/shots/make_shots.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/../../.."
build=${1:-build}
out=${2:-/tmp/kitchen-shots}
mkdir -p "$out"
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
run() { "./$build/glimmy" --headless --seed 5 --clock 1750000000 --save-dir "$save" "$@"; }
# A first start writes a save; then it is dressed as a mid-game player.
echo "5 screen home" >"$save/s.txt"
run --frames 20 --script "$save/s.txt" >/dev/null
dress() {
  python3 - "$save/glimmy_save.json" "$1" <<'PY'
import json, sys
p, lvl = sys.argv[1], int(sys.argv[2])
d = json.load(open(p)); s = d["state"]
s.update(account_level=lvl, coins=50000, materials=30, essence=20, pepper=12, salt=0,
         adventure_level=30)
s["owned"].update({"burgz": 3, "eggo": 1, "sippy": 1, "nana": 3, "pizzo": 2, "steaky": 1,
                   "wagyo": 1, "sushio": 1})
s["stats"]["bounces"] = 6000
s["dream_claimed"] = ["wagyo"]
s["ench"] = {"pizzo": {"pepper": 3, "salt": 1}}
s["resto"] = {"size": 10, "speed": 9, "income": 2}
s["floors_owned"] = ["oak", "slate"]
s["card_lvl"]["chair"] = 3
json.dump(d, open(p, "w"))
PY
  rm -f "$save/glimmy_save.json.bak"
}
shot() {  # name, level, script lines...
  local name=$1 lvl=$2
  shift 2
  dress "$lvl"
  printf '%s\n' "$@" >"$save/s.txt"
  local frames=540
  [[ $name == bench_pinch ]] && frames=442  # mid-celebration
  run --frames "$frames" --script "$save/s.txt" --screenshot "$out/$name.png"
}
shot kitchen_top 20 "400 screen kitchen"
shot kitchen_dreams 20 "400 screen kitchen" "430 drag 540 1600 540 200 20" "460 drag 540 1600 540 200 20"
shot bench 20 "400 screen ingredients"
shot bench_pinch 20 "400 screen ingredients" "430 tap 934 596"
shot resto 20 "400 screen resto"
shot resto_floors 20 "400 screen resto" "430 drag 540 1600 540 200 20"
shot powerups 20 "400 screen powerups" "440 tap 948 405"
ls -1 "$out"/*.png
