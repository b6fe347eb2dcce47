# The packaging's tests: the XScreenSaver option description parsed with
# libxml2 and the manual page read from the source tree (test_package).
if(TARGET test_package)
  find_package(LibXml2 REQUIRED)
  target_link_libraries(test_package PRIVATE LibXml2::LibXml2)
  target_compile_definitions(test_package PRIVATE TAVONES_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()

# The Debian package built from this tree and looked into; it also sets up
# the unpacked package the end-to-end test runs. Only a build with Qt makes
# the package, so the others neither look for the tools nor mention them.
if(TAVONES_WITH_QT)
  find_program(TAVONES_DPKG_DEB dpkg-deb)
  find_program(TAVONES_DPKG_SHLIBDEPS dpkg-shlibdeps)
  if(TAVONES_DPKG_DEB AND TAVONES_DPKG_SHLIBDEPS)
    set(TAVONES_PACKAGE_TEST_DIR "${CMAKE_BINARY_DIR}/package-test")
    add_test(NAME package_deb
      COMMAND ${CMAKE_COMMAND} -DCPACK=${CMAKE_CPACK_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
              -DOUT_DIR=${TAVONES_PACKAGE_TEST_DIR}
              -P ${CMAKE_CURRENT_SOURCE_DIR}/package/scripts/CheckPackage.cmake)
    set_tests_properties(package_deb PROPERTIES LABELS "package" TIMEOUT 300 FIXTURES_SETUP tavones_package)
  else()
    # Name only what is missing: dpkg-deb comes with every Debian system,
    # dpkg-shlibdeps with dpkg-dev, which only the test set-up installs.
    set(tavones_dpkg_missing "")
    if(NOT TAVONES_DPKG_DEB)
      list(APPEND tavones_dpkg_missing "dpkg-deb")
    endif()
    if(NOT TAVONES_DPKG_SHLIBDEPS)
      list(APPEND tavones_dpkg_missing "dpkg-shlibdeps (package dpkg-dev)")
    endif()
    list(JOIN tavones_dpkg_missing " and " tavones_dpkg_missing)
    message(STATUS "${tavones_dpkg_missing} missing: the package test is not run")
  endif()
endif()

# XScreenSaver running the unpacked package (label "e2e"), over the window
# tests' Xvfb, X client and child-process pieces.
if(TARGET test_saver_e2e AND TEST package_deb)
  add_executable(test_package_e2e ${CMAKE_CURRENT_SOURCE_DIR}/package/e2e/InstalledPackageTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/e2e/driver/ChildProcess.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/e2e/driver/XClient.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/e2e/driver/XvfbServer.cpp)
  target_include_directories(test_package_e2e PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/e2e/driver)
  target_link_libraries(test_package_e2e PRIVATE tavones_host X11::xcb GTest::gtest GTest::gtest_main)
  target_compile_definitions(test_package_e2e PRIVATE TAVONES_PACKAGE_TEST_DIR="${TAVONES_PACKAGE_TEST_DIR}")
  tavones_warnings(test_package_e2e)
  gtest_discover_tests(test_package_e2e DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "e2e" TIMEOUT 180 FIXTURES_REQUIRED tavones_package)
endif()
