// kvr-genschool FOLDER [--limits | --maximal-high-school]: writes the
// generated large high school (with --limits, the school at the limits of
// the data model; with --maximal-high-school, the large high school with
// the most students, courses and elective groups) as a data set folder that
// every tool and the program read.
#include <cstdio>
#include <string>

#include "data/data_model.h"
#include "data/tables.h"
#include "school_generator.h"

int main(int argc, char** argv) {
    using namespace kvr;
    const std::string option = argc == 3 ? argv[2] : "";
    // A first word that starts with a dash is an option asked for out of
    // place (--help among them), not a folder to write a school into.
    if (argc < 2 || argc > 3 || argv[1][0] == '-' ||
        (argc == 3 && option != "--limits" && option != "--maximal-high-school")) {
        std::fprintf(stderr, "usage: kvr-genschool FOLDER [--limits | --maximal-high-school]\n");
        return 2;
    }
    bench::BuildSchool(option == "--limits"                ? bench::LimitSchool()
                       : option == "--maximal-high-school" ? bench::MaximalHighSchool()
                                                           : bench::LargeHighSchool());
    const std::string problem = bench::WriteSchool(argv[1]);
    if (!problem.empty()) {
        std::fprintf(stderr, "kvr-genschool: %s\n", problem.c_str());
        FreeDataModel();
        return 1;
    }
    std::printf("%d classes, %d teachers, %d rooms, %d subject rows, %d piece rows\n", g_classCount,
                g_teacherCount, g_roomCount, g_subjectCount, g_pieceCount);
    if (g_studentCount + g_courseCount + g_electiveGroupCount > 0) {
        std::printf("%d student rows, %d course rows, %d elective group rows\n", g_studentCount,
                    g_courseCount, g_electiveGroupCount);
    }
    FreeDataModel();
    return 0;
}
