# cmake -DGENERATOR=... -DTOOL=... -DOUTPUT=... -P limit_school.cmake
# Writes the school at the limits, runs automatic creation on it and checks
# that at most one lesson unit in twenty is left undecided.
file(REMOVE_RECURSE "${OUTPUT}")
execute_process(COMMAND "${GENERATOR}" "${OUTPUT}/data" --limits RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "kvr-genschool failed (${result})")
endif()
execute_process(COMMAND "${TOOL}" "${OUTPUT}/data" --out "${OUTPUT}/LIMIT.KVR"
                RESULT_VARIABLE result OUTPUT_VARIABLE line)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "kvr-autocreate failed (${result})")
endif()
# "未定 N  確定 N  ○ N  △ N  × N"
string(REGEX MATCHALL "[0-9]+" numbers "${line}")
list(GET numbers 0 undecided)
list(GET numbers 2 good)
list(GET numbers 3 consider)
list(GET numbers 4 absolute)
math(EXPR placed "${good} + ${consider} + ${absolute}")
math(EXPR limit "(${placed} + ${undecided}) / 20")
if(undecided GREATER limit)
    message(FATAL_ERROR "${undecided} units left undecided of ${placed} + ${undecided}: ${line}")
endif()
if(NOT EXISTS "${OUTPUT}/LIMIT.KVR")
    message(FATAL_ERROR "no timetable written")
endif()
