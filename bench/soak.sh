#!/usr/bin/env bash
# Soak run: the real program against the sample service for a simulated day,
# with the program's clock and its three-second tick sped up
# (NIMBREL_TIME_SCALE) so that the day passes in minutes (24 h at x144: 10 min).
#
# Usage: bench/soak.sh <build-dir> [scale] [simulated-hours]     (144 and 24)
#
# Settings: refresh interval 1 minute, eight favourites, an alarm that fires
# (temperature outside 0 to 1 at every station), the CSV written every minute.
# Timeline in simulated hours: hour 0-1 clean; then each fault mode of the
# service (slow stall truncated empty oversized garbage reset error) for one
# hour on every request, followed by a clean hour; the rest clean. The
# advisory level of every place changes every three hours.
#
# Reports resident memory and open file descriptors at start, at 1 hour and
# at the end (PASS when the end stays within 5 MB of the 1-hour figure), the
# downloads of each feed from the service's request log against what the
# scheduler should have made, and any sanitizer report in the program's
# stderr. Exit status 0 when everything passed, 1 otherwise.
set -euo pipefail
build=$(realpath "${1:?usage: bench/soak.sh <build-dir> [scale] [simulated-hours]}")
scale=${2:-144}
hours=${3:-24}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$scale" "$hours"
fi

work=$(mktemp -d)
keep=${SOAK_KEEP:-}
stop_all() {
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
  [ -n "${service:-}" ] && kill "$service" 2>/dev/null && wait "$service" 2>/dev/null || true
  if [ -n "$keep" ]; then echo "(files kept in $work)"; else rm -rf "$work"; fi
}
trap stop_all EXIT

"$build/nimbrel_service" --port 0 --port-file "$work/port" --time-scale "$scale" \
  >/dev/null 2>"$work/service.err" &
service=$!
for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.1; done
base="http://127.0.0.1:$(cat "$work/port")"
control() { curl -s --max-time 5 "$base/_control/$1"; }
for name in FEED MAP ICON RADAR BRAND_STORE BRAND_WEB STREET_MAP; do
  export "NIMBREL_${name}_SERVER=$base"
done
export NIMBREL_DATA_DIR=$work/home NIMBREL_TIME_SCALE=$scale
mkdir -p "$work/home/data" "$work/home/export"

# Favourite slot i is fetched with an address holding key i (matched below).
keys=(KCMZ KSQW KPAQ KHBY KMBF KACN 03657 03823)
places=("85377?METAR=1&STATION=KCMZ" "85377?METAR=1&STATION=KSQW"
        "WA/Port_Alder.html?METAR=1&STATION=KPAQ" "98368?METAR=1&STATION=KHBY"
        "67544?METAR=1&STATION=KMBF" "NV/Alder_Creek.html?METAR=1&STATION=KACN"
        "global/stations/03657.html?METAR=1" "global/stations/03823.html?METAR=1")
items='["Home location", null]'
for i in $(seq 8); do
  items="$items, [\"Favourite $i\", \"$base/auto/tessaly/${places[$((i - 1))]}\"]"
done
params='[["Off", 0], ["Wind Speed", 2], ["Wind Gust", 3], ["Humidity", 4], ["Temperature", 5]]'
cat > "$work/home/data/setup.bin" <<JSON
{"panels": {
  "1": {"city": "Copper Mesa", "state": "AZ", "zip": "85377"},
  "6": {"favorites": {"items": [$items], "index": 0}},
  "11": {"alarm_param_1": {"items": $params, "index": 4},
         "alarm_scope_1": {"items": [["Live station", 0], ["All stations", 1]], "index": 1},
         "alarm_min_1": 0, "alarm_max_1": 1, "alarm_interval": 1, "alarm_notify": 0},
  "13": {"update_timer": 1, "start_hidden": 0, "run_startup": 0, "balloon_sw": 0},
  "14": {"interval": 1, "directory": "$work/home/export"}}}
JSON

real_now() { date +%s.%N; }
# The program's scaled clock: its real start (whole seconds, as std::time
# gives) plus the real time since, times the scale.
sim_at() { awk -v t="$1" -v l="$launch" -v s="$scale" 'BEGIN { printf "%d", int(l) + (t - l) * s }'; }
rss_kb() { awk '/VmRSS/ {print $2}' "/proc/$pid/status"; }
fds() { ls "/proc/$pid/fd" | wc -l; }
sample() {  # label
  local r f
  r=$(rss_kb); f=$(fds)
  printf '%-14s resident %6.1f MB   open files %3d\n' "$1" "$(awk -v k="$r" 'BEGIN{print k/1024}')" "$f" \
    | tee -a "$work/samples"
  echo "$r $f" > "$work/last"
}
sleep_until_sim() {  # simulated seconds since launch
  local target
  target=$(awk -v l="$launch" -v s="$scale" -v h="$1" 'BEGIN { printf "%.3f", l + h / s }')
  local left
  left=$(awk -v a="$target" -v b="$(real_now)" 'BEGIN { d = a - b; printf "%.3f", (d > 0 ? d : 0) }')
  sleep "$left"
}

echo "Soak: $build/nimbrel, x$scale, $hours simulated hours ($(awk -v h="$hours" -v s="$scale" \
  'BEGIN { printf "%.1f", h * 3600 / s / 60 }') real minutes), service $base"
control reset >/dev/null
launch=$(real_now)
"$build/nimbrel" >/dev/null 2>"$work/stderr" &
pid=$!
until xwininfo -root -tree 2>/dev/null | grep -q '"Nimbrel"'; do
  kill -0 "$pid" 2>/dev/null || { echo "the program ended at start"; cat "$work/stderr"; exit 1; }
  sleep 0.05
done
for _ in $(seq 300); do [ -s "$work/home/export/data.csv" ] && break; sleep 0.1; done
sample "start"
read -r rss_start fd_start < "$work/last"

modes=(slow stall truncated empty oversized garbage reset error)
chunk_start=$launch
: > "$work/chunks"
for h in $(seq "$hours"); do
  sleep_until_sim $((h * 3600))
  kill -0 "$pid" 2>/dev/null || { echo "the program ended at hour $h"; break; }
  t=$(real_now)
  # The requests served in the hour that ended, and what that hour was.
  control "log?clear=1" > "$work/hour$h.log"
  state=$(cat "$work/state" 2>/dev/null || echo clean)
  echo "$h $state $(sim_at "$chunk_start") $(sim_at "$t")" >> "$work/chunks"
  chunk_start=$t
  sample "hour $h"
  [ "$h" -eq 1 ] && read -r rss_hour1 fd_hour1 < "$work/last"
  # What the next hour is: fault hours 1, 3, ..., 15 take the modes in turn.
  k=$((h - 1))
  if [ $((k % 2)) -eq 0 ] && [ $((k / 2)) -lt ${#modes[@]} ] && [ "$h" -lt "$hours" ]; then
    mode=${modes[$((k / 2))]}
    control "fault?mode=$mode&count=0" >/dev/null
    echo "$mode" > "$work/state"
  else
    control "fault?mode=none" >/dev/null
    echo clean > "$work/state"
  fi
  if [ $((h % 3)) -eq 0 ]; then
    control "advisory?level=$(((h / 3) % 5))" >/dev/null
  fi
done
read -r rss_end fd_end < "$work/last"
ended_at=$(sim_at "$(real_now)")
alive=yes; kill -0 "$pid" 2>/dev/null || alive=no
csv_age=$(( $(date +%s) - $(stat -c %Y "$work/home/export/data.csv" 2>/dev/null || echo 0) ))

echo
echo "== Memory and files"
printf 'resident memory: start %.1f MB, 1 hour %.1f MB, end %.1f MB; end - 1 hour = %+.1f MB: ' \
  "$(awk -v k="$rss_start" 'BEGIN{print k/1024}')" "$(awk -v k="${rss_hour1:-0}" 'BEGIN{print k/1024}')" \
  "$(awk -v k="$rss_end" 'BEGIN{print k/1024}')" "$(awk -v a="$rss_end" -v b="${rss_hour1:-0}" 'BEGIN{print (a-b)/1024}')"
memory_ok=$(awk -v a="$rss_end" -v b="${rss_hour1:-0}" 'BEGIN { d = a - b; if (d < 0) d = -d; print (d <= 5 * 1024) ? 1 : 0 }')
[ "$memory_ok" = 1 ] && echo PASS || echo FAIL
peak=$(awk 'NR > 2 {print}' "$work/samples" | awk '{print $3}' | sort -n | tail -1)
echo "highest sample after 1 hour: ${peak:-?} MB"
echo "open file descriptors: start $fd_start, 1 hour ${fd_hour1:-?}, end $fd_end"
echo "program still running at the end: $alive; data.csv last written ${csv_age} s (real) before the end"

echo
echo "== Downloads per feed"
# A request's feed, from its target (6th field of the log).
classify='
  function feed(t,   i) {
    if (t ~ /Warning=1/) return "advisories"
    for (i = 1; i <= 8; i++) if (index(t, key[i]) && t !~ /5DayFct/) return "favourite " i
    if (t ~ /5DayFct=1/) return "home feed"
    if (t ~ /brandprefs/) return "brand"
    if (t ~ /upgrade\.html/) return "version"
    return "other"
  }'
keylist="${keys[*]}"
awk -v keys="$keylist" -v chunks="$work/chunks" -v dir="$work" "$classify"'
  BEGIN {
    split(keys, key, " ")
    while ((getline line < chunks) > 0) {
      split(line, c, " ")
      h = c[1]; state = c[2]; from = c[3]; to = c[4]
      minutes = int(to / 60) - int(from / 60) + (h == 1 ? 1 : 0)
      kind = (state == "clean") ? "clean" : "fault"
      expected[kind] += minutes
      hours_of[kind]++
      file = dir "/hour" h ".log"
      while ((getline req < file) > 0) {
        split(req, f, "\t")
        name = feed(f[6])
        count[name, kind]++
        names[name] = 1
      }
      close(file)
    }
    printf "%-12s %8s %8s %8s   %8s\n", "feed", "clean", "expected", "diff", "faulted"
    n = split("home feed,advisories,favourite 1,favourite 2,favourite 3,favourite 4,favourite 5,favourite 6,favourite 7,favourite 8", order, ",")
    bad = 0
    for (i = 1; i <= n; i++) {
      name = order[i]
      d = count[name, "clean"] - expected["clean"]
      if (d < -hours_of["clean"] || d > 2 * hours_of["clean"]) bad++
      printf "%-12s %8d %8d %+8d   %8d\n", name, count[name, "clean"], expected["clean"], d, count[name, "fault"]
    }
    printf "%-12s %8d %8s %8s   %8d\n", "brand", count["brand", "clean"], "-", "-", count["brand", "fault"]
    printf "%-12s %8d %8s %8s   %8d\n", "version", count["version", "clean"], "-", "-", count["version", "fault"]
    printf "%-12s %8d %8s %8s   %8d\n", "other", count["other", "clean"], "-", "-", count["other", "fault"]
    printf "clean hours %d (%d minute changes), fault hours %d (%d minute changes)\n",
      hours_of["clean"], expected["clean"], hours_of["fault"], expected["fault"]
    print (bad == 0 ? "download counts: PASS" : "download counts: FAIL") > "/dev/stderr"
  }' 2> "$work/counts_verdict"
cat "$work/counts_verdict"
echo "Expected: with a 1-minute interval the scheduler asks each feed once at its first"
echo "tick and once at every change of the clock minute, so a clean stretch from"
echo "simulated time a to b (Unix seconds) expects floor(b/60) - floor(a/60) downloads"
echo "per feed (plus 1 for the first tick). A failed download is asked again at each"
echo "tick (3 simulated s) and a busy one is not asked again, so fault hours are shown"
echo "but not judged. Allowed: per clean hour one fewer or two more (a download in flight"
echo "at the border, a retry of a feed that failed just before it)."

echo
echo "== Per hour (requests of every kind; memory and files at the hour's end)"
while read -r h state _ _; do
  printf 'hour %2d  %-10s requests %5d  %s\n' "$h" "$state" "$(wc -l < "$work/hour$h.log")" \
    "$(grep "^hour $h " "$work/samples" | sed 's/^hour *[0-9]* *//')"
done < "$work/chunks"

echo
echo "== Sanitizer"
reports=$(grep -c -E "ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error" "$work/stderr" || true)
if [ "$reports" -gt 0 ]; then
  echo "sanitizer reports: $reports: FAIL"
  grep -E -A20 "ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error" "$work/stderr" | head -80
else
  echo "sanitizer reports: none ($(wc -l < "$work/stderr") lines of stderr scanned)"
fi
echo "simulated time at the end: $(awk -v e="$ended_at" -v l="$launch" 'BEGIN { printf "%.2f h", (e - int(l)) / 3600 }')"

status=0
[ "$memory_ok" = 1 ] || status=1
[ "$alive" = yes ] || status=1
grep -q PASS "$work/counts_verdict" || status=1
[ "$reports" -eq 0 ] || status=1
echo "soak: $([ $status -eq 0 ] && echo PASS || echo FAIL)"
exit $status
