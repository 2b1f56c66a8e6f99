# The Debian package: "cpack -G DEB" in a build tree packs what
# cmake/install.cmake installs, under /usr, as nimbrel_<version>_amd64.deb.
# Only the install rules' files go in: the tests, the sample service and the
# benchmarks install nothing. scripts/package.sh makes a release build for it.
#
# The package's dependencies are worked out from the program's shared
# libraries by dpkg-shlibdeps (dpkg-dev and file). The Qt plugins the program
# loads at run time (the X11 platform, the GIF, ICO and JPEG readers, the
# sound back-ends) come with the Qt libraries it links against; the SQLite
# driver that keeps the reading history does not, so the package names it.

set(CPACK_PACKAGE_NAME nimbrel)
set(CPACK_PACKAGE_VENDOR "Nimbrel developers")
set(CPACK_PACKAGE_CONTACT "Nimbrel developers <developers@nimbrel.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "live weather for your home location on the desktop")
set(CPACK_PACKAGE_DESCRIPTION
"Nimbrel keeps the weather at your home location on your desktop: the
readings of the nearest airport and of the personal weather stations
around you, a five-day forecast, the almanac, sunrise, sunset and the
moon, refreshed on its own.

It shows a live panel with thermometer, humidity gauge and wind compass,
a table of the nearby stations, weather maps, radar and advisory maps,
advisory and alarm indicators and sounds, a temperature tray icon, up to
eight favourite stations and a CSV log of the readings.")

set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The right modes for every folder, whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_GENERATOR DEB)
# No source package: the sources are the repository.
set(CPACK_SOURCE_GENERATOR "")

include(CPack)
