# End-to-end runs of the real program under an Xvfb of the test's own:
# full screen, preview in a host window, the screen-saver host's window,
# the ordinary window. Label "e2e"; they need Xvfb and xdotool.
if(TAVONES_WITH_QT)
  find_program(TAVONES_XVFB Xvfb)
  find_program(TAVONES_XDOTOOL xdotool)
  if(TAVONES_XVFB AND TAVONES_XDOTOOL)
    file(GLOB E2E_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/e2e/driver/*.cpp)
    add_executable(test_saver_e2e ${E2E_SOURCES})
    target_link_libraries(test_saver_e2e PRIVATE tavones_host tavones_saver_qt X11::xcb GTest::gtest GTest::gtest_main)
    target_compile_definitions(test_saver_e2e PRIVATE TAVONES_EXE="$<TARGET_FILE:tavones-daro>")
    add_dependencies(test_saver_e2e tavones-daro)
    tavones_warnings(test_saver_e2e)
    gtest_discover_tests(test_saver_e2e DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "e2e" TIMEOUT 120)
  else()
    message(WARNING "Xvfb or xdotool missing: the end-to-end tests are not built")
  endif()
endif()
