# Installing Nimbrel as a desktop program:
#   bin/nimbrel                          the program
#   <libdir>/nimbrel/libnimbrel_sound.so the sound player, loaded at the first
#                                        sound
#   <libdir>/nimbrel/libnimbrel_history_view.so the recorded-readings view,
#                                        loaded when it first opens
#   libexec/nimbrel/nimbrel_gateway      the live weather gateway it starts
#   share/nimbrel/                       its program directory: menu.uir,
#                                        nimbrel.conf, data/, icons/, sounds/
#   share/applications/                  the desktop entry
#   share/icons/hicolor/<N>x<N>/apps/    the program's icon
#   share/metainfo/                      the software-centre description
#   share/man/man1/nimbrel.1.gz          the manual page
#   share/doc/nimbrel/                   changelog.gz and copyright
# The program finds share/nimbrel from bin/ at run time, so the prefix can be
# chosen at install time (cmake --install <build> --prefix <dir>).
include(GNUInstallDirs)

set(NIMBREL_APP_ID org.nimbrel.Nimbrel)

install(TARGETS nimbrel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS nimbrel_sound LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/nimbrel)
install(TARGETS nimbrel_history_view LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/nimbrel)
# The program finds the gateway from bin/ as ../libexec/nimbrel/.
if(TARGET nimbrel_gateway)
  install(TARGETS nimbrel_gateway RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/nimbrel)
endif()

set(nimbrel_share ${CMAKE_INSTALL_DATADIR}/nimbrel)
install(FILES ${NIMBREL_PROGRAM_DIR}/menu.uir ${NIMBREL_PROGRAM_DIR}/nimbrel.conf
        DESTINATION ${nimbrel_share})
install(DIRECTORY ${NIMBREL_PROGRAM_DIR}/data ${NIMBREL_PROGRAM_DIR}/icons
                  ${NIMBREL_PROGRAM_DIR}/sounds
        DESTINATION ${nimbrel_share})

install(FILES ${CMAKE_SOURCE_DIR}/desktop/${NIMBREL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/${NIMBREL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${CMAKE_BINARY_DIR}/hicolor/${size}x${size}/apps/nimbrel.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The manual page, and the changelog and copyright notice that a Debian package
# carries, compressed as Debian keeps them: gzip -9n stores no name or time, so
# the same sources give the same bytes.
set(nimbrel_doc ${CMAKE_BINARY_DIR}/doc)
configure_file(${CMAKE_SOURCE_DIR}/docs/nimbrel.1 ${nimbrel_doc}/nimbrel.1 COPYONLY)
configure_file(${CMAKE_SOURCE_DIR}/docs/changelog ${nimbrel_doc}/changelog COPYONLY)
add_custom_command(OUTPUT ${nimbrel_doc}/nimbrel.1.gz ${nimbrel_doc}/changelog.gz
  COMMAND gzip -9nkf ${nimbrel_doc}/nimbrel.1 ${nimbrel_doc}/changelog
  DEPENDS ${nimbrel_doc}/nimbrel.1 ${nimbrel_doc}/changelog
  COMMENT "Compressing the manual page and the changelog" VERBATIM)
add_custom_target(nimbrel_docs ALL DEPENDS ${nimbrel_doc}/nimbrel.1.gz ${nimbrel_doc}/changelog.gz)
install(FILES ${nimbrel_doc}/nimbrel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${nimbrel_doc}/changelog.gz ${CMAKE_SOURCE_DIR}/docs/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
