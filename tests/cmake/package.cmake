# The packaging's tests: the XScreenSaver option description parsed with
# libxml2 and the manual page read from the source tree (test_package).
if(TARGET test_package)
  find_package(LibXml2 REQUIRED)
  target_link_libraries(test_package PRIVATE LibXml2::LibXml2)
  target_compile_definitions(test_package PRIVATE TAVONES_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
