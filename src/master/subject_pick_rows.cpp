/*
 * Builds the rows offered when a subject is picked, from the subject table or the special-subject
 * table depending on the mode. CollectSubjectPickRecords gives the 1-based head rows that fit the
 * mode, and FormatSubjectPickRow turns one of them into cell texts. The same mode must be passed
 * to both, because a record number alone does not tell which table it belongs to. Both tables keep
 * a subject as a head row followed by its continuation rows, and the teacher filters walk those
 * blocks.
 */
#include "master/subject_pick_rows.h"

#include <cstdio>

#include "base/fixed_field.h"
#include "base/sheet_layout_rec.h"
#include "data/code.h"
#include "data/settings.h"
#include "data/special_subject_rec.h"
#include "data/special_subjects.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/tables.h"
#include "labels/cell_labels.h"

namespace kvr {

namespace {

bool IsSubjectHead(const SubjectRec& rec) {
    return !IsSubjectContRow(rec);
}

// Whether some row of the subject block at head is taught by the teacher.
bool SubjectTaughtBy(int head, int teacher) {
    if (g_subjects == nullptr || head < 1 || head > g_subjectCount) return false;
    // The head's own teacher counts too, so the end-of-block test skips the first row. The walk
    // stops at the next head or at the end of the table.
    for (int row = head; row <= g_subjectCount; ++row) {
        if (row > head && !IsSubjectContRow(g_subjects[row - 1])) break;
        if (g_subjects[row - 1].teacherIndex == teacher) return true;
    }
    return false;
}

bool SpecialTaughtBy(int head, int teacher) {
    // Starts below the head because the members are held in the continuation rows. Each names a
    // subject by 1-based row, and a bad number is turned away by SubjectTaughtBy. A head without
    // members is taught by nobody.
    for (int row = head + 1; row <= g_specialSubjectCount; ++row) {
        const SpecialSubjectRec& member = g_specialSubjects[row - 1];
        if (!IsSpecialSubjectContRow(member)) break;
        if (SubjectTaughtBy(member.memberSubject, teacher)) return true;
    }
    return false;
}

bool IsOfferedSpecialHead(const SpecialSubjectRec& rec) {
    return !IsSpecialSubjectContRow(rec) && !IsSplitLessonRow(rec) && !HasMarker(rec.code, "JX");
}

std::string PickNumber(const char* format, int value) {
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Units "%2d", and in the variable two-week mode the week-2 units "(%2d)".
std::string Units(int units, int extraWeek2) {
    std::string text = PickNumber("%2d", units);
    // The extra hours are a difference from the normal week: 3 units with -1 extra read " 3( 2)".
    text += g_weekMode == 3 ? PickNumber("(%2d)", units + extraWeek2) : std::string();
    return text;
}

std::string Trimmed(std::string_view text) {
    return std::string(TrimBothEnds(text));
}

}  // namespace

bool IsSpecialPickMode(int mode) {
    // A range test, so the special and split-lesson modes must keep neighbouring values with these
    // two at the ends.
    return mode >= kPickSpecialSubjects && mode <= kPickSplitLessonsOfTeacher;
}

std::vector<int> CollectSubjectPickRecords(int mode, int teacher, bool markedOnly) {
    std::vector<int> rows;
    switch (mode) {
        case kPickSubjects:
        case kPickSubjectsOfTeacher:
            if (g_subjects == nullptr) break;
            for (int row = 1; row <= g_subjectCount; ++row) {
                const SubjectRec& rec = g_subjects[row - 1];
                if (!IsSubjectHead(rec)) continue;
                // The mark filter applies to the plain mode only; picking by teacher ignores
                // markedOnly.
                if (mode == kPickSubjects && markedOnly && rec.mark != 1) continue;
                if (mode == kPickSubjectsOfTeacher && !SubjectTaughtBy(row, teacher)) continue;
                rows.push_back(row);
            }
            break;
        case kPickSpecialSubjects:
        case kPickSpecialOfTeacher:
        case kPickSplitLessons:
        case kPickSplitLessonsOfTeacher:
            if (g_specialSubjects == nullptr) break;
            for (int row = 1; row <= g_specialSubjectCount; ++row) {
                const SpecialSubjectRec& rec = g_specialSubjects[row - 1];
                // Depends on both split-lesson modes being numbered after the special-subject
                // ones. The two kinds share a table but never a list: split rows are taken here
                // and excluded by IsOfferedSpecialHead.
                const bool split = mode >= kPickSplitLessons;
                if (split ? !IsSplitLessonRow(rec) : !IsOfferedSpecialHead(rec)) continue;
                const bool ofTeacher =
                    mode == kPickSpecialOfTeacher || mode == kPickSplitLessonsOfTeacher;
                if (ofTeacher && !SpecialTaughtBy(row, teacher)) continue;
                rows.push_back(row);
            }
            break;
        default:
            break;
    }
    return rows;
}

int CountSubjectPickRows(int mode, int teacher, bool markedOnly) {
    // Runs the full collection each time, so the count agrees with the list but costs a table scan
    // per call.
    return static_cast<int>(CollectSubjectPickRecords(mode, teacher, markedOnly).size());
}

SubjectPickRowTexts FormatSubjectPickRow(int mode, int record) {
    SubjectPickRowTexts texts;
    if (!IsSpecialPickMode(mode)) {
        // A record outside the table gives the texts back unfilled instead of failing.
        if (g_subjects == nullptr || record < 1 || record > g_subjectCount) return texts;
        const SubjectRec& rec = g_subjects[record - 1];
        const std::string name = NameOfCode(rec.subjectNameCode, false);
        // An unresolved name shows a label, so the row can still be seen and picked.
        texts[0] = name.empty() ? std::string(kUnresolvedLabel) : name;
        SheetLayoutRec layout;
        layout.mm = 8;
        layout.gout = 1;
        layout.gour = 1;
        std::string teacher, room;
        FormatSubjectTeacherRoomLabels(record, layout, &teacher, &room, nullptr);
        texts[1] = Trimmed(teacher);
        texts[2] = Trimmed(room);
        texts[3] = PickNumber("%2d ", rec.classCount);
        texts[4] = PickNumber("%2d ", rec.consecutiveLength);
        texts[5] = Units(rec.units, rec.extraWeek2Hours);
        return texts;
    }
    if (g_specialSubjects == nullptr || record < 1 || record > g_specialSubjectCount) return texts;
    const SpecialSubjectRec& rec = g_specialSubjects[record - 1];
    texts[0] = Trimmed(FieldText(rec.name));
    // The teacher and room of the first member's head row stand for the
    // subject.
    if (record < g_specialSubjectCount && IsSpecialSubjectContRow(g_specialSubjects[record])) {
        const int member = g_specialSubjects[record].memberSubject;
        if (g_subjects != nullptr && member >= 1 && member <= g_subjectCount) {
            texts[1] = NameOfCode(g_subjects[member - 1].teacherCode, false);
            texts[2] = NameOfCode(g_subjects[member - 1].roomCode, false);
        }
    }
    texts[3] = PickNumber("%2d ", rec.classCount);
    texts[4] = PickNumber("%2d ", rec.consecutiveLength);
    texts[5] = Units(rec.hours, rec.extraWeek2Hours);
    return texts;
}

}  // namespace kvr
