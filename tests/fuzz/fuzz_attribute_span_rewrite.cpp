// Fuzz target: the rewrite of a span's time-attribute files (both weeks) for
// the span's week, with the input as both files and the week and its size
// picked by the input's size; the rewritten file is then read into the
// junior-high sample.
// Seed files: KVRATRB0.DAT
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/attribute_file.h"
#include "data/settings.h"
#include "data/span_rewrites.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kvr;
    const std::string& in = fuzz::LoadSample(fuzz::kJuniorHigh);
    fuzz::RestoreModel();
    fuzz::WriteInput("KVRATRB0.DAT", data, size);
    fuzz::WriteInput("KVRATRB2.DAT", data, size);
    const int weekMode = static_cast<int>(size % 4);
    const int alternateSaturday = static_cast<int>(size / 4 % 2);
    const int days = 5 + static_cast<int>(size / 8 % 3);
    const int periods = 1 + static_cast<int>(size / 24 % g_periodsLimit);
    if (RewriteSpanAttributeFilesAt(in, "KVRATRB0", weekMode, alternateSaturday, days, periods) ==
        0) {
        ReadAttributeFile(in, "KVRATRB0");
    }
    return 0;
}
