# Runs the program's headless run of ARGS_FILE (under EMULATOR, when given)
# with no settings file, and compares its trace with EXPECTED row for row.
# -DEMULATOR= -DPROGRAM= -DARGS_FILE= -DEXPECTED= -DWORK_DIR=
file(READ "${ARGS_FILE}" args)
string(STRIP "${args}" args)
separate_arguments(args UNIX_COMMAND "${args}")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(
  COMMAND ${EMULATOR} "${PROGRAM}" --headless --settings "${WORK_DIR}/missing.ini" ${args}
          --trace "${WORK_DIR}/trace.csv"
  RESULT_VARIABLE status
  ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the run failed (${status}): ${errors}")
endif()

file(STRINGS "${EXPECTED}" expected)
file(STRINGS "${WORK_DIR}/trace.csv" actual)
list(LENGTH expected expectedRows)
list(LENGTH actual actualRows)
math(EXPR last "${expectedRows} - 1")
foreach(row RANGE ${last})
  if(row GREATER_EQUAL actualRows)
    message(FATAL_ERROR "the trace ends after ${actualRows} lines; ${expectedRows} expected")
  endif()
  list(GET expected ${row} want)
  list(GET actual ${row} got)
  if(NOT want STREQUAL got)
    message(FATAL_ERROR "line ${row} differs:\n  expected ${want}\n  got      ${got}")
  endif()
endforeach()
if(NOT actualRows EQUAL expectedRows)
  message(FATAL_ERROR "the trace has ${actualRows} lines; ${expectedRows} expected")
endif()
# Rows equal; the bytes too (line ends included).
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${EXPECTED}" "${WORK_DIR}/trace.csv" RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "the rows are equal, but not the bytes (line ends?)")
endif()
message(STATUS "${expectedRows} lines equal")
