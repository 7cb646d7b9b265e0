// The environment file's text: one "[KEY]=value" per line. Reading fills the
// values the keys name; writing back replaces the lines of the keys the
// program keeps up to date and copies every other byte as it was.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kvr {

inline constexpr std::size_t kEnvFontNameLimit = 29;  // bytes of a face name
inline constexpr int kEnvReadOnly = -99;

struct EnvironmentValues {
    std::string path;      // [PATH]: the data folder
    std::string fontName;  // [FONTNAME]
    int fontSize = 0;      // [FONTSIZE]
    int update = 1;        // [UPDATE]: 1 TRUE, 0 FALSE, kEnvReadOnly anything else
    int dataVersion = 0;   // [MODE]
    int printFontIndex = 0;
    int printFontSizeIndex = 3;
    int printColorMode = 0;
    int nameDisplayLength = 8;
    int defaultStudentSex = 0;
    int dispFontMode = 0;
    std::string fontNameChg;
    int fontSizeChg = 0;
    int wizardStep = -1;
    int wizardAtStartup = 1;
};

// Reads every known key of the text into values; a key without a line keeps
// the value it had. Lines end in CR LF, LF or the end of the text; only the
// line end is taken off, and a line is read whole however long it is. Face
// names are cut to their field without splitting a double-byte character.
// Returns the keys that had a line, as the table spells them.
std::vector<std::string> ParseEnvironment(std::string_view text, EnvironmentValues& values);

struct EnvironmentRewrite {
    std::string text;
    // Keys the program stores whose line the file does not have: their values
    // are not stored (no line is added).
    std::vector<std::string> missingKeys;
};

// The text with the stored keys' lines replaced by the values; every other
// line is kept byte for byte, and so is each line's own line end (a replaced
// last line without one gets CR LF).
EnvironmentRewrite RewriteEnvironment(std::string_view text, const EnvironmentValues& values);

}  // namespace kvr
