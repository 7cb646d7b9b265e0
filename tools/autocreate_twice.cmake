# cmake -DTOOL=... -DDATASET=... -DOUTPUT=... -P autocreate_twice.cmake
# Two fresh runs of the creation runner on the same data set and seed must
# write byte-identical timetable files.
file(REMOVE_RECURSE "${OUTPUT}")
foreach(run a b)
    execute_process(COMMAND "${TOOL}" "${DATASET}" --seed 7 --optimise
                            --out "${OUTPUT}/${run}/RUN.KVR"
                    RESULT_VARIABLE result OUTPUT_VARIABLE line)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "kvr-autocreate failed (${result}) on ${DATASET}")
    endif()
endforeach()
file(READ "${OUTPUT}/a/RUN.KVR" first HEX)
file(READ "${OUTPUT}/b/RUN.KVR" second HEX)
if(NOT first STREQUAL second)
    message(FATAL_ERROR "two runs on ${DATASET} wrote different timetables")
endif()
