#!/usr/bin/env bash
# Checks that the includes of src/ point down the layers:
#   base      <- everything; it includes nothing of ours but itself
#   platform  <- the Qt adapter: base only (and Qt)
#   <area>    <- an area's decisions: base and other areas' decisions, no Qt
#   <area>/ui <- an area's Qt side: base, platform, decisions, other areas' ui
#   app, app/ui: the shell on top, which may include everything
# and that the folders form no cycle. Prints every offending include and
# exits 1 when there is one.
#
# usage: tools/check_layers.sh [SRC_DIR]
set -euo pipefail
src=${1:-"$(dirname "$0")/../src"}
cd "$src"

edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
bad=0

complain() {
    echo "layers: $1" >&2
    bad=1
}

allowed() {  # from-folder to-folder
    local from=$1 to=$2
    [ "$from" = "$to" ] && return 0
    case "$to" in app | app/*) [[ "$from" == app* ]] && return 0 || return 1 ;; esac
    case "$from" in
        base) return 1 ;;
        platform) [ "$to" = base ] ;;
        app | app/*) return 0 ;;
        */ui) return 0 ;;
        *) [[ "$to" != platform && "$to" != */ui ]] ;;
    esac
}

while IFS= read -r file; do
    from=$(dirname "$file")
    from=${from#./}
    while IFS= read -r target; do
        to=$(dirname "$target")
        [ -d "$to" ] || continue  # a header beside the file, or not ours
        echo "$from $to" >>"$edges"
        allowed "$from" "$to" || complain "$file includes \"$target\" ($from may not include $to)"
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
    case "$from" in
        platform | */ui | app/ui) ;;
        *) if grep -qE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$file"; then
               complain "$file includes Qt, but $from is Qt-free"
           fi ;;
    esac
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort)

# Folder edges, each once, self-edges left out; tsort names a loop if any.
if ! loop=$(awk '$1 != $2' "$edges" | sort -u | tsort 2>&1 >/dev/null) || [ -n "$loop" ]; then
    complain "folders include each other in a cycle:"
    echo "$loop" >&2
fi

[ "$bad" -eq 0 ] && echo "layers: every include points down"
exit "$bad"
