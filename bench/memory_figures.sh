#!/usr/bin/env bash
# Memory of a running process, broken down, for the process figures:
#   memory_totals <pid>      "rss_kb pss_kb uss_kb" (smaps_rollup; USS is the
#                            private pages, clean and dirty)
#   memory_by_mapping <pid>  the ten largest mappings by resident size, each
#                            file (a library, a font, a plugin) summed over its
#                            mappings, anonymous memory as "[anonymous]":
#                            "rss_kb pss_kb name" lines
#   build_qt_floor <dir>     compiles bench/floor/qt_floor.cpp into <dir>
#                            and prints the program's path
# Meant to be sourced.

memory_totals() {
  awk '/^Rss:/ {r = $2} /^Pss:/ {p = $2} /^Private_Clean:/ {c = $2} /^Private_Dirty:/ {d = $2}
       END {print r, p, c + d}' "/proc/$1/smaps_rollup"
}

memory_by_mapping() {
  awk '
    /^[0-9a-f]+-[0-9a-f]+ / {
      name = ($6 == "") ? "[anonymous]" : $6
      if (name ~ /^\[(heap|stack)/) name = "[anonymous]"
      n = split(name, parts, "/"); name = parts[n]
      next
    }
    /^Rss:/ { rss[name] += $2 }
    /^Pss:/ { pss[name] += $2 }
    END { for (k in rss) print rss[k], pss[k], k }' "/proc/$1/smaps" | sort -rn | head -10
}

build_qt_floor() {
  local dir=$1 src
  src="$(dirname "${BASH_SOURCE[0]}")/floor/qt_floor.cpp"
  if [ ! -x "$dir/qt_floor" ] || [ "$src" -nt "$dir/qt_floor" ]; then
    # shellcheck disable=SC2046
    g++ -std=c++17 -O2 -fPIC "$src" -o "$dir/qt_floor" $(pkg-config --cflags --libs Qt6Widgets) >&2
  fi
  echo "$dir/qt_floor"
}
