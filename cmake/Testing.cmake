# kestrune_add_tests(<module> SOURCES ... LIBS ... [LABELS ...] [GUI])
# builds kestrune_<module>_tests and registers each test with CTest under the
# module's label (plus any extra labels). GUI tests get the toolkit test main.

function(kestrune_add_tests module)
  cmake_parse_arguments(arg "GUI" "" "SOURCES;LIBS;LABELS" ${ARGN})
  set(target kestrune_${module}_tests)
  add_executable(${target} ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE ${arg_LIBS} kestrune_options Threads::Threads)
  if(arg_GUI)
    target_link_libraries(${target} PRIVATE kestrune_gui_test_main GTest::gtest)
  else()
    target_link_libraries(${target} PRIVATE GTest::gtest_main)
  endif()
  gtest_discover_tests(${target}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin
    DISCOVERY_TIMEOUT 60
    TEST_LIST ${target}_discovered
    PROPERTIES TIMEOUT 300)
  # gtest_discover_tests flattens a list given under PROPERTIES, which turns
  # every label after the first into a property name; a file CTest reads after
  # the discovered tests sets the whole list instead.
  set(labels ${module} ${arg_LABELS})
  set(label_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_labels.cmake)
  file(WRITE ${label_file}
    "if(${target}_discovered)\n"
    "  set_tests_properties(\${${target}_discovered} PROPERTIES LABELS \"${labels}\")\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${label_file})
endfunction()
