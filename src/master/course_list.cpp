/*
 * Lists the course heads and creates, renames, deletes and moves them in the shared table
 * g_courses. The public functions that take a record check it with IsListedHead first, so a member
 * row or the none course cannot be picked for a rename, delete or move. A change that succeeds
 * sets g_coursesModified, and creating or moving also raises g_rebuildNeeded to at least 2. Row
 * numbers may shift with a create, delete or move, so a caller needs a new CourseRows list
 * afterwards, or the row from *moved.
 */
#include "master/course_list.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/fixed_field.h"
#include "base/host.h"
#include "base/screen_types.h"
#include "data/code.h"
#include "data/course_rec.h"
#include "data/courses.h"
#include "data/row_delete_watch.h"
#include "data/tables.h"
#include "master/master_rows.h"
#include "master/typed_values.h"

namespace kvr {

namespace {

const char* const kCaption = ScreenListCaption(SCREEN_COURSE_INFO);

bool IsListedHead(int record) {
    if (g_courses == nullptr || record < 1 || record > g_courseCount) return false;
    const CourseRec& rec = g_courses[record - 1];
    return !IsCourseContRow(rec) && !IsNoneCourse(rec);
}

// The typed name as the file keeps it: its first 20 bytes, never half a
// character, padded with blanks (a zero-filled field would end the name
// early for every reader that takes the field whole).
void PutName(char (&field)[20], std::string_view text) {
    // The result must be a full 20 bytes, since the copy below reads that many whatever its
    // length.
    const std::string name = TypedField(text, 20, 20);
    std::memcpy(field, name.data(), sizeof field);
}

// 1-based position of the head among the heads.
int HeadOrdinal(int record) {
    // Counts heads only, the none course included: with a head at row 1, its members at 2 and 3
    // and the next head at 4, record 4 gives 2.
    int ordinal = 0;
    for (int n = 1; n <= record && g_courses != nullptr; ++n) {
        if (!IsCourseContRow(g_courses[n - 1])) ++ordinal;
    }
    return ordinal;
}

}  // namespace

std::vector<MasterRow> CourseRows() {
    std::vector<MasterRow> rows;
    for (int n = 1; n <= g_courseCount && g_courses != nullptr; ++n) {
        if (!IsListedHead(n)) continue;
        const CourseRec& rec = g_courses[n - 1];
        char count[24];
        std::snprintf(count, sizeof count, "%4d", static_cast<int>(rec.memberCount));
        rows.push_back({n, {std::string(FieldText(rec.name)), count}});
    }
    return rows;
}

bool StoreCourseName(int record, std::string_view text) {
    if (!IsListedHead(record)) return false;
    if (IsTypedNameEmpty(text)) {
        CurrentHost().ShowText("コース名の作成に失敗しました。", kCaption, MessageIcon::kError);
        return false;
    }
    PutName(g_courses[record - 1].name, text);
    g_coursesModified = 1;
    return true;
}

bool CreateCourse(std::string_view text) {
    if (g_courseCount >= g_maxCourses) {
        CurrentHost().ShowText("登録数の制限を越えました。", kCaption, MessageIcon::kInformation);
        return false;
    }
    if (IsTypedNameEmpty(text)) {
        CurrentHost().ShowText("コース名の作成に失敗しました。", kCaption, MessageIcon::kError);
        return false;
    }
    // The none course moves below the new one.
    const RowOrderScope scope;
    if (g_courseCount == 0) EnsureNoneCourse();
    CourseRec rec{};
    std::memset(rec.memberSubjectCode, ' ', sizeof rec.memberSubjectCode);
    // With room for one row and an empty table, the none course takes that row, the test below
    // fails and the new course is refused.
    bool added = false;
    // The none course takes a row of its own: the new course needs one more.
    if (g_courseCount < g_maxCourses && MakeNewCourseCode(rec.code) == 0) {
        PutName(rec.name, text);
        added = AppendCourse(rec) >= 0;
    }
    MoveNoneCourseLast();
    if (!added) {
        CurrentHost().ShowText("登録数の制限を越えました。", kCaption, MessageIcon::kInformation);
        return false;
    }
    g_coursesModified = 1;
    if (g_rebuildNeeded < 2) g_rebuildNeeded = 2;
    return true;
}

bool DeleteCourseRecord(int record) {
    if (!IsListedHead(record)) return false;
    if (!CurrentHost().AskYesNo("削除してよろしいですか。", "コース情報")) return false;
    const RowOrderScope scope;
    ClearCourseRefs(g_courses[record - 1].code);
    if (DeleteCourse(record - 1) < 0) return false;
    g_coursesModified = 1;
    return true;
}

bool MoveCourseRecord(int record, bool up, int* moved) {
    *moved = record;
    if (!IsListedHead(record)) return false;
    // The code is saved before the swap, because afterwards the row at record may belong to
    // another course; the saved code finds the new row.
    char code[kCodeLength];
    std::memcpy(code, g_courses[record - 1].code, kCodeLength);
    const int ordinal = HeadOrdinal(record);
    if (up && ordinal < 2) return false;
    // The swap counts heads from 0 and exchanges one with the next. For the third head, up passes
    // 1 (second with third) and down passes 2 (third with fourth).
    if (SwapCourseWithNext(up ? ordinal - 2 : ordinal - 1) < 0) return false;
    const int at = FindCourseByCode(code, g_courseCount);
    if (at > 0) *moved = at;
    g_coursesModified = 1;
    if (g_rebuildNeeded < 2) g_rebuildNeeded = 2;
    return true;
}

}  // namespace kvr
