// Fuzz target: the program settings (profile) file's bytes: a value read,
// set and read again; the value set is the value found afterwards.
// Seed files:
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/profile_file.h"
#include "base/profile_text.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kvr;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> before = FindProfileValue(bytes, "Kavelo", "Mode");
    const std::string value = before.value_or("") + "1";
    const std::string changed = SetProfileValue(bytes, "Kavelo", "Mode", value);
    if (FindProfileValue(changed, "Kavelo", "Mode") != value) {
        fuzz::Fail("the value set is not the value found:\n" + changed);
    }
    return 0;
}
