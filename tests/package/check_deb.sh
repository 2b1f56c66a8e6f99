#!/usr/bin/env bash
# Builds the Debian package, installs it with apt as a user would, checks the
# installed program, its desktop entry and software-centre description, and
# removes it again: nothing of it may stay behind.
#
# Made for a brand-new system, from the project root, as root:
#   ../shared/tools/fresh-machine 'bash tests/package/check_deb.sh'
# There the packages that the build brought in are removed again before the
# package goes in, so the program runs on what the package's own dependencies
# bring. On a machine that already had them nothing is removed, but the package
# is installed and removed for real.
set -euo pipefail
cd "$(dirname "$0")/../.."
[ "$(id -u)" -eq 0 ] || { echo "check_deb.sh: run it as root: it installs and removes the package"; exit 2; }
export DEBIAN_FRONTEND=noninteractive

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check_deb.sh: FAIL: $*"; exit 1; }
step() { echo; echo "== $* (at ${SECONDS}s)"; }

dpkg-query -W -f='${binary:Package}\n' | sort >"$work/before"

step "Building the package"
bash scripts/setup.sh
bash scripts/package.sh
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-package/CMakeCache.txt)
deb=build-package/nimbrel_${version}_amd64.deb

dpkg-query -W -f='${binary:Package}\n' | sort >"$work/after"
mapfile -t brought < <(comm -13 "$work/before" "$work/after")
if [ ${#brought[@]} -gt 0 ]; then
  step "Removing the ${#brought[@]} packages the build brought in"
  apt-get purge -y -qq "${brought[@]}" >/dev/null
fi

step "Installing $deb"
apt-get install -y --no-install-recommends "./$deb"
dpkg-query -L nimbrel | sort >"$work/files"

step "Running the installed program"
[ "$(command -v nimbrel)" = /usr/bin/nimbrel ] || fail "nimbrel is not /usr/bin/nimbrel: $(command -v nimbrel)"
# From another folder, with no display, as a script or a terminal would.
version_text=$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY nimbrel --version) \
  || fail "nimbrel --version failed"
echo "nimbrel --version: $version_text"
[[ $version_text == "Nimbrel "[0-9]* ]] || fail "unexpected version text: $version_text"

step "Checking the installed files"
app=org.nimbrel.Nimbrel
for f in /usr/bin/nimbrel /usr/share/nimbrel/menu.uir /usr/share/nimbrel/nimbrel.conf \
         /usr/share/nimbrel/data/setup.bin /usr/share/nimbrel/sounds/chirp.wav \
         /usr/share/applications/$app.desktop /usr/share/metainfo/$app.metainfo.xml \
         /usr/share/icons/hicolor/48x48/apps/nimbrel.png /usr/share/man/man1/nimbrel.1.gz \
         /usr/share/doc/nimbrel/copyright /usr/share/doc/nimbrel/changelog.gz \
         /usr/libexec/nimbrel/nimbrel_gateway; do
  grep -qxF "$f" "$work/files" || fail "the package has no $f"
done
# The program and the live weather gateway it starts are the package's only
# executables, beside the modules the program loads from its own library
# folder: no test, sample service, fake source, benchmark or build tool went in.
while read -r f; do
  case $f in /usr/bin/nimbrel | /usr/libexec/nimbrel/nimbrel_gateway | /usr/lib/*/nimbrel/*) continue ;; esac
  if [ -f "$f" ] && [ "$(head -c4 "$f" | od -An -tx1 | tr -d ' ')" = 7f454c46 ]; then
    fail "the package carries another program: $f"
  fi
done <"$work/files"
grep -q '^/usr/lib/.*/nimbrel/libnimbrel_sound\.so$' "$work/files" \
  || fail "the package has no sound player module"
grep -q '^/usr/lib/.*/nimbrel/libnimbrel_history_view\.so$' "$work/files" \
  || fail "the package has no recorded-readings view module"
# The reading history's database driver is a plugin, and the view's plotting
# library is linked by the module only: both must come with the package.
depends=$(dpkg-query -W -f='${Depends}' nimbrel)
for needed in libqt6sql6-sqlite libqt6charts6; do
  [[ $depends == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done
[ -e "$(dpkg-query -L libqt6sql6-sqlite | grep '/sqldrivers/libqsqlite\.so$' | head -1)" ] \
  || fail "the SQLite driver is not installed with the package"
# The desktop entry starts a program that is on the PATH and names an
# installed icon.
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' /usr/share/applications/$app.desktop)
icon_name=$(sed -n 's/^Icon=//p' /usr/share/applications/$app.desktop)
[ "$(command -v "$exec_name")" = /usr/bin/nimbrel ] || fail "the desktop entry starts '$exec_name'"
grep -q "^/usr/share/icons/hicolor/.*/apps/$icon_name\.png$" "$work/files" \
  || fail "no installed icon for the desktop entry's Icon=$icon_name"

missing=()
for tool in desktop-file-utils appstream xvfb xauth x11-utils; do
  dpkg-query -W -f='${Status}' "$tool" 2>/dev/null | grep -q "install ok installed" || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  step "Installing the checking tools: ${missing[*]}"
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

step "Validating the desktop entry and the software-centre description"
desktop-file-validate /usr/share/applications/$app.desktop
appstreamcli validate --no-net /usr/share/metainfo/$app.metainfo.xml

step "Starting the installed program on a virtual display"
# A first start from "/" asks for the home location, which it can only do
# once it has found its panels in /usr/share/nimbrel; without them it says
# "Support File Error" and ends. It has started its live weather gateway from
# /usr/libexec/nimbrel (with no home location it asks no weather source).
cat >"$work/start.sh" <<'EOF'
set -u
NIMBREL_DATA_DIR=$1 nimbrel >"$1.log" 2>&1 &
pid=$!
shown=""
for _ in $(seq 200); do
  tree=$(xwininfo -root -tree)
  if grep -q '"Station Location"' <<<"$tree"; then shown=yes; break; fi
  grep -q '"Support File Error"' <<<"$tree" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
echo "windows: $(grep -o '^ *0x[0-9a-f]* "[^"]*"' <<<"$tree" | sed 's/^ *0x[0-9a-f]* //' | paste -sd' ')"
# The command lines of a process's children, from /proc (a minimal system has
# no ps): a stat line's fields after the name in parentheses start with the
# state, then the parent's id.
children() {
  local d
  for d in /proc/[0-9]*; do
    [ "$(sed 's/.*) //' "$d/stat" 2>/dev/null | cut -d' ' -f2)" = "$1" ] || continue
    tr '\0' ' ' <"$d/cmdline" 2>/dev/null
    echo
  done
}
gateway=""
for _ in $(seq 50); do
  gateway=$(children "$pid" | grep -c '^/usr/libexec/nimbrel/nimbrel_gateway ' || true)
  [ "$gateway" -ge 1 ] && break
  sleep 0.1
done
echo "gateways started: $gateway"
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
[ -n "$shown" ] || { cat "$1.log"; exit 1; }
[ "$gateway" -ge 1 ] || { echo "no live weather gateway"; cat "$1.log"; exit 1; }
EOF
(cd / && xvfb-run -a bash "$work/start.sh" "$work/data") \
  || fail "the installed program did not come up asking for the home location"

step "Removing the package"
apt-get remove -y nimbrel
# A package with no configuration files is gone once removed; one that kept
# some is purged.
if [ "$(dpkg-query -W -f='${Status}' nimbrel 2>/dev/null || true)" = "deinstall ok config-files" ]; then
  apt-get purge -y nimbrel
fi
status=$(dpkg-query -W -f='${Status}' nimbrel 2>/dev/null || true)
[ -z "$status" ] || [[ $status == *not-installed ]] || fail "dpkg still has nimbrel as '$status'"
left=()
while read -r f; do
  if [ -d "$f" ] && [ ! -L "$f" ]; then
    # dpkg keeps a folder that another package owns or that holds other
    # files; an empty one that nothing owns is the package's leftover.
    if [ -z "$(ls -A "$f")" ] && ! dpkg-query -S "$f" >/dev/null 2>&1; then left+=("$f/"); fi
  elif [ -e "$f" ] || [ -L "$f" ]; then
    left+=("$f")
  fi
done <"$work/files"
# Nor anything else named after it where packages put files (/usr/local is
# not a package's).
while read -r f; do left+=("$f"); done < <(find /usr /etc /var /opt -xdev -path /usr/local -prune \
  -o -iname '*nimbrel*' -print 2>/dev/null)
if [ ${#left[@]} -gt 0 ]; then
  printf '  %s\n' "${left[@]}"
  fail "${#left[@]} paths of the package are left after removing it"
fi

bytes=$(stat -c %s "$deb")
echo
echo "check_deb.sh: PASS: $deb ($bytes bytes) installs, runs, validates and removes cleanly (${SECONDS}s)"
