# One static library per source area, linking only the areas below it:
#
#   util < gfx < store < pictures, sim < saver, options, about < app
#
# src/<area>/*.cpp is the toolkit-free core (standard C++ only), built as
# tavones_<area>. src/<area>/qt/ holds its Qt views (tavones_<area>_qt) and
# src/<area>/linux/ its implementations over Linux libraries
# (tavones_<area>_linux); src/<area>/win32/ its implementations over the
# Win32 API (tavones_<area>_win32). A build compiles the platform folders of
# its own system only. tests/layering checks that the includes keep to this
# order.

# tavones_area(NAME [BELOW area...] [QT_BELOW area...] [LINUX_BELOW area...] [LINUX_LIBS lib...]
#              [WIN32_BELOW area...] [WIN32_LIBS lib...])
function(tavones_area name)
  cmake_parse_arguments(AREA "" "" "BELOW;QT_BELOW;LINUX_BELOW;LINUX_LIBS;WIN32_BELOW;WIN32_LIBS" ${ARGN})
  set(dir ${CMAKE_SOURCE_DIR}/src/${name})

  file(GLOB core_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER core_sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(tavones_${name} STATIC ${core_sources})
  target_include_directories(tavones_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  foreach(below IN LISTS AREA_BELOW)
    target_link_libraries(tavones_${name} PUBLIC tavones_${below})
  endforeach()
  tavones_warnings(tavones_${name})

  if(WIN32)
    set(platform win32)
    set(platform_libs ${AREA_WIN32_LIBS})
    set(platform_below ${AREA_WIN32_BELOW})
  else()
    set(platform linux)
    set(platform_libs ${AREA_LINUX_LIBS})
    set(platform_below ${AREA_LINUX_BELOW})
  endif()
  file(GLOB platform_sources CONFIGURE_DEPENDS ${dir}/${platform}/*.cpp)
  list(FILTER platform_sources EXCLUDE REGEX "/(main|WinMain)\\.cpp$")
  if(platform_sources)
    set(lib tavones_${name}_${platform})
    add_library(${lib} STATIC ${platform_sources})
    target_link_libraries(${lib} PUBLIC tavones_${name} ${platform_libs})
    foreach(below IN LISTS platform_below)
      target_link_libraries(${lib} PUBLIC tavones_${below}_${platform})
    endforeach()
    tavones_warnings(${lib})

    # Resources (dialogs) compiled by windres. A resource object has no
    # symbol a program would pull from a library, so every program that
    # links the area takes the object itself.
    if(WIN32)
      file(GLOB platform_resources CONFIGURE_DEPENDS ${dir}/${platform}/*.rc)
      # The program's own (name, icon, version, manifest) go into the
      # program alone: cmake/WindowsProgram.cmake.
      list(FILTER platform_resources EXCLUDE REGEX "/TavonesDaro\\.rc$")
      if(platform_resources)
        add_library(${lib}_resources OBJECT ${platform_resources})
        target_include_directories(${lib}_resources PRIVATE ${CMAKE_SOURCE_DIR}/src)
        target_sources(${lib} INTERFACE $<TARGET_OBJECTS:${lib}_resources>)
      endif()
    endif()
  endif()

  if(TAVONES_WITH_QT)
    file(GLOB qt_sources CONFIGURE_DEPENDS ${dir}/qt/*.cpp ${dir}/qt/*.h)
    list(FILTER qt_sources EXCLUDE REGEX "/main\\.cpp$")
    if(qt_sources)
      add_library(tavones_${name}_qt STATIC ${qt_sources})
      set_target_properties(tavones_${name}_qt PROPERTIES AUTOMOC ON)
      target_link_libraries(tavones_${name}_qt PUBLIC tavones_${name} Qt6::Core Qt6::Gui Qt6::Widgets)
      foreach(below IN LISTS AREA_QT_BELOW)
        target_link_libraries(tavones_${name}_qt PUBLIC tavones_${below}_qt)
      endforeach()
      tavones_warnings(tavones_${name}_qt)
    endif()
  endif()
endfunction()
