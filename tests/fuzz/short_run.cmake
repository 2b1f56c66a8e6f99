# A short run of every fuzz target in the normal test build (any compiler):
# short_run_main.cpp stands in for libFuzzer and feeds each target its seeds
# and changes of them for a few seconds, with a fixed seed. They run with the
# core tests. The long runs use libFuzzer (tests/fuzz/CMakeLists.txt). Inputs
# kept from failures (tests/core/fixtures/fuzz/<parser>/) are seeds here, so
# they get the target's whole checks on every run.
set(NIMBREL_SHORT_FUZZ_SECONDS 5 CACHE STRING "Seconds of each short fuzz run")
set(fuzz_dir ${PROJECT_SOURCE_DIR}/tests/fuzz)
set(samples ${PROJECT_SOURCE_DIR}/service/samples)
set(fixtures ${PROJECT_SOURCE_DIR}/tests/core/fixtures)

# nimbrel_short_fuzz(<target> <dictionary> SEEDS <paths...> [SOURCES ...] [LIBS ...])
function(nimbrel_short_fuzz name dict)
  cmake_parse_arguments(ARG "" "" "SEEDS;SOURCES;LIBS" ${ARGN})
  set(exe ${name}_short)
  add_executable(${exe} ${fuzz_dir}/short_run_main.cpp ${fuzz_dir}/${name}.cpp ${ARG_SOURCES})
  target_include_directories(${exe} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${exe} PRIVATE ${ARG_LIBS})
  add_test(NAME core.short_fuzz.${name}
    COMMAND ${exe} -seconds=${NIMBREL_SHORT_FUZZ_SECONDS} -seed=1 -dict=${fuzz_dir}/${dict}
            ${ARG_SEEDS})
  set_tests_properties(core.short_fuzz.${name} PROPERTIES LABELS core
    TIMEOUT 120 ENVIRONMENT "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endfunction()

nimbrel_short_fuzz(metar_parser_fuzz metar.dict LIBS nimbrel_core
  SEEDS ${fixtures}/feeds ${fixtures}/fuzz ${samples}/feeds)
nimbrel_short_fuzz(search_list_fuzz search_list.dict LIBS nimbrel_core
  SEEDS ${fuzz_dir}/seeds/search_list ${samples}/search)
nimbrel_short_fuzz(advisory_parser_fuzz advisory.dict LIBS nimbrel_core
  SEEDS ${samples}/advisories ${fixtures}/advisories)
nimbrel_short_fuzz(favourite_fuzz favourite.dict LIBS nimbrel_core
  SEEDS ${fuzz_dir}/seeds/favourite ${fixtures}/fuzz/favourite)
nimbrel_short_fuzz(brand_parser_fuzz brand.dict LIBS nimbrel_core
  SEEDS ${samples}/brand)
nimbrel_short_fuzz(version_file_fuzz version_file.dict LIBS nimbrel_core
  SEEDS ${fuzz_dir}/seeds/version_file ${samples}/upgrade.txt)
nimbrel_short_fuzz(settings_file_fuzz settings_file.dict LIBS Qt6::Core
  SOURCES ${PROJECT_SOURCE_DIR}/src/platform/settings_document.cpp
  SEEDS ${fuzz_dir}/seeds/settings_file ${PROJECT_SOURCE_DIR}/resources/data/setup.bin)
if(TARGET nimbrel_live_translate)
  nimbrel_short_fuzz(live_json_fuzz live_json.dict LIBS nimbrel_core nimbrel_live_translate
    SEEDS ${PROJECT_SOURCE_DIR}/live/recorded)
endif()
