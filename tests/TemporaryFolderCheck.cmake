# SPDX-License-Identifier: MIT
# The tests' temporary folder: emptied before the first test (STEP=start), and required empty
# after the last one (STEP=check), naming what was left.
if(STEP STREQUAL "start")
    file(REMOVE_RECURSE "${FOLDER}")
    file(MAKE_DIRECTORY "${FOLDER}")
    # Qt refuses a runtime folder that others may enter.
    file(MAKE_DIRECTORY "${RUNTIME_FOLDER}")
    file(CHMOD "${RUNTIME_FOLDER}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    return()
endif()
execute_process(COMMAND ls -A "${FOLDER}" OUTPUT_VARIABLE left RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "The tests' temporary folder ${FOLDER} is gone")
endif()
if(NOT left STREQUAL "")
    message(FATAL_ERROR "Tests left this behind in ${FOLDER}:\n${left}")
endif()
message(STATUS "Nothing left in ${FOLDER}")
