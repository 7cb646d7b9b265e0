/*
 * Carries out delete, move and sort for the master lists by looking up the screen's MasterListKind
 * and calling its hooks; a screen without a kind is left unchanged. A hook that does the whole job
 * is tried first, and where it is null, delete and move fall back on the kind's NamedTable. Moves,
 * sorts and the fallback delete hold a RowOrderScope while the tables change.
 */
#include "master/master_list_commands.h"

#include <string>

#include "base/host.h"
#include "base/screen_types.h"
#include "data/code.h"
#include "data/name_dictionary.h"
#include "data/row_delete_watch.h"
#include "data/span_list.h"
#include "data/tables.h"
#include "master/master_list_kinds.h"
#include "master/named_record.h"
#include "master/span_edit_rules.h"

namespace kvr {

namespace {

// A named record goes with the references to it and its dictionary entry,
// after the question; the kind's none record never goes.
bool DeleteNamedRecord(const MasterListKind& kind, int record) {
    const NamedTable& named = *kind.named;
    const char* stored = kind.recordCode(record);
    // Copied because recordCode may point into the table itself, as TableCodeAt does, and the code
    // is still needed for the dictionary after the record is dropped.
    const std::string code = stored != nullptr ? std::string(CodeText(stored)) : std::string();
    if (code.empty() || named.drop == nullptr) return false;
    if (IsNoneCode(code.c_str(), NamedKindLetter(kind.screen))) {
        CurrentHost().ShowNumberedMessage(19);
        return false;
    }
    if (!CurrentHost().AskYesNo(
            "他の期間で使用されている可能性がありますが\n削除してよろしいですか。",
            ScreenDeleteCaption(kind.screen))) {
        return false;
    }
    const char* c = code.c_str();
    // The references and the record go as one delete.
    const RowOrderScope scope;
    named.clearRefs(c);
    NoteSpanSyncDeleted(c);
    named.drop(record, c);
    const int entry = FindNameDictEntry(c, g_nameDictCount);
    // The search counts from 0 and the deletion from 1, so a hit at index 0 deletes entry 1; a
    // negative result means there is nothing to delete.
    if (entry >= 0) DeleteNameDictEntry(entry + 1);
    g_nameDictModified = 1;
    return true;
}

}  // namespace

bool DeleteMasterRecord(int screenType, int record, bool byKey) {
    const MasterListKind* kind = FindMasterListKind(screenType);
    // Called without a null check, so a kind that sets deletesInAnySpan must also supply remove.
    if (kind != nullptr && kind->deletesInAnySpan) return kind->remove(record, byKey);
    if (MayEditInCurrentSpan(screenType, g_currentSpan) == 0) {
        CurrentHost().ShowText("期間内では削除できません。通年で削除してください。", "",
                               MessageIcon::kInformation);
        return false;
    }
    if (kind == nullptr) return false;
    if (kind->remove != nullptr) return kind->remove(record, byKey);
    return kind->named != nullptr && DeleteNamedRecord(*kind, record);
}

bool MoveMasterRecord(int screenType, int record, int other, bool up, int* moved) {
    *moved = record;
    const RowOrderScope scope;
    const MasterListKind* kind = FindMasterListKind(screenType);
    if (kind == nullptr) return false;
    // Nothing is marked here after a move hook returns; only the swap path below reaches
    // NoteMasterOrderChanged.
    if (kind->move != nullptr) return kind->move(record, other, up, moved);
    if (other < 1 || kind->named == nullptr || kind->named->swap == nullptr) return false;
    // Moving down onto the none record is refused: with the none record at 5, record 4 cannot go
    // down.
    if (kind->named->noneStaysLast && !up) {
        const char* code = kind->recordCode(other);
        if (code != nullptr && IsNoneCode(code, NamedKindLetter(screenType))) return false;
    }
    if (kind->named->swap(record - 1, other - 1) != 0) return false;
    NoteMasterOrderChanged(*kind);
    *moved = other;
    return true;
}

void SortMasterRecords(int screenType, int column, int order) {
    const MasterListKind* kind = FindMasterListKind(screenType);
    if (kind == nullptr || kind->sort == nullptr) return;
    const RowOrderScope scope;
    kind->sort(column, order);
    // A kind without orderChanged marks its changes in its own sort, so no rebuild is raised for
    // it here.
    if (kind->orderChanged != nullptr) NoteMasterOrderChanged(*kind);
}

}  // namespace kvr
