// Fuzz target: the shared-entry import, with the input as every file of the
// source folder (the data files and the extracts of every kind), into a
// fresh copy of the junior-high sample, which the import then reloads.
// Seed files: KVRROMB0.DAT KVRCODB0.DAT KVRATRB0.DAT
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "base/host.h"
#include "data/data_paths.h"
#include "datasets/shared_export.h"
#include "datasets/shared_import.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kvr;
    namespace fs = std::filesystem;
    const std::string& in = fuzz::LoadSample(fuzz::kJuniorHigh);
    fuzz::RestoreModel();
    const std::string folder = fuzz::EmptyOutputFolder(0), source = fuzz::EmptyOutputFolder(1);
    for (const auto& entry : fs::directory_iterator(in)) {
        if (entry.is_regular_file()) fs::copy_file(entry.path(), folder / entry.path().filename());
    }
    for (int kind = 0; kind < kSharedKinds; ++kind) {
        for (const char* plain : SharedFilesOf(kind).plain)
            fuzz::WriteInputAt(source + "/" + plain, data, size);
        for (const SharedExtract& e : SharedFilesOf(kind).extracts)
            fuzz::WriteInputAt(source + "/" + SharedExtractName(e), data, size);
    }
    RecordingHost host;
    ScopedHost scoped(host);
    host.answers = {true, true, true};
    SharedKindChoice all;
    all.fill(true);
    const std::string base = g_baseDir, span = g_spanDir, root = g_dataSetDir;
    g_baseDir = g_spanDir = g_dataSetDir = folder;
    ImportSharedKinds(folder, source, all);
    g_baseDir = base;
    g_spanDir = span;
    g_dataSetDir = root;
    return 0;
}
