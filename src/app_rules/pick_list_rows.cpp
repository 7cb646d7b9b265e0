/*
 * Builds the names, groups and group members of the pick list straight from the global tables on
 * each call. GroupCodes fixes the order of the groups, and both the names and the member lookup go
 * through it, so a group index means the same in both. Members are matched by comparing the
 * group's code with the code held in each table row. Nothing is cached, so indexes taken before a
 * table changes may no longer fit.
 */
#include "app_rules/pick_list_rows.h"

#include <cstring>
#include <string_view>

#include "base/dbcs.h"
#include "base/fixed_field.h"
#include "data/grade_rec.h"
#include "data/name_dict_entry.h"
#include "data/name_dictionary.h"
#include "data/room_rec.h"
#include "data/school_class_rec.h"
#include "data/student_rec.h"
#include "data/students.h"
#include "data/tables.h"
#include "data/teacher_rec.h"

namespace kvr {

namespace {

std::string ShortName(const char* code) {
    char name[24] = {};
    GetNameByCode(code, name);
    // The view takes ten bytes whatever they hold, so a short name brings its zero bytes along;
    // the trimming loop removes them. "3A" is cut to eight bytes and then loses six zeros.
    std::string_view text(name, 10);
    text = text.substr(0, DbcsSafeLength(text, 8));
    std::string out(text);
    while (!out.empty() && (out.back() == ' ' || out.back() == '\0')) out.pop_back();
    return out;
}

// Codes are compared as fixed ten-byte fields, so no terminator is needed, but both pointers must
// have ten readable bytes.
bool SameCode(const char* a, const char* b) {
    return std::memcmp(a, b, 10) == 0;
}

// The codes of a kind's groups, in list order.
std::vector<const char*> GroupCodes(int kind) {
    // The pointers lead into the global tables and are not copies; use them before those tables
    // change.
    std::vector<const char*> codes;
    switch (kind) {
        case kPickClasses:
            for (int i = 0; i < g_gradeCount; ++i) codes.push_back(g_grades[i].code);
            break;
        case kPickTeachers:
            for (int n = 1;; ++n) {
                NameDictEntry entry{};
                const int at = GetNthNameDictEntryOfKind('S', n, &entry);
                if (at < 0) break;
                // Takes the code from the dictionary itself, because the local entry ends with
                // each pass and a pointer to it would dangle.
                codes.push_back(g_nameDict[at].code);
            }
            break;
        case kPickStudents:
            for (int i = 0; i < g_classCount; ++i) codes.push_back(g_classes[i].code);
            break;
        default:
            break;
    }
    return codes;
}

}  // namespace

std::string PickListCaption(int kind) {
    switch (kind) {
        case kPickClasses:
            return "クラス一覧";
        case kPickTeachers:
            return "先生一覧";
        case kPickRooms:
            return "教室一覧";
        case kPickStudents:
            return "生徒一覧";
        default:
            return {};
    }
}

std::string PickGroupHeading(int kind) {
    switch (kind) {
        case kPickClasses:
            return "学年";
        case kPickTeachers:
            return "教科";
        case kPickStudents:
            return "クラス";
        default:
            return {};
    }
}

std::vector<std::string> PickItemNames(int kind) {
    std::vector<std::string> names;
    switch (kind) {
        case kPickClasses:
            for (int i = 0; i < g_classCount; ++i) names.push_back(ShortName(g_classes[i].code));
            break;
        case kPickTeachers:
            for (int i = 0; i < g_teacherCount; ++i) names.push_back(ShortName(g_teachers[i].code));
            break;
        case kPickRooms:
            for (int i = 0; i < g_roomCount; ++i) names.push_back(ShortName(g_rooms[i].code));
            break;
        case kPickStudents:
            for (int i = 0; i < g_studentCount; ++i)
                if (!IsStudentContRow(g_students[i]))
                    names.push_back(ShortName(g_students[i].code));
            break;
        default:
            break;
    }
    return names;
}

std::vector<std::string> PickGroupNames(int kind) {
    std::vector<std::string> names;
    for (const char* code : GroupCodes(kind)) names.push_back(ShortName(code));
    return names;
}

std::vector<int> PickGroupMembers(int kind, int group) {
    std::vector<int> members;
    const std::vector<const char*> codes = GroupCodes(kind);
    // Rooms and unknown kinds have no codes, so every group index is refused here.
    if (group < 0 || group >= static_cast<int>(codes.size())) return members;
    const char* code = codes[group];
    switch (kind) {
        case kPickClasses:
            for (int i = 0; i < g_classCount; ++i)
                if (SameCode(g_classes[i].gradeCode, code)) members.push_back(i);
            break;
        case kPickTeachers:
            for (int i = 0; i < g_teacherCount; ++i)
                if (SameCode(g_teachers[i].subjectAreaCode, code)) members.push_back(i);
            break;
        case kPickStudents: {
            int head = -1;
            for (int i = 0; i < g_studentCount; ++i) {
                if (IsStudentContRow(g_students[i])) continue;
                // Counts every head before its class is tested, so students of other classes still
                // use up a number. With rows head, continuation, head, the third row is item 1,
                // not 2, matching PickItemNames.
                ++head;
                if (SameCode(g_students[i].classCode, code)) members.push_back(head);
            }
            break;
        }
        default:
            break;
    }
    return members;
}

// Entries are only set to 1, never cleared, so ticking a second group adds to the first. Items at
// or beyond length are skipped, and a null array is left alone.
void TickGroupMembers(int kind, int group, int* flags, int length) {
    if (flags == nullptr) return;
    for (int item : PickGroupMembers(kind, group))
        if (item < length) flags[item] = 1;
}

}  // namespace kvr
