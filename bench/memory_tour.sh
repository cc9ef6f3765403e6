#!/bin/sh
# Peak memory of the game over the monkey tour of every screen, headless: prints
# peak_rss_mb=N (the process's maximum resident set, from the game's own --stats line).
#   bench/memory_tour.sh [BUILD_DIR] [FRAMES] [DRAW_EVERY]
# The defaults are the full tour (20,000 frames, every frame drawn: about ten minutes); a
# quicker look: bench/memory_tour.sh build 10000 4.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
frames=${2:-20000}
every=${3:-1}
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
line=$("$build/glimmy" --headless --frames "$frames" --draw-every "$every" --monkey "$frames" \
  --seed 7 --script "$here/tests/shell/monkey_tour.txt" --save-dir "$save" --stats | tail -n 1)
echo "$line" | sed -n 's/.*"peak_rss_mb":\([0-9.]*\).*/peak_rss_mb=\1/p'
