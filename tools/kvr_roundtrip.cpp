// kvr-roundtrip SRC DST: loads every kind of master data that the data set
// folder SRC holds, through the same load dispatch as the program, and
// saves all of it into DST through the save dispatch. A file that is read
// and written back unchanged comes out byte for byte as it went in; a file
// of an old layout comes out in the current one. Kinds whose file is
// missing (or that the program cannot read yet) are left out.
#include <cstdio>
#include <filesystem>
#include <string>

#include "data/basic_settings.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/master_data_files.h"
#include "data/settings.h"

namespace {

constexpr int kFirstMasterLoad = 2;
constexpr int kLastMasterLoad = 20;

const char* ReadProblem(int result) {
    switch (result) {
        case 2:
            return "its header names an unknown data version";
        case -1:
            return "the table is full or memory ran out";
        default:
            return "it could not be read";
    }
}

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
    std::error_code ec;
    if (!std::filesystem::is_directory(source, ec)) {
        return Fail("no data set folder: " + source);
    }
    std::filesystem::create_directories(target, ec);
    if (!std::filesystem::is_directory(target, ec)) {
        return Fail("cannot create the folder " + target);
    }

    SetDefaultNames();
    g_dataSetDir = g_baseDir = g_spanDir = source;
    const int basic = LoadMasterData(1);
    if (basic != 0 && basic != 1) {
        return Fail(g_basicSettingsName + ".DAT in " + source + ": " + ReadProblem(basic));
    }
    if (AllocDataModel() != 0) return Fail("out of memory allocating the data model");

    bool loaded[kLastMasterLoad + 1] = {};
    for (int n = kFirstMasterLoad; n <= kLastMasterLoad; ++n) {
        const int result = LoadMasterData(n);
        if (result == 1) continue;  // missing, or a kind without a reader
        if (result != 0) {
            return Fail(std::string(MasterDataBaseName(n)) + ".DAT in " + source + ": " +
                        ReadProblem(result));
        }
        loaded[n] = true;
    }

    g_dataSetDir = g_baseDir = g_spanDir = target;
    if (basic == 0 && WriteBasicSettingsFile(target, g_basicSettingsName) != 0) {
        return Fail("cannot write " + g_basicSettingsName + ".DAT into " + target);
    }
    for (int n = kFirstMasterLoad; n <= kLastMasterLoad; ++n) {
        if (!loaded[n]) continue;
        if (SaveMasterData(SaveNumberOfLoad(n)) != 0) {
            return Fail("cannot write " + std::string(MasterDataBaseName(n)) + ".DAT into " +
                        target);
        }
    }
    FreeDataModel();
    return 0;
}
