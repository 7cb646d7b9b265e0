// kvr-genschool FOLDER [--limits | --maximal-high-school | --constrained |
// --joint-lessons]: writes the generated large high school (with --limits,
// the school at the limits of the data model; with --maximal-high-school,
// the large high school with the most students, courses and elective
// groups; with --constrained, 18 classes whose teachers have cells they
// cannot teach and a daily limit; with --joint-lessons, 18 classes with
// joint lessons in special rooms) as a data set folder that every tool and
// the program read.
#include <cstdio>
#include <string>
#include <utility>

#include "data/data_model.h"
#include "data/tables.h"
#include "school_generator.h"

int main(int argc, char** argv) {
    using namespace kvr;
    const std::pair<const char*, bench::SchoolShape (*)()> shapes[] = {
        {"", bench::LargeHighSchool},
        {"--limits", bench::LimitSchool},
        {"--maximal-high-school", bench::MaximalHighSchool},
        {"--constrained", bench::ConstrainedSchool},
        {"--joint-lessons", bench::JointLessonSchool},
    };
    const std::string option = argc == 3 ? argv[2] : "";
    bench::SchoolShape (*shape)() = nullptr;
    for (const auto& [name, make] : shapes) {
        if (option == name) shape = make;
    }
    if (argc == 3 && option.empty()) shape = nullptr;
    // A first word that starts with a dash is an option asked for out of
    // place (--help among them), not a folder to write a school into.
    if (argc < 2 || argc > 3 || argv[1][0] == '-' || shape == nullptr) {
        std::fprintf(stderr,
                     "usage: kvr-genschool FOLDER [--limits | --maximal-high-school |\n"
                     "                            --constrained | --joint-lessons]\n");
        return 2;
    }
    bench::BuildSchool(shape());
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
