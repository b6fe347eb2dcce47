# Tests that run the program itself.

# The same headless run gives the same trace on every build: each
# tests/data/trace/NAME.args is a run whose trace NAME.csv the Linux build
# wrote. On Windows the program runs under the build's emulator.
file(GLOB TRACE_RUNS CONFIGURE_DEPENDS "${TAVONES_TEST_DATA_DIR}/trace/*.args")
foreach(run IN LISTS TRACE_RUNS)
  get_filename_component(name "${run}" NAME_WE)
  string(REGEX REPLACE "\\.args$" ".csv" expected "${run}")
  add_test(NAME trace_${name}
    COMMAND ${CMAKE_COMMAND}
      "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
      "-DPROGRAM=$<TARGET_FILE:tavones-daro>"
      "-DARGS_FILE=${run}" "-DEXPECTED=${expected}"
      "-DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/trace/${name}"
      -P "${CMAKE_CURRENT_SOURCE_DIR}/cmake/scripts/CompareTrace.cmake")
  set_tests_properties(trace_${name} PROPERTIES LABELS unit)
endforeach()

if(WIN32)
  # The GUI-subsystem program still prints --help and its errors.
  add_test(NAME program_options
    COMMAND ${CMAKE_COMMAND}
      "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
      "-DPROGRAM=$<TARGET_FILE:tavones-daro>"
      "-DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/program_options"
      -P "${CMAKE_CURRENT_SOURCE_DIR}/cmake/scripts/CheckProgramOptions.cmake")
  set_tests_properties(program_options PROPERTIES LABELS unit)
  # Its console companion answers the same options.
  add_test(NAME program_options_console
    COMMAND ${CMAKE_COMMAND}
      "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
      "-DPROGRAM=$<TARGET_FILE:tavones-daro-console>"
      "-DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/program_options_console"
      -P "${CMAKE_CURRENT_SOURCE_DIR}/cmake/scripts/CheckProgramOptions.cmake")
  set_tests_properties(program_options_console PROPERTIES LABELS unit)
endif()

if(WIN32)
  # What users get starts on a Windows that has only its own DLLs.
  set(shipped "$<TARGET_FILE:tavones-daro>" "$<TARGET_FILE:tavones-daro-console>")
  if(TAVONES_WINDOWS_ZIP_DIR)
    list(APPEND shipped "${TAVONES_WINDOWS_ZIP_DIR}/Tavones Daro.scr" "${TAVONES_WINDOWS_ZIP_DIR}/tavones-daro.exe")
  endif()
  if(TAVONES_WINDOWS_INSTALLER)
    list(APPEND shipped "${TAVONES_WINDOWS_INSTALLER}")
  endif()
  string(REPLACE ";" "|" shipped "${shipped}")
  add_test(NAME windows_imports
    COMMAND ${CMAKE_COMMAND} "-DOBJDUMP=${CMAKE_OBJDUMP}" "-DPROGRAMS=${shipped}"
      -P "${CMAKE_CURRENT_SOURCE_DIR}/cmake/scripts/CheckImports.cmake")
  set_tests_properties(windows_imports PROPERTIES LABELS unit)
endif()

if(WIN32 AND TAVONES_WINDOWS_ZIP)
  add_test(NAME windows_zip
    COMMAND ${CMAKE_COMMAND}
      "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
      "-DZIP=${TAVONES_WINDOWS_ZIP}"
      "-DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/windows_zip"
      -P "${CMAKE_CURRENT_SOURCE_DIR}/cmake/scripts/CheckZip.cmake")
  set_tests_properties(windows_zip PROPERTIES LABELS unit)
endif()

if(WIN32 AND TAVONES_WINDOWS_INSTALLER)
  add_test(NAME windows_installer
    COMMAND ${CMAKE_COMMAND}
      "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
      "-DINSTALLER=${TAVONES_WINDOWS_INSTALLER}"
      -P "${CMAKE_CURRENT_SOURCE_DIR}/cmake/scripts/CheckInstaller.cmake")
  # It changes the Wine user's screen saver while it runs.
  set_tests_properties(windows_installer PROPERTIES LABELS unit RUN_SERIAL TRUE)
endif()
