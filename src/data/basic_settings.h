// The basic settings of a data set: the school's frame, the capacities of
// the data model and the defaults for new teachers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kvr {

// Stores a setting after checking it against the model's limits: the value
// as stored (lowered where days x periods would pass 63), or the value given
// when it was refused. Codes outside 2 to 24 change nothing.
int SetBasicSetting(int code, int value);

// 0 read, 1 no file or an empty one, 2 bad header; every setting the file
// does not give keeps its default, and so does every value that is no clean
// number or lies outside its accepted range (LastBasicSettingsDamage tells
// which lines).
int ReadBasicSettingsFile(std::string_view folder, std::string_view baseName);
// A file the last read found there but could not open, or found without a
// readable header, is never written over: kNotWritten, after telling the
// user through the host; so is its title (WriteDataSetTitle).
int WriteBasicSettingsFile(std::string_view folder, std::string_view baseName);

// What the last ReadBasicSettingsFile found wrong with its file.
struct BasicSettingsDamage {
    bool unreadable = false;    // there, but could not be opened
    bool noHeader = false;      // the first line is no data-file header (or an unknown version)
    bool empty = false;         // there, but empty
    std::vector<int> badLines;  // lines (from 1) whose value was not taken
    bool Any() const { return unreadable || noHeader || empty || !badLines.empty(); }
};
const BasicSettingsDamage& LastBasicSettingsDamage();
// The Japanese text that tells the user of the damage, "" for none.
std::string BasicSettingsDamageText(std::string_view baseName);

// Line 23, the data set's title with its line end: 0, or 1 when the file is
// missing.
int ReadDataSetTitle(std::string_view folder, std::string_view baseName, std::string* title);
// Replaces line 23 and keeps lines 1-22 and 24-27.
int WriteDataSetTitle(std::string_view folder, std::string_view baseName, std::string_view title);

}  // namespace kvr
