// Fuzz target: the settings file "Kavelo.ini" as the installer reads it from
// the medium (or, installed, as the uninstaller reads it), then the file it
// installs from it, read back: the school, the folder, the uninstall mode,
// whether the folder was made by the installation and the edition come back
// as they were put in.
// Seed files:
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_model.h"
#include "setup/setup_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kvr;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const setup::SetupSettings medium = setup::ReadSetupSettings(text);
    if (medium.uninstall != !medium.folder.empty())
        fuzz::Fail("the uninstall mode does not follow the folder");
    for (const bool made : {false, true}) {
        // The folder the installation chose; a medium's own is the uninstaller's.
        const std::string folder = medium.folder.empty() ? "C:\\Kavelo" : medium.folder;
        const std::string installed =
            setup::InstalledSettingsText(text, medium.school, folder, made);
        const setup::SetupSettings back = setup::ReadSetupSettings(installed);
        if (back.school != medium.school) fuzz::Fail("the installed file names another school");
        if (back.folder != folder || !back.uninstall)
            fuzz::Fail("the installed file names another folder");
        if (back.folderMadeByInstall != made)
            fuzz::Fail("the installed file tells otherwise whether the folder was made");
        if (back.edition != medium.edition) fuzz::Fail("the installed file names another edition");
    }
    return 0;
}
