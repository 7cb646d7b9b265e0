// The program settings file "Kavelo.ini" in the settings folder, section
// "Kavelo": one key read or written at a time.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

inline constexpr std::string_view kProgramSettingsName = "Kavelo.ini";
inline constexpr std::string_view kProgramSettingsSection = "Kavelo";

// 0 read, 1 empty key, 2 no settings folder, 3 nothing read (no file, no
// section, no key or an empty value).
int ReadIniKey(std::string_view key, std::string& value);
// 0 written, 1 empty key or value, 2 no settings folder, 3 the file could not
// be written (it is as it was).
int WriteIniKey(std::string_view key, std::string_view value);

}  // namespace kvr
