// Fuzz target: the sheet-change files of a set, read as the program loads a
// set onto the junior-high sample's timetable: the input as each sheet file
// under a head naming the work copy, and as the head itself; a sheet read is
// written back into a folder apart and read again.
// Seed files: TEMP9999.KVR
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "data/data_paths.h"
#include "data/file_header.h"
#include "fuzz_model.h"
#include "sheet/sheet_change_records.h"

namespace {

void WriteHead(const std::string& folder, const std::string& timetable) {
    std::ofstream(folder + "/FUZZ.SPU", std::ios::binary) << kvr::MakeDataFileHeader() << "\r\n"
                                                          << timetable;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kvr;
    const std::string& in = fuzz::LoadSample(fuzz::kJuniorHigh);
    const std::string out = fuzz::OutputFolder(0);
    for (const int n : {1, 2, 5, 9, 99}) {
        fuzz::RestoreModel();
        g_dataSetDir = in;
        WriteHead(in, "TEMP9999");
        MakeSheetChangePaths("", "FUZZ", n);
        fuzz::WriteInput(g_dataPath, data, size);
        if (ReadSheetChangeFile(in, "FUZZ", n) != 0) continue;
        WriteHead(out, "TEMP9999");
        if (WriteSheetChangeFile(out, "FUZZ", n) != 0)
            fuzz::Fail("a sheet-change file read could not be written");
        if (ReadSheetChangeFile(out, "FUZZ", n) != 0)
            fuzz::Fail("a written sheet-change file does not read back");
    }
    // The input as the head of a set whose sheet file holds its header only.
    fuzz::RestoreModel();
    fuzz::WriteInput("FUZZ.SPU", data, size);
    fuzz::WriteInput("FUZZ.SP1", reinterpret_cast<const std::uint8_t*>("* KAVELO"), 8);
    ReadSheetChangeFile(in, "FUZZ", 1);
    return 0;
}
