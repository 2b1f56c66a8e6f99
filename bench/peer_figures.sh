#!/usr/bin/env bash
# Figures of Nimbrel beside a peer weather client, Debian's meteo-qt, both
# measured the same way under the same Xvfb (with a system tray, trayer, so
# that tray icons have a place), one after the other:
#   - start-up to first window: from starting the process until a window whose
#     _NET_WM_PID is the process is mapped (xdotool search --onlyvisible --pid),
#     best of 3 starts. meteo-qt lives in the tray: its first window is its
#     tray icon (it shows no main window until a city is set and fetched);
#     the report names the window each program showed first;
#   - resident memory (VmRSS) 30 s after the start;
#   - processor use (user + system time) over the 60 s that follow, idle.
# Nimbrel runs against the sample service with a saved home location; meteo-qt
# gets a fresh HOME (it starts as on a new machine) and has no network. The Qt
# floor, a Qt program that shows one label (bench/floor/qt_floor.cpp, built by
# the script), is measured the same way: what any Qt program costs.
# Installs meteo-qt, trayer and xdotool with apt-get when missing (needs root).
#
# Usage: bench/peer_figures.sh [build-dir]     (default build-rel)
set -euo pipefail
build=$(realpath "${1:-build-rel}")
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1280x1024x24" "$0" "$build"
fi
if ! command -v meteo-qt >/dev/null || ! command -v trayer >/dev/null ||
   ! command -v xdotool >/dev/null; then
  echo "installing meteo-qt, trayer and xdotool ..."
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends meteo-qt trayer \
    xdotool >/dev/null
fi
peer_version=$(dpkg-query -W -f '${Version}' meteo-qt)

work=$(mktemp -d)
trap 'kill ${pid:-} ${service:-} ${tray:-} 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
trayer --edge top --align right --widthtype request --height 24 --transparent false \
  >/dev/null 2>&1 &
tray=$!
sleep 1

# Nimbrel's side: the sample service and a saved home location.
"$build/nimbrel_service" --port 0 --port-file "$work/port" >/dev/null 2>&1 &
service=$!
for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.1; done
base="http://127.0.0.1:$(cat "$work/port")"
mkdir -p "$work/nimbrel/data" "$work/peer-home"
cat > "$work/nimbrel/data/setup.bin" <<JSON
{"panels": {"1": {"city": "Copper Mesa", "state": "AZ", "zip": "85377"}}}
JSON

run_nimbrel() {
  env NIMBREL_DATA_DIR="$work/nimbrel" NIMBREL_FEED_SERVER="$base" NIMBREL_MAP_SERVER="$base" \
    NIMBREL_ICON_SERVER="$base" NIMBREL_RADAR_SERVER="$base" NIMBREL_BRAND_STORE_SERVER="$base" \
    NIMBREL_BRAND_WEB_SERVER="$base" "$build/nimbrel" >/dev/null 2>>"$work/nimbrel.err" &
  pid=$!
}
# A fresh home each start: the peer starts as on a new machine, every time.
run_peer() {
  rm -rf "$work/peer-home"; mkdir -p "$work/peer-home"
  env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME HOME="$work/peer-home" \
    http_proxy=http://127.0.0.1:9 https_proxy=http://127.0.0.1:9 \
    meteo-qt >/dev/null 2>>"$work/peer.err" &
  pid=$!
}

# The Qt floor: a Qt program that shows one label, built here.
. "$(dirname "$(realpath "$0")")/memory_figures.sh"
floor=$(build_qt_floor "$work")
run_floor() {
  "$floor" >/dev/null 2>>"$work/floor.err" &
  pid=$!
}

now_ms() { date +%s%3N; }
first_window() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -1; }
describe() {  # window id: "name" WxH
  printf '"%s" %s' "$(xdotool getwindowname "$1" 2>/dev/null)" \
    "$(xwininfo -id "$1" 2>/dev/null | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')"
}
stop() { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true; }
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }

# measure <name> <runner>: prints "startup_ms rss_kb cpu_percent windows".
measure() {
  local name=$1 runner=$2 best="" start ms w first=""
  for run in 1 2 3; do
    start=$(now_ms)
    "$runner"
    ms=""
    while [ $(( $(now_ms) - start )) -lt 30000 ]; do
      w=$(first_window "$pid")
      if [ -n "$w" ]; then ms=$(( $(now_ms) - start )); first=$(describe "$w"); break; fi
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.005
    done
    echo "  $name start $run: ${ms:-no window in 30 s} ms, first window $first" >&2
    if [ -n "$ms" ] && { [ -z "$best" ] || [ "$ms" -lt "$best" ]; }; then best=$ms; fi
    if [ "$run" -lt 3 ]; then stop; fi
  done
  # The last start goes on: memory at 30 s, then 60 s of idle processor use.
  local left=$(( 30000 - ($(now_ms) - start) ))
  [ "$left" -gt 0 ] && sleep "$(awk -v ms="$left" 'BEGIN { print ms / 1000 }')"
  local rss t0 t1 hz windows
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
  windows=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | while read -r w; do
    printf '%s; ' "$(describe "$w")"
  done)
  import -window root "$work/$name.png" 2>/dev/null || true
  [ -n "${PEER_SHOTS:-}" ] && cp "$work/$name.png" "$PEER_SHOTS/" 2>/dev/null
  t0=$(ticks); sleep 60; t1=$(ticks)
  hz=$(getconf CLK_TCK)
  stop
  echo "${best:--} $rss $(awk -v a="$t0" -v b="$t1" -v hz="$hz" 'BEGIN { printf "%.3f", (b - a) / hz / 60 * 100 }') $windows"
}

echo "Nimbrel ($build/nimbrel) beside meteo-qt $peer_version, Xvfb 1280x1024x24, $(nproc) cores"
read -r n_ms n_rss n_cpu n_windows <<< "$(measure nimbrel run_nimbrel)"
read -r p_ms p_rss p_cpu p_windows <<< "$(measure meteo-qt run_peer)"
read -r f_ms f_rss f_cpu f_windows <<< "$(measure qt-floor run_floor)"

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-" || b == 0) print "-"; else printf "%.2f", a / b }'; }
echo
mb() { awk -v k="$1" 'BEGIN{printf "%.1f", k/1024}'; }
printf '%-36s %10s %10s %10s %12s %16s\n' "figure" "Nimbrel" "meteo-qt" "Qt floor" \
  "Nimbrel/peer" "Nimbrel vs floor"
printf '%-36s %10s %10s %10s %12s %16s\n' "start-up to first window (ms, best of 3)" "$n_ms" "$p_ms" \
  "$f_ms" "$(ratio "$n_ms" "$p_ms")" "x$(ratio "$n_ms" "$f_ms")"
printf '%-36s %10s %10s %10s %12s %16s\n' "resident memory after 30 s (MB)" "$(mb "$n_rss")" \
  "$(mb "$p_rss")" "$(mb "$f_rss")" "$(ratio "$n_rss" "$p_rss")" "+$(mb $((n_rss - f_rss))) MB"
printf '%-36s %10s %10s %10s %12s %16s\n' "processor over 60 s idle (% core)" "$n_cpu" "$p_cpu" \
  "$f_cpu" "$(ratio "$n_cpu" "$p_cpu")" "-"
echo
echo "first window: see the per-start lines above (name and size)"
echo "windows shown at 30 s: Nimbrel: ${n_windows:-none}"
echo "                       meteo-qt: ${p_windows:-none}"
if [ -s "$work/peer.err" ]; then
  echo "meteo-qt said (first lines of its stderr):"
  sort -u "$work/peer.err" | head -8 | sed 's/^/  /'
fi
