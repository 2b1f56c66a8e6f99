#!/usr/bin/env bash
# Sets up, builds and runs Nimbrel against the sample weather service, which
# starts on a free loopback port and stops when the program ends.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

build=build
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNIMBREL_TESTS=OFF -DNIMBREL_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"

service_pid=""
if [ -x "$build/nimbrel_service" ]; then
  port_file=$(mktemp)
  "$build/nimbrel_service" --port 0 --port-file "$port_file" >/dev/null 2>&1 &
  service_pid=$!
  trap 'kill "$service_pid" 2>/dev/null || true; rm -f "$port_file"' EXIT
  for _ in $(seq 50); do [ -s "$port_file" ] && break; sleep 0.1; done
  server="http://127.0.0.1:$(cat "$port_file")"
  export NIMBREL_FEED_SERVER="$server" NIMBREL_MAP_SERVER="$server" NIMBREL_ICON_SERVER="$server"
  export NIMBREL_RADAR_SERVER="$server" NIMBREL_BRAND_STORE_SERVER="$server"
  export NIMBREL_BRAND_WEB_SERVER="$server" NIMBREL_STREET_MAP_SERVER="$server"
  echo "Sample weather service at $server"
fi

"$build/nimbrel"
