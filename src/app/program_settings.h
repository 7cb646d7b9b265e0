// The program settings file "Kavelo.ini" in the working folder, section
// "Kavelo": the school's name and the detail mode.
#pragma once

#include <string>

namespace kvr::app {

inline constexpr std::size_t kCompanyNameLimit = 255;  // bytes

// The school's name (key "Company"), at most 255 bytes of Shift-JIS.
extern std::string g_companyName;
// Key "Mode": 1 only when it reads 1.
extern int g_detailMode;

// Reads both keys from the file (an empty default for each); a missing file
// leaves the name empty and the mode off.
void ReadProgramSettings(const std::wstring& path);
// The file's path in the settings folder (the working folder at start).
std::wstring ProgramSettingsPath();
// Takes the working folder, however long, as the folder of the settings
// files; called once at start.
void ResolveSettingsFolder();

}  // namespace kvr::app
