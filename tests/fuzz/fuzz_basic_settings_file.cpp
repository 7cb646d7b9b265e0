// Fuzz target: the basic-settings file read into the junior-high sample,
// written back and read again; then its title line read and replaced in
// place, after which the title reads back as it was written.
// Seed files: KVRBAS00.DAT
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/basic_settings.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kvr;
    fuzz::ReadAndWriteBack(fuzz::kJuniorHigh, "KVRBAS00", ReadBasicSettingsFile,
                           WriteBasicSettingsFile, data, size);
    const std::string& in = fuzz::LoadSample(fuzz::kJuniorHigh);
    std::string title;
    if (ReadDataSetTitle(in, "KVRBAS00", &title) != 0) return 0;
    const BasicSettingsDamage& damage = LastBasicSettingsDamage();
    if (WriteDataSetTitle(in, "KVRBAS00", title) != 0) {
        if (!damage.noHeader && !damage.unreadable) fuzz::Fail("the title was not written");
        return 0;
    }
    if (damage.noHeader || damage.unreadable) fuzz::Fail("a damaged file was written over");
    std::string again;
    if (ReadDataSetTitle(in, "KVRBAS00", &again) != 0 || again != title) {
        fuzz::Fail("the title written reads back as \"" + again + "\", not \"" + title + "\"");
    }
    return 0;
}
