// Fuzz target: the rewrite of a span's subject and special-subject files for
// the span's week, with the input as both files and the week picked by the
// input's size; the rewritten files are then read into the junior-high
// sample.
// Seed files: KVRLESB0.DAT KVRSPEB0.DAT
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/span_rewrites.h"
#include "data/subject_files.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kvr;
    const std::string& in = fuzz::LoadSample(fuzz::kJuniorHigh);
    fuzz::RestoreModel();
    fuzz::WriteInput("KVRLESB0.DAT", data, size);
    fuzz::WriteInput("KVRSPEB0.DAT", data, size);
    const int weekMode = static_cast<int>(size % 4);
    const int alternateSaturday = static_cast<int>(size / 4 % 2);
    if (RewriteSpanSubjectFileAt(in, "KVRLESB0", weekMode, alternateSaturday) == 0) {
        ReadSubjectFile(in, "KVRLESB0");
    }
    if (RewriteSpanSpecialSubjectFileAt(in, "KVRSPEB0", weekMode, alternateSaturday) == 0) {
        ReadSpecialSubjectFile(in, "KVRSPEB0");
    }
    return 0;
}
