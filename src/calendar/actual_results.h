// The lessons held, per teacher, subject, class, unit and week (jiseki.dat
// in the base folder). The entries of one teacher, subject and class stand
// together, those of one unit in week order of their entry.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvr {

class Host;
struct YearFileLoad;

struct ActualResultNode {
    char teacherCode[10];
    char subjectCode[10];
    char className[10];
    char seqNo[4];
    int week = -1;  // of the school year, 1 the week of 1 April
    int hours = 0;
};

// The list, its placeholder first.
extern std::vector<ActualResultNode> g_actualList;
// How the last ReadActualFile read the file.
extern YearFileLoad g_actualFileLoad;

inline constexpr char kActualFileName[] = "jiseki.dat";

ActualResultNode PlaceholderResult();
bool IsPlaceholderResult(const ActualResultNode& node);

// Nothing when the line is too short for its keys or a number is damaged:
// such an entry can be placed in no week.
std::optional<ActualResultNode> ParseResultLine(std::string_view line);
// The 46 characters of a line, without the line end.
std::string FormatResultLine(const ActualResultNode& node);

// The list from folder's jiseki.dat (the placeholder alone when missing),
// the placeholder put first, old subject fields converted.
void ReadActualFile(std::string_view folder);
// Drops the entries without hours and writes the list; false when the file
// could not be written (the caller tells it: the screen and the dialog say
// it in words of their own), or when it loaded short and host's user would
// not have it written over.
bool WriteActualFile(std::string_view folder, Host& host);
inline constexpr char kActualCaption[] = "実績情報";
inline constexpr char kActualWriteFailedAtClose[] = "実績情報ファイルは 作成できません。";
inline constexpr char kActualWriteFailed[] = "実績情報ファイルは 作成できませんでした。";

// The largest seqNo any entry of teacher and subject names (0 for none).
int LargestResultSeqNo(const char* teacher, const char* subject);

struct ResultKey {
    const char* teacher;  // 10 bytes each
    const char* subject;
    const char* className;
};

bool IsResultOfClass(const ActualResultNode& node, const ResultKey& key);
// The hours held of the unit in the week (0 when nothing is entered).
int ResultHours(const ResultKey& key, const char* seqNo, int week);
// Sets them: a new entry goes after the unit's entries of the class, else
// after the class's entries, else at the end.
void SetResultHours(const ResultKey& key, const char* seqNo, int week, int hours);
// The class's hours in one week, and in every week up to it.
int ResultHoursOfWeek(const ResultKey& key, int week);
int ResultHoursUpToWeek(const ResultKey& key, int week);

// A typed actual: its first two characters, when they are a number (blanks
// around it allowed); anything else keeps old.
int ParseActualInput(std::string_view text, int old);

}  // namespace kvr
