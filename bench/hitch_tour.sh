#!/bin/sh
# The slowest frame on a new player's way: launch on a fresh save, the intro, the Dinner, every
# tab and the quick menu's rows (bench/hitch_tour.txt), every frame drawn as in the game.
# Prints the game's update figures (update = input, process, physics, tweens, deferred calls
# and layout of one frame; drawing not included):
#   update_us_max=N update_max_frame=F update_us_p99=N update_cpu_us_max=N update_cpu_max_frame=F
#   first_frame_ms=N peak_rss_mb=N
# (update_cpu_* count the game thread's own CPU time, which a busy machine cannot inflate).
#   bench/hitch_tour.sh [BUILD_DIR] [DRAW_EVERY]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
every=${2:-1}
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
line=$("$build/glimmy" --headless --size 1080x1920 --frames 3500 --draw-every "$every" --seed 7 \
  --script "$here/bench/hitch_tour.txt" --save-dir "$save" --stats | tail -n 1)
for k in update_us_max update_max_frame update_us_p99 update_cpu_us_max update_cpu_max_frame \
  first_frame_ms peak_rss_mb; do
  printf '%s=%s ' "$k" "$(echo "$line" | sed -n "s/.*\"$k\":\([0-9.]*\).*/\1/p")"
done
echo
