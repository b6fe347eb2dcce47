# The Windows zip holds the saver, its console companion and its manual, and
# both programs in it run.
# -DZIP= the zip, -DEMULATOR= how to run a Windows program, -DWORK_DIR=.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf "${ZIP}" WORKING_DIRECTORY "${WORK_DIR}" RESULT_VARIABLE unpacked)
if(NOT unpacked EQUAL 0)
  message(FATAL_ERROR "cannot unpack ${ZIP}")
endif()
file(GLOB contents RELATIVE "${WORK_DIR}" "${WORK_DIR}/*")
list(SORT contents)
if(NOT contents STREQUAL "Tavones Daro.html;Tavones Daro.scr;tavones-daro.exe")
  message(FATAL_ERROR "the zip holds [${contents}], not the saver, its console companion and its manual")
endif()
execute_process(COMMAND ${EMULATOR} "${WORK_DIR}/Tavones Daro.scr" --version
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT out MATCHES "^Tavones Daro [0-9]")
  message(FATAL_ERROR "the zipped saver does not run: status ${status}, output [${out}] [${err}]")
endif()
execute_process(COMMAND ${EMULATOR} "${WORK_DIR}/tavones-daro.exe" --help
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT out MATCHES "^Usage: tavones-daro ")
  message(FATAL_ERROR "the zipped console companion does not run: status ${status}, output [${out}] [${err}]")
endif()
