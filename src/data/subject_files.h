// The subject file (a head line and its "LCONT" lines per subject) and the
// special-subject file (a head line and its "JCONT" member lines).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kvr {

struct SubjectRec;
struct SpecialSubjectRec;

int ReadSubjectFile(std::string_view folder, std::string_view baseName);
int WriteSubjectFile(std::string_view folder, std::string_view baseName);
bool IsSubjectHeadLine(std::string_view line, int version);
// 1 for the old layout.
int ParseSubjectLine(SubjectRec* rec, std::string_view line, int version);
void ParseSubjectContLine(SubjectRec* rec, std::string_view line, int version);
std::string FormatSubjectLine(const SubjectRec& rec);

int ReadSpecialSubjectFile(std::string_view folder, std::string_view baseName);
// The special subjects of the last read whose head counted more members
// than the file went on to hold (codes as read, in file order): a file cut
// at a line end reads without fault and is known only so.
const std::vector<std::string>& SpecialSubjectsReadShort();
int WriteSpecialSubjectFile(std::string_view folder, std::string_view baseName);
void ParseSpecialSubjectLine(SpecialSubjectRec* rec, std::string_view line, int version);
// The same for a file of a cycle other than the current one: the extra hours
// of the second week are kept only in the variable two-week cycle (3).
void ParseSpecialSubjectLineOfWeek(SpecialSubjectRec* rec, std::string_view line, int version,
                                   int weekMode);
void ParseSpecialSubjectContLine(SpecialSubjectRec* rec, std::string_view line);
std::string FormatSpecialSubjectLine(const SpecialSubjectRec& rec);

}  // namespace kvr
