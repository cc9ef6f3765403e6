#!/usr/bin/env bash
# Headless screenshots of the Story Run board in play: a level waiting for its launch (pieces,
# foodies and the power meter), customers in play with their tags and pops, the rewards overlay
# with three cards, the pause menu and the run-over overlay.
#   tests/run/shots/make_shots.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/../../.."
build=${1:-build}
out=${2:-/tmp/run-shots}
mkdir -p "$out"
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
run() { "./$build/glimmy" --headless --seed 5 --clock 1750000000 --save-dir "$save" "$@"; }
# A first start writes a save; then it is dressed as a mid-game player in the middle of a run.
echo "5 screen home" >"$save/s.txt"
run --frames 20 --script "$save/s.txt" >/dev/null
dress() {  # quota_level
  python3 - "$save/glimmy_save.json" "$1" <<'PY'
import json, sys
p, lv = sys.argv[1], int(sys.argv[2])
d = json.load(open(p)); s = d["state"]
s.update(account_level=20, coins=5000, adventure_level=30)
s["owned"].update({"burgz": 3, "pizzo": 2, "sushio": 1})
kinds = ["spring", "refresh", "gold", "table", "spice", "booster", "ring", "lock", "bomb",
         "magnet", "hole", "splitter", "portal", "portal", "splitter", "splitter"]
pieces = {str(8 + 6 * i): {"t": k, "id": ""} for i, k in enumerate(kinds)}
pieces["20"] = {"t": "foodie", "id": "burgz"}
pieces["33"] = {"t": "foodie", "id": "pizzo"}
s["run_state"] = {"active": True, "lv": lv, "pieces": pieces,
                  "mods": {"extra_ball": 2, "start_mult": 1}, "seed": 5, "picks": 3,
                  "starter": True}
s["tut_seen"] = list(set(s.get("tut_seen", [])) | {"run_v85"})
json.dump(d, open(p, "w"))
PY
  rm -f "$save/glimmy_save.json.bak"
}
shot() {  # name, frames, level, script lines...
  local name=$1 frames=$2 lv=$3
  shift 3
  dress "$lv"
  printf '%s\n' "$@" >"$save/s.txt"
  run --frames "$frames" --script "$save/s.txt" --screenshot "$out/$name.png"
}
shot run_wait 470 3 "400 screen run"
shot run_play 900 3 "400 screen run" "470 tap 963 1717" "520 shot $out/run_play_a.png" \
  "560 shot $out/run_play_b.png" "620 shot $out/run_play_c.png" "700 shot $out/run_play_d.png" \
  "800 shot $out/run_play_e.png"
shot run_pause 520 3 "400 screen run" "470 tap 1019 185"
shot run_rewards 960 1 "400 screen run" "470 tap 963 1717"
shot run_over 620 3 "400 screen run" "470 tap 1019 185" "500 tap 541 1354"
shot run_place 1000 1 "400 screen run" "470 tap 963 1717" "960 tap 202 1068"
