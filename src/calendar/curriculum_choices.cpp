/*
 * Builds the lists to choose from out of the in-memory tables, whose rows are counted from 1 while
 * the arrays start at 0. The subject list calls MarkSubjectsOfTeacher and then reads the shared
 * marks, first those of the subject names, then those of the special subjects, so nothing may set
 * the marks anew in between. The class list asks ClassHasSubjectWithTeacher about one class after
 * another, and each question scans the pieces again. Codes are 10 raw bytes compared with memcmp,
 * not terminated strings.
 */
#include "calendar/curriculum_choices.h"

#include <algorithm>
#include <cstring>

#include "base/fixed_field.h"
#include "calendar/target_classes.h"
#include "data/name_dictionary.h"
#include "data/piece_links.h"
#include "data/piece_rec.h"
#include "data/pieces.h"
#include "data/school_class_rec.h"
#include "data/special_subject_rec.h"
#include "data/subject_name_rec.h"
#include "data/subject_names.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"

namespace kvr {

namespace {

constexpr std::size_t kMaxSubjectChoices = 50;
constexpr std::size_t kMaxChartClasses = 100;

const SubjectRec* SubjectAt(int row) {
    return row >= 1 && row <= g_subjectCount ? &g_subjects[row - 1] : nullptr;
}

// The member rows of the special-subject head at 1-based row.
template <typename F>
void ForEachMember(int head, F&& visit) {
    // A head's members are the memberCount rows right after it: head 4 with 3 members visits rows
    // 5, 6 and 7. The second bound stops a count that runs past the table. visit returns true to
    // end the walk; head itself must be a valid row.
    const int members = g_specialSubjects[head - 1].memberCount;
    for (int n = head + 1; n <= head + members && n <= g_specialSubjectCount; ++n) {
        if (visit(g_specialSubjects[n - 1])) return;
    }
}

// A null code asks about the teacher alone. A member whose subject row is out of range counts as
// not given.
bool MemberGivenBy(const SpecialSubjectRec& member, const char* teacherCode, const char* code) {
    const SubjectRec* subject = SubjectAt(member.memberSubject);
    return subject != nullptr && std::memcmp(subject->teacherCode, teacherCode, 10) == 0 &&
           (code == nullptr || std::memcmp(subject->subjectNameCode, code, 10) == 0);
}

bool PieceHasTeacher(int row, int teacher) {
    int member = 0;
    for (int k = 1; GetPieceTeacher(k, row, &member) == 0 && member != -1; ++k)
        if (member == teacher) return true;
    return false;
}

bool PieceHasClass(int row, int cls) {
    int member = 0;
    for (int k = 1;; ++k) {
        const int more = GetPieceClass(k, row, &member);
        if (more < 0) return false;
        // A result of 0 still comes with a class to compare, so this test stands before the one
        // for 0. PieceHasTeacher differs: there any result but 0 ends the loop uncompared.
        if (member == cls) return true;
        if (more == 0) return false;
    }
}

}  // namespace

std::vector<TeacherChoice> TeacherChoices(int nameBytes) {
    std::vector<TeacherChoice> choices;
    for (int row = 1; row <= g_teacherCount; ++row) {
        char name[32] = {};
        // Skipped teachers leave gaps, so record, not the position in the list, leads back to the
        // teacher's row.
        if (GetNameByCode(g_teachers[row - 1].code, name) < 0) continue;
        // Cut at a character boundary, as every name cut for the combos:
        // none ends in half a character.
        choices.push_back({row, ToField(std::string_view(name, 10), nameBytes)});
    }
    return choices;
}

std::vector<SubjectChoice> SubjectChoices(int teacher, bool onePerSpecial) {
    std::vector<SubjectChoice> choices;
    if (teacher < 1 || teacher > g_teacherCount) return choices;
    int marked = 0;
    MarkSubjectsOfTeacher(teacher, &marked);
    const auto listed = [&](const char* code) {
        return std::any_of(choices.begin(), choices.end(), [&](const SubjectChoice& choice) {
            return std::memcmp(choice.code.data(), code, 10) == 0;
        });
    };
    for (int n = 0; n < g_subjectNameCount && choices.size() < kMaxSubjectChoices; ++n) {
        if (g_subjectNameMarks[static_cast<std::size_t>(n)] != '1') continue;
        SubjectChoice choice;
        std::memcpy(choice.code.data(), g_subjectNames[n].code, 10);
        choice.text.assign(g_subjectNames[n].name, 20);
        choices.push_back(choice);
    }
    const char* teacherCode = g_teachers[teacher - 1].code;
    for (int head = 1; head <= g_specialSubjectCount; ++head) {
        if (g_specialSubjectMarks[static_cast<std::size_t>(head - 1)] != '1') continue;
        ForEachMember(head, [&](const SpecialSubjectRec& member) {
            // Once 50 choices are reached, each remaining special subject ends its walk at the
            // first member.
            if (choices.size() >= kMaxSubjectChoices) return true;
            if (!MemberGivenBy(member, teacherCode, nullptr)) return false;
            const char* code = SubjectAt(member.memberSubject)->subjectNameCode;
            if (!listed(code)) {
                SubjectChoice choice;
                std::memcpy(choice.code.data(), code, 10);
                // A code without a name row is still offered, its text made from an empty name.
                const int name = FindSubjectNameByCode(code, g_subjectNameCount);
                choice.text = ToField(
                    name >= 1 ? std::string_view(g_subjectNames[name - 1].name, 20) : "", 8);
                choices.push_back(choice);
            }
            // With onePerSpecial the first member the teacher gives ends the walk, even when its
            // code was already listed and added nothing.
            return onePerSpecial;
        });
    }
    return choices;
}

bool ClassHasSubjectWithTeacher(int cls, int teacher, const char* code) {
    if (teacher < 1 || teacher > g_teacherCount) return false;
    const char* teacherCode = g_teachers[teacher - 1].code;
    for (int row = 1; row <= g_pieceCount; ++row) {
        if (!IsPieceHeadRow(g_pieces[row - 1])) continue;
        if (!PieceHasClass(row, cls) || !PieceHasTeacher(row, teacher)) continue;
        const PieceRec& piece = g_pieces[row - 1];
        // The first letter decides which table subjectIndex points into: 'L' the subjects, 'J' the
        // special-subject heads. A piece with another letter does not match.
        if (piece.subjectCode[0] == 'L') {
            const SubjectRec* subject = SubjectAt(piece.subjectIndex);
            if (subject != nullptr && std::memcmp(subject->subjectNameCode, code, 10) == 0)
                return true;
        } else if (piece.subjectCode[0] == 'J' && piece.subjectIndex >= 1 &&
                   piece.subjectIndex <= g_specialSubjectCount) {
            bool found = false;
            ForEachMember(piece.subjectIndex, [&](const SpecialSubjectRec& member) {
                found = MemberGivenBy(member, teacherCode, code);
                return found;
            });
            if (found) return true;
        }
    }
    return false;
}

std::vector<std::string> ChartClasses(int teacher, const char* code) {
    std::vector<std::string> names;
    for (int cls = 1; cls <= g_classCount && names.size() < kMaxChartClasses; ++cls) {
        if (!ClassHasSubjectWithTeacher(cls, teacher, code)) continue;
        char name[32] = {};
        // The result is not tested, so a class keeps its place whatever the lookup returns, unlike
        // a teacher in TeacherChoices.
        GetNameByCode(g_classes[cls - 1].code, name);
        names.emplace_back(name, 10);
    }
    return names;
}

}  // namespace kvr
