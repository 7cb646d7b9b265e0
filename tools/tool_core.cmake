# The tools' reusable core, in both builds: the tests run the creation runner
# natively and under Wine, while the tools themselves stay native. Included
# from tools/ and tests/, whichever comes first defines it; either way it is
# built as the program is (tests/ sets its lighter optimisation on its test
# targets alone).
include_guard(GLOBAL)
add_library(kvr_tool_io STATIC
    ${CMAKE_CURRENT_LIST_DIR}/autocreate_run.cpp
    ${CMAKE_CURRENT_LIST_DIR}/data_set_io.cpp)
target_include_directories(kvr_tool_io PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kvr_tool_io PUBLIC kvr_options kvr_app_rules)
