# Everything the program reads from its own directory, laid out beside the
# executable: menu.uir (the panels), icons/, sounds/, data/ and nimbrel.conf.

# menu.uir: every panel in panels/ compiled by rcc into one binary bundle.
file(GLOB NIMBREL_PANEL_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/panels/*.ui)
set(qrc_text "<RCC>\n  <qresource prefix=\"/panels\">\n")
foreach(ui ${NIMBREL_PANEL_FILES})
  get_filename_component(name ${ui} NAME)
  string(APPEND qrc_text "    <file alias=\"${name}\">${ui}</file>\n")
endforeach()
string(APPEND qrc_text "  </qresource>\n</RCC>\n")
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/panels.qrc CONTENT "${qrc_text}")
add_custom_command(OUTPUT ${NIMBREL_PROGRAM_DIR}/menu.uir
  COMMAND Qt6::rcc -binary ${CMAKE_BINARY_DIR}/panels.qrc -o ${NIMBREL_PROGRAM_DIR}/menu.uir
  DEPENDS ${NIMBREL_PANEL_FILES} ${CMAKE_BINARY_DIR}/panels.qrc
  COMMENT "Compiling the panels into menu.uir")

# Files shipped as they are.
file(GLOB_RECURSE NIMBREL_STATIC_FILES CONFIGURE_DEPENDS
  RELATIVE ${CMAKE_SOURCE_DIR}/resources ${CMAKE_SOURCE_DIR}/resources/*)
set(static_outputs)
foreach(rel ${NIMBREL_STATIC_FILES})
  if(rel MATCHES "^art/")
    continue()
  endif()
  add_custom_command(OUTPUT ${NIMBREL_PROGRAM_DIR}/${rel}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/resources/${rel}
            ${NIMBREL_PROGRAM_DIR}/${rel}
    DEPENDS ${CMAKE_SOURCE_DIR}/resources/${rel})
  list(APPEND static_outputs ${NIMBREL_PROGRAM_DIR}/${rel})
endforeach()

add_custom_target(nimbrel_program_files ALL
  DEPENDS ${NIMBREL_PROGRAM_DIR}/menu.uir ${static_outputs})

# Icons, condition pictures and sounds drawn from the sources in tools/.
if(EXISTS ${CMAKE_SOURCE_DIR}/tools/CMakeLists.txt)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tools ${CMAKE_BINARY_DIR}/tools)
  if(TARGET nimbrel_art)
    add_dependencies(nimbrel_program_files nimbrel_art)
  endif()
endif()
