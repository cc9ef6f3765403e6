#!/bin/sh
# Peak memory of the game over the monkey tour of every screen: prints peak_rss_mb=N (the
# process's maximum resident set, from the game's own --stats line).
#   bench/memory_tour.sh [BUILD_DIR] [FRAMES] [DRAW_EVERY] [headless|windowed]
# The defaults are the full tour headless (20,000 frames, every frame drawn: about ten minutes);
# a quicker look: bench/memory_tour.sh build 10000 4.
# `windowed` runs the game in its window (540x960, every frame drawn, real frame times) on the
# video driver SDL_VIDEODRIVER names, `dummy` unless set, with SDL_RENDER_DRIVER=software unless
# set: a machine without a display can still run it, e.g. SDL_VIDEODRIVER=offscreen.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
frames=${2:-20000}
every=${3:-1}
mode=${4:-headless}
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
case "$mode" in
  headless) flags="--headless --draw-every $every" ;;
  windowed)
    flags=""
    export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}"
    export SDL_RENDER_DRIVER="${SDL_RENDER_DRIVER:-software}"
    ;;
  *) echo "memory_tour.sh: the mode is headless or windowed (got $mode)" >&2; exit 2 ;;
esac
# shellcheck disable=SC2086  # flags are words
line=$("$build/glimmy" $flags --frames "$frames" --monkey "$frames" --seed 7 \
  --script "$here/tests/shell/monkey_tour.txt" --save-dir "$save" --stats | tail -n 1)
echo "$line" | sed -n 's/.*"peak_rss_mb":\([0-9.]*\).*/peak_rss_mb=\1/p'
