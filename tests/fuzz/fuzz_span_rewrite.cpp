// Fuzz target: the span_rewrite reader, then its writer over what was read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/span_rewrites.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kvr;
    const std::string& folder = fuzz::FuzzFolder();
    fuzz::ClearTables();
    fuzz::WriteInput("KVRLESB0", data, size);
    RewriteSpanSubjectFileAt(folder, "KVRLESB0", 2, 0);
    RewriteSpanSpecialSubjectFileAt(folder, "KVRLESB0", 0, 1);
    return 0;
}
