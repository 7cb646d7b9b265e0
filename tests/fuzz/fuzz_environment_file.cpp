// Fuzz target: the environment file's text read, rewritten with the values
// read and read again: the rewrite keeps each key that had a line.
// Seed files:
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/env_file.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kvr;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    EnvironmentValues values;
    const std::vector<std::string> keys = ParseEnvironment(text, values);
    const EnvironmentRewrite rewrite = RewriteEnvironment(text, values);
    EnvironmentValues again;
    if (ParseEnvironment(rewrite.text, again) != keys) {
        fuzz::Fail("the rewritten environment names other keys:\n" + rewrite.text);
    }
    return 0;
}
