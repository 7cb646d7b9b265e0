# Cross toolchain for the Windows build: mingw-w64 with the posix thread model,
# tests run through Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TOOLCHAIN_PREFIX x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${TOOLCHAIN_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TOOLCHAIN_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TOOLCHAIN_PREFIX}-windres)

# GNU ld spends seconds on each test program; LLVM's linker, where it is
# installed, links the same objects in a tenth of that (mingw-lld-link.sh).
find_program(KVR_LLD ld.lld)
if(KVR_LLD)
    foreach(lang C CXX)
        set(CMAKE_${lang}_LINKER_LAUNCHER env KVR_LLD=${KVR_LLD}
            ${CMAKE_CURRENT_LIST_DIR}/mingw-lld-link.sh)
    endforeach()
endif()

set(CMAKE_FIND_ROOT_PATH /usr/${TOOLCHAIN_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# The harness (scripts/lib/wine-harness.sh) exports WINEPREFIX and DISPLAY
# before ctest runs. Each test program runs through scripts/lib/wine-suite.sh,
# which tells Wine failing to start a program from a failing test.
find_program(KVR_WINE_PROGRAM NAMES wine64 wine)
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_CURRENT_LIST_DIR}/../scripts/lib/wine-suite.sh ${KVR_WINE_PROGRAM})
