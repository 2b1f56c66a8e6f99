#!/usr/bin/env bash
# The live weather gateway's figures against the recorded sources on
# loopback: its resident memory after answering the four recorded places
# (their feeds with the almanac, worked out from eighty-odd years of daily
# values, their advisories, a search, a radar picture), and the time to
# answer a kept home feed (the budgets: under 20 MB, under 5 ms). The
# upstream requests an hour at the default refresh interval are counted by
# the core tests Live_answers.AHomeAtTheDefaultIntervalStaysWithinTwelveRequestsAnHour
# and Live_answers.AHomeWithEightFavouritesAtTheDefaultInterval.
#
# usage: bench/live_gateway_figures.sh [build-dir]   (default: build; a release build)
set -euo pipefail
build=${1:-build}
[ -x "$build/nimbrel_gateway" ] && [ -x "$build/nimbrel_fake_upstream" ] \
  || { echo "build nimbrel_gateway and nimbrel_fake_upstream in $build first"; exit 2; }
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

"$build/nimbrel_fake_upstream" --port-file "$work/upstream" >/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/upstream" ] && break; sleep 0.1; done
NIMBREL_LIVE_UPSTREAM="http://127.0.0.1:$(cat "$work/upstream")" \
  "$build/nimbrel_gateway" --port-file "$work/gateway" --data-dir "$work" >/dev/null &
gateway=$!
pids+=("$gateway")
for _ in $(seq 50); do [ -s "$work/gateway" ] && break; sleep 0.1; done
base="http://127.0.0.1:$(cat "$work/gateway")"
query='METAR=1&PWS=1&almanac=1&5DayFct=1&client='

for path in 85377 WA/Port_Alder.html global/stations/EGWX.html 89442; do
  curl -sf -o /dev/null "$base/auto/tessaly/$path?$query"
  curl -sf -o /dev/null "$base/auto/tessaly/$path?Warning=1"
done
sleep 3  # the almanacs, worked out on the gateway's own thread
for path in 85377 WA/Port_Alder.html 89442; do
  curl -sf -o /dev/null "$base/auto/tessaly/$path?$query"
done
curl -sf -o /dev/null "$base/cgi-bin/findweather/getForecast?brand=tessaly&query=Alder"
curl -sf -o /dev/null "$base/cgi-bin/radar/CRVNIDS?station=ATX&num=6"
times=$(for _ in $(seq 200); do
  curl -s -o /dev/null -w '%{time_total}\n' "$base/auto/tessaly/85377?$query"
done | sort -n)
echo "kept home feed, 200 answers: median $(sed -n 100p <<<"$times" | awk '{printf "%.2f", $1 * 1000}') ms," \
     "slowest $(tail -1 <<<"$times" | awk '{printf "%.2f", $1 * 1000}') ms (curl's whole request)"
echo "gateway memory: $(grep -E '^(VmRSS|VmHWM)' /proc/$gateway/status | tr -s ' \t' ' ' | paste -sd ',')"
echo "requests sent to the sources: $(curl -s "$base/_gateway/status" | paste -sd ',')"
