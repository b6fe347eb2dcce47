# The Windows installer, silently, both ways: for the current user (made the
# active screen saver) and for all users (the saver in the system folder).
# Each install must leave a saver and a console program that run, the
# Start-menu entries and the uninstall entry of its kind; its uninstaller must
# leave nothing behind and give back the screen saver the user had, unless the
# user has chosen another one since.
# -DINSTALLER= the installer, -DEMULATOR= how to run a Windows program.
# Each Wine process costs about half a second: the checks ask few questions.
set(name "Tavones Daro")
set(entry "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\${name}")
set(desktop "HKCU\\Control Panel\\Desktop")
set(system_dir "C:\\windows\\system32")
set(user_dir "C:\\tavones-installer-test")
set(user_menu "%APPDATA%\\Microsoft\\Windows\\Start Menu\\Programs\\${name}")
set(all_dir "C:\\Program Files\\${name}")
set(all_menu "%ProgramData%\\Microsoft\\Windows\\Start Menu\\Programs\\${name}")
# Wine's menu builder would copy the Start-menu entries into this machine's
# own menus.
set(ENV{WINEDLLOVERRIDES} "mscoree,mshtml=;winemenubuilder.exe=d")

function(run)
  execute_process(COMMAND ${EMULATOR} ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  set(out "${out}" PARENT_SCOPE)
  set(status "${status}" PARENT_SCOPE)
endfunction()

# Sets <prefix>_<value name> to each value of the key as text (a DWORD as
# 0x...), and <prefix> to whether the key is there.
function(read_key prefix key)
  run(reg query "${key}")
  if(NOT status EQUAL 0)
    set(${prefix} FALSE PARENT_SCOPE)
    return()
  endif()
  set(${prefix} TRUE PARENT_SCOPE)
  string(REPLACE "\r" "" out "${out}")
  string(REGEX MATCHALL "[^\n]+" lines "${out}")
  foreach(line IN LISTS lines)
    if(line MATCHES "^    (.*[^ ])    REG_[A-Z_]+    (.*)$")
      set(${prefix}_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}" PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

# True when ALL the paths exist, or NONE of them. cmd expands %APPDATA% and
# the like.
function(paths var which)
  set(command cmd /c)
  foreach(path IN LISTS ARGN)
    if(which STREQUAL "NONE")
      list(APPEND command if not exist "${path}")
    else()
      list(APPEND command if exist "${path}")
    endif()
  endforeach()
  run(${command} exit 7)
  if(status EQUAL 7)
    set(${var} TRUE PARENT_SCOPE)
  else()
    set(${var} FALSE PARENT_SCOPE)
  endif()
endfunction()

function(set_screen_saver saver active)
  run(reg add "${desktop}" /v SCRNSAVE.EXE /d "${saver}" /f)
  run(reg add "${desktop}" /v ScreenSaveActive /d "${active}" /f)
endfunction()

function(expect_screen_saver saver active when)
  read_key(now "${desktop}")
  string(TOLOWER "${now_SCRNSAVE.EXE}" now_saver)
  string(TOLOWER "${saver}" saver_lower)
  if(NOT now_saver STREQUAL saver_lower OR NOT now_ScreenSaveActive STREQUAL active)
    message(FATAL_ERROR "${when}: the screen saver is [${now_SCRNSAVE.EXE}] active [${now_ScreenSaveActive}], "
      "not [${saver}] active [${active}]")
  endif()
endfunction()

# The uninstaller copies itself away and runs from there: wait for it.
function(uninstall root dir)
  run("${dir}\\Uninstall.exe" /S)
  foreach(attempt RANGE 60)
    run(reg query "${root}\\${entry}")
    if(NOT status EQUAL 0)
      paths(gone NONE "${dir}")
      if(gone)
        return()
      endif()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.5)
  endforeach()
  message(FATAL_ERROR "the uninstaller of ${root} left its entry or ${dir} behind")
endfunction()

# Leaves the status in `status`: 740 when Windows would not elevate it.
function(install)
  run("${INSTALLER}" ${ARGN})
  set(status "${status}" PARENT_SCOPE)
  if(NOT status EQUAL 0 AND NOT status EQUAL 740)
    message(FATAL_ERROR "the installer (${ARGN}) failed: ${status}")
  endif()
endfunction()

# root: HKCU or HKLM; other: the one that must hold no entry.
function(check_installed root other dir saver menu)
  read_key(e "${root}\\${entry}")
  set(quoted "\"${dir}\\Uninstall.exe\"")
  foreach(row
      "DisplayName|${name}" "Publisher|Zandrel" "DisplayIcon|${saver}" "URLInfoAbout|https://zandrel.example/"
      "InstallLocation|${dir}" "UninstallString|${quoted}" "QuietUninstallString|${quoted} /S"
      "NoModify|0x1" "NoRepair|0x1")
    string(REPLACE "|" ";" row "${row}")
    list(GET row 0 value_name)
    list(GET row 1 expected)
    string(TOLOWER "${e_${value_name}}" value)
    string(TOLOWER "${expected}" expected)
    if(NOT value STREQUAL expected)
      message(FATAL_ERROR "${root} uninstall entry: ${value_name} is [${e_${value_name}}], not [${expected}]")
    endif()
  endforeach()
  if(NOT e_DisplayVersion MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
    message(FATAL_ERROR "${root} uninstall entry: DisplayVersion is [${e_DisplayVersion}]")
  endif()
  # In KB: at least the saver's, and not bytes.
  if(NOT e_EstimatedSize MATCHES "^0x[0-9a-fA-F]+$")
    message(FATAL_ERROR "${root} uninstall entry: EstimatedSize is [${e_EstimatedSize}]")
  endif()
  math(EXPR size "${e_EstimatedSize}")
  if(size LESS 100 OR size GREATER 100000)
    message(FATAL_ERROR "${root} uninstall entry: EstimatedSize is ${size} KB")
  endif()
  run(reg query "${other}\\${entry}")
  if(status EQUAL 0)
    message(FATAL_ERROR "an install under ${root} wrote an uninstall entry under ${other} too")
  endif()

  # Help looks for the manual beside the saver.
  string(REGEX REPLACE "\\\\[^\\\\]*$" "" saver_dir "${saver}")
  set(files "${saver}" "${saver_dir}\\${name}.html" "${dir}\\tavones-daro.exe" "${dir}\\${name}.html"
    "${dir}\\Uninstall.exe" "${menu}\\${name} Settings.lnk" "${menu}\\${name} Manual.lnk")
  paths(all_there ALL ${files})
  if(NOT all_there)
    foreach(file IN LISTS files)
      paths(there ALL "${file}")
      if(NOT there)
        message(FATAL_ERROR "the ${root} install has no ${file}")
      endif()
    endforeach()
  endif()

  foreach(program "${saver}" "${dir}\\tavones-daro.exe")
    run("${program}" --version)
    if(NOT status EQUAL 0 OR NOT out MATCHES "^${name} [0-9]")
      message(FATAL_ERROR "the installed ${program} does not run: ${status} [${out}]")
    endif()
  endforeach()
endfunction()

function(check_removed dir saver menu)
  set(left "${dir}" "${menu}" "${saver}" "${system_dir}\\${name}.html")
  paths(none_left NONE ${left})
  if(NOT none_left)
    message(FATAL_ERROR "the uninstaller left some of [${left}] behind")
  endif()
endfunction()

# What an earlier run that failed half-way left installed goes first.
foreach(root HKCU HKLM)
  read_key(old "${root}\\${entry}")
  if(old)
    uninstall(${root} "${old_InstallLocation}")
  endif()
endforeach()

# The user's own screen saver, switched off.
set(own_saver "C:\\savers\\Own.scr")
set_screen_saver("${own_saver}" 0)

# For the current user, made the active screen saver; the uninstaller gives
# back the one it replaced.
set(user_saver "${user_dir}\\${name}.scr")
install(/S /CURRENTUSER /ACTIVE "/D=${user_dir}")
check_installed(HKCU HKLM "${user_dir}" "${user_saver}" "${user_menu}")
expect_screen_saver("${user_saver}" 1 "after an /ACTIVE install")
paths(listed ALL "${system_dir}\\${name}.scr")
if(listed)
  message(FATAL_ERROR "an install for the current user put the saver into the system folder")
endif()
uninstall(HKCU "${user_dir}")
check_removed("${user_dir}" "${user_saver}" "${user_menu}")
expect_screen_saver("${own_saver}" 0 "after the uninstall of an /ACTIVE install")

# Active, but the user has chosen another screen saver since: the uninstaller
# leaves that choice alone.
install(/S /CURRENTUSER /ACTIVE "/D=${user_dir}")
set_screen_saver("C:\\savers\\Later.scr" 1)
uninstall(HKCU "${user_dir}")
expect_screen_saver("C:\\savers\\Later.scr" 1 "after the uninstall, with another saver chosen since the install")
set_screen_saver("${own_saver}" 0)

# For all users: the saver in the system folder, where Screen Saver Settings
# lists it; the user's screen saver untouched throughout.
set(all_saver "${system_dir}\\${name}.scr")
install(/S /ALLUSERS)
if(status EQUAL 740)
  message(STATUS "the all-users install was skipped: this Wine would not run the installer as an administrator")
  return()
endif()
check_installed(HKLM HKCU "${all_dir}" "${all_saver}" "${all_menu}")
expect_screen_saver("${own_saver}" 0 "after an install that was not asked to make it active")
uninstall(HKLM "${all_dir}")
check_removed("${all_dir}" "${all_saver}" "${all_menu}")
expect_screen_saver("${own_saver}" 0 "after the uninstall of an install that was not active")
