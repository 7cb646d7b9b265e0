/*
 * Turns the flag word stored for a class's cell into the sentences shown to the user. The class is
 * found first, from the piece at the given day and period. Then the reason table is walked in
 * order, and a row whose bit is set and whose priority suffices gives its sentence, with
 * placeholders filled from the present grid and the condition tables. For some bits the detail is
 * looked up again, and a row without it is dropped, so the result can be 0 although flags are set.
 */
#include "construction/violation_reasons.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/screen_types.h"
#include "labels/cell_labels.h"
#include "labels/engine_settings.h"
#include "construction/penalty_checks.h"
#include "construction/piece_shape.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/piece_links.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/subject_pair_condition_rec.h"
#include "data/tables.h"

namespace kvr {

namespace {

// A row pairs one bit of the cell's flag word with its sentence. The condition indexes
// g_conditionPriority: with a threshold of 3, a priority of 2 hides the row and a priority of 3
// lists it.
struct ReasonRow {
    int bit;
    const char* message;
    int condition;  // priority that must reach the consider threshold, 0 always
};

// The order here is the order of the sentences in the finished list. A new placeholder needs a
// matching case in the switch below, or it reaches the user unreplaced.
constexpr ReasonRow kReasons[] = {
    {0x1, "同曜日、同時間に先生が重複しています。（<REPLACE>）", 1},
    {0x2, "先生情報の属性で×が設定されています。", 2},
    {0x4, "先生情報の属性で△が設定されています。", 3},
    {0x8, "先生情報で設定した１日の連続数を超えています。", 4},
    {0x10, "先生情報で設定した１日の時間数を超えています。", 5},
    {0x20, "教室情報で設定した容量を超えています。", 6},
    {0x40, "教室情報の属性で×が設定されています。", 7},
    {0x80, "同じ曜日に同じコマがあります。（<REPLACE>）", 8},
    {0x100, "同じ曜日に同じ科目があります。（<REPLACE>）", 9},
    {0x200, "同じ曜日に同じ教科があります。（<REPLACE>）", 10},
    {0x400, "連続授業が昼休みをはさんでいます。", 11},
    {0x800, "同じ時限に同じコマが複数設定されています。", 12},
    {0x1000, "非常勤の先生の授業が連続していません。", 13},
    {0x2000, "科目情報の属性（<REPLACE>）に違反しています。", 0},
    {0x4000,
     "科目間条件（<REPLACE1>の後に<REPLACE2>を設定しない）の<REPLACE3>条件に違反しています。", 0},
    {0x8000, "同じ曜日に同じ先生が同じクラスで授業します。", 0},
};
constexpr const char* kLunchOverPeriodsTwoThree = "連続授業が2,3時間目をはさんでいます。";

// Only the first occurrence is replaced, and text without the marker comes back unchanged.
// "<REPLACE>" does not match inside "<REPLACE1>", because the closing bracket is part of the
// marker.
std::string Replace(std::string text, const std::string& marker, const std::string& with) {
    const std::size_t at = text.find(marker);
    if (at != std::string::npos) text.replace(at, marker.size(), with);
    return text;
}

std::string PeriodName(int period) {
    // The range test guards the label index; a period outside 1 to 9 gives the suffix alone.
    std::string label = period >= 1 && period <= 9 ? g_periodLabels[period] : "";
    while (!label.empty() && label.back() == ' ') label.pop_back();
    return label + "限目";
}

// Class numbers count from 1 and the records from 0. A number out of range, or a table not loaded,
// gives an empty name.
std::string ClassName(int cls) {
    if (g_classes == nullptr || cls < 1 || cls > g_classCount) return {};
    return NameOfCode(g_classes[cls - 1].code, false);
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : "/") + part;
    return text;
}

// The periods of the class's day whose piece passes the test.
template <typename Test>
std::string PeriodsOfDay(int cls, int day, Test test) {
    std::vector<std::string> periods;
    for (int p = 1; p <= std::min(g_periodsPerDay, 10); ++p)
        if (test(GetClassCellPiece(cls, day, p))) periods.push_back(PeriodName(p));
    return Joined(periods);
}

// At most ten characters are compared, so the codes need no terminator within that length. A null
// code equals nothing, not even another null.
bool SameCode(const char* a, const char* b) {
    return a != nullptr && b != nullptr && std::strncmp(a, b, 10) == 0;
}

}  // namespace

// On -1 *text keeps its old content; from then on it is cleared or overwritten.
int ListViolationReasons(int screenType, int piece, int day, int period, std::string* text) {
    int cls = 0;
    // The search stops at the first class that holds the piece, so a piece shared by several
    // classes is judged by the flags of the lowest class number.
    for (int c = 1; c <= g_classCount && cls == 0; ++c)
        if (GetClassCellPiece(c, day, period) == piece) cls = c;
    if (cls == 0) return -1;
    // GridIndex counts from 1, hence the - 1. Without a flag grid the cell counts as unflagged.
    const int flags =
        g_classCellFlags != nullptr ? g_classCellFlags[GridIndex(cls, day, period) - 1] : 0;
    text->clear();
    if (flags == 0) return 0;
    std::vector<std::string> listed;
    for (const ReasonRow& row : kReasons) {
        if ((flags & row.bit) == 0) continue;
        if (row.condition != 0 && g_conditionPriority[row.condition] < g_considerThreshold)
            continue;
        std::string message = row.message;
        switch (row.bit) {
            // Names the classes whose piece in this cell's day and period shares a teacher with
            // the piece. The piece itself is not left out, so its own class is named too. With
            // piece 5 in class 1, piece 9 in classes 2 and 3 and one common teacher, classes 1 and
            // 2 are named: piece 9 is already noted when class 3 comes up.
            case 0x1: {
                std::vector<int> pieces;
                std::vector<std::string> classes;
                int teacher = 0;
                for (int k = 1; GetPieceTeacher(k, piece, &teacher) != -1; ++k) {
                    for (int c = 1; c <= g_classCount; ++c) {
                        const int other = GetClassCellPiece(c, day, period);
                        if (other <= 0 ||
                            std::find(pieces.begin(), pieces.end(), other) != pieces.end())
                            continue;
                        int t = 0;
                        for (int j = 1; GetPieceTeacher(j, other, &t) != -1; ++j) {
                            if (t != teacher) continue;
                            pieces.push_back(other);
                            classes.push_back(ClassName(c));
                            break;
                        }
                    }
                }
                // Inside the switch this continue moves on to the next table row, so no sentence
                // with empty brackets is listed.
                if (classes.empty()) continue;
                message = Replace(message, "<REPLACE>", Joined(classes));
                break;
            }
            // The cell's own period is among those listed: a piece standing in periods 2 and 4
            // names both.
            case 0x80:
                message = Replace(message, "<REPLACE>",
                                  PeriodsOfDay(cls, day, [&](int p) { return p == piece; }));
                break;
            case 0x100:
            // Both bits list the periods the same way and differ only in the code compared,
            // subject name or subject area. Empty cells are skipped before their code is asked
            // for.
            case 0x200: {
                const char* mine =
                    row.bit == 0x100 ? PieceSubjectNameCode(piece) : PieceSubjectAreaCode(piece);
                message = Replace(message, "<REPLACE>", PeriodsOfDay(cls, day, [&](int p) {
                                      if (p <= 0) return false;
                                      const char* other = row.bit == 0x100
                                                              ? PieceSubjectNameCode(p)
                                                              : PieceSubjectAreaCode(p);
                                      return SameCode(mine, other);
                                  }));
                break;
            }
            case 0x400:
                if (period == 2 || period == 3) message = kLunchOverPeriodsTwoThree;
                break;
            case 0x2000: {
                // The stored flag is checked again here, and the row is dropped when the check
                // finds nothing. A length below 1 is checked as one period.
                if (CheckSubjectAttribute(piece, day, period, std::max(1, PieceLength(piece))) == 0)
                    continue;
                // Only the remainder by 20 picks the name: attribute 23 uses name 3, while 15
                // leaves the brackets empty.
                const int code = PieceAttribute(piece) % 20;
                std::string name =
                    code >= 1 && code <= 10 ? g_subjectAttributeNames[code] : std::string();
                while (!name.empty() && name.back() == ' ') name.pop_back();
                message = Replace(message, "<REPLACE>", name);
                break;
            }
            // The pair is ordered: A is the subject in the period just before, B the piece's own.
            // In period 1 there is no A, so nothing matches. The first condition with a nonzero
            // level that fits both is used.
            case 0x4000: {
                const char* b = PieceSubjectNameCode(piece);
                const char* a = period > 1
                                    ? PieceSubjectNameCode(GetClassCellPiece(cls, day, period - 1))
                                    : nullptr;
                const SubjectPairConditionRec* found = nullptr;
                for (int i = 0; g_subjectPairConditions != nullptr &&
                                i < g_subjectPairConditionCount && found == nullptr;
                     ++i) {
                    const SubjectPairConditionRec& c = g_subjectPairConditions[i];
                    if (c.level != 0 && SameCode(c.subjectNameCodeB, b) &&
                        SameCode(c.subjectNameCodeA, a))
                        found = &c;
                }
                if (found == nullptr) continue;
                message =
                    Replace(message, "<REPLACE1>", NameOfCode(found->subjectNameCodeA, false));
                message =
                    Replace(message, "<REPLACE2>", NameOfCode(found->subjectNameCodeB, false));
                // Level 2 is worded as absolute, any other nonzero level as considered.
                message = Replace(message, "<REPLACE3>", found->level == 2 ? "絶対" : "考慮");
                break;
            }
            default:
                break;
        }
        listed.push_back(message);
    }
    std::string list;
    for (const std::string& message : listed) list += (list.empty() ? "" : "\r\n") + message;
    const bool sheet = ScreenHas(screenType, kTimetableSheet);
    if (sheet && !listed.empty()) {
        std::string indented;
        // A tab goes in after each line break, so that later lines align with the first under the
        // heading: "a\r\nb" becomes "a\r\n\tb".
        for (std::size_t i = 0; i < list.size(); ++i) {
            indented += list[i];
            if (list[i] == '\n' && i > 0 && list[i - 1] == '\r') indented += '\t';
        }
        list = "\r\n違反理由：\r\n\t" + indented;
    }
    *text = list;
    return static_cast<int>(listed.size());
}

}  // namespace kvr
