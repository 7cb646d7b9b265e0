/*
 * Runs the select list as a small state machine: BeginMove puts the sheet's edits aside, clicks
 * then alternate between picking a source and a target, and EndMove or Close reloads the sheet if
 * a move changed the order. Outside a move a click toggles a row flag, and Sort does its own
 * put-aside and reload.
 */
#include "app_rules/select_list_session.h"

#include "app_rules/select_list_steps.h"
#include "app_rules/sheet_change_load.h"
#include "base/screen_types.h"
#include "data/grids.h"
#include "data/rooms.h"
#include "data/tables.h"
#include "data/work_areas.h"

namespace kvr {

SelectListButtons SelectListSession::Buttons() const {
    SelectListButtons b;
    b.close = true;
    if (moveState != 0) {
        b.endMove = true;
    } else if (toggleAllowed == 1 || g_prinaltoMode != 1) {
        b.clearAll = b.selectAll = true;
    } else {
        b.sort = b.move = true;
    }
    return b;
}

void SelectListSession::PutAside() {
    PutSheetChangesAside(sheetIndex);
}

void SelectListSession::Rebuild() {
    if (sheetIndex < 1) return;
    ++reloads;
    // Sheet indexes start at 1, so index 1 gives the first sheet's screen code itself.
    LoadSheetChanges(SCREEN_PRINALTO_ALL_CLASSES_H - 1 + sheetIndex, savedName);
}

void SelectListSession::BeginMove() {
    moveState = 1;
    orderChanged = 0;
    PutAside();
}

int SelectListSession::ClickRow(int a) {
    if (a < 0) return 0;
    if (moveState == 1) {
        source = a + 1;
        moveState = 2;
        return 1;
    }
    if (moveState == 2) {
        target = a + 1;
        // The change is only noted here, so that several moves in a row cost one rebuild at the
        // end.
        if (SelectListMove(kind, source, target) == 1) orderChanged = 1;
        // Back to waiting for a source, whether or not the row moved; the move goes on until
        // EndMove or Close.
        moveState = 1;
        return 1;
    }
    if (toggleAllowed != 1 || flagKind < 0 || flagKind >= kRowFlagKinds) return 0;
    int* flags = g_rowFlagArrays[flagKind];
    if (flags == nullptr || a >= g_rowFlagLengths[flagKind]) return 0;
    flags[a] = flags[a] == 1 ? 0 : 1;
    return 1;
}

void SelectListSession::EndMove() {
    moveState = 0;
    if (orderChanged == 1) Rebuild();
    orderChanged = 0;
}

void SelectListSession::Close() {
    if (g_prinaltoMode == 1 && orderChanged == 1) Rebuild();
    orderChanged = 0;
    moveState = 0;
}

int SelectListSession::Sort(int key, bool roomsConfirmed) {
    // Must come before the sort, while the rows still stand in the order the edits were made in.
    PutAside();
    int sorted = 0;
    if (kind == kSelectClasses || kind == kSelectTeachers) {
        sorted = key >= 0 ? SelectListSort(kind, key) : 0;
    } else if (kind == kSelectRooms && roomsConfirmed) {
        SortRoomsByCode();
        g_relinkNeeded = 1;
        g_roomsModified = 1;
        sorted = 1;
    }
    if (sorted == 1) Rebuild();
    return sorted;
}

}  // namespace kvr
