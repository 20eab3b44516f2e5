# One helper adds every test binary, so that the environment each needs lives in one place.
# GUI tests pass GUI: they run on Qt's offscreen platform and need no display. Tests of how windows
# stand on a real desktop pass SCREENS (WIDTHxHEIGHT@SCALE ...) instead: one test per screen, each
# on a virtual X display of its own with a window manager.
# Every test sees XDG data and config folders that do not exist, so that a copy of the editor installed
# on the machine never stands in for a catalogue that a test leaves out and the user's own settings
# never reach a test, and a state folder in the build tree, so that what a save keeps there never
# lands in a real home folder.
set(KELVORN_TEST_NO_DATA_FOLDER ${CMAKE_BINARY_DIR}/tests/no-data-folder)
set(KELVORN_TEST_STATE_FOLDER ${CMAKE_BINARY_DIR}/tests/state-home)

function(kelvorn_add_test name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBRARIES;SCREENS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gtest_main)
  # Test helpers are included as "support/name.h".
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  set(environment XDG_DATA_HOME=${KELVORN_TEST_NO_DATA_FOLDER} XDG_DATA_DIRS=${KELVORN_TEST_NO_DATA_FOLDER}
    XDG_STATE_HOME=${KELVORN_TEST_STATE_FOLDER} XDG_CONFIG_HOME=${KELVORN_TEST_NO_DATA_FOLDER})
  if(ARG_SCREENS)
    foreach(screen IN LISTS ARG_SCREENS)
      string(REPLACE "@" ";" size_and_scale ${screen})
      list(GET size_and_scale 0 size)
      list(GET size_and_scale 1 scale)
      add_test(NAME ${name}_${size}_scale${scale}
        COMMAND ${PROJECT_SOURCE_DIR}/tests/support/on-x-display ${size} ${scale} $<TARGET_FILE:${name}>)
      set_tests_properties(${name}_${size}_scale${scale} PROPERTIES
        ENVIRONMENT "${environment};QT_QPA_PLATFORMTHEME=")
    endforeach()
    return()
  endif()
  add_test(NAME ${name} COMMAND ${name})
  if(ARG_GUI)
    list(APPEND environment QT_QPA_PLATFORM=offscreen QT_QPA_PLATFORMTHEME=)
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
endfunction()
