/*
 * Scans the class grid for placed pieces whose violation bits reach a given level and lays the
 * findings out as text. ScanAbnormalPieces makes the items, and FormatAbnormalPieceEntry turns an
 * item and one of its offenders into a fixed-width line. The screen list slices that line into
 * columns, while the printed list adds separators and is cut into pages. Positions are in bytes of
 * double-byte text, and week mode 3 moves everything after the week column by the same shift, so
 * the writer and the slicer must change together.
 */
#include "construction/abnormal_pieces.h"

#include <algorithm>
#include <cstring>

#include "base/dbcs.h"
#include "base/fixed_field.h"
#include "construction/penalty_checks.h"
#include "construction/piece_shape.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/piece_links.h"
#include "data/piece_rec.h"
#include "data/room_rec.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/special_subject_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "labels/cell_labels.h"
#include "labels/engine_settings.h"

namespace kvr {

// Indexed by violation bit, 0 to 15. The last name, 16, has no bit of its own: FindOffenders gives
// it to a room that breaks its limit for one grade.
const char* const kAbnormalConditionNames[kAbnormalConditions] = {
    "先生ダブリ", "先生　×　",  "先生　△　",  "先生連続  ", "先生一日　", "教室容量　",
    "教室　×　",  "同曜同コマ", "同曜同科目", "同曜同教科", "連続開始  ", "ｸﾗｽ側ﾊﾞﾗﾝｽ",
    "非常勤連続", "科目属性　", "科目間条件", "同曜同先生", "教室同学年"};

namespace {

constexpr int kLabelBytes = 8;
constexpr int kEntityBytes = 10;
constexpr int kClashLabels = 8;
constexpr const char* kPlaceholder = " ******** ";

int Shift() {
    return g_weekMode == 3 ? 5 : 0;
}

// Conditions count from 1. A number outside the table gives 0, which stays below any positive
// threshold.
int ConditionPriority(int condition) {
    return condition >= 1 && condition <= kConditionLimit ? g_conditionPriority[condition] : 0;
}

// The level a set bit of index k stands at in this cell.
int LevelOf(int k, int piece, int state, int day, int period) {
    switch (k) {
        case 10:
            // Shared by the lunch-break and the periods 2-3 conditions: the
            // cell's own penalty tells how bad it was judged.
            if (state >= g_absoluteThreshold) return g_absoluteThreshold;
            if (state >= g_considerThreshold) return g_considerThreshold;
            // A cell penalty under both thresholds falls back to the priority of condition 11, the
            // one bit 10 would have by the default rule.
            return ConditionPriority(11);
        case 13:
            return PieceAttribute(piece) >= 20 ? g_absoluteThreshold : g_considerThreshold;
        case 14:
            // The bit does not tell how bad the pair is, so the check is run again for this cell.
            return CheckSubjectPairCondition(piece, day, period) >= g_absoluteThreshold
                       ? g_absoluteThreshold
                       : g_considerThreshold;
        case 15:
            // The same-teacher bit is condition 15's; there is no 16th.
            return ConditionPriority(15);
        default:
            // Bits count from 0 and conditions from 1: bit 0 takes the priority of condition 1.
            return ConditionPriority(k + 1);
    }
}

// Rooms count from 1. A code starting with R9999 is not taken as a room, so it is neither checked
// nor named.
bool IsRoom(int room) {
    return g_rooms != nullptr && room >= 1 && room <= g_roomCount &&
           std::strncmp(g_rooms[room - 1].code, "R9999", 5) != 0;
}

// The getter is asked for entry 1, 2 and so on until it returns -1; numbers outside the teacher
// table are passed over without ending the walk.
int PieceTeachers(int piece, std::vector<int>* teachers) {
    int teacher = 0;
    for (int k = 1; GetPieceTeacher(k, piece, &teacher) != -1; ++k) {
        if (teacher >= 1 && teacher <= g_teacherCount) teachers->push_back(teacher);
    }
    return static_cast<int>(teachers->size());
}

int PieceRooms(int piece, std::vector<int>* rooms) {
    int room = 0;
    for (int k = 1; GetPieceRoom(k, piece, &room) != -1; ++k) {
        if (IsRoom(room)) rooms->push_back(room);
    }
    return static_cast<int>(rooms->size());
}

// Meant for the teacher bits 0-4 and 12 and the room bits 5 and 6. Any other bit would fall into
// the room capacity branch, so the caller leaves out kEntryPiece items, and the split here must
// agree with EntryType.
std::vector<AbnormalOffender> FindOffenders(int k, int piece, int cls, int day, int period) {
    std::vector<AbnormalOffender> found;
    if (k <= 4 || k == 12) {
        std::vector<int> teachers;
        PieceTeachers(piece, &teachers);
        for (int teacher : teachers) {
            bool offends = false;
            if (k == 0) {
                offends = GetTeacherCellCount(teacher, day, period) >= 2;
            } else if (k == 1 || k == 2) {
                offends = GetTeacherCellAttr(teacher, day, period) != 0;
            } else {
                int daily = 0, consecutive = 0, partTime = 0;
                // One call yields all three limits; only the one belonging to bit k decides, so a
                // teacher over another limit is not listed under this condition.
                CheckTeacherDayLimits(teacher, day, period, std::max(1, PieceLength(piece)), 0, 0,
                                      &daily, &consecutive, &partTime);
                offends = (k == 3 && consecutive != 0) || (k == 4 && daily != 0) ||
                          (k == 12 && partTime != 0);
            }
            if (offends) found.push_back({teacher, k});
        }
        return found;
    }
    std::vector<int> rooms;
    PieceRooms(piece, &rooms);
    for (int room : rooms) {
        const RoomRec& rec = g_rooms[room - 1];
        if (k == 6) {
            if (GetRoomCellAttr(room, day, period) != 0) found.push_back({room, 6});
            continue;
        }
        // A room over both limits is listed for each.
        if (GetRoomCellCount(room, day, period) > rec.capacity) found.push_back({room, 5});
        // The grade limit counts only when it is tighter than the room's own. With capacity 3 and
        // gradeCapacity 1, two pieces of one grade give an entry under index 16 but none under 5.
        if (rec.gradeCapacity < rec.capacity &&
            CountRoomPiecesInGrade(room, cls, day, period, piece, 0) > rec.gradeCapacity)
            found.push_back({room, kAbnormalGradeRoom});
    }
    return found;
}

int EntryType(int k) {
    if (k == 0) return kEntryTeacherClash;
    if (k == 1) return kEntryTeacherBlocked;
    if (k <= 4 || k == 12) return kEntryTeacher;
    if (k <= 6) return kEntryRoom;
    return kEntryPiece;
}

// Writes text into the line at pos, cut to n bytes and to the line's end,
// never splitting a character.
void Put(std::string* line, int pos, std::string_view text, int n) {
    if (pos < 0 || pos >= static_cast<int>(line->size())) return;
    n = std::min<int>(n, static_cast<int>(line->size()) - pos);
    // The length is lowered to a character boundary: a two-byte character with one byte of room
    // left is dropped. The same number of bytes is replaced as written, so the line keeps its size
    // and later columns stay in place.
    const std::size_t length = DbcsSafeLength(text, std::min<std::size_t>(text.size(), n));
    line->replace(pos, length, text.substr(0, length));
}

std::string Label(const std::string& name) {
    return name.empty() ? std::string(kPlaceholder) : name;
}

std::string ClassLabel(int cls) {
    if (g_classes == nullptr || cls < 1 || cls > g_classCount) return kPlaceholder;
    return Label(NameOfCode(g_classes[cls - 1].code, false));
}

std::string LessonLabel(int piece) {
    if (IsSpecialSubjectPiece(piece)) {
        // For a special-subject piece this index points into g_specialSubjects, so the name must
        // be read there and not through the subject code.
        const int index = g_pieces[piece - 1].subjectIndex;
        if (g_specialSubjects == nullptr || index < 1 || index > g_specialSubjectCount)
            return kPlaceholder;
        const SpecialSubjectRec& rec = g_specialSubjects[index - 1];
        return Label(std::string(TrimBothEnds(std::string_view(rec.name, sizeof(rec.name)))));
    }
    const char* code = PieceSubjectNameCode(piece);
    return code != nullptr ? Label(NameOfCode(code, false)) : kPlaceholder;
}

std::string TeacherName(int teacher) {
    if (g_teachers == nullptr || teacher < 1 || teacher > g_teacherCount) return {};
    return NameOfCode(g_teachers[teacher - 1].code, false);
}

std::string RoomName(int room) {
    return IsRoom(room) ? NameOfCode(g_rooms[room - 1].code, false) : std::string();
}

// Day label of a cycle day: without Saturdays the days of week 2 skip one.
std::string DayLabel(int day) {
    // With g_sixDayWeeks 0, day 5 uses entry 5 and day 6 uses entry 7, stepping over the label of
    // the missing sixth day.
    const int entry = g_sixDayWeeks == 0 && day > 5 ? day + 1 : day;
    return entry >= 1 && entry < 15 ? g_dayLabels[entry] : std::string();
}

}  // namespace

std::vector<AbnormalItem> ScanAbnormalPieces(int threshold) {
    std::vector<AbnormalItem> items;
    if (g_classGrid == nullptr || g_pieces == nullptr) return items;
    for (int day = 1; day <= g_daysPerCycle; ++day) {
        for (int period = 1; period <= g_periodsPerDay; ++period) {
            // Holds the last piece that gave an item in this period, so further class rows of that
            // piece are passed over. A piece that gave no item is looked at again in its next row.
            int lastListed = 0;
            for (int cls = 1; cls <= g_classCount; ++cls) {
                // GridIndex counts from 1 and the arrays from 0. The piece, its flags and its
                // state share this index.
                const int index = GridIndex(cls, day, period) - 1;
                const int piece = g_classGrid[index];
                if (piece <= 0 || piece > g_pieceCount || piece == lastListed) continue;
                const int flags = g_classCellFlags[index];
                const int state = g_classCellState[index];
                bool first = true;
                for (int k = 0; k < 16; ++k) {
                    if ((flags & (1 << k)) == 0) continue;
                    const int level = LevelOf(k, piece, state, day, period);
                    if (level < threshold) continue;
                    AbnormalItem item{day, period, cls, piece, k, level, EntryType(k), first, {}};
                    if (item.type != kEntryPiece) {
                        item.offenders = FindOffenders(k, piece, cls, day, period);
                        // Skipped before first is cleared, so the piece's next item still carries
                        // the day, period, class and lesson columns.
                        if (item.offenders.empty()) continue;
                    }
                    items.push_back(std::move(item));
                    first = false;
                    lastListed = piece;
                }
            }
        }
    }
    return items;
}

int AbnormalLineBytes() {
    return 78 + Shift();
}

// Here k is a position in item.offenders, not a condition index. A k outside the list, such as -1,
// or an item of type kEntryPiece gives a line that names only the condition.
std::string FormatAbnormalPieceEntry(const AbnormalItem& item, int k, bool first) {
    std::string line(AbnormalLineBytes(), ' ');
    const int s = Shift();
    if (first) {
        if (g_weekMode == 3) Put(&line, 3, item.day <= g_firstWeekDays ? "１" : "２", 2);
        Put(&line, s + 3, DayLabel(item.day), 2);
        Put(&line, s + 8, item.period >= 1 && item.period <= 9 ? g_periodLabels[item.period] : "",
            2);
        Put(&line, s + 13, ClassLabel(item.cls), kLabelBytes);
        if (PieceKind(item.piece) != 1) Put(&line, s + 22, "*", 1);
        Put(&line, s + 24, LessonLabel(item.piece), kLabelBytes);
    }
    Put(&line, s + 34, item.level >= g_absoluteThreshold ? "×" : "△", 2);
    const bool named =
        item.type != kEntryPiece && k >= 0 && k < static_cast<int>(item.offenders.size());
    // The offender's own index is used because one item of bit 5 may hold rooms under 5 and under
    // 16.
    const int index = named ? item.offenders[k].index : item.index;
    Put(&line, s + 37, kAbnormalConditionNames[index], 10);
    if (!named) return line;
    const int entity = item.offenders[k].entity;
    Put(&line, s + 49, item.type == kEntryRoom ? RoomName(entity) : TeacherName(entity),
        kEntityBytes);
    if (item.type == kEntryTeacherClash &&
        GetTeacherCellCount(entity, item.day, item.period) >= 2) {
        // Starting with the item's own piece keeps it from being named as its own clash, and
        // adding each piece found keeps one of several classes from appearing twice.
        std::vector<int> listed{item.piece};
        int column = s + 59;
        for (int cls = 1; cls <= g_classCount && listed.size() <= kClashLabels; ++cls) {
            const int other = GetClassCellPiece(cls, item.day, item.period);
            if (other <= 0 || std::find(listed.begin(), listed.end(), other) != listed.end())
                continue;
            std::vector<int> teachers;
            PieceTeachers(other, &teachers);
            if (std::find(teachers.begin(), teachers.end(), entity) == teachers.end()) continue;
            listed.push_back(other);
            Put(&line, column, ClassLabel(cls), kLabelBytes);
            // Labels start at 59 and 69 (before the shift); a third would start at 79, past the 78
            // bytes, where Put writes nothing.
            column += 10;
        }
    } else if (item.type == kEntryTeacherBlocked &&
               GetTeacherCellPiece(entity, item.day, item.period) != 0 &&
               GetTeacherCellAttr(entity, item.day, item.period) != 0) {
        // Shown only when the blocked teacher's cell also holds a piece, in the space a clash uses
        // for class labels.
        Put(&line, s + 59, "会議と重複", 10);
    }
    return line;
}

std::vector<std::string> AbnormalScreenLines(const std::vector<AbnormalItem>& items) {
    std::vector<std::string> lines;
    lines.reserve(items.size());
    for (const AbnormalItem& item : items)
        lines.push_back(FormatAbnormalPieceEntry(item, 0, item.firstOfPiece));
    return lines;
}

// The slices follow the positions FormatAbnormalPieceEntry writes to, with both ends included. The
// last one runs from 34 to 67, so it takes in the condition, the offender's name and the first
// clash label, but not the second label at 69.
std::vector<std::string> AbnormalScreenColumns(const std::string& line) {
    const int s = Shift();
    auto slice = [&](int from, int to) {
        std::string text = line.substr(from, to - from + 1);
        // A lead byte in the last place would show half a character.
        if (GetDbcsPositionKind(text, text.size() - 1) == 1) text.back() = ' ';
        return text;
    };
    std::vector<std::string> columns;
    if (g_weekMode == 3) columns.push_back(slice(2, 5));
    columns.push_back(slice(s + 2, s + 5));
    columns.push_back(slice(s + 7, s + 10));
    columns.push_back(slice(s + 13, s + 20));
    columns.push_back(slice(s + 22, s + 31));
    columns.push_back(slice(s + 34, std::min<int>(s + 67, static_cast<int>(line.size()) - 1)));
    return columns;
}

// These equal the lengths of the slices in AbnormalScreenColumns, such as 34 for bytes 34 to 67; a
// change to one needs the same change in the other.
std::vector<int> AbnormalColumnWidths() {
    std::vector<int> widths{4, 4, 8, 10, 34};
    if (g_weekMode == 3) widths.insert(widths.begin(), 4);
    return widths;
}

// Each column's text ends in @, so the number of these marks must match the number of widths.
std::string AbnormalColumnHeadings() {
    const std::string common = "曜&日@時&限@クラス@授  業@備    考@";
    return g_weekMode == 3 ? "週&目@" + common : common;
}

std::vector<std::string> AbnormalPrintLines(const std::vector<AbnormalItem>& items) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const AbnormalItem& item = items[i];
        if (item.type == kEntryPiece) {
            lines.push_back(FormatAbnormalPieceEntry(item, -1, item.firstOfPiece));
        } else {
            const int shown = std::min<int>(4, static_cast<int>(item.offenders.size()));
            // Only the first offender's line repeats the item's firstOfPiece, so the piece's
            // columns are printed once, above its further offenders.
            for (int k = 0; k < shown; ++k)
                lines.push_back(FormatAbnormalPieceEntry(item, k, item.firstOfPiece && k == 0));
            // Five offenders give four named lines and this one; exactly four give no extra line.
            if (item.offenders.size() >= 5) {
                std::string more(AbnormalLineBytes(), ' ');
                Put(&more, Shift() + 34, "×", 2);
                Put(&more, Shift() + 36, "５つ以上が異常です", 18);
                lines.push_back(more);
            }
        }
        // A piece ends where the next item starts a new one, so this relies on the items keeping
        // the order of the scan.
        const bool lastOfPiece = i + 1 == items.size() || items[i + 1].firstOfPiece;
        if (lastOfPiece) lines.emplace_back();
    }
    return lines;
}

const char* const kAbnormalListTitle = "異 常 コ マ 情 報 一 覧 ";

std::string AbnormalListHeading() {
    std::string line(78, ' ');
    Put(&line, 3, "曜日 時限 クラス     授業         備 考", 75);
    return line;
}

std::vector<std::vector<std::string>> PaginateAbnormalLines(const std::vector<std::string>& lines,
                                                            int bodyLines) {
    std::vector<std::vector<std::string>> pages;
    if (bodyLines < 1) bodyLines = 1;
    for (const std::string& line : lines) {
        const bool full = pages.empty() || static_cast<int>(pages.back().size()) >= bodyLines;
        // An empty line that would open a page is dropped. With bodyLines 3, the lines A, B, C,
        // empty, D give one page of A, B, C and a second that starts with D.
        if (full && line.empty()) continue;
        if (full) pages.emplace_back();
        pages.back().push_back(line);
    }
    return pages;
}

}  // namespace kvr
