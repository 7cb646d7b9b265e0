/*
 * Supplies the detail values of an elective group, applies clicks and edits to it, and prints it.
 * A group is a head row followed by member rows; HeadRow turns its 0-based number into the head's
 * row, and a number for which it gives 0 changes and prints nothing. In a member's frameMask a set
 * bit marks a frame the subject uses, while in the head's it joins a frame to the next. For the
 * list of all groups, BuildElectiveGroupPageTable must run before PrintElectiveGroupListPage,
 * which finds the group and the page within it from g_electiveGroupPageTable.
 */
#include "master/elective_group_detail.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "base/fixed_field.h"
#include "base/fixed_number.h"
#include "base/sheet_layout_defaults.h"
#include "base/sheet_layout_rec.h"
#include "data/elective_group_class_rec.h"
#include "data/elective_group_rec.h"
#include "data/elective_groups.h"
#include "data/student_rec.h"
#include "data/students.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/tables.h"
#include "display/list_output.h"
#include "display/list_page_tables.h"
#include "labels/cell_labels.h"

namespace kvr {

std::vector<int> g_electiveGroupPageTable;

namespace {

constexpr int kMaxFrames = 32;
constexpr int ElectiveFixedColumns = 4;
constexpr std::string_view kFrameMark = "●";
constexpr std::string_view kPrintMark = "○";
constexpr std::string_view kPrintHeading = "科      目          先  生    単位 生徒";
constexpr Colour kMemberRuleColour = MakeColour(220, 220, 220);
constexpr Colour kFrameRuleColour = MakeColour(160, 160, 160);

std::string Fixed(int value, int width) {
    std::string text(static_cast<std::size_t>(width), ' ');
    IntToFixed(value, width, text.data());
    return text;
}

// 1-based row of the group's head, 0 when there is none.
int HeadRow(int group) {
    if (group < 0) return 0;
    ElectiveGroupRec head;
    const int row = GetNthElectiveGroup(group, &head);
    return row > 0 ? row : 0;
}

// Member rows as they stand below the head (the stored count may be stale).
int MemberRows(int headRow) {
    // headRow is 1-based, so index headRow + n is the row n + 1 below the head: for a head at row
    // 5, n = 0 looks at index 5, which is row 6.
    int n = 0;
    while (headRow + n + 1 <= g_electiveGroupCount &&
           IsElectiveGroupContRow(g_electiveGroups[headRow + n]))
        ++n;
    return n;
}

int Frames(const ElectiveGroupRec& head) {
    return std::clamp(head.frames, 0, kMaxFrames);
}

// The first subject row of this code that is marked elective, else the
// first row of the code; 0 when none.
int SubjectHeadRow(const char* code) {
    const int first = FindSubjectByCode(code);
    if (first < 1) return 0;
    for (int row = first; row <= g_subjectCount; ++row) {
        if (std::memcmp(g_subjects[row - 1].code, g_subjects[first - 1].code,
                        sizeof g_subjects[0].code) != 0)
            continue;
        if (g_subjects[row - 1].mark == 1) return row;
    }
    return first;
}

bool SameCode(const char* a, const char* b) {
    return std::strncmp(a, b, 10) == 0;
}

// Choosers of the subject and whether one of them has clashing choices.
void CountChoosers(const char* subjectCode, int* choosers, bool* clashing) {
    *choosers = 0;
    *clashing = false;
    for (int head = 1; head <= g_studentCount; ++head) {
        const StudentRec& student = g_students[head - 1];
        if (IsStudentContRow(student)) continue;
        for (int k = 1; head + k <= g_studentCount; ++k) {
            const StudentRec& choice = g_students[head + k - 1];
            if (!IsStudentContRow(choice)) break;
            if (!SameCode(choice.chosenSubjectCode, subjectCode)) continue;
            ++*choosers;
            // CheckStudentChoiceClash takes the 0-based head index and the choice number, and 0
            // from it means a clash. One clash settles the flag, so later choosers are counted
            // without the check.
            if (!*clashing && CheckStudentChoiceClash(head - 1, k) == 0) *clashing = true;
        }
    }
}

std::string TeacherLabel(int subjectRow) {
    std::string teacher;
    std::string room;
    SheetLayoutRec layout;
    InitSheetLayout(0, layout);
    layout.mm = 8;
    FormatSubjectTeacherRoomLabels(subjectRow, layout, &teacher, &room, nullptr);
    return teacher;
}

}  // namespace

ElectiveGroupHeadValues ElectiveGroupHead(int group) {
    ElectiveGroupHeadValues values;
    const int row = HeadRow(group);
    if (row == 0) return values;
    const ElectiveGroupRec& head = g_electiveGroups[row - 1];
    values.present = true;
    values.name = ToField(FieldText(head.name), 20);
    values.members = MemberRows(row);
    values.frames = Frames(head);
    // Bit k set joins frames k + 1 and k + 2: mask 5 (bits 0 and 2) joins 1 with 2 and 3 with 4.
    values.boundaryMask = head.frameMask;
    values.memberCount = Fixed(head.memberCount, 4);
    values.totalUnits = Fixed(head.frames, 4);
    return values;
}

std::vector<ElectiveMemberRow> ElectiveGroupMemberRows(int group) {
    std::vector<ElectiveMemberRow> rows;
    const int headRow = HeadRow(group);
    if (headRow == 0) return rows;
    const int frames = Frames(g_electiveGroups[headRow - 1]);
    const int members = MemberRows(headRow);
    // One entry for each member row, in table order. A member whose subject is not found keeps its
    // entry with only the mask filled, so that entry m - 1 still belongs to member m, the number
    // ToggleElectiveFrame takes.
    rows.resize(static_cast<std::size_t>(members));
    for (int m = 1; m <= members; ++m) {
        const ElectiveGroupRec& member = g_electiveGroups[headRow + m - 1];
        ElectiveMemberRow& row = rows[static_cast<std::size_t>(m - 1)];
        row.mask = member.frameMask;
        const int subject = SubjectHeadRow(member.memberSubjectCode);
        if (subject == 0) continue;
        const SubjectRec& s = g_subjects[subject - 1];
        row.present = true;
        row.name = NameOfCode(s.subjectNameCode, false);
        row.teachers = TeacherLabel(subject);
        row.unitsValue = s.units;
        row.units = Fixed(s.units, 6);
        bool clashing = false;
        CountChoosers(member.memberSubjectCode, &row.choosers, &clashing);
        row.students = Fixed(row.choosers, 8);
        // A clash outranks a unit mismatch. Without a clash, a subject of 3 units with 2 frames
        // marked gets state 1, and one with 3 marked keeps its initial state.
        if (clashing) {
            row.state = 2;
        } else if (CountBits(member.frameMask, frames) != s.units) {
            row.state = 1;
        }
    }
    return rows;
}

std::string ElectiveFrameCellText(const ElectiveMemberRow& row, int bit) {
    return TestBit(row.mask, bit) != 0 ? std::string(kFrameMark) : std::string("  ");
}

// Member 0 is the head itself, so the same call also flips a join between frames; members 1 and up
// are the rows below it.
int ToggleElectiveFrame(int group, int member, int bit) {
    const int headRow = HeadRow(group);
    if (headRow == 0 || bit < 0 || bit >= kMaxFrames || member < 0 || member > MemberRows(headRow))
        return 0;
    ElectiveGroupRec& rec = g_electiveGroups[headRow + member - 1];
    rec.frameMask = SetBit(rec.frameMask, bit, TestBit(rec.frameMask, bit) == 0 ? 1 : 0);
    g_electiveGroupsModified = 1;
    return 1;
}

int ApplyElectiveTableHit(int group, int hit, int column, int firstFrame) {
    // Hits of -4 and below stand for the head's joins: with firstFrame 2, hit -4 flips bit 2 and
    // hit -6 flips bit 4.
    if (hit <= -ElectiveFixedColumns) return ToggleElectiveFrame(group, 0, firstFrame - hit - 4);
    if (hit < 0 || column < ElectiveFixedColumns) return 0;
    // hit counts members from 0 and the first 4 columns are not frames: hit 2 in column 6 with
    // firstFrame 0 flips bit 2 of member 3.
    return ToggleElectiveFrame(group, hit + 1, firstFrame + column - 4);
}

int StepElectiveGroupUnits(int value, int step) {
    return std::clamp(value + step, 1, kMaxFrames);
}

// Gives 0 and writes *units when the input is accepted; otherwise the number of the first check
// that failed, with *units untouched. ElectiveGroupEditMessage turns 1 to 3 into their texts.
int CheckElectiveGroupEdit(const std::string& name, const std::string& unitsText, int chosenClasses,
                           int* units) {
    if (TrimBothEnds(name).empty() || TrimBothEnds(unitsText).empty()) return 1;
    const bool digits = std::all_of(unitsText.begin(), unitsText.end(),
                                    [](char c) { return c == ' ' || (c >= '0' && c <= '9'); });
    const int value =
        ParseFixedInt(unitsText, static_cast<int>(std::min<std::size_t>(unitsText.size(), 19)));
    if (!digits || value < 1 || value > kMaxFrames) return 2;
    if (chosenClasses <= 0) return 3;
    *units = value;
    return 0;
}

const char* ElectiveGroupEditMessage(int refusal) {
    switch (refusal) {
        case 1:
            return "すべての項目を入れて下さい。";
        case 2:
            return "1から32の数字を入力してください。";
        case 3:
            return "クラスを選択して下さい。";
        default:
            return "選択群数が大きすぎます。";
    }
}

// Returns 0 when stored, -1 when the group does not exist and -2 when the classes were refused.
int StoreElectiveGroupEdit(int group, const std::string& name, int units,
                           const std::vector<std::string>& classCodes) {
    const int headRow = HeadRow(group);
    if (headRow == 0) return -1;
    ElectiveGroupRec head = g_electiveGroups[headRow - 1];
    std::vector<const char*> codes;
    for (const std::string& code : classCodes) codes.push_back(code.c_str());
    // The classes go first: they are all that can fail, and they fail untouched.
    if (ReplaceElectiveGroupClasses(head.code, codes.data(), static_cast<int>(codes.size())) != 0)
        return -2;
    CopyTextDbcsSafe(head.name, name, static_cast<int>(sizeof head.name));
    head.frames = std::clamp(units, 1, kMaxFrames);
    SetNthElectiveGroup(group, head);
    g_electiveGroupsModified = 1;
    g_electiveGroupClassesModified = 1;
    return 0;
}

int ElectiveGroupDetailPageCount(int group, int rowsPerPage) {
    const int headRow = HeadRow(group);
    const int members = headRow == 0 ? 0 : MemberRows(headRow);
    return EntityPageCount(members, std::max(rowsPerPage, 1), true);
}

int BuildElectiveGroupPageTable(int rowsPerPage) {
    std::vector<int> lines;
    for (int row = 1; row <= g_electiveGroupCount; ++row) {
        // Each head adds one entry, in table order, so a position found later in the page table,
        // less 1, is the group number for the print.
        if (IsElectiveGroupHead(g_electiveGroups[row - 1])) lines.push_back(MemberRows(row));
    }
    g_electiveGroupPageTable = BuildEntityPageTable(lines, std::max(rowsPerPage, 1), true);
    return static_cast<int>(g_electiveGroupPageTable.size());
}

// pageWithin counts from 0 within the group, while page is the number handed to the page header.
// Gives 0 when an output call fails and 1 otherwise, also for a group that does not exist.
int PrintElectiveGroupPage(ListDevice& device, int group, int pageWithin, int page, bool detail) {
    const int headRow = HeadRow(group);
    if (headRow == 0) return 1;
    const ElectiveGroupRec& head = g_electiveGroups[headRow - 1];
    ClearShortLine(g_listTitle);
    ClearShortLine(g_listHeader1);
    ClearShortLine(g_listHeader2);
    // This text starts with 20 blanks and goes in first; the name then fills those columns. In the
    // other order the blanks would overwrite the name.
    PutListField(g_listTitle, 0,
                 detail ? "                    選択群詳細一覧" : "                    選択群一覧");
    PutListField(g_listTitle, 0, ToField(FieldText(head.name), 20), 20);
    PutListField(g_listHeader1, 6, kPrintHeading);
    PutListField(g_listHeader2, 0, " ");
    if (PrintListPageHeader(device, page, g_listTitle, g_listHeader1, g_listHeader2) == -1)
        return 0;
    const int frames = Frames(head);
    for (int f = 1; f <= frames; ++f) {
        // Each frame is two columns wide from column 44, so frame 3 stands at 48; the marks below
        // use the same columns.
        if (!device.Text((44 + 2 * (f - 1)) * g_listCharWidth - 1, 6 * g_listLineHeight,
                         Fixed(f, 2)))
            return 0;
    }
    const int rowsPerPage = std::max(g_listRowsPerPage, 1);
    const std::vector<ElectiveMemberRow> rows = ElectiveGroupMemberRows(group);
    const int from = rowsPerPage * std::max(pageWithin, 0);
    const int to = std::min(from + rowsPerPage, static_cast<int>(rows.size()));
    for (int j = from; j < to; ++j) {
        const ElectiveMemberRow& row = rows[static_cast<std::size_t>(j)];
        if (!row.present) continue;
        ClearListLine(g_printText);
        PutListField(g_printText, 6, row.name, 20);
        PutListField(g_printText, 26, row.teachers, 10);
        PutListField(g_printText, 35, Fixed(row.unitsValue, 3), 3);
        PutListField(g_printText, 38, Fixed(row.choosers, 4), 6);
        EndListLineAfter(g_printText, 43);
        // Read before the line goes out, so that the marks and the rule use the position of this
        // row.
        const int y = g_listLineHeight * g_listLineNo;
        if (OutputListLine(g_printText, device) == -1) return 0;
        for (int k = 0; k < frames; ++k) {
            if (TestBit(row.mask, k) == 0) continue;
            if (!device.Text((44 + 2 * k) * g_listCharWidth, y, kPrintMark)) return 0;
        }
        // The rule ends where the last frame does: with 5 frames, 2 * (5 + 22) = 54, the column
        // after frame 5 at 52 and 53.
        const int under = y + g_listLineHeight;
        if (!device.Rule(6 * g_listCharWidth, under, 2 * (frames + 22) * g_listCharWidth, under,
                         kMemberRuleColour, LineStyle::kSolid))
            return 0;
    }
    // Frames joined into one are parted by a dotted rule, the others by a
    // solid one, from the frame numbers down past the last row.
    const int bottom = (to - from + 8) * g_listLineHeight;
    for (int k = 0; k + 1 < frames; ++k) {
        // The right edge of frame k + 1: k = 0 gives column 46, just past frame 1 at 44 and 45.
        // The last frame gets no rule.
        const int x = (46 + 2 * k) * g_listCharWidth - 1;
        if (!device.Rule(x, 6 * g_listLineHeight, x, bottom, kFrameRuleColour,
                         TestBit(head.frameMask, k) != 0 ? LineStyle::kDotted : LineStyle::kSolid))
            return 0;
    }
    return 1;
}

int PrintElectiveGroupListPage(ListDevice& device, int page) {
    // A page for which the table gives no group prints nothing and still returns 1, as a missing
    // group does.
    const int position = PageEntity(g_electiveGroupPageTable, page);
    if (position < 1) return 1;
    return PrintElectiveGroupPage(device, position - 1,
                                  PageWithinEntity(g_electiveGroupPageTable, page), page, false);
}

}  // namespace kvr
