# cmake -DTOOL=... -DSAMPLE=... -DOUTPUT=... -DDAMAGE=header|missing-pieces|unknown-pieces
#       -P roundtrip_refuses.cmake
# Copies the sample, damages it (a teacher file whose header lost a byte, a
# piece file gone while a timetable needs it, or a timetable naming a piece
# the piece file lacks), and checks that the round-trip tool fails and
# writes nothing.
file(REMOVE_RECURSE "${OUTPUT}")
file(COPY "${SAMPLE}/" DESTINATION "${OUTPUT}/source")
if(DAMAGE STREQUAL "header")
    file(READ "${OUTPUT}/source/KVRTEAB0.DAT" bytes)
    string(REPLACE "KAVELO" "KAVEL0" bytes "${bytes}")
    file(WRITE "${OUTPUT}/source/KVRTEAB0.DAT" "${bytes}")
elseif(DAMAGE STREQUAL "unknown-pieces")
    file(READ "${OUTPUT}/source/TEMP9999.KVR" bytes)
    string(REPLACE ",P000000003," ",P999999998," bytes "${bytes}")
    file(WRITE "${OUTPUT}/source/TEMP9999.KVR" "${bytes}")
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
