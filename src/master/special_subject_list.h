// The special subjects as their list screen and detail screen show and edit
// them: the rows (split-lesson heads left out), cell edits, a new special
// subject, deletion with its pieces, sorting, the member rows of one special
// subject and the change dialog's checks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/screen_types.h"
#include "master/master_cell_edit.h"
#include "master/master_rows.h"

namespace kvr {

inline constexpr int kSpecialSubjectScreen = SCREEN_SPECIAL_SUBJECTS;

std::vector<MasterColumn> SpecialSubjectColumns();
// One row per head that is neither a member nor a split lesson, in table
// order; the record is the head's 1-based row.
std::vector<MasterRow> SpecialSubjectRows();
CellAction SpecialSubjectCellAction(int record, int column);
bool StoreSpecialSubjectCellText(int record, int column, std::string_view text);
// A new special subject named by the typed text, with 1 class, consecutive
// length 1 and 1 hour; refused with a message on a full table.
bool CreateSpecialSubject(std::string_view text);
// After the elective-group refusal and the question: the head, its members
// and every piece of it go.
bool DeleteSpecialSubjectRecord(int record);
// Pieces point at special-subject rows: after a sort they are linked anew.
void SortSpecialSubjectList(int column, int order);

// The detail screen: the member rows below a head, every one of them (a
// member whose subject is gone shows "   ******   "), so that row k is
// member k.
int CountSpecialSubjectMemberRows(int head);
std::vector<std::string> SpecialSubjectMemberCells(int head, int k);
inline constexpr const char* kMemberListHeadings = "科目名@略&号@先  生@教  室@ｸﾗｽ&数@連&続@単&位@";
// Removes member k (0-based) after the question; true when it went.
bool DeleteSpecialSubjectMemberAt(int head, int k);
// The panel's values: name, member count, class count, consecutive, hours,
// extra (week mode 3) and the condition text.
std::vector<std::string> SpecialSubjectPanelValues(int head);

// The change dialog ("特別科目修正").
struct SpecialSubjectChange {
    std::string name;
    std::string abbreviation;
    std::string classCount;
    std::string consecutive;
    std::string hours;
    std::string extra;
    int condition = 0;
};
enum SpecialSubjectField : int {
    kFieldName,
    kFieldAbbreviation,
    kFieldClassCount,
    kFieldConsecutive,
    kFieldHours,
    kFieldExtra,
};
SpecialSubjectChange SpecialSubjectChangeOf(int head);
// Checks in order class count, consecutive length, hours, hours as a
// multiple of the consecutive length; the first failure is shown and its
// field returned, nothing stored. -1 when stored.
int ApplySpecialSubjectChange(int head, const SpecialSubjectChange& change);
// The condition cell: "なし", "(考)" or "(絶)" and the attribute's name.
std::string SpecialSubjectConditionText(int condition);

}  // namespace kvr
