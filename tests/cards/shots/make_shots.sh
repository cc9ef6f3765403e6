#!/usr/bin/env bash
# Headless screenshots of the card pages: a card of every rarity and version, the card detail
# popup, a pull reveal in progress (the fifth card mid-pop) and the Dinner's plate menu.
#   tests/cards/shots/make_shots.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/../../.."
build=${1:-build}
out=${2:-/tmp/cards-shots}
mkdir -p "$out"
run() { "./$build/glimmy" --headless --seed 5 --clock 1750000000 "$@"; }
run --gallery cards --frames 60 --screenshot "$out/cards.png"
run --gallery cards_popup --frames 60 --screenshot "$out/cards_popup.png"
run --gallery cards_reveal --frames 77 --screenshot "$out/cards_reveal.png"
run --gallery plate --frames 520 --screenshot "$out/plate_menu.png"
ls -1 "$out"/*.png
