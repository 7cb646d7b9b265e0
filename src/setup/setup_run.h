// Installing the medium's files into a folder and removing them again.
#pragma once

#include <string>

#include "setup/setup_disk.h"
#include "setup/setup_texts.h"

namespace kvr::setup {

struct SetupPlaces {
    std::string desktop;         // the desktop folder
    std::string commonPrograms;  // where the program group goes
};

struct InstallRequest {
    std::string medium;  // the folder setup was started from
    std::string folder;  // the installation folder
    std::string school;
    SetupEdition edition = SetupEdition::kHighSchool;
    SetupPlaces places;
};

struct UninstallRequest {
    std::string folder;       // the installation folder: where the uninstaller lies
    std::string uninstaller;  // its own file name, left for the self-deletion
    SetupEdition edition = SetupEdition::kHighSchool;
    SetupPlaces places;
};

struct SetupOutcome {
    bool done = false;
    std::string message;  // the final line on success, the failure's message otherwise
};

inline constexpr char kInstallDone[] = "ｲﾝｽﾄｰﾙが完了しました。";
inline constexpr char kUninstallDone[] = "ｱﾝｲﾝｽﾄｰﾙが完了しました。";
inline constexpr char kCopyFailed[] = "ｲﾝｽﾄｰﾙに失敗しました。";
inline constexpr char kListUnreadable[] = "Copy.iniﾌｧｲﾙが開けませんでした。";
inline constexpr char kSettingsUnreadable[] = "Kavelo.iniﾌｧｲﾙが開けませんでした。";

SetupOutcome RunInstall(const InstallRequest& request, SetupDisk& disk, SetupProgress& progress);
SetupOutcome RunUninstall(const UninstallRequest& request, SetupDisk& disk,
                          SetupProgress& progress);

// The program group of an edition.
std::string GroupFolder(const SetupPlaces& places, SetupEdition edition);

}  // namespace kvr::setup
