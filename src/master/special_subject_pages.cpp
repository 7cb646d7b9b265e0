/*
 * Counts and prints the member-subject lines of special subjects, page by page. SubjectRows
 * decides how many lines a member takes; the line counts give the page tables, and PrintPage later
 * walks the same rows and skips lines outside the wanted page. The list screen goes through
 * g_specialSubjectPageTable, so BuildSpecialSubjectPageTable has to run before
 * PrintSpecialSubjectListPage and again once the rows change. The detail screen passes its head
 * directly and needs no table. The print functions return 0 when output stops and 1 otherwise,
 * also when there is nothing to print.
 */
#include "master/special_subject_pages.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "data/special_subject_rec.h"
#include "data/special_subjects.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/tables.h"
#include "display/list_output.h"
#include "display/list_page_tables.h"
#include "labels/cell_labels.h"
#include "master/special_subject_list.h"

namespace kvr {

std::vector<int> g_specialSubjectPageTable;

namespace {

constexpr std::string_view kHeading =
    "科　　目　　　　　　略　号　　先　生　 　教　室　　ｸﾗｽ数 連続 単位";

// A member whose subject code is not found takes no line. Otherwise the stored count is held
// between 1 and the rows left in the table: with 10 subjects, one at row 9 with rowCount 4 gives
// 10 - 9 + 1 = 2.
int SubjectRows(const SpecialSubjectRec& member) {
    const int subject = FindSubjectByCode(member.memberSubjectCode);
    if (subject < 1) return 0;
    const int rows = g_subjects[subject - 1].rowCount;
    return std::clamp(rows, 1, g_subjectCount - subject + 1);
}

void SetHeaders(const SpecialSubjectRec& head) {
    ClearShortLine(g_listTitle);
    ClearShortLine(g_listHeader1);
    ClearShortLine(g_listHeader2);
    PutListField(g_listTitle, 0, "          コマ一覧");
    // Goes in after the caption, onto its leading blanks; in the other order those blanks would
    // overwrite the name.
    PutListField(g_listTitle, 0, std::string_view(head.name, sizeof head.name), 8);
    PutListField(g_listHeader1, 0, kHeading, 69);
}

// One printed line: a row of a member subject.
void FormatLine(const SubjectRec& head, const SubjectRec& row, bool first) {
    ClearListLine(g_printText);
    if (first) {
        PutListField(g_printText, 0, NameOfCode(head.subjectNameCode, false), 20);
        PutListField(g_printText, 20, NameOfCode(head.subjectNameCode, true), 10);
    }
    PutListField(g_printText, 30, NameOfCode(row.teacherCode, false), 10);
    PutListField(g_printText, 40, NameOfCode(row.roomCode, false), 10);
    // These three values come from the subject's first row on each line; only teacher and room
    // belong to the row itself.
    PutListNumber(g_printText, 52, head.classCount, 4);
    PutListNumber(g_printText, 58, head.consecutiveLength, 4);
    PutListNumber(g_printText, 63, head.units, 4);
    EndListLineAfter(g_printText, 69);
}

int PrintPage(ListDevice& device, int head, int pageWithin, int page) {
    if (head < 1 || head > g_specialSubjectCount) return 1;
    SetHeaders(g_specialSubjects[head - 1]);
    if (PrintListPageHeader(device, page, g_listTitle, g_listHeader1, g_listHeader2) == -1) {
        return 0;
    }
    const int rowsPerPage = std::max(g_listRowsPerPage, 1);
    const int from = rowsPerPage * pageWithin;
    const int to = from + rowsPerPage;
    int line = 0;
    for (int row = head + 1; row <= g_specialSubjectCount; ++row) {
        const SpecialSubjectRec& member = g_specialSubjects[row - 1];
        if (!IsSpecialSubjectContRow(member)) break;
        const int subject = FindSubjectByCode(member.memberSubjectCode);
        const int rows = SubjectRows(member);
        // The line counter also advances for skipped lines, so it runs through all members. An
        // unknown subject has 0 rows, which keeps subject - 1 from being used as an index.
        for (int k = 0; k < rows; ++k, ++line) {
            if (line < from || line >= to) continue;
            FormatLine(g_subjects[subject - 1], g_subjects[subject - 1 + k], k == 0);
            if (OutputListLine(g_printText, device) == -1) return 0;
        }
    }
    return 1;
}

}  // namespace

int SpecialSubjectLineCount(int head) {
    int lines = 0;
    // A head below 1 starts at a row below 2, so the loop does not run and the count is 0.
    for (int row = head + 1; row >= 2 && row <= g_specialSubjectCount; ++row) {
        const SpecialSubjectRec& member = g_specialSubjects[row - 1];
        if (!IsSpecialSubjectContRow(member)) break;
        lines += SubjectRows(member);
    }
    return lines;
}

int BuildSpecialSubjectPageTable(int rowsPerPage) {
    std::vector<int> lines;
    for (const MasterRow& row : SpecialSubjectRows())
        lines.push_back(SpecialSubjectLineCount(row.record));
    // PrintPage cuts pages by g_listRowsPerPage, so rowsPerPage must be that same value for table
    // and print to agree.
    g_specialSubjectPageTable = BuildEntityPageTable(lines, std::max(rowsPerPage, 1), true);
    return static_cast<int>(g_specialSubjectPageTable.size());
}

int PrintSpecialSubjectListPage(ListDevice& device, int page) {
    // A position in the list, not a table row; the rows fetched next turn it into the head's
    // record.
    const int position = PageEntity(g_specialSubjectPageTable, page);
    const std::vector<MasterRow> rows = SpecialSubjectRows();
    if (position < 1 || position > static_cast<int>(rows.size())) return 1;
    return PrintPage(device, rows[static_cast<std::size_t>(position - 1)].record,
                     PageWithinEntity(g_specialSubjectPageTable, page), page);
}

int SpecialSubjectDetailPageCount(int head, int rowsPerPage) {
    return EntityPageCount(SpecialSubjectLineCount(head), std::max(rowsPerPage, 1), true);
}

int PrintSpecialSubjectDetailPage(ListDevice& device, int head, int page) {
    return PrintPage(device, head, page - 1, page);
}

}  // namespace kvr
