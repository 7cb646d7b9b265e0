// The teaching units of every teacher and subject (tangen.dat in the base
// folder): a run per teacher and subject, in the order the teacher gave
// them. seqNo is a unit's key for the lesson results and never changes once
// given, so a unit keeps its results when others are deleted or moved.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvr {

class Host;
struct YearFileLoad;

struct UnitNode {
    char teacherCode[10];
    char subjectCode[10];
    char seqNo[4];
    char name[30];
    char abbrev[2];
    int hours = 1;
    int red = 255, green = 255, blue = 255;
};

// The list, its placeholder first: it names no teacher, so that nothing
// shows it.
extern std::vector<UnitNode> g_unitList;
// How the last ReadUnitFile read the file.
extern YearFileLoad g_unitFileLoad;

inline constexpr char kUnitFileName[] = "tangen.dat";
inline constexpr char kUnitFileWhat[] = "単元情報";
inline constexpr char kUnitCaption[] = "単元入力";
inline constexpr char kUnitHoursError[] = "時間数の入力にエラーがあります。";

UnitNode PlaceholderUnit();
bool IsPlaceholderUnit(const UnitNode& node);

// One line of the file: nothing when it is too short to hold its codes and
// seqNo. Damaged numbers take what keeps the unit usable: hours 1, a colour
// part 255 (and at most 255).
std::optional<UnitNode> ParseUnitLine(std::string_view line);
// The 77 characters of a line, without the line end.
std::string FormatUnitLine(const UnitNode& node);

// The list from folder's tangen.dat (the placeholder alone when it is
// missing), the placeholder put first, old subject fields converted.
void ReadUnitFile(std::string_view folder);
// Drops the units without hours and writes the list; false, after the
// message, when the file could not be written (the list stays in memory),
// and without one when the file loaded short and the user would not have it
// written over.
bool WriteUnitFile(std::string_view folder, Host& host);

// The positions in g_unitList of the run of teacher and subject, in order.
std::vector<int> UnitRun(const char* teacher, const char* subject);

// Typed hours: 1-999 (three characters in the file), else 0.
int ParseUnitHours(std::string_view text);

// Adds a unit at the end of the run of teacher and subject (a new run after
// the teacher's units, a new teacher at the end). Its seqNo is above every
// key the run or the results of the pair use. The position in the list.
int AddUnit(const char* teacher, const char* subject, std::string_view name,
            std::string_view abbrev, int hours);
// Row of the run (0-based). False when there is no such row.
bool DeleteUnit(const char* teacher, const char* subject, int row);
// Moves the unit of row source before the unit of row target; false (no
// change) when target is source or the row below it, or either is no row.
bool MoveUnit(const char* teacher, const char* subject, int source, int target);
// Running totals of the hours down the run.
std::vector<int> UnitRunTotals(const char* teacher, const char* subject);

}  // namespace kvr
