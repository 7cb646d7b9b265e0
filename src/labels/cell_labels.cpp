/*
 * Turns pieces and cell states into label texts and a colour class, reading the shared record
 * tables. MakeClassCellLabel handles blocked times and one-byte cells itself and passes other
 * placed pieces to FormatPieceLabels, which resolves class and subject and leaves teacher and room
 * to FormatSubjectTeacherRoomLabels. Table rows are passed as 1-based numbers, except the student
 * row, which is 0-based. Full names are appended to the caller's CellNameLists when one is given,
 * so a list that is not emptied between cells keeps growing.
 */
#include "labels/cell_labels.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/fixed_field.h"
#include "data/code.h"
#include "data/default_names.h"
#include "data/name_dictionary.h"
#include "data/piece_rec.h"
#include "data/school_class_rec.h"
#include "data/special_subject_rec.h"
#include "data/special_subjects.h"
#include "data/student_rec.h"
#include "data/students.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "labels/engine_settings.h"

namespace kvr {

namespace {

// Strips NULs as well as blanks, because the views passed in span whole fixed-size fields and may
// end in either.
std::string Trimmed(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\0')) --end;
    return std::string(text.substr(0, end));
}

std::string Field(std::string_view text) {
    return ToField(text, kLabelFieldBytes);
}

// The separator depends on the list, not on the name: an empty name adds nothing to an empty list
// but a "/" to a filled one.
void AppendName(std::string* list, const std::string& name) {
    if (list == nullptr) return;
    if (!list->empty()) *list += "/";
    *list += name;
}

// Only a row whose code starts with 'P' counts as a piece; the number of any other row gives null,
// like a number out of range.
const PieceRec* PieceHead(int piece) {
    if (g_pieces == nullptr || piece < 1 || piece > g_pieceCount) return nullptr;
    const PieceRec& rec = g_pieces[piece - 1];
    return rec.code[0] == 'P' ? &rec : nullptr;
}

const SubjectRec* SubjectRow(int row) {
    if (g_subjects == nullptr || row < 1 || row > g_subjectCount) return nullptr;
    return &g_subjects[row - 1];
}

// Index into the blocked-time names of a class-level or school-level code.
int BlockedNameIndex(int state) {
    // Each name covers three neighbouring states, so -31 gives 2. States such as -1, -10 and -90
    // fall in no range and are left to the caller's other tests.
    if (state <= -20 && state >= -22) return 0;
    if (state <= -40 && state >= -42) return 1;
    if (state <= -30 && state >= -32) return 2;
    if (state <= -50 && state >= -52) return 3;
    if (state <= -60 && state >= -62) return 4;
    if (state <= -70 && state >= -72) return 5;
    if (state <= -75 && state >= -77) return 6;
    return -1;
}

// One member line of a joint lesson: every name cut to its share of the
// width and joined by "/", the first only, or nothing.
std::string JoinMembers(const std::vector<std::string>& members, int mode, int width) {
    if (members.empty()) return {};
    // A single member comes back whole, not cut to a share. Of several, modes 2 and 99 take the
    // first.
    if (members.size() == 1 || mode == 2 || mode == 99) return members.front();
    if (mode != 1) return {};
    const int n = static_cast<int>(members.size());
    // The n - 1 separators come off the width before it is divided: width 10 with 3 names gives
    // (10 - 3 + 1) / 3 = 2 bytes each, 8 with the slashes.
    const int share = std::max(1, (width - n + 1) / n);
    std::string joined;
    for (const std::string& name : members) {
        if (!joined.empty()) joined += "/";
        joined += Trimmed(ToField(name, share));
    }
    return joined;
}

// The subject row of the elective group's member (group: the head row of
// its special subject) that the student at row student chose; 0 when none.
int ChosenMemberSubject(int group, int student) {
    if (g_students == nullptr || student < 0 || student >= g_studentCount) return 0;
    for (int row = group + 1; row <= g_specialSubjectCount; ++row) {
        const SpecialSubjectRec& member = g_specialSubjects[row - 1];
        // The members follow their head row directly, so the first row that is not a continuation
        // ends the group.
        if (!IsSpecialSubjectContRow(member)) break;
        // The choices stand in the continuation rows right after the student's head row. The
        // group's order decides: the first member that matches any choice wins.
        for (int s = student + 1; s < g_studentCount && IsStudentContRow(g_students[s]); ++s)
            if (CodesEqual(g_students[s].chosenSubjectCode, member.memberSubjectCode))
                return member.memberSubject;
    }
    return 0;
}

}  // namespace

int FormatChosenMemberLabels(int group, int student, const SheetLayoutRec& layout,
                             PieceLabels* labels, CellNameLists* names) {
    // The class label is left alone, since FormatPieceLabels has set it before it calls here.
    // Blanking the other three first makes a student without a choice show nothing instead of
    // asterisks.
    labels->subject = labels->teacher = labels->room = BlankLabel();
    const SubjectRec* subject = SubjectRow(ChosenMemberSubject(group, student));
    if (subject == nullptr) return 0;
    const int row = static_cast<int>(subject - g_subjects) + 1;
    labels->subject = Field(NameOfCode(subject->subjectNameCode, layout.flgl == 1));
    if (names != nullptr) AppendName(&names->subjects, NameOfCode(subject->subjectNameCode, false));
    return FormatSubjectTeacherRoomLabels(row, layout, &labels->teacher, &labels->room, names);
}

std::string BlankLabel() {
    return std::string(kLabelFieldBytes, ' ');
}

std::string NameOfCode(const char* code, bool abbreviation) {
    char buffer[24] = {};
    const int found = abbreviation ? GetAbbrevByCode(code, buffer) : GetNameByCode(code, buffer);
    if (found < 0) return {};
    // Codes starting with 'L' have 20-byte names and the others 10-byte ones; abbreviations are 5
    // bytes for both. The buffer must stay larger than the longest of these.
    const std::size_t size = code[0] == 'L' ? (abbreviation ? 5 : 20) : (abbreviation ? 5 : 10);
    return Trimmed(std::string_view(buffer, size));
}

int FormatSubjectTeacherRoomLabels(int subjectRow, const SheetLayoutRec& layout,
                                   std::string* teacher, std::string* room, CellNameLists* names) {
    const SubjectRec* head = SubjectRow(subjectRow);
    if (head == nullptr) return -1;
    // Keeps the block inside the table whatever the record says: at row 9 of 10 subjects, at most
    // 2 rows are read.
    const int rows = std::clamp(head->rowCount, 1, g_subjectCount - subjectRow + 1);
    std::vector<std::string> teachers, rooms;
    std::string teacherNames, roomNames;
    const bool several = rows > 1 && layout.gout != 99;
    // Flag 1 abbreviates in every case, flag 2 only when several rows are to be shown.
    auto abbreviate = [&](int flag) { return flag == 1 || (flag == 2 && several); };
    for (int k = 0; k < rows; ++k) {
        const SubjectRec& row = g_subjects[subjectRow - 1 + k];
        std::string t = NameOfCode(row.teacherCode, abbreviate(layout.flgt));
        std::string r = NameOfCode(row.roomCode, abbreviate(layout.flgr));
        if (several && abbreviate(layout.flgt)) t = Trimmed(ToField(t, 3));
        if (several && abbreviate(layout.flgr)) r = Trimmed(ToField(r, 3));
        // A name that is not found still takes its place in the joined line, as asterisks.
        teachers.push_back(t.empty() ? std::string(kUnresolvedLabel) : t);
        rooms.push_back(r.empty() ? std::string(kUnresolvedLabel) : r);
        AppendName(&teacherNames, NameOfCode(row.teacherCode, false));
        AppendName(&roomNames, NameOfCode(row.roomCode, false));
        // Mode 99 reads only the first row, so the room line and the full names are limited to it
        // too. Mode 2 also shows one teacher but still collects the full names of all the rows.
        if (layout.gout == 99) break;
    }
    *teacher = Field(JoinMembers(teachers, layout.gout, layout.mm));
    *room = Field(JoinMembers(rooms, layout.gour, layout.mm));
    if (names != nullptr) {
        AppendName(&names->teachers, teacherNames);
        AppendName(&names->rooms, roomNames);
    }
    return 0;
}

int FormatPieceLabels(int piece, const SheetLayoutRec& layout, PieceLabels* labels,
                      CellNameLists* names, int student) {
    const std::string unresolved = Field(kUnresolvedLabel);
    // Set first, so that a part that cannot be resolved keeps its asterisks on the early returns
    // below.
    labels->subject = labels->teacher = labels->cls = labels->room = unresolved;
    const PieceRec* head = PieceHead(piece);
    if (head == nullptr) return 0;
    if (g_classes != nullptr && head->classIndex >= 1 && head->classIndex <= g_classCount) {
        const char* code = g_classes[head->classIndex - 1].code;
        const std::string name = NameOfCode(code, layout.flgc == 1);
        if (!name.empty()) labels->cls = Field(name);
        if (names != nullptr) AppendName(&names->classes, NameOfCode(code, false));
    }
    if (head->subjectCode[0] == 'J') {
        if (g_specialSubjects == nullptr || head->subjectIndex < 1 ||
            head->subjectIndex > g_specialSubjectCount)
            return 0;
        const SpecialSubjectRec& special = g_specialSubjects[head->subjectIndex - 1];
        if (student >= 0 && HasMarker(special.code, "JX"))
            return FormatChosenMemberLabels(head->subjectIndex, student, layout, labels, names);
        const std::string name = Trimmed(
            layout.flgl == 1 ? std::string_view(special.abbreviation, sizeof special.abbreviation)
                             : std::string_view(special.name, sizeof special.name));
        labels->subject = Field(name);
        if (names != nullptr)
            AppendName(&names->subjects,
                       Trimmed(std::string_view(special.name, sizeof special.name)));
        // An elective group has no single teacher or room, so both stay blank unless the layout
        // asks for the first only; then the member row right after the head supplies them.
        labels->teacher = labels->room = BlankLabel();
        if (layout.gout == 2 || layout.gout == 99) {
            const int member = head->subjectIndex + 1;
            if (member <= g_specialSubjectCount)
                FormatSubjectTeacherRoomLabels(g_specialSubjects[member - 1].memberSubject, layout,
                                               &labels->teacher, &labels->room, names);
        }
        return 0;
    }
    const SubjectRec* subject = SubjectRow(head->subjectIndex);
    if (subject == nullptr) return 0;
    const std::string name = NameOfCode(subject->subjectNameCode, layout.flgl == 1);
    if (!name.empty()) labels->subject = Field(name);
    if (names != nullptr) AppendName(&names->subjects, NameOfCode(subject->subjectNameCode, false));
    FormatSubjectTeacherRoomLabels(head->subjectIndex, layout, &labels->teacher, &labels->room,
                                   names);
    return 0;
}

int CellColourClass(int state) {
    // Must come before the negative test, which would make these two states violations. With
    // thresholds 2 and 5, states 0 and 1 are normal, 2 to 4 consider, and 5 upwards violations.
    if (state == -1 || state == -90) return kCellPlain;
    if (state < 0 || state >= g_absoluteThreshold) return kCellViolation;
    if (state >= g_considerThreshold) return kCellConsider;
    return kCellNormal;
}

int MakeClassCellLabel(int piece, int state, const SheetLayoutRec& layout, PieceLabels* labels,
                       int cls, CellNameLists* names, int student) {
    labels->subject = labels->teacher = labels->cls = labels->room = BlankLabel();
    const int colour = CellColourClass(state);
    const int block = BlockedNameIndex(state);
    if (block >= 0) {
        const std::string full = Trimmed(g_blockedTimeNames[block]);
        labels->subject =
            Field(layout.mm < 4 ? Trimmed(ToField(g_blockedTimeAbbrevs[block], 3)) : full);
        if (names != nullptr) AppendName(&names->subjects, full);
        // Only names 0 and 2 go on to the homeroom teacher. They return kCellPlain even when no
        // teacher is found.
        if (block != 0 && block != 2) return kCellBlocked;
        // H.R. and moral education: the class's homeroom teacher.
        for (int t = 1; g_teachers != nullptr && t <= g_teacherCount; ++t) {
            if (g_classes == nullptr || cls < 1 || cls > g_classCount) break;
            // Compares at most the 10 bytes of the code field; the first teacher that matches is
            // taken.
            if (std::strncmp(g_teachers[t - 1].homeroomClassCode, g_classes[cls - 1].code, 10) != 0)
                continue;
            const char* code = g_teachers[t - 1].code;
            labels->teacher = Field(NameOfCode(code, layout.flgt == 1));
            if (names != nullptr) AppendName(&names->teachers, NameOfCode(code, false));
            break;
        }
        return kCellPlain;
    }
    // Centres a mark two bytes wide: with mm 8, (8 - 2) / 2 = 3 blanks go before it. A one-byte
    // cell gets the single-byte X.
    if (state <= -9 && state >= -11) {
        labels->subject =
            Field(layout.mm == 1 ? std::string("X")
                                 : std::string(std::max(0, (layout.mm - 2) / 2), ' ') + "×");
        return kCellBlocked;
    }
    if (piece <= 0) return colour;
    // One byte cannot hold a name, so the colour class is shown as a mark. Class and room stay
    // blank and no full names are collected.
    if (layout.mm == 1) {
        const char* mark = colour == kCellViolation  ? "?"
                           : colour == kCellNormal   ? "o"
                           : colour == kCellConsider ? "+"
                                                     : "*";
        labels->subject = labels->teacher = Field(mark);
        return colour;
    }
    FormatPieceLabels(piece, layout, labels, names, student);
    return colour;
}

}  // namespace kvr
