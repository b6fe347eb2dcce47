# The Windows saver's window under Wine: full screen and preview, driven by
# a Windows test program on the Wine display (tests/e2e/wine). They share
# the screen and the user's settings key, so they run alone.
if(WIN32)
  file(GLOB WINE_E2E_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/e2e/wine/*.cpp)
  # With the program's icon resource, for the windows made in this process.
  add_executable(test_saver_window_wine ${WINE_E2E_SOURCES} ${CMAKE_CURRENT_SOURCE_DIR}/e2e/wine/ProgramIcon.rc)
  target_include_directories(test_saver_window_wine PRIVATE "${CMAKE_BINARY_DIR}/packaging")
  target_link_libraries(test_saver_window_wine PRIVATE tavones_host GTest::gtest GTest::gtest_main)
  target_compile_definitions(test_saver_window_wine PRIVATE TAVONES_EXE="$<TARGET_FILE:tavones-daro>")
  add_dependencies(test_saver_window_wine tavones-daro tavones-daro-console)
  tavones_warnings(test_saver_window_wine)
  gtest_discover_tests(test_saver_window_wine DISCOVERY_TIMEOUT 120 DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS "window" RUN_SERIAL TRUE TIMEOUT 180)
endif()
