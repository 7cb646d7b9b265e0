// Fuzz target: the installation medium's copy list "Copy.ini" as the
// installer reads it before it copies or deletes anything: a list that is
// refused holds nothing else, and a list taken holds only names that stay
// inside the folder they are meant for, none longer than a line may be.
// Seed files:
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/dbcs.h"
#include "fuzz_model.h"
#include "setup/copy_list.h"

namespace {

// A name the installer may join to a folder: not empty, not "." or "..",
// and without a separator or drive colon outside a double-byte character.
bool StaysInside(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (kvr::IsDbcsLeadByte(name[i])) {
            ++i;
            continue;
        }
        if (name[i] == '\\' || name[i] == '/' || name[i] == ':') return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kvr;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const setup::CopyList list = setup::ReadCopyList(text);
    if (!list.error.empty()) {
        if (!list.names.empty() || list.count != 0 || list.rangeSet)
            fuzz::Fail("a refused copy list still holds names or a count");
        return 0;
    }
    if (list.count < 0) fuzz::Fail("the copy list's count is below 0");
    for (const std::string& name : list.names) {
        if (name.size() > setup::kMaxListLine)
            fuzz::Fail("a name of the copy list is longer than a line may be");
        if (!StaysInside(name)) fuzz::Fail("a name of the copy list reaches outside its folder");
    }
    // The same text reads the same way again.
    const setup::CopyList again = setup::ReadCopyList(text);
    if (again.names != list.names || again.count != list.count || again.rangeSet != list.rangeSet)
        fuzz::Fail("the copy list reads differently the second time");
    return 0;
}
