// kvr-roundtrip SRC DST: loads every kind of master data that the data set
// folder SRC holds, through the same load dispatch as the program, and
// saves all of it into DST through the save dispatch. A file that is read
// and written back unchanged comes out byte for byte as it went in; a file
// of an old layout comes out in the current one. Kinds whose file is
// missing (or that the program cannot read yet) are left out. Timetable
// files (".KVR", with their second-week ".KV2") are read onto the board,
// their links resolved again and every piece rescored, and written back.
// Print templates are read over empty records and written back.
// A kind that did not load whole, or a timetable whose kinds are missing,
// ends the tool with an error before anything is written.
#include <cstdio>
#include <string>

#include "construction/rescore.h"
#include "construction/timetable_files.h"
#include "data/data_model.h"
#include "data/master_data_files.h"
#include "data_set_io.h"
#include "sheet/print_template_file.h"

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "kvr-roundtrip: %s\n", message.c_str());
    kvr::FreeDataModel();
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace kvr;
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: kvr-roundtrip SRC DST\n"
                     "  loads the data set folder SRC and saves it into DST\n");
        return 2;
    }
    const std::string source = argv[1];
    const std::string target = argv[2];
    tools::LoadedDataSet loaded;
    std::string problem = tools::LoadDataSet(source, &loaded);
    for (const std::string& note : loaded.notes)
        std::fprintf(stderr, "kvr-roundtrip: %s\n", note.c_str());
    if (!problem.empty()) return Fail(problem);

    // A timetable places pieces of classes, teachers, rooms and subjects:
    // without them it would be written back without its placements.
    const std::vector<std::string> timetables = tools::TimetableFilesIn(source);
    for (const int n : {2, 4, 5, 6, 7, 9}) {
        if (!timetables.empty() && loaded.missing[n]) {
            return Fail(timetables.front() + ".KVR in " + source + " needs " +
                        MasterDataBaseName(n) + ".DAT, which is missing; nothing is written");
        }
    }
    for (const std::string& name : timetables) {
        ResetTimetableBuild();
        TimetableReadReport read;
        if (ReadTimetableFile(source, name, 0, &read) != 0) {
            return Fail(name + ".KVR in " + source + " could not be read; nothing is written");
        }
        if (read.dropped > 0 || read.cutShort) {
            return Fail(name + ".KVR in " + source + ": " + std::to_string(read.dropped) + " of " +
                        std::to_string(read.lines) +
                        " lines place nothing, or the file is cut; nothing is written");
        }
    }
    problem = tools::SaveDataSet(target, loaded);
    if (!problem.empty()) return Fail(problem);

    for (const std::string& name : timetables) {
        ResetTimetableBuild();
        if (ReadTimetableFile(source, name, 0) != 0) {
            return Fail(name + ".KVR in " + source + " could not be read");
        }
        RelinkAndRescoreBoard();
        if (WriteTimetableFile(target, name, 0) != 0) {
            return Fail("cannot write " + name + ".KVR into " + target);
        }
    }
    for (const std::string& name : tools::PrintTemplatesIn(source)) {
        SheetLayoutRec layout;
        PageSetupRec page;
        if (ReadPrintTemplate(source, name, layout, page) != 0) {
            return Fail(name + ".DAT in " + source + " could not be read");
        }
        if (WritePrintTemplate(target, name, layout, page) != 0) {
            return Fail("cannot write " + name + ".DAT into " + target);
        }
    }
    FreeDataModel();
    return 0;
}
