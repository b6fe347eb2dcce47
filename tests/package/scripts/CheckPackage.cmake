# Builds the Debian package from this build tree and looks into it: its
# fields, its files, the files' own checks, and the maintainer scripts'
# edit of XScreenSaver's programs list on a copy.
#
# cmake -DCPACK=cpack -DBUILD_DIR=... -DOUT_DIR=... -P CheckPackage.cmake
# Leaves OUT_DIR/tavones-daro_*.deb and OUT_DIR/root (the package unpacked)
# for the end-to-end test.

# check(CONDITION... MESSAGE): fails with MESSAGE unless the condition,
# given as if() takes it, holds.
function(check)
  list(POP_BACK ARGN text)
  if(NOT (${ARGN}))
    message(FATAL_ERROR "${text}")
  endif()
endfunction()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${status}):\n${out}${err}")
  endif()
  set(RUN_OUTPUT "${out}${err}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${OUT_DIR}")
file(MAKE_DIRECTORY "${OUT_DIR}")
run("${CPACK}" -G DEB -B "${OUT_DIR}" --config "${BUILD_DIR}/CPackConfig.cmake")
file(GLOB debs "${OUT_DIR}/tavones-daro_*_*.deb")
list(LENGTH debs count)
check(count EQUAL 1 "expected one tavones-daro_VERSION_ARCH.deb, found: ${debs}")
set(deb "${debs}")

# Fields: the libraries found by dpkg-shlibdeps, the font named by hand.
run(dpkg-deb -f "${deb}" Package Depends Recommends Section)
set(fields "${RUN_OUTPUT}")
foreach(expected "Package: tavones-daro" "libqt6widgets6" "libqt6gui6" "libfreetype6" "libpng16-16"
                 "fonts-liberation2" "Recommends: xscreensaver" "Section: x11")
  string(FIND "${fields}" "${expected}" at)
  check(NOT at EQUAL -1 "control fields lack '${expected}':\n${fields}")
endforeach()

# Files: unpacked, every installed path present, the hack's link leading to
# the program inside the same tree.
set(root "${OUT_DIR}/root")
run(dpkg-deb -x "${deb}" "${root}")
foreach(path
    usr/bin/tavones-daro
    usr/libexec/xscreensaver/tavones-daro
    usr/share/xscreensaver/config/tavones-daro.xml
    "usr/share/doc/tavones-daro/Tavones Daro.html"
    usr/share/applications/tavones-daro.desktop
    usr/share/icons/hicolor/16x16/apps/tavones-daro.png
    usr/share/icons/hicolor/64x64/apps/tavones-daro.png
    usr/share/icons/hicolor/256x256/apps/tavones-daro.png
    usr/share/man/man6/tavones-daro.6.gz
    usr/share/doc/tavones-daro/copyright
    usr/share/doc/tavones-daro/changelog.gz
    usr/share/tavones-daro/xscreensaver-programs)
  check(EXISTS "${root}/${path}" "the package lacks ${path}")
endforeach()
check(IS_SYMLINK "${root}/usr/libexec/xscreensaver/tavones-daro" "the hack is not a link")
run("${root}/usr/libexec/xscreensaver/tavones-daro" --version)
check(RUN_OUTPUT MATCHES "^Tavones Daro " "the hack's link does not run the program: ${RUN_OUTPUT}")
run("${root}/usr/bin/tavones-daro" --help)
string(FIND "${RUN_OUTPUT}" "--timer-tick" at)
check(NOT at EQUAL -1 "the installed program does not know --timer-tick")

# The change log's newest entry is this version's.
run(dpkg-deb -f "${deb}" Version)
string(STRIP "${RUN_OUTPUT}" version)
run(gzip -dc "${root}/usr/share/doc/tavones-daro/changelog.gz")
string(REGEX MATCH "^tavones-daro \\(([^)]*)\\)" entry "${RUN_OUTPUT}")
check(CMAKE_MATCH_1 STREQUAL version "the change log's newest entry is '${entry}', the package's version ${version}")

# Debian's own checks of the package: no error (E:) may remain; warnings
# are shown.
find_program(LINTIAN lintian)
check(LINTIAN "lintian is missing: scripts/install-packages test installs it")
execute_process(COMMAND "${LINTIAN}" --fail-on error "${deb}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX MATCH "(^|\n)E: " error "${out}")
if(error OR NOT status EQUAL 0)
  message(FATAL_ERROR "lintian finds errors (${status}):\n${out}${err}")
endif()
if(NOT out STREQUAL "")
  message(STATUS "lintian:\n${out}")
endif()

find_program(XMLLINT xmllint)
if(XMLLINT)
  run("${XMLLINT}" --noout "${root}/usr/share/xscreensaver/config/tavones-daro.xml")
endif()
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  run("${DESKTOP_FILE_VALIDATE}" "${root}/usr/share/applications/tavones-daro.desktop")
  if(NOT RUN_OUTPUT STREQUAL "")
    message(FATAL_ERROR "desktop entry: ${RUN_OUTPUT}")
  endif()
endif()
find_program(MAN man)
if(MAN)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env MANWIDTH=80
                          "${MAN}" --warnings -l "${root}/usr/share/man/man6/tavones-daro.6.gz"
                  OUTPUT_QUIET ERROR_VARIABLE warnings RESULT_VARIABLE status)
  check(status EQUAL 0 "man cannot show the page")
  if(NOT warnings STREQUAL "")
    message(FATAL_ERROR "manual page warnings:\n${warnings}")
  endif()
endif()

# The maintainer scripts' edit, on a copy of XScreenSaver's list (or a
# small one when XScreenSaver is not installed): one line added however
# often, taken out again to the byte.
set(list "${OUT_DIR}/XScreenSaver")
if(EXISTS /etc/X11/app-defaults/XScreenSaver)
  file(READ /etc/X11/app-defaults/XScreenSaver original)
else()
  set(original "*mode:\trandom\n*programs:\t\t\\\n\t\tmaze --root\t\\n\\\n\t\tdeco --root\t\\n\n*pointerHysteresis:\t10\n")
endif()
file(WRITE "${list}" "${original}")
set(script "${root}/usr/share/tavones-daro/xscreensaver-programs")
run("${script}" add "${list}")
run("${script}" add "${list}")
file(READ "${list}" added)
string(REGEX MATCHALL "tavones-daro --root" lines "${added}")
list(LENGTH lines count)
check(count EQUAL 1 "the programs list holds the saver ${count} times")
string(REGEX MATCH "\\*programs:[^\n]*\\\\\n\t+tavones-daro --root\t+ +\\\\n\\\\\n" entry "${added}")
check(entry "the saver is not the list's first entry in its form")
run("${script}" remove "${list}")
file(READ "${list}" removed)
check(removed STREQUAL original "removing did not restore the list")
run("${script}" add "${OUT_DIR}/no-such-file")
message(STATUS "checked ${deb}")
