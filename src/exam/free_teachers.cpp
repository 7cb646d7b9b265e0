/*
 * Finds the teachers with no lesson in a given period, formats them for a list, and records the
 * one chosen as a substitute by raising that teacher's self-study count. BuildFreeTeacherList
 * returns 0-based teacher positions in display order; ConfirmFreeTeacher takes a place in that
 * list and translates it back, so it must be given the list that was shown.
 */
#include "exam/free_teachers.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/fixed_field.h"
#include "base/host.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/name_dictionary.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "exam/supervision_counters.h"

namespace kvr::exam {

namespace {

int CompareKey(const TeacherRec& a, const TeacherRec& b, int key) {
    switch (key) {
        case kBySubjectArea:
            return std::memcmp(a.subjectAreaCode, b.subjectAreaCode, 10);
        case kByHomeroom:
            return std::memcmp(a.homeroomClassCode, b.homeroomClassCode, 10);
        case kBySelfStudy:
            // Puts the teachers with the fewest self-study supervisions first.
            return a.supervision[kSelfStudy] - b.supervision[kSelfStudy];
        default:
            return std::memcmp(a.code, b.code, 10);
    }
}

std::string NameOf(const char* code, int bytes) {
    char name[24] = {};
    GetNameByCode(code, name);
    return ToField(std::string_view(name, 10), bytes);
}

// Days of the first week in the long cycles.
int FirstWeekDays() {
    // Half of 11 would round down to 5, so the first week's 6 days are given outright; a cycle of
    // 12 or 14 halves evenly to 6 or 7.
    if (g_daysPerCycle == 11) return 6;
    if (g_daysPerCycle == 10) return 5;
    return g_daysPerCycle / 2;
}

}  // namespace

std::vector<int> BuildFreeTeacherList(int day, int period, int key) {
    std::vector<int> list;
    for (int t = 0; t < g_teacherCount; ++t) {
        if (GetTeacherCellPiece(t + 1, day, period) == 0) list.push_back(t);
    }
    // A stable sort keeps teachers with equal keys in table order.
    std::stable_sort(list.begin(), list.end(), [key](int a, int b) {
        return CompareKey(g_teachers[a], g_teachers[b], key) < 0;
    });
    return list;
}

std::string FreeListTitle(int day, int period, int absentTeacher) {
    std::string title;
    if (g_daysPerCycle > 7) title = day > FirstWeekDays() ? "２週目" : "１週目";
    int labelDay = day;
    // Without six-day weeks one label is passed over: day 5 uses label 5, day 6 uses label 7.
    if (g_sixDayWeeks == 0 && day >= 6) labelDay = day + 1;
    if (labelDay >= 1 && labelDay < 15) title += g_dayLabels[labelDay];
    title += "曜日 ";
    if (period >= 1 && period < 10) title += g_periodLabels[period];
    title += "時限目 [";
    // A position outside the table, such as -1, leaves the brackets empty.
    if (absentTeacher >= 0 && absentTeacher < g_teacherCount)
        title += NameOf(g_teachers[absentTeacher].code, 8);
    title += "]";
    return title;
}

std::vector<std::string> FreeListRowTexts(int listPosition, int teacher) {
    const TeacherRec& t = g_teachers[teacher];
    char number[16];
    std::snprintf(number, sizeof number, "%9d", listPosition + 1);
    char abbreviation[8] = {};
    GetAbbrevByCode(t.code, abbreviation);
    char count[16];
    std::snprintf(count, sizeof count, "%2d", t.supervision[kSelfStudy]);
    // The texts follow the order of the list's columns: number, name, abbreviation, subject area,
    // homeroom, part-time mark, self-study count.
    return {number,
            NameOf(t.code, 8),
            ToField(FieldText(abbreviation), 3),
            NameOf(t.subjectAreaCode, 8),
            NameOf(t.homeroomClassCode, 8),
            (t.flags & kPartTimeTeacher) != 0 ? "○" : "　",
            count};
}

bool ConfirmFreeTeacher(const std::vector<int>& list, int position) {
    if (position < 0 || position >= static_cast<int>(list.size())) return false;
    if (!CurrentHost().AskYesNo("確定してよろしいですか。", kSupervisionCaption)) return false;
    const int teacher = list[static_cast<std::size_t>(position)];
    // AddToCounters takes one increment per teacher, so the choice is passed as a table of zeros
    // with a single 1.
    std::vector<int> counts(static_cast<std::size_t>(g_teacherCount), 0);
    counts[static_cast<std::size_t>(teacher)] = 1;
    return AddToCounters(kSelfStudy, counts.data(), g_teacherCount, kSupervisionCaption);
}

void SetSelfStudyCount(int teacher, int value) {
    // A negative value or a position outside the table is ignored and leaves the modified flag as
    // it was.
    if (value < 0 || teacher < 0 || teacher >= g_teacherCount) return;
    g_teachers[teacher].supervision[kSelfStudy] = value;
    g_teachersModified = 1;
}

}  // namespace kvr::exam
