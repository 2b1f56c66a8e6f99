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
# service (slow stall truncated empty oversized garbage reset broken error) for one
# hour on every request, followed by a clean hour; the rest clean. The
# advisory level of every place changes every three hours.
#
# Reports resident memory and open file descriptors at start, at 1 hour and
# at the end (PASS when the end stays within 5 MB of the 1-hour figure; judged
# on an optimised build, shown only for a sanitizer build), the
# downloads of each feed from the service's request log against what the
# scheduler should have made, and any sanitizer report in the program's
# stderr. Exit status 0 when everything passed, 1 otherwise.
#
# The program stops asking while one of its pop-ups waits for an answer, as
# it does for a user; the "Server Error" pop-ups that error pages raise are
# answered (Escape, as a user would) within a second or so and counted.
# Needs xdotool (installed with apt-get when missing, as root).
set -euo pipefail
build=$(realpath "${1:?usage: bench/soak.sh <build-dir> [scale] [simulated-hours]}")
scale=${2:-144}
hours=${3:-24}
if ! command -v xdotool >/dev/null; then
  echo "installing xdotool ..."
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends xdotool >/dev/null
fi
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1280x1024x24" "$0" "$build" "$scale" "$hours"
fi

# A sanitizer build: its reports are the point, its memory figures are not
# the program's. Leaks are not looked for (the toolkit's own caches would be
# reported at the exit that the soak does not make anyway).
sanitized=no
if grep -q '^NIMBREL_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then
  sanitized=yes
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
fi

work=$(mktemp -d)
keep=${SOAK_KEEP:-}
stop_all() {
  [ -n "${answerer:-}" ] && kill "$answerer" 2>/dev/null && wait "$answerer" 2>/dev/null || true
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
# The program's clock, from what it says at start: its first reading plus the
# real time since, times the scale.
sim_at() { awk -v t="$1" -v r="$clock_real" -v c="$clock_start" -v s="$scale" \
  'BEGIN { printf "%d", c + (t - r) * s }'; }
rss_kb() { awk '/VmRSS/ {print $2}' "/proc/$pid/status"; }
fds() { ls "/proc/$pid/fd" | wc -l; }
sample() {  # label
  local r f
  r=$(rss_kb); f=$(fds)
  printf '%-14s resident %6.1f MB   open files %3d\n' "$1" "$(awk -v k="$r" 'BEGIN{print k/1024}')" "$f" \
    | tee -a "$work/samples"
  echo "$r $f" > "$work/last"
}
sleep_until_sim() {  # the program's time (Unix seconds)
  local target
  target=$(awk -v r="$clock_real" -v c="$clock_start" -v s="$scale" -v h="$1" \
    'BEGIN { printf "%.3f", r + (h - c) / s }')
  local left
  left=$(awk -v a="$target" -v b="$(real_now)" 'BEGIN { d = a - b; printf "%.3f", (d > 0 ? d : 0) }')
  sleep "$left"
}

echo "Soak: $build/nimbrel, x$scale, $hours simulated hours ($(awk -v h="$hours" -v s="$scale" \
  'BEGIN { printf "%.1f", h * 3600 / s / 60 }') real minutes), service $base"
control reset >/dev/null
"$build/nimbrel" >/dev/null 2>"$work/stderr" &
pid=$!
until xwininfo -root -tree 2>/dev/null | grep -q '"Nimbrel"'; do
  kill -0 "$pid" 2>/dev/null || { echo "the program ended at start"; cat "$work/stderr"; exit 1; }
  sleep 0.05
done
# Answers each "Server Error" pop-up with Escape, a line per pop-up in
# $work/popups. Without a window manager the pop-up gets the keyboard focus
# by hand first.
answer_popups() {
  while kill -0 "$pid" 2>/dev/null; do
    for w in $(xdotool search --onlyvisible --name '^Server Error' 2>/dev/null); do
      xdotool windowfocus --sync "$w" key --clearmodifiers Escape 2>/dev/null && echo "$w" >> "$work/popups"
    done
    sleep 0.5
  done
}
: > "$work/popups"
answer_popups &
answerer=$!
note=$(grep -m1 "clock runs" "$work/stderr")
clock_start=$(sed -E 's/.* from ([0-9]+) \(real ([0-9.]+)\).*/\1/' <<< "$note")
clock_real=$(sed -E 's/.* from ([0-9]+) \(real ([0-9.]+)\).*/\2/' <<< "$note")
echo "$note"
for _ in $(seq 300); do [ -s "$work/home/export/data.csv" ] && break; sleep 0.1; done
sample "start"
read -r rss_start fd_start < "$work/last"

modes=(slow stall truncated empty oversized garbage reset broken error)
# Hours end half-way through a minute of the program's clock, away from the
# minute changes when the scheduler asks for the feeds.
hour_base=$(( clock_start / 60 * 60 + 30 ))
chunk_start=$clock_start
: > "$work/chunks"
for h in $(seq "$hours"); do
  sleep_until_sim $((hour_base + h * 3600))
  kill -0 "$pid" 2>/dev/null || { echo "the program ended at hour $h"; break; }
  # The requests served in the hour that ended, and what that hour was.
  control "log?clear=1" > "$work/hour$h.log"
  state=$(cat "$work/state" 2>/dev/null || echo clean)
  echo "$h $state $chunk_start $((hour_base + h * 3600))" >> "$work/chunks"
  chunk_start=$((hour_base + h * 3600))
  sample "hour $h"
  [ "$h" -eq 1 ] && read -r rss_hour1 fd_hour1 < "$work/last"
  # What the next hour is: fault hours 1, 3, ..., 17 take the modes in turn.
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
if [ "$sanitized" = yes ]; then
  # The sanitizer's allocator holds freed blocks back (its quarantine) and
  # keeps the stack of every allocation site it has seen: its figures grow
  # with traffic whatever the program does.
  echo "shown, not judged (a sanitizer build; memory is judged on an optimised one)"
  memory_ok=1
else
  [ "$memory_ok" = 1 ] && echo PASS || echo FAIL
fi
peak=$(grep '^hour' "$work/samples" | awk '$2 > 1 {print $4}' | sort -n | tail -1)
echo "highest sample after 1 hour: ${peak:-?} MB"
echo "open file descriptors: start $fd_start, 1 hour ${fd_hour1:-?}, end $fd_end"
echo "program still running at the end: $alive; data.csv last written ${csv_age} s (real) before the end"
echo "\"Server Error\" pop-ups answered: $(wc -l < "$work/popups")"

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
    previous = "clean"
    while ((getline line < chunks) > 0) {
      split(line, c, " ")
      h = c[1]; state = c[2]; from = c[3]; to = c[4]
      minutes = int(to / 60) - int(from / 60) + (h == 1 ? 1 : 0)
      # Judged: clean hours after a clean hour. After a fault a feed may
      # still be busy with a stalled or slow download well into the hour.
      kind = state != "clean" ? "fault" : previous == "clean" ? "judged" : "after"
      previous = state
      expected[kind] += minutes
      hours_of[kind]++
      file = dir "/hour" h ".log"
      while ((getline req < file) > 0) {
        split(req, f, "\t")
        count[feed(f[6]), kind]++
      }
      close(file)
    }
    printf "%-12s %7s %8s %6s   %11s %11s\n", "feed", "judged", "expected", "diff", "after fault", "fault hours"
    n = split("home feed,advisories,favourite 1,favourite 2,favourite 3,favourite 4,favourite 5,favourite 6,favourite 7,favourite 8", order, ",")
    bad = 0
    for (i = 1; i <= n; i++) {
      name = order[i]
      d = count[name, "judged"] - expected["judged"]
      if (d < -hours_of["judged"] || d > hours_of["judged"]) bad++
      printf "%-12s %7d %8d %+6d   %11d %11d\n", name, count[name, "judged"], expected["judged"], d,
        count[name, "after"], count[name, "fault"]
    }
    split("brand,version,other", rest, ",")
    for (i = 1; i <= 3; i++)
      printf "%-12s %7d %8s %6s   %11d %11d\n", rest[i], count[rest[i], "judged"], "-", "-",
        count[rest[i], "after"], count[rest[i], "fault"]
    printf "judged hours %d (%d minute changes and the first tick), hours after a fault %d (%d changes), fault hours %d (%d changes)\n",
      hours_of["judged"], expected["judged"], hours_of["after"], expected["after"], hours_of["fault"], expected["fault"]
    print (bad == 0 ? "download counts: PASS" : "download counts: FAIL") > "/dev/stderr"
  }' 2> "$work/counts_verdict"
cat "$work/counts_verdict"
cat <<'TEXT'
Expected: with a 1-minute interval the scheduler asks every feed (home feed,
advisories, each favourite) at start and then at every change of the clock
minute, so an hour of the program's clock from a to b (Unix seconds, both half
a minute past a minute) expects floor(b/60) - floor(a/60) downloads per feed,
plus 1 in the first hour. A feed whose download is still running is not asked
again, and a failed one is asked again at the next tick (3 simulated seconds),
so fault hours and the clean hours right after them (a stalled download holds
its feed for 10 real seconds, 24 simulated minutes at x144) are shown, not
judged. Allowed in the judged hours: one more or fewer per hour.
TEXT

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
echo "simulated time at the end: $(awk -v e="$ended_at" -v c="$clock_start" 'BEGIN { printf "%.2f h", (e - c) / 3600 }')"

status=0
[ "$memory_ok" = 1 ] || status=1
[ "$alive" = yes ] || status=1
grep -q PASS "$work/counts_verdict" || status=1
[ "$reports" -eq 0 ] || status=1
echo "soak: $([ $status -eq 0 ] && echo PASS || echo FAIL)"
exit $status
