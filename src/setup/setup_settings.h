// The settings file "Kavelo.ini": on the medium it names the edition and the
// school; installed, it also names the folder, which puts the program that
// finds it beside itself into its uninstall mode.
#pragma once

#include <string>
#include <string_view>

#include "setup/setup_texts.h"

namespace kvr::setup {

struct SetupSettings {
    SetupEdition edition = SetupEdition::kHighSchool;
    std::string school;      // "Company="
    bool uninstall = false;  // "Dir=" names a folder
    std::string folder;      // that folder
    bool folderMadeByInstall = false;
};

SetupSettings ReadSetupSettings(std::string_view text);

// The installed file: the four lines the program and the uninstaller read,
// whether the folder was made for the installation, then every other line
// of the medium's file as it was; CR LF throughout.
std::string InstalledSettingsText(std::string_view mediumText, std::string_view school,
                                  std::string_view folder, bool folderMade);

}  // namespace kvr::setup
