// The environment file "kvrdefs8.env" and the program-wide values it sets.
// The settings folder (the working folder at start) is resolved once; the
// files' paths are formed from it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/env_file.h"
#include "base/paint_globals.h"

namespace kvr {

extern std::string g_envFontName;  // [FONTNAME]: the display font's face
extern int g_envFontSize;          // [FONTSIZE]
extern int g_printFontIndex;       // into the print faces: 0 Gothic, 1 Mincho
extern int g_printFontSizeIndex;   // into the print sizes 8, 9, 10, 11, 12, 14, 16
extern int g_nameDisplayLength;    // 8-20
extern int g_dispFontMode;         // 1: the timetable screens use the chosen font
extern std::string g_fontNameChg;
extern int g_fontSizeChg;
extern int g_wizardStep;
extern int g_wizardAtStartup;

void SetSettingsFolder(std::string_view folder);
const std::string& SettingsFolder();
// name in the settings folder (name itself when no folder is set).
std::string SettingsPath(std::string_view name);

// 1 read (every key found is stored), 0 the file cannot be opened (nothing
// changes).
int ReadEnvironmentFile(std::string_view path);

enum EnvironmentWriteResult {
    kEnvNotWritten = 0,  // read-only mode, no file, or a write failed: the file is as it was
    kEnvWritten = 1,
    // Written, but some stored keys have no line in the file and keep their
    // old value there.
    kEnvWrittenKeysMissing = 2,
};
// Rewrites baseName ".ENV" in the settings folder through ".$$$" and a
// commit; missingKeys (when given) receives the keys that could not be stored.
int WriteEnvironmentFile(std::string_view baseName,
                         std::vector<std::string>* missingKeys = nullptr);

// The keys of wanted that stand in missing (as WriteEnvironmentFile gives
// them), one after the other: what a caller must tell the user it could not
// store.
std::string MissingKeysAmong(const std::vector<std::string>& missing,
                             std::initializer_list<std::string_view> wanted);

// The values in memory as the environment text's fields, and back.
EnvironmentValues CurrentEnvironmentValues();
void ApplyEnvironmentValues(const EnvironmentValues& values);

}  // namespace kvr
