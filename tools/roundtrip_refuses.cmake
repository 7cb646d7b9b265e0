# cmake -DTOOL=... -DSAMPLE=... -DOUTPUT=... -DDAMAGE=header|missing-pieces
#       -P roundtrip_refuses.cmake
# Copies the sample, damages it (a teacher file whose header lost a byte, or
# a piece file gone while a timetable needs it), and checks that the
# round-trip tool fails and writes nothing.
file(REMOVE_RECURSE "${OUTPUT}")
file(COPY "${SAMPLE}/" DESTINATION "${OUTPUT}/source")
if(DAMAGE STREQUAL "header")
    file(READ "${OUTPUT}/source/KVRTEAB0.DAT" bytes)
    string(REPLACE "KAVELO" "KAVEL0" bytes "${bytes}")
    file(WRITE "${OUTPUT}/source/KVRTEAB0.DAT" "${bytes}")
else()
    file(REMOVE "${OUTPUT}/source/KVRPIEB0.DAT")
endif()
execute_process(COMMAND "${TOOL}" "${OUTPUT}/source" "${OUTPUT}/target"
    RESULT_VARIABLE result ERROR_VARIABLE errors)
if(result EQUAL 0)
    message(FATAL_ERROR "kvr-roundtrip succeeded on a damaged data set")
endif()
if(EXISTS "${OUTPUT}/target")
    message(FATAL_ERROR "kvr-roundtrip wrote into ${OUTPUT}/target: ${errors}")
endif()
