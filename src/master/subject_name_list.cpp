/*
 * Shows the subject names as list rows and carries out their editing, creation, deletion and
 * printing directly on the global name table. A row's record is its 1-based table position, not
 * its place on the screen, and it is what the edit and delete functions take. Each change that
 * succeeds sets g_subjectNamesModified, and creation and deletion also report the code to the span
 * synchronisation. Editing is meant to start with SubjectNameCellAction, because
 * StoreSubjectNameCell does not repeat the span check.
 */
#include "master/subject_name_list.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/host.h"
#include "base/screen_types.h"
#include "data/code.h"
#include "data/deletion_cascade.h"
#include "data/row_delete_watch.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "data/span_sync.h"
#include "data/subject_name_rec.h"
#include "data/subject_names.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "display/info_list_pages.h"
#include "display/list_output.h"
#include "master/span_edit_rules.h"
#include "master/typed_values.h"

namespace kvr {

namespace {

const char* const kSubjectNameListCaption = ScreenListCaption(SCREEN_SUBJECT_NAMES);
constexpr const char* kNoneCode = "L999999999";
constexpr int kMaxRows = 999;

bool IsListed(const SubjectNameRec& rec) {
    // The none name stays in the table but is hidden from the list and the print. The comparison
    // covers exactly kCodeLength bytes, so the code field needs no terminator.
    return rec.code[0] == 'L' && std::memcmp(rec.code, kNoneCode, kCodeLength) != 0;
}

SubjectNameRec* Record(int record) {
    // Gives null for a missing table or a record outside it, so callers need only one test.
    return g_subjectNames != nullptr && record >= 1 && record <= g_subjectNameCount
               ? &g_subjectNames[record - 1]
               : nullptr;
}

// A name as the table keeps it: as typed, full-width blanks included, as the
// course names are; cut between characters and blank-padded, so that no half
// character or zero byte ever reaches a list, a file or a print.
std::string StoredName(std::string_view typed) {
    return TypedField(typed, 20, 20);
}

}  // namespace

std::vector<MasterColumn> SubjectNameColumns() {
    return {{"科目名", 120}, {"略号", 45}, {"先生数", 60}};
}

std::vector<MasterRow> SubjectNameRows() {
    std::vector<MasterRow> rows;
    for (int i = 0; g_subjectNames != nullptr && i < g_subjectNameCount; ++i) {
        const SubjectNameRec& rec = g_subjectNames[i];
        if (!IsListed(rec)) continue;
        // The limit counts listed rows, so the hidden none name does not use up a place.
        if (static_cast<int>(rows.size()) >= kMaxRows) break;
        char teachers[16];
        std::snprintf(teachers, sizeof teachers, "%4d", static_cast<int>(rec.teachers));
        // The table position travels with the row because skipped names would put the two counts
        // out of step: if the none name is first in the table, the first listed row is record 2.
        rows.push_back({i + 1,
                        {std::string(rec.name, sizeof rec.name),
                         std::string(rec.abbreviation, sizeof rec.abbreviation), teachers}});
    }
    return rows;
}

int FindSubjectOfName(const char* code) {
    for (int i = 0; g_subjects != nullptr && i < g_subjectCount; ++i) {
        if (CodesEqual(g_subjects[i].subjectNameCode, code)) return i;
    }
    return -1;
}

CellAction SubjectNameCellAction(int record) {
    // Checked before the span so that the refusal message appears only for a row that exists.
    if (Record(record) == nullptr) return CellAction::kNone;
    if (MayEditInCurrentSpan(SCREEN_SUBJECT_NAMES, g_currentSpan) == 0) {
        CurrentHost().ShowText("期間内では名称は変更できません。", "", MessageIcon::kInformation);
        return CellAction::kNone;
    }
    return CellAction::kEditBox;
}

bool StoreSubjectNameCell(int record, int column, std::string_view text) {
    SubjectNameRec* rec = Record(record);
    if (rec == nullptr) return false;
    switch (column) {
        case 0: {
            if (IsTypedNameEmpty(text)) {
                CurrentHost().ShowText("科目名の作成に失敗しました。", kSubjectNameListCaption,
                                       MessageIcon::kError);
                return false;
            }
            const std::string name = StoredName(text);
            std::memcpy(rec->name, name.data(), sizeof rec->name);
            break;
        }
        case 1: {
            const std::string abbreviation = TypedField(text, 5, 5);
            std::memcpy(rec->abbreviation, abbreviation.data(), sizeof rec->abbreviation);
            break;
        }
        case 2: {
            // The number of teachers is fixed once a subject is built from the name; the name and
            // abbreviation stay editable. This is asked before the text is parsed, so even a valid
            // number is refused.
            if (FindSubjectOfName(rec->code) >= 0) {
                CurrentHost().ShowText("普通科目情報で使用している為、先生数は変更できません。",
                                       kSubjectNameListCaption, MessageIcon::kInformation);
                return false;
            }
            const std::int32_t teachers = TypedNumber(text);
            if (teachers < 1 || teachers > 99) {
                CurrentHost().ShowText("先生数の入力が不正です。", kSubjectNameListCaption,
                                       MessageIcon::kError);
                return false;
            }
            rec->teachers = teachers;
            break;
        }
        default:
            return false;
    }
    // Refusals and unknown columns have returned above, so this marks only real changes.
    g_subjectNamesModified = 1;
    return true;
}

bool CreateSubjectNameRecord(std::string_view text) {
    if (g_subjectNameCount >= g_maxSubjectNames) {
        CurrentHost().ShowText("登録数の制限を越えました。", kSubjectNameListCaption,
                               MessageIcon::kInformation);
        return false;
    }
    if (IsTypedNameEmpty(text)) {
        CurrentHost().ShowText("科目名の作成に失敗しました。", kSubjectNameListCaption,
                               MessageIcon::kError);
        return false;
    }
    const std::string name = StoredName(text);
    char code[kCodeLength + 1] = {};
    // The code starts as the letter L and blanks, with the last byte left zero as terminator,
    // before MakeNewSubjectNameCode is called on it.
    std::memset(code, ' ', kCodeLength);
    code[0] = 'L';
    // The order matters: a code is made, then checked against the table, and only if it is unused
    // is the name appended. The first failure stops the chain, so nothing is added. The
    // abbreviation starts as the first 5 bytes of the name.
    if (MakeNewSubjectNameCode(code, g_subjectNameCount) != 0 ||
        FindSubjectNameByCode(code, g_subjectNameCount) >= 0 ||
        AppendSubjectName(code, name, TypedField(name, 5, 5), 1, 1) < 0) {
        CurrentHost().ShowText("科目名称の登録に失敗しました。", kSubjectNameListCaption,
                               MessageIcon::kError);
        return false;
    }
    g_subjectNamesModified = 1;
    NoteSpanSyncAdded(code);
    return true;
}

bool DeleteSubjectNameRecord(int record) {
    if (MayEditInCurrentSpan(SCREEN_SUBJECT_NAMES, g_currentSpan) == 0) {
        CurrentHost().ShowText("期間内では削除できません。通年で削除してください。", "",
                               MessageIcon::kInformation);
        return false;
    }
    const SubjectNameRec* rec = Record(record);
    if (rec == nullptr) return false;
    // Copied out of the record because the code is still needed while rows are being deleted from
    // the tables.
    const std::string code(rec->code, kCodeLength);
    // Compares the nine characters after the letter, so the none code is refused whatever letter
    // it starts with.
    if (code.compare(1, 9, "999999999") == 0) {
        CurrentHost().ShowText("このコードは削除できません｡", "", MessageIcon::kInformation);
        return false;
    }
    if (!CurrentHost().AskYesNo(
            "他の期間で使用されている可能性がありますが\n削除してよろしいですか。", "科目名称")) {
        return false;
    }
    // Has to live until the function returns, so that it spans both the subjects' deletion and the
    // name's own.
    const RowOrderScope scope;
    DeleteSubjectsOfSubjectName(code.c_str());
    NoteSpanSyncDeleted(code.c_str());
    // The cascade keeps the names where they were, but look the name up again all the same.
    const int position = FindSubjectNameByCode(code.c_str(), g_subjectNameCount);
    if (position > 0) DeleteSubjectName(position);
    g_subjectNamesModified = 1;
    return true;
}

int SubjectNamePageCount(int rowsPerPage) {
    // Counts the listed rows and not the table's, so the hidden none name adds no page.
    return CountListPages(static_cast<int>(SubjectNameRows().size()), rowsPerPage);
}

int PrintSubjectNameTablePage(ListDevice& device, int page) {
    SetSubjectListHeaders(SCREEN_SUBJECT_NAMES);
    if (PrintListPageHeader(device, page, g_listTitle, g_listHeader1, g_listHeader2) == -1)
        return 0;
    int entry = 0;
    for (int n = 0; g_subjectNames != nullptr && n < g_subjectNameCount; ++n) {
        if (!IsListed(g_subjectNames[n])) continue;
        // Pages start at 1: with 40 rows a page, page 2 prints entries 40 to 79. The entry number
        // rises for listed names outside the page too, but not for the none name, which therefore
        // leaves no gap.
        if (entry >= (page - 1) * g_listRowsPerPage && entry < page * g_listRowsPerPage) {
            FormatSubjectNameColumn(n);
            if (OutputListLine(g_printText, device) == -1) return 0;
        }
        ++entry;
    }
    return 1;
}

}  // namespace kvr
