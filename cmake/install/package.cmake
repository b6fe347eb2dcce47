# Installs the saver where a desktop and XScreenSaver find it, and packs the
# install as a Debian package (cpack -G DEB). Paths are relative to the
# prefix; the package installs under /usr.

# Installing and packing take the build as it is (build first): the package
# test then never starts a build of everything in the middle of a test run.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(TAVONES_PACKAGING_DIR "${CMAKE_SOURCE_DIR}/packaging")
set(TAVONES_PACKAGING_OUT "${CMAKE_BINARY_DIR}/packaging")
file(MAKE_DIRECTORY "${TAVONES_PACKAGING_OUT}")

# The icon, drawn from the species pictures at build time.
add_executable(tavones-make-icon "${TAVONES_PACKAGING_DIR}/icon/MakeIcon.cpp")
target_link_libraries(tavones-make-icon PRIVATE tavones_host)
tavones_warnings(tavones-make-icon)
set(TAVONES_ICON_SIZES 16 32 64 128 256)
set(TAVONES_ICON_FILES "")
foreach(size IN LISTS TAVONES_ICON_SIZES)
  list(APPEND TAVONES_ICON_FILES "${TAVONES_PACKAGING_OUT}/tavones-daro-${size}.png")
endforeach()
file(GLOB TAVONES_PICTURE_FILES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/pictures/*.xpm")
add_custom_command(OUTPUT ${TAVONES_ICON_FILES}
  COMMAND tavones-make-icon "${CMAKE_SOURCE_DIR}/assets/pictures" "${TAVONES_PACKAGING_OUT}"
  DEPENDS tavones-make-icon ${TAVONES_PICTURE_FILES}
  COMMENT "Drawing the icon")

# The manual page, compressed as Debian keeps them.
add_custom_command(OUTPUT "${TAVONES_PACKAGING_OUT}/tavones-daro.6.gz"
  COMMAND gzip -9nc "${TAVONES_PACKAGING_DIR}/tavones-daro.6" > "${TAVONES_PACKAGING_OUT}/tavones-daro.6.gz"
  DEPENDS "${TAVONES_PACKAGING_DIR}/tavones-daro.6"
  COMMENT "Compressing the manual page")

# XScreenSaver's option description, from the program's table of run-only
# options, so the settings window offers exactly what the program accepts.
add_executable(tavones-write-xscreensaver-xml "${TAVONES_PACKAGING_DIR}/xscreensaver/WriteDescription.cpp")
target_link_libraries(tavones-write-xscreensaver-xml PRIVATE tavones_host)
tavones_warnings(tavones-write-xscreensaver-xml)
add_custom_command(OUTPUT "${TAVONES_PACKAGING_OUT}/tavones-daro.xml"
  COMMAND tavones-write-xscreensaver-xml "${TAVONES_PACKAGING_OUT}/tavones-daro.xml"
  DEPENDS tavones-write-xscreensaver-xml
  COMMENT "Writing the XScreenSaver option description")

# The package's change log, compressed as Debian keeps them (no name or
# time in the gzip header, so the package builds the same twice).
add_custom_command(OUTPUT "${TAVONES_PACKAGING_OUT}/changelog.gz"
  COMMAND gzip -9nc "${TAVONES_PACKAGING_DIR}/debian/changelog" > "${TAVONES_PACKAGING_OUT}/changelog.gz"
  DEPENDS "${TAVONES_PACKAGING_DIR}/debian/changelog"
  COMMENT "Compressing the package's change log")

add_custom_target(tavones-packaging ALL DEPENDS ${TAVONES_ICON_FILES} "${TAVONES_PACKAGING_OUT}/tavones-daro.6.gz"
  "${TAVONES_PACKAGING_OUT}/tavones-daro.xml" "${TAVONES_PACKAGING_OUT}/changelog.gz")

install(TARGETS tavones-daro RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

# XScreenSaver runs hacks from its own folder: a relative link there, so the
# tree also works unpacked under another root.
set(TAVONES_HACK_DIR "${CMAKE_INSTALL_LIBEXECDIR}/xscreensaver")
file(RELATIVE_PATH TAVONES_HACK_TARGET "/${TAVONES_HACK_DIR}" "/${CMAKE_INSTALL_BINDIR}/tavones-daro")
file(MAKE_DIRECTORY "${TAVONES_PACKAGING_OUT}/hack")
file(CREATE_LINK "${TAVONES_HACK_TARGET}" "${TAVONES_PACKAGING_OUT}/hack/tavones-daro" SYMBOLIC)
install(FILES "${TAVONES_PACKAGING_OUT}/hack/tavones-daro" DESTINATION "${TAVONES_HACK_DIR}")

install(FILES "${TAVONES_PACKAGING_OUT}/tavones-daro.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/xscreensaver/config")
install(FILES "${TAVONES_PACKAGING_DIR}/tavones-daro.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
foreach(size IN LISTS TAVONES_ICON_SIZES)
  install(FILES "${TAVONES_PACKAGING_OUT}/tavones-daro-${size}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
          RENAME tavones-daro.png)
endforeach()
install(FILES "${TAVONES_PACKAGING_OUT}/tavones-daro.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
# What every Debian package carries: its copyright (machine-readable) and its
# change log.
install(FILES "${TAVONES_PACKAGING_DIR}/debian/copyright" "${TAVONES_PACKAGING_OUT}/changelog.gz"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/tavones-daro")
# Adds or removes the saver in XScreenSaver's system-wide list of programs;
# the package's maintainer scripts call it.
install(PROGRAMS "${TAVONES_PACKAGING_DIR}/xscreensaver-programs"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/tavones-daro")

# The Debian package.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "tavones-daro")
set(CPACK_PACKAGE_VENDOR "zandrel")
set(CPACK_PACKAGE_CONTACT "Tavones Daro developers <tavones-daro@users.noreply.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "artificial-life screen saver")
set(CPACK_PACKAGE_DESCRIPTION
  "Creatures of twelve species live on a grid laid over the screen: animals\n"
  "move, eat and are eaten, plants grow, mates breed and rivals fight, while a\n"
  "panel shows the census and its history. Species that die out can evolve.\n"
  "Runs as an XScreenSaver display mode, in a window, or as a settings dialog.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "x11")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# Libraries from dpkg-shlibdeps; the font the panel text needs comes from
# fontconfig at run time, so it is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xscreensaver")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
  "${TAVONES_PACKAGING_DIR}/debian/postinst;${TAVONES_PACKAGING_DIR}/debian/prerm;${TAVONES_PACKAGING_DIR}/debian/triggers")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
