/*
 * Carries the program-wide settings between global variables, an EnvironmentValues record and the
 * environment text on disk. A read starts from the current values, lets the parser replace those
 * it finds and stores the whole record back. A write reworks the text of the existing file with
 * the current values and commits it through a temporary file. The settings folder must be set
 * before a write, because the three file names are formed from it.
 */
#include "app_rules/environment_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "data/data_paths.h"
#include "data/file_commit.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data/students.h"

namespace kvr {

// These starting values stay in force for keys that a file does not hold.
std::string g_envFontName;
int g_envFontSize = 0;
int g_printFontIndex = 0;
// Index 3 is size 11 in the list 8, 9, 10, 11, 12, 14, 16.
int g_printFontSizeIndex = 3;
int g_nameDisplayLength = 8;
int g_dispFontMode = 0;
std::string g_fontNameChg;
int g_fontSizeChg = 0;
int g_wizardStep = -1;
int g_wizardAtStartup = 1;

namespace {

std::string g_settingsFolder;

// Binary mode keeps line ends and bytes unaltered for the rewrite. An empty file counts as read.
bool ReadWhole(std::string_view path, std::string& bytes) {
    std::ifstream in(FsPath(path), std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool WriteWhole(std::string_view path, const std::string& bytes) {
    std::ofstream out(FsPath(path), std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Buffered bytes may reach the disk only at the close, so a full disk can show up here; hence
    // the test comes afterwards.
    out.close();
    return !out.fail();
}

}  // namespace

void SetSettingsFolder(std::string_view folder) {
    g_settingsFolder = folder;
}

const std::string& SettingsFolder() {
    return g_settingsFolder;
}

std::string SettingsPath(std::string_view name) {
    return JoinFolder(g_settingsFolder, name);
}

// Has to name the same fields as ApplyEnvironmentValues: one left out here would be applied with
// the record's default after a read.
EnvironmentValues CurrentEnvironmentValues() {
    EnvironmentValues v;
    v.path = g_baseDir;
    v.fontName = g_envFontName;
    v.fontSize = g_envFontSize;
    v.update = g_envUpdate;
    v.dataVersion = g_dataVersion;
    v.printFontIndex = g_printFontIndex;
    v.printFontSizeIndex = g_printFontSizeIndex;
    v.printColorMode = g_printColorMode;
    v.nameDisplayLength = g_nameDisplayLength;
    v.defaultStudentSex = g_defaultStudentSex;
    v.dispFontMode = g_dispFontMode;
    v.fontNameChg = g_fontNameChg;
    v.fontSizeChg = g_fontSizeChg;
    v.wizardStep = g_wizardStep;
    v.wizardAtStartup = g_wizardAtStartup;
    return v;
}

void ApplyEnvironmentValues(const EnvironmentValues& v) {
    // The span and data set folders follow only when the base folder really changes; otherwise
    // they may go on pointing elsewhere.
    if (v.path != g_baseDir) {
        g_baseDir = v.path;
        g_spanDir = v.path;
        g_dataSetDir = v.path;
    }
    g_envFontName = v.fontName;
    g_envFontSize = v.fontSize;
    g_envUpdate = v.update;
    g_dataVersion = v.dataVersion;
    g_printFontIndex = v.printFontIndex;
    g_printFontSizeIndex = v.printFontSizeIndex;
    g_printColorMode = v.printColorMode;
    g_nameDisplayLength = v.nameDisplayLength;
    g_defaultStudentSex = v.defaultStudentSex;
    g_dispFontMode = v.dispFontMode;
    g_fontNameChg = v.fontNameChg;
    g_fontSizeChg = v.fontSizeChg;
    g_wizardStep = v.wizardStep;
    g_wizardAtStartup = v.wizardAtStartup;
}

int ReadEnvironmentFile(std::string_view path) {
    std::string bytes;
    if (!ReadWhole(path, bytes)) return 0;
    EnvironmentValues v = CurrentEnvironmentValues();
    const std::vector<std::string> found = ParseEnvironment(bytes, v);
    ApplyEnvironmentValues(v);
    // [PATH] sets all three folders, even to the folder they already name.
    if (std::find(found.begin(), found.end(), "[PATH]") != found.end()) {
        g_baseDir = v.path;
        g_spanDir = v.path;
        g_dataSetDir = v.path;
    }
    return 1;
}

int WriteEnvironmentFile(std::string_view baseName, std::vector<std::string>* missingKeys) {
    if (g_envUpdate == kReadOnlyUpdate) return kEnvNotWritten;
    const std::string base = SettingsPath(baseName);
    const std::string envPath = base + ".ENV";
    const std::string tmpPath = base + ".$$$";
    const std::string bakPath = base + ".BAK";
    std::string bytes;
    // The new text is made from the old one, so without a file there is nothing to write and none
    // is created.
    if (!ReadWhole(envPath, bytes)) return kEnvNotWritten;
    const EnvironmentRewrite out = RewriteEnvironment(bytes, CurrentEnvironmentValues());
    if (!WriteWhole(tmpPath, out.text)) {
        RemoveFile(tmpPath);
        return kEnvNotWritten;
    }
    // The backup is deleted only once the commit has succeeded; a failed commit returns with
    // missingKeys untouched.
    if (CommitDataFile(envPath, bakPath, tmpPath) != kCommitted) return kEnvNotWritten;
    RemoveFile(bakPath);
    if (missingKeys != nullptr) *missingKeys = out.missingKeys;
    return out.missingKeys.empty() ? kEnvWritten : kEnvWrittenKeysMissing;
}

// The order is that of missing, with no separator: missing [FONTNAME], [PATH] and wanted [PATH],
// [FONTNAME] give "[FONTNAME][PATH]".
std::string MissingKeysAmong(const std::vector<std::string>& missing,
                             std::initializer_list<std::string_view> wanted) {
    std::string keys;
    for (const std::string& key : missing) {
        if (std::find(wanted.begin(), wanted.end(), key) != wanted.end()) keys += key;
    }
    return keys;
}

}  // namespace kvr
