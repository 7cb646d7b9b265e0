// kvr-genschool FOLDER [--limits]: writes the generated large high school
// (or, with --limits, the school at the limits of the data model) as a data
// set folder that every tool and the program read.
#include <cstdio>
#include <string>

#include "data/data_model.h"
#include "data/tables.h"
#include "school_generator.h"

int main(int argc, char** argv) {
    using namespace kvr;
    if (argc < 2 || argc > 3 || (argc == 3 && std::string(argv[2]) != "--limits")) {
        std::fprintf(stderr, "usage: kvr-genschool FOLDER [--limits]\n");
        return 2;
    }
    bench::BuildSchool(argc == 3 ? bench::LimitSchool() : bench::LargeHighSchool());
    const std::string problem = bench::WriteSchool(argv[1]);
    if (!problem.empty()) {
        std::fprintf(stderr, "kvr-genschool: %s\n", problem.c_str());
        FreeDataModel();
        return 1;
    }
    std::printf("%d classes, %d teachers, %d rooms, %d subject rows, %d piece rows\n", g_classCount,
                g_teacherCount, g_roomCount, g_subjectCount, g_pieceCount);
    FreeDataModel();
    return 0;
}
