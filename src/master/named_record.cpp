/*
 * Finds the named table of a screen type's kind and uses its hooks to test for room and to append
 * a record. A kind without a table, or a table without the hook, counts as not full and skips the
 * append without an error.
 */
#include "master/named_record.h"

#include "base/screen_types.h"
#include "data/span_sync.h"
#include "data/tables.h"
#include "master/master_list_kind.h"

namespace kvr {

namespace {

const NamedTable* NamedTableOf(int screenType) {
    const MasterListKind* kind = FindMasterListKind(screenType);
    return kind != nullptr ? kind->named : nullptr;
}

}  // namespace

char NamedKindLetter(int screenType) {
    const ScreenType* screen = FindScreenType(screenType);
    return screen != nullptr ? screen->codeLetter : '\0';
}

bool IsNamedKindFull(int screenType) {
    const NamedTable* named = NamedTableOf(screenType);
    return named != nullptr && named->isFull != nullptr && named->isFull();
}

void AppendNamedRecord(int screenType, const char* code) {
    const NamedTable* named = NamedTableOf(screenType);
    if (named != nullptr && named->append != nullptr) named->append(code);
    g_nameDictModified = 1;
    // The span note is left out only for a table marked wholeYearOnly; a kind with no table still
    // gets it.
    if (named == nullptr || !named->wholeYearOnly) NoteSpanSyncAdded(code);
}

}  // namespace kvr
