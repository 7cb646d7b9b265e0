# cmake -DGENERATOR=... -DTOOL=... -DOUTPUT=... -DCOMPARE=... -P maximal_high_school.cmake
# Writes the maximal high school and checks that the program's readers take
# every file of it and write it back byte for byte.
file(REMOVE_RECURSE "${OUTPUT}")
execute_process(COMMAND "${GENERATOR}" "${OUTPUT}/data" --maximal-high-school
                RESULT_VARIABLE result OUTPUT_VARIABLE counts)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "kvr-genschool failed (${result})")
endif()
if(NOT counts MATCHES "20000 student rows, 999 course rows, 31 elective group rows")
    message(FATAL_ERROR "unexpected school: ${counts}")
endif()
set(SOURCE "${OUTPUT}/data")
set(EXPECTED "${OUTPUT}/data")
set(OUTPUT "${OUTPUT}/back")
include("${COMPARE}")
