#!/usr/bin/env bash
# Headless screenshots of the market, the utensil shelf and its popup, friends with a code typed,
# settings with the reset confirmation, and help, at 1080x1920 on a save holding a few utensils.
#   tests/market/shots/make_shots.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/../../.."
build=${1:-build}
out=${2:-/tmp/market-shots}
save="$out/save"
rm -rf "$save"
mkdir -p "$save"
run() {  # run NAME SCRIPT_LINES...
  local name=$1
  shift
  printf '%s\n' "$@" >"$out/$name.txt"
  "./$build/glimmy" --headless --size 1080x1920 --seed 3 --clock 1767150000 --frames 420 \
    --draw-every 60 --save-dir "$save" --script "$out/$name.txt"
}
# A first start writes the save; then a few utensils join it.
"./$build/glimmy" --headless --seed 3 --clock 1767150000 --frames 5 --save-dir "$save"
python3 - "$save/glimmy_save.json" <<'PY'
import json, sys
p = sys.argv[1]
d = json.load(open(p))
d["state"]["utensils"] = {"ut_%s_%s" % k: 2 for k in [
    ("baster", "wood"), ("canopener", "steel"), ("chefknife", "copper"), ("cleaver", "silver"),
    ("colander", "golden"), ("cookiecutter", "crystal"), ("corkscrew", "silver")]}
json.dump(d, open(p, "w"))
PY
run market "10 level 30" "20 screen market" "400 shot $out/market.png"
run utensils "10 level 30" "20 screen utensils" "400 shot $out/utensils.png"
run utensil_popup "10 level 30" "20 screen utensils" "350 tap 110 530" "400 shot $out/utensil_popup.png"
run friends "10 level 30" "20 screen friends" "350 tap 540 470" "352 type GLIM-AB12-CD34" \
  "360 tap 540 557" "380 shot $out/friends.png"
run settings_reset "10 level 30" "20 screen settings" "350 tap 540 906" "400 shot $out/settings_reset.png"
run help "10 level 30" "20 screen help" "400 shot $out/help.png"
ls -1 "$out"/*.png
