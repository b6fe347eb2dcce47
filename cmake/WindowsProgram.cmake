# The Windows screen saver "Tavones Daro.scr": a 64-bit GUI-subsystem
# program (no console window when a screen-saver host starts it) with its
# resources: name, icon, version and common-controls manifest.

set(TAVONES_WIN32_DIR "${CMAKE_SOURCE_DIR}/src/app/win32")
set(TAVONES_ICON_OUT "${CMAKE_BINARY_DIR}/packaging")
file(MAKE_DIRECTORY "${TAVONES_ICON_OUT}")

# The icon, drawn from the species pictures by the same tool as the Linux
# icons (run under the build's emulator).
add_executable(tavones-make-icon "${CMAKE_SOURCE_DIR}/packaging/icon/MakeIcon.cpp")
target_link_libraries(tavones-make-icon PRIVATE tavones_host)
tavones_warnings(tavones-make-icon)
file(GLOB TAVONES_PICTURE_FILES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/pictures/*.xpm")
add_custom_command(OUTPUT "${TAVONES_ICON_OUT}/tavones-daro.ico"
  COMMAND tavones-make-icon "${CMAKE_SOURCE_DIR}/assets/pictures" "${TAVONES_ICON_OUT}"
  DEPENDS tavones-make-icon ${TAVONES_PICTURE_FILES}
  COMMENT "Drawing the icon")

set(TAVONES_RC "${TAVONES_WIN32_DIR}/TavonesDaro.rc")
set_source_files_properties("${TAVONES_RC}" PROPERTIES
  OBJECT_DEPENDS "${TAVONES_ICON_OUT}/tavones-daro.ico;${TAVONES_WIN32_DIR}/TavonesDaro.manifest")

add_library(tavones_windows_main STATIC "${TAVONES_WIN32_DIR}/WindowsMain.cpp")
target_link_libraries(tavones_windows_main PUBLIC tavones_host)
tavones_warnings(tavones_windows_main)

add_executable(tavones-daro WIN32 "${TAVONES_WIN32_DIR}/ScrMain.cpp" "${TAVONES_RC}")
target_link_libraries(tavones-daro PRIVATE tavones_windows_main)
target_include_directories(tavones-daro PRIVATE "${TAVONES_ICON_OUT}" "${TAVONES_WIN32_DIR}" "${CMAKE_SOURCE_DIR}/src")

# Its console companion "tavones-daro.exe": the same program for a command
# prompt, which waits for it and shows what it prints in order.
add_executable(tavones-daro-console "${TAVONES_WIN32_DIR}/ConsoleMain.cpp" "${TAVONES_RC}")
target_link_libraries(tavones-daro-console PRIVATE tavones_windows_main)
target_include_directories(tavones-daro-console PRIVATE "${TAVONES_ICON_OUT}" "${TAVONES_WIN32_DIR}" "${CMAKE_SOURCE_DIR}/src")
set_target_properties(tavones-daro-console PROPERTIES OUTPUT_NAME "tavones-daro")
tavones_warnings(tavones-daro-console)
# windres loses the quotes of a string given with -D: a header carries the
# version instead.
string(REPLACE "." "," TAVONES_VERSION_NUMBERS "${PROJECT_VERSION}.0")
file(WRITE "${TAVONES_ICON_OUT}/ResourceVersion.h.in"
  "#define TAVONES_RC_VERSION \"@PROJECT_VERSION@\"\n#define TAVONES_RC_NUMBERS @TAVONES_VERSION_NUMBERS@\n")
configure_file("${TAVONES_ICON_OUT}/ResourceVersion.h.in" "${TAVONES_ICON_OUT}/ResourceVersion.h" @ONLY)
set_target_properties(tavones-daro PROPERTIES OUTPUT_NAME "Tavones Daro" SUFFIX ".scr")

# The zip a user unpacks: the saver without its debug information, and the
# manual beside it, where Help looks for it.
set(TAVONES_ZIP_DIR "${CMAKE_BINARY_DIR}/zip")
set(TAVONES_ZIP "${CMAKE_BINARY_DIR}/Tavones Daro ${PROJECT_VERSION}.zip")
set(TAVONES_MANUAL "${CMAKE_SOURCE_DIR}/assets/manual/Tavones Daro.html")
add_custom_command(OUTPUT "${TAVONES_ZIP}"
  COMMAND ${CMAKE_COMMAND} -E rm -rf "${TAVONES_ZIP_DIR}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${TAVONES_ZIP_DIR}"
  COMMAND ${CMAKE_STRIP} -o "${TAVONES_ZIP_DIR}/Tavones Daro.scr" "$<TARGET_FILE:tavones-daro>"
  COMMAND ${CMAKE_STRIP} -o "${TAVONES_ZIP_DIR}/tavones-daro.exe" "$<TARGET_FILE:tavones-daro-console>"
  COMMAND ${CMAKE_COMMAND} -E copy "${TAVONES_MANUAL}" "${TAVONES_ZIP_DIR}/Tavones Daro.html"
  COMMAND ${CMAKE_COMMAND} -E chdir "${TAVONES_ZIP_DIR}"
    ${CMAKE_COMMAND} -E tar cf "${TAVONES_ZIP}" --format=zip "Tavones Daro.scr" "tavones-daro.exe" "Tavones Daro.html"
  DEPENDS tavones-daro tavones-daro-console "${TAVONES_MANUAL}"
  COMMENT "Packing the zip"
  VERBATIM)
add_custom_target(tavones-zip ALL DEPENDS "${TAVONES_ZIP}")
set(TAVONES_WINDOWS_ZIP "${TAVONES_ZIP}" CACHE INTERNAL "The Windows zip")
set(TAVONES_WINDOWS_ZIP_DIR "${TAVONES_ZIP_DIR}" CACHE INTERNAL "The Windows zip's unpacked contents")

# The installer, made with NSIS when it is there: for all users or just the
# current one, offers to make the saver the active one, uninstalls cleanly.
find_program(TAVONES_MAKENSIS makensis)
if(TAVONES_MAKENSIS)
  set(TAVONES_INSTALLER "${CMAKE_BINARY_DIR}/Tavones Daro ${PROJECT_VERSION} Setup.exe")
  set(TAVONES_NSI "${CMAKE_SOURCE_DIR}/packaging/windows/TavonesDaro.nsi")
  add_custom_command(OUTPUT "${TAVONES_INSTALLER}"
    COMMAND "${TAVONES_MAKENSIS}" -V2 "-DVERSION=${PROJECT_VERSION}" "-DSOURCE=${TAVONES_ZIP_DIR}"
      "-DICON=${TAVONES_ICON_OUT}/tavones-daro.ico" "-DOUTFILE=${TAVONES_INSTALLER}" "${TAVONES_NSI}"
    DEPENDS "${TAVONES_ZIP}" "${TAVONES_NSI}" "${TAVONES_ICON_OUT}/tavones-daro.ico"
    COMMENT "Making the installer"
    VERBATIM)
  add_custom_target(tavones-installer ALL DEPENDS "${TAVONES_INSTALLER}")
  # The zip's folder is packed once, by its own target: two targets running
  # one command in parallel would race on it.
  add_dependencies(tavones-installer tavones-zip)
  set(TAVONES_WINDOWS_INSTALLER "${TAVONES_INSTALLER}" CACHE INTERNAL "The Windows installer")
else()
  message(STATUS "makensis not found: no Windows installer")
  unset(TAVONES_WINDOWS_INSTALLER CACHE)
endif()
