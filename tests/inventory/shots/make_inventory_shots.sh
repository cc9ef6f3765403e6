#!/usr/bin/env bash
# Headless screenshots of the inventory (at rest, mid-drag of a gear card onto a slot, with the
# slots filled, and the gear popup) and of the workshop before, during and after a forge.
#   tests/inventory/shots/make_inventory_shots.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/../../.."
build=${1:-build}
out=${2:-/tmp/inventory-shots}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() { "./$build/glimmy" --headless --seed 5 "$@"; }

mkdir -p "$work/inv" "$work/smith"
echo '{"version":1,"state":{"account_level":12,"coins":4200,"gems":90,"materials":14,' \
  '"essence":3,"chests":2,"keys":1,"pepper":4,"salt":2,"friend_code":"GLIM-SHOT-SHOT",' \
  '"gear":{"whisk":2,"ladle":3,"cleaver":6,"chefknife":1,"mortar":1},' \
  '"equipped":["ladle","","",""],"owned":{"sushio":3,"roundy":1}}}' >"$work/inv/glimmy_save.json"
# The Chef's Blade card is dragged onto the third slot, the whisk onto the fourth, then the
# whisk card is tapped for its popup.
cat >"$work/inv.txt" <<EOS
500 screen inventory
530 shot $out/inventory.png
540 down 186 835
542 move 200 860
544 move 260 920
546 move 400 1000
548 move 560 1090
550 move 615 1110
556 shot $out/inventory_mid_drag.png
557 up 615 1110
580 down 540 930
582 move 540 990
584 move 720 1060
586 move 780 1110
590 up 780 1110
605 shot $out/inventory_filled.png
610 tap 540 930
630 shot $out/inventory_popup.png
EOS
run --frames 635 --script "$work/inv.txt" --save-dir "$work/inv"

echo '{"version":1,"state":{"account_level":12,"coins":4200,"gems":90,"friend_code":"GLIM-SHOT-SHOT",' \
  '"gear":{"whisk":2,"ladle":3,"cleaver":6},"equipped":["ladle","","",""],"forge_stock":2,' \
  '"forge_progress":400,"smith_forges":5}}' >"$work/smith/glimmy_save.json"
cat >"$work/smith.txt" <<EOS
500 screen smith
530 shot $out/smith_before.png
540 tap 540 534
546 shot $out/smith_growing.png
590 shot $out/smith_after.png
595 tap 540 534
640 shot $out/smith_empty.png
EOS
run --frames 645 --script "$work/smith.txt" --save-dir "$work/smith"
ls -1 "$out"/*.png
