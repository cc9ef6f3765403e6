#!/bin/sh
# Runs one benchmark several times and prints, for every numeric `key=value` figure of its last
# output line, the median and the spread over the runs, plus the load average before the first run.
#
#   bench/repeat.sh N COMMAND [ARG ...]
#   bench/repeat.sh 5 build/bench/board_bench --cap 40
#
# Quote medians: the machines we share are noisy, and a wide min..max says so.
set -eu
if [ $# -lt 2 ]; then
  echo "usage: $0 RUNS COMMAND [ARG ...]" >&2
  exit 2
fi
runs=$1
shift
out=$(mktemp)
trap 'rm -f "$out"' EXIT
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
i=0
while [ "$i" -lt "$runs" ]; do
  "$@" 2>&1 | tail -n 1 >>"$out"
  i=$((i + 1))
done
# One figure per line, its runs sorted: "name median (min..max)".
tr ' ()' '\n\n\n' <"$out" | grep -E '^[a-z_0-9]+=[-0-9.]+$' | awk -F= '
  { v[$1] = v[$1] " " $2; if (!($1 in seen)) { seen[$1] = 1; order[++n] = $1 } }
  END {
    for (k = 1; k <= n; k++) {
      name = order[k]; c = split(substr(v[name], 2), a, " ")
      for (i = 1; i <= c; i++) for (j = i + 1; j <= c; j++) if (a[j] + 0 < a[i] + 0) { t = a[i]; a[i] = a[j]; a[j] = t }
      med = (c % 2) ? a[(c + 1) / 2] : (a[c / 2] + a[c / 2 + 1]) / 2
      printf "%s=%s (%s..%s, %d runs)\n", name, med, a[1], a[c], c
    }
  }'
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
