/*
 * Routes the master grid's cell edits, new rows, combo choices and toggles to the handlers of the
 * screen's MasterListKind. Handlers are optional: an unknown screen type or an absent handler
 * makes the call do nothing and report failure or kNone. Kinds with a named table share one path
 * here, which keeps names and abbreviations in the name dictionary and ties them to records by
 * code. Subjects are created separately, from a subject name picked in a combo.
 */
#include "master/master_cell_edit.h"

#include <cstdio>
#include <cstring>

#include "base/fixed_field.h"
#include "base/host.h"
#include "base/screen_types.h"
#include "data/code.h"
#include "data/name_dict_entry.h"
#include "data/name_dictionary.h"
#include "data/rebuild_requests.h"
#include "data/span_list.h"
#include "data/span_sync.h"
#include "data/subject_name_rec.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/tables.h"
#include "master/master_list_kind.h"
#include "master/master_list_parts.h"
#include "master/named_record.h"
#include "master/span_edit_rules.h"
#include "master/typed_values.h"

namespace kvr {

namespace {

// The name and abbreviation of a named record are its dictionary entry's.
bool StoreDictionaryName(const MasterListKind& kind, int record, int column,
                         std::string_view text) {
    // A null code is treated like one the dictionary does not hold.
    const char* code = kind.recordCode(record);
    const int at = code != nullptr ? FindNameDictEntry(code, g_nameDictCount) : -1;
    // A record without a name entry has nowhere to keep a name: nothing changes.
    if (at < 0) return false;
    NameDictEntry& entry = g_nameDict[at];
    // StoreMasterCellText sends only the name column and the one after it, so the other branch is
    // the abbreviation. An empty name is refused, an empty abbreviation is accepted.
    if (column == kind.named->nameColumn) {
        if (IsTypedNameEmpty(text)) {
            ShowListStop(kind.named->nameFailure, MasterScreenTitle(kind.screen));
            return false;
        }
        std::memcpy(entry.name, TypedField(text, 8, 10).data(), 10);
    } else {
        std::memcpy(entry.abbreviation, TypedField(text, 3, 5).data(), 5);
    }
    g_nameDictModified = 1;
    // The spans keep dictionaries of their own: a renamed record is carried.
    NoteSpanSyncAdded(entry.code);
    return true;
}

// A new named record: its code goes into the dictionary with the typed
// name, then the record into its table.
bool CreateNamedRecord(const MasterListKind& kind, std::string_view text) {
    const std::string caption = MasterScreenTitle(kind.screen);
    const NamedTable& named = *kind.named;
    // The dictionary and the record table each have their own limit, and the new record needs a
    // place in both, so both are checked before anything is inserted.
    if (g_nameDictCount >= g_maxNameDictEntries) {
        ShowListInfo("登録数の制限を越えました。", caption);
        return false;
    }
    if (IsNamedKindFull(kind.screen)) {
        ShowListInfo("登録数の制限を越えました。", caption);
        return false;
    }
    if (IsTypedNameEmpty(text)) {
        ShowListStop(named.nameFailure, caption);
        return false;
    }
    const std::string name = TypedField(text, 8, 10);
    // Taken from the cut name rather than the typed text, so a new record starts with the
    // beginning of its own name as abbreviation.
    const std::string abbreviation = TypedField(name, 3, 5);
    char code[kCodeLength + 1] = {};
    // The code starts as blanks with the kind's letter in front, and MakeNewCode completes it.
    std::memset(code, ' ', kCodeLength);
    code[0] = NamedKindLetter(kind.screen);
    // The order matters: the code is made, checked against the dictionary and only then inserted.
    // A failure at any step shows the same message and adds no record.
    if (MakeNewCode(code, g_nameDictCount) != 0 || FindNameDictEntry(code, g_nameDictCount) >= 0 ||
        InsertNameDictEntry(code, name, abbreviation) < 0) {
        ShowListStop(named.addFailure, caption);
        return false;
    }
    // Comes last because the record carries only the code; its name is found through the
    // dictionary entry that must already exist.
    AppendNamedRecord(kind.screen, code);
    return true;
}

}  // namespace

std::string MasterScreenTitle(int screenType) {
    return ScreenListCaption(screenType);
}

bool MayStartNewRow(int screenType) {
    if (MayEditInCurrentSpan(screenType, g_currentSpan) != 0) return true;
    CurrentHost().ShowText("期間内では追加できません。通年で追加してください。", "",
                           MessageIcon::kInformation);
    return false;
}

CellAction MasterCellAction(int screenType, int record, int column) {
    const MasterListKind* kind = FindMasterListKind(screenType);
    if (kind == nullptr || kind->cellAction == nullptr) return CellAction::kNone;
    return kind->cellAction(record, column);
}

bool StoreMasterCellText(int screenType, int record, int column, std::string_view text) {
    const MasterListKind* kind = FindMasterListKind(screenType);
    if (kind == nullptr) return false;
    // Tested before storeText, so the name and abbreviation columns of a named kind do not reach
    // that kind's own handler.
    if (kind->named != nullptr && kind->recordCode != nullptr &&
        (column == kind->named->nameColumn || column == kind->named->nameColumn + 1)) {
        return StoreDictionaryName(*kind, record, column, text);
    }
    return kind->storeText != nullptr && kind->storeText(record, column, text);
}

bool CreateMasterRecord(int screenType, std::string_view text) {
    const MasterListKind* kind = FindMasterListKind(screenType);
    if (kind == nullptr) return false;
    // A kind's own create takes precedence; the shared path serves named kinds that have none.
    if (kind->create != nullptr) return kind->create(text);
    return kind->named != nullptr && CreateNamedRecord(*kind, text);
}

// choice is emptied before the lookup, so a screen without a combo handler leaves no entries from
// an earlier call.
bool MasterComboItems(int screenType, int record, int column, ComboChoice* choice) {
    *choice = {};
    const MasterListKind* kind = FindMasterListKind(screenType);
    return kind != nullptr && kind->comboItems != nullptr &&
           kind->comboItems(record, column, choice);
}

bool StoreMasterComboChoice(int screenType, int record, int column, const ComboChoice& choice,
                            int index) {
    const MasterListKind* kind = FindMasterListKind(screenType);
    return kind != nullptr && kind->storeChoice != nullptr &&
           kind->storeChoice(record, column, choice, index);
}

ComboChoice NewSubjectChoices() {
    ComboChoice choice;
    for (int i = 0; i < g_subjectNameCount && g_subjectNames != nullptr; ++i) {
        const SubjectNameRec& name = g_subjectNames[i];
        // Only codes starting with 'L' are offered, and the code that stands for no subject name
        // is left out.
        if (name.code[0] != 'L' || IsNoneCode(name.code, 'L')) continue;
        // items and codes grow in step, so the index of a chosen text also picks its code in
        // CreateSubjectRecord.
        choice.items.push_back(std::string(FieldText(name.name)));
        choice.codes.push_back(std::string(CodeText(name.code)));
    }
    choice.selected = choice.items.empty() ? -1 : 0;
    return choice;
}

bool CreateSubjectRecord(const ComboChoice& choice, int index) {
    if (g_subjectCount >= g_maxSubjects) {
        ShowListInfo("登録数の制限を越えました。", MasterScreenTitle(SCREEN_REGULAR_SUBJECT_INFO));
        return false;
    }
    // Also covers the -1 that NewSubjectChoices selects when there is nothing to offer.
    if (index < 0 || index >= static_cast<int>(choice.codes.size())) return false;
    const SubjectNameRec* name = nullptr;
    for (int i = 0; i < g_subjectNameCount && g_subjectNames != nullptr; ++i) {
        // The choice carries codes rather than rows, so the name is looked up again in the current
        // table.
        if (CodeText(g_subjectNames[i].code) == choice.codes[static_cast<std::size_t>(index)])
            name = &g_subjectNames[i];
    }
    // Room is needed for as many rows as the name has teachers: with a limit of 500 and 498 rows
    // in use, 2 teachers fit and 3 are refused, here without a message.
    if (name == nullptr || g_subjectCount + name->teachers > g_maxSubjects) return false;
    char code[kCodeLength + 1] = {};
    auto make = [&code](int number) {
        // The remainder keeps the number to four digits: 10013 gives "L0013" followed by blanks.
        std::snprintf(code, sizeof code, "L%04u     ", static_cast<unsigned>(number) % 10000u);
    };
    // The first try is the row count plus one, so 12 rows give L0013. If that code is taken, the
    // search restarts at L0001 and counts up to the first free one.
    make(g_subjectCount + 10001);
    for (int k = 1; FindSubjectByCode(code) > 0 && k <= g_maxSubjects; ++k) make(10000 + k);
    SubjectRec buffer{};
    AppendSubjectWithCode(code, *name, &buffer);
    // The new rows are not yet linked to the rest of the data, so a relink and a rebuild are
    // requested.
    g_relinkNeeded = 1;
    RaiseRebuildNeeded(2);
    return true;
}

bool ToggleMasterCell(int screenType, int record, int column) {
    const MasterListKind* kind = FindMasterListKind(screenType);
    return kind != nullptr && kind->toggle != nullptr && kind->toggle(record, column);
}

void NoteAttributeGridClosed(int screenType) {
    // Raised for every screen type, even one without a handler of its own.
    g_attributesModified = 1;
    const MasterListKind* kind = FindMasterListKind(screenType);
    if (kind != nullptr && kind->attributeGridClosed != nullptr) kind->attributeGridClosed();
}

namespace {

// Gives a pointer to the stored attribute itself, so reading and storing share one test for a
// missing kind, handler or record.
std::int32_t* SubjectAttributeOf(const MasterListKind* kind, int record) {
    return kind != nullptr && kind->subjectAttribute != nullptr ? kind->subjectAttribute(record)
                                                                : nullptr;
}

}  // namespace

std::int32_t MasterSubjectAttribute(int screenType, int record) {
    const std::int32_t* attribute = SubjectAttributeOf(FindMasterListKind(screenType), record);
    // A result of 0 can mean a stored 0 or no attribute at all.
    return attribute != nullptr ? *attribute : 0;
}

bool StoreMasterSubjectAttribute(int screenType, int record, std::int32_t value) {
    const MasterListKind* kind = FindMasterListKind(screenType);
    std::int32_t* attribute = SubjectAttributeOf(kind, record);
    // A non-null attribute also proves that kind is non-null, which the write to its modified flag
    // below relies on.
    if (attribute == nullptr) return false;
    *attribute = value;
    *kind->subjectAttributeTableModified = 1;
    return true;
}

}  // namespace kvr
