// The abnormal pieces of a timetable: every placed piece whose violations
// reach a level, with the condition broken and every teacher or room that
// breaks it. One scan and one line layout serve the list on screen and
// the printed list; each shows as many offenders as it has room for.
#pragma once

#include <string>
#include <vector>

namespace kvr {

// Condition indexes of the list (the violation bits in bit order, and the
// room capacity within one grade).
inline constexpr int kAbnormalConditions = 17;
inline constexpr int kAbnormalGradeRoom = 16;
extern const char* const kAbnormalConditionNames[kAbnormalConditions];

// Entry types: what an entry names besides the piece.
inline constexpr int kEntryTeacherClash = 1;
inline constexpr int kEntryTeacherBlocked = 2;
inline constexpr int kEntryTeacher = 3;
inline constexpr int kEntryRoom = 4;
inline constexpr int kEntryPiece = 5;

struct AbnormalOffender {
    int entity = 0;  // teacher or room
    int index = 0;   // condition index of its entry (a room may break kAbnormalGradeRoom)
};

struct AbnormalItem {
    int day = 0;
    int period = 0;
    int cls = 0;
    int piece = 0;
    int index = 0;  // condition index 0-15
    int level = 0;
    int type = kEntryPiece;
    bool firstOfPiece = false;                // the piece's first item in this cell
    std::vector<AbnormalOffender> offenders;  // every one, in the piece's order
};

// Every item whose level reaches the threshold, day by day, period by
// period, class by class; a piece of several classes once per cell. A
// teacher or room condition with no offender found gives no item.
std::vector<AbnormalItem> ScanAbnormalPieces(int threshold);

// Bytes of an entry line: 78, five more in the variable two-week mode.
int AbnormalLineBytes();
// The line of one entry: the item, naming its offender number k (types
// 1-4), with the piece's columns when first is set. Blank-filled, exactly
// AbnormalLineBytes() long; labels that would pass the end are cut or left
// out, never a character split.
std::string FormatAbnormalPieceEntry(const AbnormalItem& item, int k, bool first);

// The rows the list on screen shows: one per item, naming its first
// offender.
std::vector<std::string> AbnormalScreenLines(const std::vector<AbnormalItem>& items);

// The screen columns of a line (with or without the week column).
std::vector<std::string> AbnormalScreenColumns(const std::string& line);
// The painted list's column widths in characters and its two-line heading
// text, with the week column in week mode 3.
std::vector<int> AbnormalColumnWidths();
std::string AbnormalColumnHeadings();

// The printed entries: up to four offenders per item and, when there are
// five or more, a line "５つ以上が異常です"; an empty line after each piece.
std::vector<std::string> AbnormalPrintLines(const std::vector<AbnormalItem>& items);

// The printed list's title and column heading.
extern const char* const kAbnormalListTitle;
std::string AbnormalListHeading();
// The printed lines cut into pages of at most bodyLines lines each (what a
// page holds under its header); a page never starts with the empty line
// that separates two pieces. Every page gets the header when printed.
std::vector<std::vector<std::string>> PaginateAbnormalLines(const std::vector<std::string>& lines,
                                                            int bodyLines);

}  // namespace kvr
