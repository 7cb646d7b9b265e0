// The creation-condition file: six numbered lines of condition priorities,
// options and thresholds, then one inter-subject condition per line.
//
// The values belong to the placement engine; the file reads and writes them
// through a binding, which starts on storage of its own so that the data
// layer loads and saves the file without the engine.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

struct SubjectPairConditionRec;

struct ConditionFileBinding {
    int* priorities;  // conditions 1 to 15 at index 1 to 15
    int* meetingsCount;
    int* lunchBreaksRun;
    int* homeroomCounts;
    int* spares;  // two values carried unchanged
    int* considerThreshold;
    int* absoluteThreshold;
};

// Points the file at other storage (the engine's settings); the spares stay
// with the file.
void BindConditionFile(const ConditionFileBinding& binding);
const ConditionFileBinding& ConditionFileValues();
// The values of a new data set in the file's own storage.
void ResetConditionFileStorage();

int ReadConditionFile(std::string_view folder, std::string_view baseName);
int WriteConditionFile(std::string_view folder, std::string_view baseName);
// n 1 to 6: the numbered lines.
void ParseConditionLine(int n, std::string_view line);
std::string FormatConditionLine(int n);
// 0 and the condition, or -1 for a line that is not one.
int ParsePairConditionLine(std::string_view line, SubjectPairConditionRec* rec);
std::string FormatPairConditionLine(const SubjectPairConditionRec& rec);

}  // namespace kvr
