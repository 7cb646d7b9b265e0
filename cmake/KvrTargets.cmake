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

# GNU ld is the slower linker here too; the Windows toolchain makes its own
# choice (mingw-lld-link.sh).
if(NOT WIN32)
    find_program(KVR_LLD ld.lld)
    if(KVR_LLD)
        target_link_options(kvr_options INTERFACE -fuse-ld=lld)
    endif()
endif()

if(WIN32)
    target_compile_definitions(kvr_options INTERFACE UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX
        _WIN32_WINNT=0x0601)
    # One self-contained executable per program: no runtime DLLs to ship.
    target_link_options(kvr_options INTERFACE -static -static-libgcc -static-libstdc++)
endif()

# Each library and test executable compiles its sources in batches: one
# compiler run parses the shared headers (the standard library, GoogleTest,
# <windows.h>) once for several sources, which is most of a cold build's
# time. A batch is a file of #include lines written beside the build tree's
# objects; its paths are relative, so that every clone of the project
# (each with its trees under build/) writes the same batch and hits the
# same compiler-cache entries. CMake's own unity build writes absolute
# paths, which no second clone would ever hit.
# Names with internal linkage therefore share a compiler run with those of
# the other sources of their target: tools/check_batch_names.py (run with the
# native tests) keeps them apart.
option(KVR_BATCH "Compile each target's sources in batches" ON)
# How many sources one batch holds. Sixteen rather than eight take about a
# fifth off the compiles of the program's code (optimised) and of the
# portable tests (unoptimised) alike; a folder may set another size.
set(KVR_BATCH_SIZE 16)
if(KVR_BATCH)
    # In a batch every source is an included file, so GCC takes each class of
    # a source for one of a header and warns at an unnamed-namespace member
    # that is right in a source.
    target_compile_options(kvr_options INTERFACE -Wno-subobject-linkage)
endif()
option(KVR_PRECOMPILED_HEADERS "Share precompiled system headers between targets" ON)

# kvr_batch_sources(out_var name SOURCES...): the sources to give the target
# name in place of SOURCES: its C++ sources in batches, the rest as they are.
function(kvr_batch_sources out_var name)
    set(cpp "")
    set(rest "")
    foreach(src IN LISTS ARGN)
        if(src MATCHES "\\.cpp$")
            # A source named twice (as a target's own list may) is compiled
            # once, as it would be outside a batch.
            get_filename_component(src ${src} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
            list(APPEND cpp ${src})
        else()
            list(APPEND rest ${src})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES cpp)
    list(LENGTH cpp count)
    if(NOT KVR_BATCH OR count LESS 2)
        set(${out_var} ${ARGN} PARENT_SCOPE)
        return()
    endif()
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/batches)
    set(batches "")
    set(content "")
    set(filled 0)
    set(index 0)
    # The sources themselves stay out of the target: another target of the
    # folder may compile one of them on its own. The compiler's dependency
    # files still rebuild a batch when one of its sources changes.
    foreach(src IN LISTS cpp)
        file(RELATIVE_PATH rel ${dir} ${src})
        string(APPEND content "#include \"${rel}\"\n")
        math(EXPR filled "${filled} + 1")
        if(filled EQUAL KVR_BATCH_SIZE)
            set(batch ${dir}/${name}_${index}.cpp)
            file(CONFIGURE OUTPUT ${batch} CONTENT "${content}" @ONLY)
            list(APPEND batches ${batch})
            set(content "")
            set(filled 0)
            math(EXPR index "${index} + 1")
        endif()
    endforeach()
    if(filled GREATER 0)
        set(batch ${dir}/${name}_${index}.cpp)
        file(CONFIGURE OUTPUT ${batch} CONTENT "${content}" @ONLY)
        list(APPEND batches ${batch})
    endif()
    set(${out_var} ${batches} ${rest} PARENT_SCOPE)
endfunction()

# Precompiled headers: the headers every source of a kind of target parses
# (GoogleTest, the standard library, <windows.h>) are compiled once per tree
# and shared by all such targets. They are made in the folder of the first
# target that asks, so that they take that folder's optimisation, which the
# other targets of the kind share (tests/ compiles lighter than src/).
set(kvr_std_headers <algorithm> <array> <cstdint> <cstdio> <cstring> <filesystem> <fstream>
    <functional> <map> <memory> <optional> <set> <sstream> <string> <string_view> <vector>)

# kvr_share_headers(target kind): target compiles against the precompiled
# headers of kind: kvr_test_headers, kvr_ui_test_headers (tests under Wine)
# or kvr_windows_headers.
function(kvr_share_headers name kind)
    if(NOT KVR_PRECOMPILED_HEADERS)
        return()
    endif()
    if(NOT TARGET ${kind})
        set(headers ${kvr_std_headers})
        set(libs kvr_options)
        if(kind MATCHES "windows|ui_test")
            list(APPEND headers <windows.h>)
        endif()
        if(kind MATCHES "test")
            list(APPEND headers <gtest/gtest.h>)
            list(APPEND libs GTest::gtest)
        endif()
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${kind}.cpp CONTENT "" @ONLY)
        add_library(${kind} STATIC EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/${kind}.cpp)
        target_link_libraries(${kind} PRIVATE ${libs})
        if(kind MATCHES "test")
            kvr_test_code(${kind})
        endif()
        target_precompile_headers(${kind} PRIVATE ${headers})
    endif()
    target_precompile_headers(${name} REUSE_FROM ${kind})
endfunction()

# kvr_add_library(name SOURCES...): a static library of this project. Under
# the sanitizers only what a chosen test needs is built.
function(kvr_add_library name)
    kvr_batch_sources(sources ${name} ${ARGN})
    if(KVR_SANITIZE)
        add_library(${name} STATIC EXCLUDE_FROM_ALL ${sources})
    else()
        add_library(${name} STATIC ${sources})
    endif()
    target_link_libraries(${name} PUBLIC kvr_options)
    # The Windows side parses <windows.h> in every source; the portable
    # core never sees it.
    if(WIN32 AND name MATCHES "^kvr_(framework|controls|app|screen_views|uitest|.*_ui)$")
        kvr_share_headers(${name} kvr_windows_headers)
    endif()
endfunction()

# kvr_add_gui_program(name SOURCES...): a Windows GUI program with a wide entry point.
function(kvr_add_gui_program name)
    kvr_batch_sources(sources ${name} ${ARGN})
    add_executable(${name} WIN32 ${sources})
    target_link_libraries(${name} PRIVATE kvr_options)
    target_link_options(${name} PRIVATE -municode -mwindows)
endfunction()

# kvr_test_code(targets...): the targets are test code, compiled at the
# KVR_TEST_OPTIMISATION of the folder that defines them (tests/ sets it).
# A folder-wide option would also reach the other targets a tests folder
# defines, the tools' core among them (tools/tool_core.cmake), and through it
# the tools and benchmarks that link it: the linker keeps that library's
# unoptimised copies of the standard library's members.
function(kvr_test_code)
    foreach(name IN LISTS ARGN)
        target_compile_options(${name} PRIVATE ${KVR_TEST_OPTIMISATION})
    endforeach()
endfunction()

# kvr_add_test(name SOURCES... [SANITIZE] [LIBS libs...] [PARTS filters...]):
# one GoogleTest executable per area, registered as one ctest test (under
# Wine through the crosscompiling emulator), or as one test a GoogleTest
# filter of PARTS, name_1 to name_n, where the whole would not keep inside a
# test's time. The sanitizer build builds and runs only the tests marked
# SANITIZE: those of the code that parses, writes, indexes or allocates.
function(kvr_add_test name)
    cmake_parse_arguments(ARG "SANITIZE" "" "LIBS;PARTS" ${ARGN})
    kvr_batch_sources(sources ${name} ${ARG_UNPARSED_ARGUMENTS})
    if(KVR_SANITIZE AND NOT ARG_SANITIZE)
        # Still defined, so that the folder's settings for it apply, but
        # neither built nor run.
        add_executable(${name} EXCLUDE_FROM_ALL ${sources})
    else()
        add_executable(${name} ${sources})
        if(ARG_PARTS)
            set(part 0)
            foreach(filter IN LISTS ARG_PARTS)
                math(EXPR part "${part} + 1")
                add_test(NAME ${name}_${part} COMMAND ${name} --gtest_brief=1
                    --gtest_filter=${filter})
                set_tests_properties(${name}_${part} PROPERTIES TIMEOUT 600)
            endforeach()
        else()
            add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
            set_tests_properties(${name} PROPERTIES TIMEOUT 600)
        endif()
    endif()
    target_link_libraries(${name} PRIVATE kvr_options ${ARG_LIBS} GTest::gtest_main)
    kvr_test_code(${name})
    if(CMAKE_CURRENT_SOURCE_DIR MATCHES "/tests/ui$")
        kvr_share_headers(${name} kvr_ui_test_headers)
    else()
        kvr_share_headers(${name} kvr_test_headers)
    endif()
    kvr_use_test_paths(${name})
endfunction()

# kvr_use_test_paths(target): KvrSourcePath and KvrBuildPath in every object
# of target, so that path macros such as KVR_SAMPLES_DIR=KvrSourcePath("samples")
# keep the trees' locations off the compile lines.
function(kvr_use_test_paths name)
    if(NOT TARGET kvr_test_paths)
        add_library(kvr_test_paths STATIC EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/tests/kvr_source_path.cpp)
        target_link_libraries(kvr_test_paths PRIVATE kvr_options)
        kvr_test_code(kvr_test_paths)
        target_compile_definitions(kvr_test_paths PRIVATE KVR_SOURCE_ROOT="${PROJECT_SOURCE_DIR}"
            KVR_BUILD_ROOT="${PROJECT_BINARY_DIR}")
    endif()
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_options(${name} PRIVATE -include kvr_source_path.h)
    target_link_libraries(${name} PRIVATE kvr_test_paths)
endfunction()

# kvr_own_temporary_folders(): every test of the calling folder runs with a
# temporary folder of its own under the build tree. Many tests name their
# scratch folders for the test alone (and GoogleTest's seed is 0 unless
# shuffled), so another run of the same tests on the machine (a second clone,
# a work tree beside this one) would make and delete the very same folders
# under /tmp in the middle of this run's tests. Under Wine the temporary
# folder is already the run's own: it lies in the run's Wine prefix.
function(kvr_own_temporary_folders)
    if(WIN32)
        return()
    endif()
    get_directory_property(tests TESTS)
    foreach(test IN LISTS tests)
        set(folder ${PROJECT_BINARY_DIR}/tmp/${test})
        file(MAKE_DIRECTORY ${folder})
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT_MODIFICATION TMPDIR=set:${folder})
    endforeach()
endfunction()
