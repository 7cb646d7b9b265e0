/*
 * Lists, renames, creates, deletes and sorts elective groups for the master grid, all on the
 * shared g_electiveGroups table. That table also holds rows that are not group heads, so a record
 * number is resolved through HeadOf as the n-th head, not as a row index. Each change that goes
 * through raises both the group and the group-class modified flags; a refusal returns before it
 * reaches them.
 */
#include "master/elective_group_list.h"

#include <cstring>
#include <string>

#include "base/fixed_field.h"
#include "base/fixed_number.h"
#include "base/host.h"
#include "base/screen_types.h"
#include "data/elective_group_rec.h"
#include "data/elective_groups.h"
#include "data/row_delete_watch.h"
#include "data/tables.h"
#include "master/master_rows.h"
#include "master/typed_values.h"

namespace kvr {

namespace {

const char* const kElectiveGroupListCaption = ScreenListCaption(SCREEN_ELECTIVE_GROUP_INFO);

std::string GroupFixed(int value, int width) {
    std::string text(static_cast<std::size_t>(width), ' ');
    IntToFixed(value, width, text.data());
    return text;
}

// The name kept as typed, cut between characters and blank padded.
void PutGroupName(char (&field)[20], std::string_view text) {
    const std::string name = TypedField(text, 20, 20);
    std::memcpy(field, name.data(), sizeof field);
}

// Fills the caller's copy of the head, so an edit lasts only once SetNthElectiveGroup writes it
// back. Records below 1 are refused before the 0-based lookup.
bool HeadOf(int record, ElectiveGroupRec* head) {
    return record >= 1 && GetNthElectiveGroup(record - 1, head) > 0;
}

}  // namespace

std::vector<MasterRow> ElectiveGroupListRows() {
    std::vector<MasterRow> rows;
    int n = 0;
    for (int row = 0; row < g_electiveGroupCount && g_electiveGroups != nullptr; ++row) {
        const ElectiveGroupRec& head = g_electiveGroups[row];
        // n advances for heads only, which keeps it equal to the ordinal HeadOf expects: with
        // heads at rows 0 and 2, row 2 becomes record 2.
        if (!IsElectiveGroupHead(head)) continue;
        rows.push_back({++n,
                        {ToField(FieldText(head.name), 20), GroupFixed(head.memberCount, 8),
                         GroupFixed(head.frames, 8)}});
    }
    return rows;
}

bool StoreElectiveGroupName(int record, std::string_view text) {
    ElectiveGroupRec head{};
    if (!HeadOf(record, &head)) return false;
    if (IsTypedNameEmpty(text)) {
        CurrentHost().ShowText("選択群名の作成に失敗しました。", kElectiveGroupListCaption,
                               MessageIcon::kError);
        return false;
    }
    PutGroupName(head.name, text);
    SetNthElectiveGroup(record - 1, head);
    g_electiveGroupsModified = 1;
    g_electiveGroupClassesModified = 1;
    return true;
}

bool CreateElectiveGroup(std::string_view text) {
    if (g_electiveGroupCount >= g_maxElectiveGroups) {
        CurrentHost().ShowText("選択群数が大きすぎます。", kElectiveGroupListCaption,
                               MessageIcon::kInformation);
        return false;
    }
    if (IsTypedNameEmpty(text)) {
        CurrentHost().ShowText("選択群名の作成に失敗しました。", kElectiveGroupListCaption,
                               MessageIcon::kError);
        return false;
    }
    ElectiveGroupRec head{};
    // Unused member codes must be blanks, not the zero bytes left by the initialiser.
    std::memset(head.memberSubjectCode, ' ', sizeof head.memberSubjectCode);
    if (MakeNewElectiveGroupCode(head.code) != 0) return false;
    PutGroupName(head.name, text);
    // The append can still refuse after the count check above, so the same message is shown again
    // and no flag is raised.
    if (AppendElectiveGroupRow(head) < 0) {
        CurrentHost().ShowText("選択群数が大きすぎます。", kElectiveGroupListCaption,
                               MessageIcon::kInformation);
        return false;
    }
    g_electiveGroupsModified = 1;
    g_electiveGroupClassesModified = 1;
    return true;
}

bool DeleteElectiveGroupRecord(int record, const char* caption) {
    ElectiveGroupRec head{};
    if (!HeadOf(record, &head)) return false;
    if (!CurrentHost().AskYesNo("削除してもよろしいですか。", caption)) return false;
    // One byte longer than the field, so the copied code ends in a zero. It is taken before the
    // deletions because the class rows are found by code, the group by ordinal.
    char code[sizeof head.code + 1] = {};
    std::memcpy(code, head.code, sizeof head.code);
    // Stays in force until the function returns and so spans both deletions.
    const RowOrderScope scope;
    DeleteElectiveGroupClasses(code);
    DeleteElectiveGroup(record - 1);
    g_electiveGroupsModified = 1;
    g_electiveGroupClassesModified = 1;
    return true;
}

void SortElectiveGroupRecords(int column, int order) {
    if (SortElectiveGroups(column, order) < 0) return;
    g_electiveGroupsModified = 1;
    g_electiveGroupClassesModified = 1;
}

}  // namespace kvr
