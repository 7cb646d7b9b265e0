// The two editions the installer knows, their names and the links each one
// gets on the desktop and in its program group.
#pragma once

#include <string>
#include <vector>

namespace kvr::setup {

enum class SetupEdition { kHighSchool = 0, kJuniorHigh = 1 };

// Also the program group's name and the last part of the default folder.
const char* EditionName(SetupEdition edition);

// The caption of every page and of the program's messages.
inline constexpr char kSetupTitle[] = "Kaveloシリーズ　セットアップ";

enum class LinkPlace { kDesktop, kGroup };

struct LinkEntry {
    LinkPlace place;
    std::string fileName;  // the link's own name, with ".lnk"
    std::string target;    // a file of the installation folder
    std::string description;
    bool onlyWhenInstalled;  // files of the medium this system does not build
};

// In the order they are made: the desktop link first, then the group's.
std::vector<LinkEntry> EditionLinks(SetupEdition edition);

}  // namespace kvr::setup
