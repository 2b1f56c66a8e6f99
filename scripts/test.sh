#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs
# every test group: core, ui, integration and e2e.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash tools/check_layers.sh src

build=build-check
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DNIMBREL_SANITIZE=ON -DNIMBREL_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"

# The optimised program, beside the sanitizer build: the end-to-end runs under
# the service's faults hold its window to the 50 ms answer budget.
timed=build-release
cmake -S . -B "$timed" -DCMAKE_BUILD_TYPE=Release -DNIMBREL_TESTS=OFF -DNIMBREL_BENCH=OFF \
  -DNIMBREL_SERVICE=OFF >/dev/null
cmake --build "$timed" -j"$(nproc)" --target nimbrel
export NIMBREL_TIMED_PROGRAM=$PWD/$timed/nimbrel

# Qt and the X libraries keep some memory for the whole process; leaks are
# checked in the core group only.
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build"
ASAN_OPTIONS=detect_leaks=1 ctest -L '^core$' --output-on-failure --timeout 300
# These groups drive real event loops, sockets and processes; a test that
# fails is run once more, so only a failure that repeats fails the run. A test
# that passed only on its second run is named at the end: it is a fault to
# look into, not a pass to forget.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest -L '^(ui|integration|e2e)$' --output-on-failure --timeout 300 --repeat until-pass:2 \
  2>&1 | tee "$log" || status=$?
# ctest prints one result line per run of a test: "Test #12: name ..... Passed"
# or "***Failed" (also "***Timeout", "***Exception: ...").
rerun=$(awk '
  match($0, /Test +#[0-9]+: /) {
    id = $0; sub(/^.*Test +#/, "", id); sub(/:.*$/, "", id)
    name = substr($0, RSTART + RLENGTH); sub(/ \.* *(\*\*\*|Passed).*$/, "", name)
    if ($0 ~ /\*\*\*/) failed[id] = name; else if ($0 ~ /Passed/) passed[id] = 1
  }
  END { for (id in failed) if (id in passed) print "  " failed[id] }' "$log")
if [ -n "$rerun" ]; then
  echo
  echo "Passed only when run a second time:"
  echo "$rerun"
fi
exit "$status"
