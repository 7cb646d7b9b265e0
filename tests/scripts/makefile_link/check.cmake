# cmake -DTOOLCHAIN=... -DOBJDUMP=... -DOUTPUT=... -P check.cmake
# The Windows program links with the Makefile generator too, which hands the
# link its objects and libraries in response files, and its header holds the
# values GNU ld gives the same objects: stack, Windows versions, subsystem
# and flags.
file(REMOVE_RECURSE "${OUTPUT}")
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR} -B ${OUTPUT} -G "Unix Makefiles"
        -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN} -DCMAKE_BUILD_TYPE=Release
    RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "configuring failed:\n${log}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${OUTPUT}
    RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the build failed:\n${log}")
endif()

# The header fields that are a choice of the link rather than of the code's
# size: sizes, addresses, time and checksum differ between the linkers.
set(fields ImageBase SectionAlignment FileAlignment MajorOSystemVersion MinorOSystemVersion
    MajorImageVersion MinorImageVersion MajorSubsystemVersion MinorSubsystemVersion Subsystem
    DllCharacteristics SizeOfStackReserve SizeOfStackCommit SizeOfHeapReserve SizeOfHeapCommit
    LoaderFlags)
function(header_of program out_var)
    execute_process(COMMAND ${OBJDUMP} -p ${OUTPUT}/${program}.exe
        RESULT_VARIABLE result OUTPUT_VARIABLE dump)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${OBJDUMP} could not read ${program}.exe")
    endif()
    set(header "")
    foreach(field IN LISTS fields)
        if(NOT dump MATCHES "\n${field}[ \t]+([^\n]+)")
            message(FATAL_ERROR "no ${field} in the header of ${program}.exe")
        endif()
        string(APPEND header "${field} ${CMAKE_MATCH_1}\n")
    endforeach()
    set(${out_var} "${header}" PARENT_SCOPE)
endfunction()
header_of(program linked)
header_of(program_gnu_ld expected)
if(NOT linked STREQUAL expected)
    message(FATAL_ERROR "the header differs from GNU ld's:\n${linked}GNU ld:\n${expected}")
endif()
