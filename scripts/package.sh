#!/usr/bin/env bash
# Builds Nimbrel for release and packs it as a Debian package with CPack:
# build-package/nimbrel_<version>_amd64.deb, installed with
#   sudo apt-get install ./build-package/nimbrel_<version>_amd64.deb
# Prints the package's path, size and dependencies.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

build=build-package
# Debian's hardening flags (stack protector, fortified functions, read-only
# relocations bound at start), as the distribution's own packages are built;
# the release build type brings the optimisation, and no debug information is
# shipped.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags=""
for flag in $(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS); do
  case $flag in -g | -O2) ;; *) cxxflags+="${cxxflags:+ }$flag" ;; esac
done
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DNIMBREL_SANITIZE=OFF -DNIMBREL_TESTS=OFF -DNIMBREL_BENCH=OFF -DNIMBREL_SERVICE=OFF >/dev/null

# The package's changelog must have an entry for the version it carries.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
logged=$(dpkg-parsechangelog -l docs/changelog -S Version)
if [ "$version" != "$logged" ]; then
  echo "package.sh: the project's version is $version but docs/changelog starts with $logged:"
  echo "add an entry for $version at the top of docs/changelog"
  exit 1
fi

cmake --build "$build" -j"$(nproc)"

rm -f "$build"/nimbrel_*.deb
(cd "$build" && cpack -G DEB)
deb="$build/nimbrel_${version}_amd64.deb"
[ -f "$deb" ] || { echo "package.sh: cpack made no $deb"; exit 1; }
bytes=$(stat -c %s "$deb")
echo
echo "Package: $PWD/$deb"
echo "Size: $bytes bytes ($(( (bytes + 1023) / 1024 )) KiB)"
echo "Depends: $(dpkg-deb -f "$deb" Depends)"
