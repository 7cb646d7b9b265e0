/*
 * Records the current screen type and, for screens that need the timetable, runs the outstanding
 * build steps in order: reset, piece order, then any pending rebuild. The close question is chosen
 * from flags of unsaved changes.
 */
#include "app_rules/screen_entry.h"

#include "base/screen_types.h"
#include "construction/board_state.h"
#include "construction/pending_rebuild.h"
#include "construction/piece_order.h"
#include "construction/rescore.h"
#include "data/exam_timetable.h"
#include "data/span_sync.h"
#include "data/tables.h"

namespace kvr {

int g_screenEntryResult = 0;
int g_eventScreenChanged = 0;
int g_sheetChanged[10] = {};

void EnterScreenType(int type) {
    g_currentScreenType = type;
    if (!ScreenHas(type, kNeedsTimetable)) return;
    if (g_timetableBuilt == 0) {
        g_screenEntryResult = ResetTimetableBuild();
        g_rebuildNeeded = 0;
    }
    // Tested separately rather than as an else, so that a state of 2 left by the reset above is
    // carried on to piece ordering in the same entry.
    if (g_timetableBuilt == 2) {
        g_screenEntryResult = BuildPieceOrder();
        g_timetableBuilt = 1;
    }
    RunPendingRebuild(&g_screenEntryResult);
}

CloseQuestion CloseQuestionFor(int type) {
    switch (type) {
        case SCREEN_EVENT_INFO:
            if (g_eventScreenChanged == 1) return {"行事が変更されています。", "行事情報設定"};
            break;
        case SCREEN_PRINALTO_TEACHER:
            if (g_sheetChanged[4] != 0)
                return {
                    "変更データがＳＰＵファイルに保存されていません。 "
                    "このまま終了してよろしいですか。",
                    "Prinalto"};
            break;
        case SCREEN_EXAM_TIMETABLE:
            if (g_examModified == 1)
                return {"試験時間割が保存されていません。 このまま終了してよろしいですか。",
                        "試験時間割"};
            break;
        default:
            break;
    }
    // Reached by types without a question and by those whose flag shows nothing unsaved.
    return {};
}

}  // namespace kvr
