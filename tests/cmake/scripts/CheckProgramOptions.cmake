# The program's long options through its real entry (under EMULATOR, when
# given): what each run prints, on which stream, and its exit status.
# -DEMULATOR= -DPROGRAM= -DWORK_DIR=
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

# check(STATUS STREAM PATTERN ARGS...): STREAM is OUT or ERR.
function(check status stream pattern)
  execute_process(COMMAND ${EMULATOR} "${PROGRAM}" ${ARGN}
    RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT got EQUAL status)
    message(SEND_ERROR "${ARGN}: exit status ${got}, ${status} expected\n${out}${err}")
  elseif(stream STREQUAL "OUT" AND NOT out MATCHES "${pattern}")
    message(SEND_ERROR "${ARGN}: standard output lacks '${pattern}':\n${out}")
  elseif(stream STREQUAL "ERR" AND NOT err MATCHES "${pattern}")
    message(SEND_ERROR "${ARGN}: standard error lacks '${pattern}':\n${err}")
  endif()
endfunction()

check(0 OUT "--headless" --help)
check(0 OUT "^Tavones Daro [0-9]" --version)
check(2 ERR "unknown option '--bogus'" --bogus)
check(2 ERR "--iterations needs a value" --headless --iterations)
check(2 ERR "." --headless --iterations 5 --size 0x0)
check(0 OUT "seed 7" --headless --iterations 3 --seed 7 --settings "${WORK_DIR}/none.ini")
check(0 OUT "" --contact-sheet "${WORK_DIR}/sheet.png")
if(NOT EXISTS "${WORK_DIR}/sheet.png")
  message(SEND_ERROR "--contact-sheet wrote no picture")
endif()
# A saved run's settings land in the file named, every value as text.
check(0 OUT "" --headless --iterations 2 --seed 1 --save --settings "${WORK_DIR}/saved.ini")
file(READ "${WORK_DIR}/saved.ini" saved)
if(NOT saved MATCHES "\\[11 Properties\\]" OR NOT saved MATCHES "History Color=")
  message(SEND_ERROR "--save wrote no complete settings file:\n${saved}")
endif()
