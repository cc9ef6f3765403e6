#!/usr/bin/env bash
# Headless screenshots of the Story Road and the boss challenge: the map at checkpoint 1, at
# checkpoint 11 with a run on level 17, the level preview, a strip of each biome (the map opened
# with its current node near the top of that biome's first section) and the boss screen ready
# and cooling down.
#   tests/road/shots/make_shots.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/../../.."
build=${1:-build}
out=${2:-/tmp/road-shots}
mkdir -p "$out"
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
clock=1750000000
run() { "./$build/glimmy" --headless --seed 5 --clock "$clock" --save-dir "$save" "$@"; }
echo "5 screen home" >"$save/s.txt"
run --frames 20 --script "$save/s.txt" >/dev/null
dress() {  # checkpoint, run level (0: no run), boss cooldown seconds
  python3 - "$save/glimmy_save.json" "$1" "$2" "$3" "$clock" <<'PY'
import json, sys
p, cp, lv, cool, clock = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5])
d = json.load(open(p)); s = d["state"]
s.update(account_level=40, run_cp=cp, run_best=max(cp, lv), boss_next_at=clock + cool if cool else 0)
s["run_state"] = {"active": lv > 0, "lv": max(lv, 1)}
json.dump(d, open(p, "w"))
PY
  rm -f "$save/glimmy_save.json.bak"
}
shot() {  # name, checkpoint, run level, boss cooldown, frames, script lines...
  local name=$1 cp=$2 lv=$3 cool=$4 frames=$5
  shift 5
  dress "$cp" "$lv" "$cool"
  printf '%s\n' "$@" >"$save/s.txt"
  run --frames "$frames" --script "$save/s.txt" --screenshot "$out/$name.png" >/dev/null
}
shot map_cp1 1 0 0 460 "400 screen adventure"
shot map_cp11_run17 11 17 0 460 "400 screen adventure"
shot preview 11 17 0 480 "400 screen adventure" "430 down ${NODE_X:-355} ${NODE_Y:-818}"
biomes=(grass_a grass_b swamp desert rocky ice jungle volcanic candy city cyber)
for k in "${!biomes[@]}"; do
  shot "biome_${biomes[$k]}" $((10 * k + 9)) 0 0 460 "400 screen adventure"
done
shot boss_ready 1 0 0 440 "400 screen boss"
shot boss_cooling 1 0 754 440 "400 screen boss"
ls -1 "$out"/*.png
