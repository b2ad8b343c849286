# The test programs: one per folder of tests/ (app, boards, platform, ...), holding every
# <name>_test.cpp beneath it, so that the game is linked a few times rather than once per file.
# Adding a file adds its tests; GoogleTest discovery makes each test a CTest test of its own.
#
# Sweeps read the whole shipped content. Each sweep suite runs as one CTest test, one process,
# so that the board files are read once for all its cases; sweeps and the end-to-end runs carry
# the label "slow" (ctest -LE slow leaves them out of a quick run). The window input suite sends
# real X events to the pointer under the display's own cursor, which another test's window
# would catch: it runs alone.
set(PA_SWEEPS boards:BoardContent platform:QuickReading platform:ReaderAgreement tools:SceneDesign
              app:Screens platform:WindowRenderViewInput)

file(GLOB_RECURSE PA_TEST_SOURCES CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
     ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
list(SORT PA_TEST_SOURCES)
set(PA_TEST_GROUPS)
foreach(source ${PA_TEST_SOURCES})
  string(REGEX REPLACE "/.*" "" group ${source})
  list(APPEND PA_TEST_GROUPS ${group})
  list(APPEND PA_TEST_SOURCES_${group} ${source})
endforeach()
list(REMOVE_DUPLICATES PA_TEST_GROUPS)

set(PA_SWEEP_FILTER)
foreach(sweep ${PA_SWEEPS})
  string(REGEX REPLACE ".*:" "" suite ${sweep})
  list(APPEND PA_SWEEP_FILTER "${suite}.*")
endforeach()
list(JOIN PA_SWEEP_FILTER ":" PA_SWEEP_FILTER)

foreach(group ${PA_TEST_GROUPS})
  pa_add_test_program(tests_${group} ${PA_TEST_SOURCES_${group}})
  gtest_discover_tests(tests_${group} DISCOVERY_TIMEOUT 60 TEST_FILTER "-${PA_SWEEP_FILTER}")
endforeach()

foreach(sweep ${PA_SWEEPS})
  string(REGEX REPLACE ":.*" "" group ${sweep})
  string(REGEX REPLACE ".*:" "" suite ${sweep})
  add_test(NAME sweep_${suite} COMMAND tests_${group} --gtest_filter=${suite}.*)
  set_tests_properties(sweep_${suite} PROPERTIES LABELS slow)
endforeach()
set_tests_properties(sweep_WindowRenderViewInput PROPERTIES RUN_SERIAL TRUE)
