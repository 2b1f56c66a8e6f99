#!/usr/bin/env bash
# Whole-process figures of the real program under Xvfb: start-up to the first
# shown window, resident memory, and processor use while idle with the window
# shown; then the memory broken down (resident, proportional and private
# totals, the ten largest mappings by file) beside a Qt program that shows one
# label (the floor any Qt program stands on), and the difference.
# Usage: bench/process_figures.sh [build-dir] [idle-seconds] [favourites]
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
# shellcheck source=bench/memory_figures.sh
. "$(dirname "$(realpath "$0")")/memory_figures.sh"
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
read -r n_rss n_pss n_uss <<< "$(memory_totals "$pid")"
memory_by_mapping "$pid" > "$data/nimbrel.maps"
kill "$pid"; wait "$pid" 2>/dev/null || true

# The same for the Qt floor: a Qt program that shows one label.
floor=$(build_qt_floor "$data")
floor_best=""
for run in 1 2 3 4 5; do
  start=$(now_ms)
  "$floor" >/dev/null 2>>"$data/stderr" &
  pid=$!
  until xwininfo -root -tree 2>/dev/null | grep -q '"Qt floor"'; do sleep 0.005; done
  ms=$(( $(now_ms) - start ))
  if [ -z "$floor_best" ] || [ "$ms" -lt "$floor_best" ]; then floor_best=$ms; fi
  if [ "$run" -lt 5 ]; then kill "$pid"; wait "$pid" 2>/dev/null || true; fi
done
sleep 5
read -r f_rss f_pss f_uss <<< "$(memory_totals "$pid")"
memory_by_mapping "$pid" > "$data/floor.maps"
kill "$pid"; wait "$pid" 2>/dev/null || true

mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
echo
echo "Beside the Qt floor (a Qt program showing one label), same display:"
printf '  %-30s %10s %10s %10s\n' "" "Nimbrel" "Qt floor" "difference"
printf '  %-30s %10s %10s %10s\n' "start-up to first window (ms)" "$best" "$floor_best" \
  "$(awk -v a="$best" -v b="$floor_best" 'BEGIN { printf "x%.2f", a / b }')"
for row in "resident (RSS, MB):$n_rss:$f_rss" "proportional (PSS, MB):$n_pss:$f_pss" \
           "private (USS, MB):$n_uss:$f_uss"; do
  IFS=: read -r label a b <<< "$row"
  printf '  %-30s %10s %10s %10s\n' "$label" "$(mb "$a")" "$(mb "$b")" "$(mb $((a - b)))"
done
for who in nimbrel floor; do
  echo
  echo "Ten largest mappings of $who (resident and proportional MB, by file):"
  awk '{ printf "  %7.1f %7.1f  %s\n", $1 / 1024, $2 / 1024, $3 }' "$data/$who.maps"
done
