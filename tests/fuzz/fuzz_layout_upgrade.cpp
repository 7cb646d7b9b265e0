// Fuzz target: the start-up upgrade of the one-layout-per-sheet files of
// earlier releases into templates, with the input as every old file and as
// a shipped template; the templates it makes are read as a sheet does.
// Seed files: KVRPRN1-000.DAT
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "base/sheet_layout_rec.h"
#include "fuzz_model.h"
#include "sheet/layout_upgrade.h"
#include "sheet/print_template_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kvr;
    namespace fs = std::filesystem;
    fuzz::LoadSample(fuzz::kJuniorHigh);
    fuzz::RestoreModel();
    // A data set of the old files alone, and a program folder shipping one
    // template: both made anew for each input.
    const std::string folder = fuzz::EmptyOutputFolder(0), program = fuzz::EmptyOutputFolder(1);
    for (const char* side : {"C", "T", "R", "S"}) {
        for (const char* n : {"1", "2"})
            fuzz::WriteInputAt(folder + "/KVRPRN" + n + side + ".DAT", data, size);
    }
    fuzz::WriteInputAt(program + "/KVRPRN9-001.DAT.ORG", data, size);
    UpgradeLayoutFiles(folder, program);
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ".DAT") != 0) continue;
        SheetLayoutRec layout{};
        PageSetupRec page{};
        ReadPrintTemplate(folder, name.substr(0, name.size() - 4), layout, page);
    }
    return 0;
}
