// The header line of every data file, its version character, and the
// five-character codes of the old layout.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

inline constexpr std::string_view KAVELO_HEADER_PREFIX = "* KAVELO/2-DATA-FILE-TYPE=";
// File version 1 is the old layout with five-character codes.
inline constexpr int kOldLayoutVersion = 1;

// The data version files are written in: g_dataVersion when it is one the
// header can name (4, 5, 8, 12, 14, 15, 16, 17), else the newest settable
// one, 16. An environment without a data version thus still writes files
// that read back, in the current layout.
inline constexpr int kCurrentDataVersion = 16;
int EffectiveDataVersion();
int EffectiveDataVersion(int dataVersion);

// The header line of the effective data version, without its line end.
std::string MakeDataFileHeader();
std::string MakeDataFileHeader(int dataVersion);
// 0 without the prefix, else the version its character names, -1 for an
// unknown character.
int CheckDataFileHeader(std::string_view line);

// Width of the codes that the current data version writes: 5 or 10.
int WrittenCodeWidth();

// The ten-character code of an old five-character one: the five followed
// by "00000", or the none code when characters 2 to 5 read "9999".
void WidenOldCode(char* code, std::string_view oldCode);

}  // namespace kvr
