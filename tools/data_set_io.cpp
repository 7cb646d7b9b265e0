/*
 * Moves a whole data set between a folder and the global data model, and lists the timetables and
 * print templates a folder holds. Loading records in LoadedDataSet which kinds were read, and
 * saving writes just those, so the same record has to be passed from one to the other. The folder
 * reaches the load and save dispatch through global directory names, which both directions set
 * before their first call. Errors are returned as text, empty for success, and the first one ends
 * the work.
 */
#include "data_set_io.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "app_rules/startup_loader.h"
#include "data/basic_settings.h"
#include "data/checked_load.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/master_data_files.h"
#include "data/settings.h"
#include "labels/engine_settings.h"

namespace kvr::tools {

namespace {

// Wording for the result numbers of a read; the trouble list below borrows the texts for 2 and -1.
const char* ReadProblem(int result) {
    switch (result) {
        case 2:
            return "its header names an unknown data version";
        case -1:
            return "the table is full or memory ran out";
        default:
            return "it could not be read";
    }
}

const char* TroubleProblem(LoadTrouble trouble) {
    switch (trouble) {
        case LoadTrouble::kUnreadable:
            return "it cannot be opened";
        case LoadTrouble::kNotRecovered:
            return "it is missing and its backup could not be taken back";
        case LoadTrouble::kEmpty:
            return "it is empty";
        case LoadTrouble::kNoHeader:
            return "its first line is no data-file header";
        case LoadTrouble::kBadVersion:
            return ReadProblem(2);
        case LoadTrouble::kLinesNotLoaded:
            return "some of its lines could not be loaded";
        case LoadTrouble::kCutShort:
            return "it ends inside a line";
        case LoadTrouble::kReadFailed:
            return "reading it failed before its end";
        case LoadTrouble::kBrokenText:
            return "it holds a broken double-byte character";
        default:
            return ReadProblem(-1);
    }
}

}  // namespace

// On an error the model is left as far as it got, and freeing it is up to the caller. The record
// then holds the kinds read before the failure.
std::string LoadDataSet(const std::string& folder, LoadedDataSet* loaded) {
    *loaded = LoadedDataSet{};
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return "no data set folder: " + folder;
    SetDefaultNames();
    ResetConditionSettings();
    BindConditionSettings();
    // The dispatch takes just a number, so these must name the folder before the basic settings
    // are read.
    g_dataSetDir = g_baseDir = g_spanDir = folder;
    // 0 means the basic settings were read. 1 is accepted too, but leaves the flag false, so that
    // saving does not write that file.
    const int basic = LoadMasterData(1);
    if (basic != 0 && basic != 1) {
        return g_basicSettingsName + ".DAT in " + folder + ": " + ReadProblem(basic);
    }
    if (LastBasicSettingsDamage().Any()) {
        return g_basicSettingsName + ".DAT in " + folder +
               ": it is damaged or cannot be read; nothing is written";
    }
    loaded->basicSettings = basic == 0;
    // The cycle as the program's start takes it from the settings: a
    // two-week cycle's board has all ten or eleven days.
    ApplyCycleDays();
    if (AllocDataModel() != 0) return "out of memory allocating the data model";
    for (int n = kFirstMasterLoad; n <= kLastMasterLoad; ++n) {
        const CheckedLoad load = LoadMasterDataChecked(n);
        // Noted before the trouble is tested, so that the caller learns of a recovered file even
        // when the load then fails.
        for (const std::string& name : load.recovered)
            loaded->notes.push_back(name + " in " + folder + " was taken back from its backup");
        if (load.trouble != LoadTrouble::kNone) {
            return std::string(MasterDataBaseName(n)) + ".DAT in " + folder + ": " +
                   TroubleProblem(load.trouble) + "; nothing is written";
        }
        // Not an error here: the kind stays out of the save, and a caller that depends on it can
        // look it up in missing.
        if (load.result == 1) {
            loaded->missing[n] = true;  // a new kind, or one without a reader
            continue;
        }
        loaded->kinds[n] = true;
    }
    MarkSecondWeekCells();
    return {};
}

// Points the global directories at the target and leaves them there. A failure part of the way
// keeps the files already written.
std::string SaveDataSet(const std::string& folder, const LoadedDataSet& loaded) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder, ec)) return "cannot create the folder " + folder;
    g_dataSetDir = g_baseDir = g_spanDir = folder;
    if (loaded.basicSettings && WriteBasicSettingsFile(folder, g_basicSettingsName) != 0) {
        return "cannot write " + g_basicSettingsName + ".DAT into " + folder;
    }
    for (int n = kFirstMasterLoad; n <= kLastMasterLoad; ++n) {
        if (!loaded.kinds[n]) continue;
        // Loading and saving number the kinds separately, so the load number is translated first.
        if (SaveMasterData(SaveNumberOfLoad(n)) != 0) {
            return "cannot write " + std::string(MasterDataBaseName(n)) + ".DAT into " + folder;
        }
    }
    return {};
}

// A folder that cannot be opened gives an empty list, the same as one without timetables.
std::vector<std::string> TimetableFilesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const std::string name = entry.path().filename().string();
        // Four characters of extension and at least one of name: "a.kvr" gives "a", while a file
        // called just ".KVR" is passed over.
        if (name.size() < 5) continue;
        std::string extension = name.substr(name.size() - 4);
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        if (extension == ".KVR") names.push_back(name.substr(0, name.size() - 4));
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Matches on an upper-case copy but returns the name as the folder spells it: "kvrprn1-abc.dat"
// gives "kvrprn1-abc".
std::vector<std::string> PrintTemplatesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        std::string name = entry.path().filename().string();
        // The cast to unsigned char matters for double-byte names: toupper is undefined for
        // negative values other than EOF.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        // Prefix and extension take 10 characters, so something must stand between them, and a
        // hyphen is required. Names beginning "KVRPRN-SEL" would pass those tests and are excluded
        // by name.
        if (name.size() > 10 && name.rfind("KVRPRN", 0) == 0 &&
            name.compare(name.size() - 4, 4, ".DAT") == 0 && name.find('-') != std::string::npos &&
            name.rfind("KVRPRN-SEL", 0) != 0)
            names.push_back(entry.path().filename().string().substr(0, name.size() - 4));
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace kvr::tools
