# Installing Nimbrel as a desktop program:
#   bin/nimbrel                          the program
#   share/nimbrel/                       its program directory: menu.uir,
#                                        nimbrel.conf, data/, icons/, sounds/
#   share/applications/                  the desktop entry
#   share/icons/hicolor/<N>x<N>/apps/    the program's icon
#   share/metainfo/                      the software-centre description
# The program finds share/nimbrel from bin/ at run time, so the prefix can be
# chosen at install time (cmake --install <build> --prefix <dir>).
include(GNUInstallDirs)

set(NIMBREL_APP_ID org.nimbrel.Nimbrel)

install(TARGETS nimbrel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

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
