#!/usr/bin/env bash
# Whole-process figures of the real program under Xvfb: start-up to the first
# shown window, resident memory, and processor use while idle with the window
# shown. Usage: bench/process_figures.sh [build-dir] [idle-seconds] [favourites]
# Starts the sample weather service when the build has it; with favourites
# 1 to 8 (and the service) that many favourite stations of the sample places
# are kept and refreshed as well.
set -euo pipefail
build=$(realpath "${1:-build-release}")
idle=${2:-60}
favourites=${3:-0}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$idle" "$favourites"
fi

data=$(mktemp -d)
trap 'cat "$data/stderr" >&2; rm -rf "$data"; [ -n "${service:-}" ] && kill "$service" 2>/dev/null || true' EXIT
mkdir -p "$data/data"
export NIMBREL_DATA_DIR=$data

base=""
if [ -x "$build/nimbrel_service" ]; then
  port_file="$data/port"
  "$build/nimbrel_service" --port 0 --port-file "$port_file" >/dev/null 2>&1 &
  service=$!
  for _ in $(seq 50); do [ -s "$port_file" ] && break; sleep 0.1; done
  base="http://127.0.0.1:$(cat "$port_file")"
  export NIMBREL_FEED_SERVER=$base
fi

# A saved home location (a sample place with 34 stations), so start-up goes
# straight to the main window, and the favourites asked for.
places=("85377?METAR=1&STATION=KCMZ" "85377?METAR=1&STATION=KSQW"
        "WA/Port_Alder.html?METAR=1&STATION=KPAQ" "98368?METAR=1&STATION=KHBY"
        "67544?METAR=1&STATION=KMBF" "NV/Alder_Creek.html?METAR=1&STATION=KACN"
        "global/stations/03657.html?METAR=1" "global/stations/03823.html?METAR=1")
items='["Home location", null]'
if [ -n "$base" ]; then
  for i in $(seq "$favourites"); do
    items="$items, [\"Favourite $i\", \"$base/auto/tessaly/${places[$((i - 1))]}\"]"
  done
fi
cat > "$data/data/setup.bin" <<JSON
{"panels": {"1": {"zip": "85377"}, "6": {"favorites": {"items": [$items], "index": 0}}}}
JSON

now_ms() { date +%s%3N; }
window_shown() { xwininfo -root -tree 2>/dev/null | grep -q '"Nimbrel"'; }

best=""
for run in 1 2 3 4 5; do
  start=$(now_ms)
  "$build/nimbrel" >/dev/null 2>>"$data/stderr" &
  pid=$!
  until window_shown; do sleep 0.005; done
  ms=$(( $(now_ms) - start ))
  echo "start-up to first window, run $run: ${ms} ms"
  if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
  if [ "$run" -lt 5 ]; then kill "$pid"; wait "$pid" 2>/dev/null || true; fi
done
echo "start-up to first window, best of 5: ${best} ms (budget 500 ms)"

sleep 5
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
t0=$(ticks)
sleep "$idle"
t1=$(ticks)
hz=$(getconf CLK_TCK)
rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
echo "resident memory: $((rss / 1024)) MB (budget 80 MB)"
awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s="$idle" \
  'BEGIN { printf "idle processor use over %d s: %.2f %% of one core (budget 0.5 %%)\n", s, (b - a) / hz / s * 100 }'
kill "$pid"; wait "$pid" 2>/dev/null || true
