// The two elective-group files (high-school edition): the class list of the
// groups, and the groups with one "XCONT" line per member subject.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

struct ElectiveGroupRec;
struct ElectiveGroupClassRec;

// The class lines. Results of the data-file frame.
int ReadElectiveGroupFile(std::string_view folder, std::string_view baseName);
int WriteElectiveGroupFile(std::string_view folder, std::string_view baseName);
void ParseElectiveGroupClassLine(ElectiveGroupClassRec* rec, std::string_view line);
std::string FormatElectiveGroupClassLine(const ElectiveGroupClassRec& rec);

// The groups and their members.
int ReadElectiveListFile(std::string_view folder, std::string_view baseName);
int WriteElectiveListFile(std::string_view folder, std::string_view baseName);
void ParseElectiveGroupLine(ElectiveGroupRec* rec, std::string_view line);
void ParseElectiveGroupContLine(ElectiveGroupRec* rec, std::string_view line);
std::string FormatElectiveGroupLine(const ElectiveGroupRec& rec);

}  // namespace kvr
