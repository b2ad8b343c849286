# Every tests/<subsystem>/.../<name>_test.cpp is one test program; adding a file adds its tests.
file(GLOB_RECURSE PA_TEST_SOURCES CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
     ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
list(SORT PA_TEST_SOURCES)
foreach(source ${PA_TEST_SOURCES})
  pa_add_test(${source})
endforeach()
