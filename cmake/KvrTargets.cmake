# Settings every target of this project shares. Third-party code (GoogleTest)
# is built without them: Shift-JIS literals and our warning level are ours.
add_library(kvr_options INTERFACE)
target_compile_options(kvr_options INTERFACE
    -Wall -Wextra
    -finput-charset=UTF-8
    -fexec-charset=CP932
    # Source paths (in __FILE__, which the test macros expand to absolute
    # paths) leave out where the tree is: a clone elsewhere hits this one's
    # cache entries.
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
target_include_directories(kvr_options INTERFACE ${PROJECT_SOURCE_DIR}/src)

if(KVR_SANITIZE)
    target_compile_options(kvr_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
        # At the sanitizer tree's light optimisation GCC cannot see the
        # ranges of snprintf's numbers that it proves at -O2; the other two
        # trees keep the warning.
        -Wno-format-truncation)
    target_link_options(kvr_options INTERFACE -fsanitize=address,undefined)
endif()

if(WIN32)
    target_compile_definitions(kvr_options INTERFACE UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX
        _WIN32_WINNT=0x0601)
    # One self-contained executable per program: no runtime DLLs to ship.
    target_link_options(kvr_options INTERFACE -static -static-libgcc -static-libstdc++)
endif()

# kvr_add_library(name SOURCES...): a static library of this project. Under
# the sanitizers only what a chosen test needs is built.
function(kvr_add_library name)
    if(KVR_SANITIZE)
        add_library(${name} STATIC EXCLUDE_FROM_ALL ${ARGN})
    else()
        add_library(${name} STATIC ${ARGN})
    endif()
    target_link_libraries(${name} PUBLIC kvr_options)
endfunction()

# kvr_add_gui_program(name SOURCES...): a Windows GUI program with a wide entry point.
function(kvr_add_gui_program name)
    add_executable(${name} WIN32 ${ARGN})
    target_link_libraries(${name} PRIVATE kvr_options)
    target_link_options(${name} PRIVATE -municode -mwindows)
endfunction()

# kvr_add_test(name SOURCES... [SANITIZE] [LIBS libs...]): one GoogleTest
# executable per area, registered as one ctest test (under Wine through the
# crosscompiling emulator). The sanitizer build builds and runs only the tests
# marked SANITIZE: those of the code that parses, writes, indexes or
# allocates.
function(kvr_add_test name)
    cmake_parse_arguments(ARG "SANITIZE" "" "LIBS" ${ARGN})
    if(KVR_SANITIZE AND NOT ARG_SANITIZE)
        # Still defined, so that the folder's settings for it apply, but
        # neither built nor run.
        add_executable(${name} EXCLUDE_FROM_ALL ${ARG_UNPARSED_ARGUMENTS})
    else()
        add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
        add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
        set_tests_properties(${name} PROPERTIES TIMEOUT 600)
    endif()
    target_link_libraries(${name} PRIVATE kvr_options ${ARG_LIBS} GTest::gtest_main)
    kvr_use_test_paths(${name})
endfunction()

# kvr_use_test_paths(target): KvrSourcePath and KvrBuildPath in every object
# of target, so that path macros such as KVR_SAMPLES_DIR=KvrSourcePath("samples")
# keep the trees' locations off the compile lines.
function(kvr_use_test_paths name)
    if(NOT TARGET kvr_test_paths)
        add_library(kvr_test_paths STATIC EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/tests/kvr_source_path.cpp)
        target_link_libraries(kvr_test_paths PRIVATE kvr_options)
        target_compile_definitions(kvr_test_paths PRIVATE KVR_SOURCE_ROOT="${PROJECT_SOURCE_DIR}"
            KVR_BUILD_ROOT="${PROJECT_BINARY_DIR}")
    endif()
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_options(${name} PRIVATE -include kvr_source_path.h)
    target_link_libraries(${name} PRIVATE kvr_test_paths)
endfunction()
