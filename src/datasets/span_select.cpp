#include "datasets/span_select.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app_rules/master_save_guard.h"
#include "app_rules/record_faults.h"
#include "app_rules/startup_loader.h"
#include "base/host.h"
#include "construction/board_state.h"
#include "construction/special_subject_pieces.h"
#include "construction/timetable_files.h"
#include "data/checked_load.h"
#include "data/data_paths.h"
#include "data/grids.h"
#include "data/kinds_load.h"
#include "data/master_data_files.h"
#include "data/name_dictionary.h"
#include "data/pieces.h"
#include "data/settings.h"
#include "data/subject_files.h"
#include "data/subjects.h"
#include "data/tables.h"
#include "datasets/span_dates.h"
#include "datasets/span_load_text.h"
#include "datasets/span_sheet_work.h"
#include "datasets/timetable_file_ops.h"
#include "datasets/work_copy_guard.h"

namespace kvr {

void (*g_spanTitleChanged)() = nullptr;

std::string g_compareTimetableName;

namespace {

// Sets both folders for the life of a scope and puts them back after.
class SpanFolders {
  public:
    SpanFolders(const std::string& folder, bool baseToo)
        : base_(g_baseDir), span_(g_spanDir), baseToo_(baseToo) {
        if (baseToo_) g_baseDir = folder;
        g_spanDir = folder;
    }
    ~SpanFolders() {
        g_baseDir = base_;
        g_spanDir = span_;
    }
    SpanFolders(const SpanFolders&) = delete;
    SpanFolders& operator=(const SpanFolders&) = delete;

  private:
    std::string base_, span_;
    bool baseToo_;
};

void TakeWeekOf(const SpanNode& node) {
    g_weekMode = node.weekMode;
    g_sixDayWeeks = node.alternateSaturday;
    g_daysPerCycle = node.daysPerWeek;
    if (g_weekMode == 0) {
        g_daysPerCycleSaved = node.daysPerWeek;
    } else {
        g_firstWeekDays = node.alternateSaturday == 1 ? 6 : 5;
        g_daysPerCycle = g_daysPerCycleSaved = node.alternateSaturday == 1 ? 11 : 10;
    }
    g_cellsPerCycle = g_daysPerCycle * g_periodsPerDay;
}

// What a span's files that did not load whole mean when nothing more is to
// be said: the kinds are not saved.
void TellNotLoaded(const SpanNode* node, const KindsLoad& load) {
    if (load.Whole()) return;
    CurrentHost().ShowText(KindsNotLoadedText(node, load) + "\r\n" + KeptOffText(load),
                           kSpanLoadCaption, MessageIcon::kWarning);
}

// The span's files read whole and still lacking what its other kinds name,
// or holding a code twice: asked about as the start asks, the kinds that
// would be written from them kept off the disk on a Yes.
void AskOfSpanRecordFaults(const std::vector<int>& kinds) {
    RecordFaultAsking asking;
    asking.lastLoad = kinds.back();
    asking.caption = kSpanLoadCaption;
    asking.told = [](int) { return false; };
    // The kinds the span shares with the whole year were asked of at the start.
    asking.settled = [&kinds](int n) {
        return std::find(kinds.begin(), kinds.end(), n) == kinds.end() ||
               IsMasterDataSaveBlocked(SaveNumberOfLoad(n));
    };
    asking.keepOff = [](int n) { KeepMasterDataOffDisk(SaveNumberOfLoad(n)); };
    AskOfRecordFaults(asking);
}

// The position of the current span in the list.
int CurrentSpanIndex() {
    for (int n = 0; SpanAt(n) != nullptr; ++n) {
        if (SpanAt(n) == g_currentSpan) return n;
    }
    return 0;
}

}  // namespace

int SelectSpan(int n, std::string* notLoaded) {
    SpanNode* node = SpanAt(n);
    if (node == nullptr) return 0;
    g_currentSpan = node;
    g_timetableBuilt = 2;
    g_rebuildNeeded = 1;
    g_timetableUnsaved = 0;
    // The work copy there is the span's own; whether it is on the board is
    // the switch's to say.
    g_tempTimetableSaved = 0;
    TakeWeekOf(*node);
    // Subject areas are shared by every span and are not read again.
    for (int s = 2; s <= 19; ++s) {
        if (int* flag = MasterDataModifiedFlag(s)) *flag = 0;
    }
    KindsLoad load;
    std::vector<int> kinds;
    {
        SpanFolders folders(SpanFolderPath(node), true);
        // A save of this span's files ended half way (a change of the span
        // while it was current) left its temporaries beside them.
        DropSaveLeftovers(g_spanDir);
        for (int k = 2; k <= 15; ++k) kinds.push_back(k);
        if (g_schoolKind == kHighSchoolEdition) {
            g_courseCount = 0;
            g_studentCount = 0;
            g_electiveGroupCount = 0;
            g_electiveGroupClassCount = 0;
            for (int k = 17; k <= 20; ++k) kinds.push_back(k);
        }
        load = LoadKindsChecked(kinds, true);
        TellRecoveries(load, g_spanDir);
    }
    // A span not read whole is told so and not worked on.
    if (load.Whole()) AskOfSpanRecordFaults(kinds);
    // A special-subject file cut at a line end inside a block reads without
    // fault: the pieces' kinds would be written anew from the members left,
    // and the groups would be blamed for what it lost.
    if (load.Whole() && !SpecialSubjectsReadShort().empty()) {
        load.notLoaded.push_back({8, LoadTrouble::kSpecialSubjectsReadShort});
        for (const int k : {8, 9}) SetMasterDataSaveBlock(SaveNumberOfLoad(k), true);
    }
    // Group files that lost lines read without fault: what is made from them
    // is not what the span's files hold, and none of it is written.
    if (load.Whole() && g_schoolKind == kHighSchoolEdition &&
        !SubjectsTheGroupsDoNotBearOut().empty()) {
        for (const int k : {19, 20}) load.notLoaded.push_back({k, LoadTrouble::kGroupsNotBorneOut});
        for (const int k : {19, 20, 8, 9}) SetMasterDataSaveBlock(SaveNumberOfLoad(k), true);
    }
    RefreshPieceKinds();
    SyncReservedNames();
    MarkSecondWeekCells();
    RefreshPieceTables();
    g_compareTimetableName.assign(256, ' ');
    g_compareLoaded = 0;
    if (g_spanTitleChanged != nullptr) g_spanTitleChanged();
    if (notLoaded != nullptr)
        *notLoaded = KindsNotLoadedText(node, load);
    else
        TellNotLoaded(node, load);
    return 1;
}

int SwitchSpan(int n) {
    if (SpanAt(n) == nullptr) return 0;
    WorkCopyStep step{"実施期間を切り替える前に", "実施期間は切り替えず、"};
    step.next = SpanAt(n);
    const int from = CurrentSpanIndex();
    if (!KeepUnsavedWork(step) || !LeaveSpanBoard()) return 0;
    LeaveSpanSheetWork();
    std::string notLoaded;
    if (SelectSpan(n, &notLoaded) == 0) {
        EnterSpanSheetWork();
        return 0;
    }
    if (!notLoaded.empty()) {
        // A span shown without all of its files would be worked on as if
        // they were empty: the span left is taken up again, as a switch
        // back to it takes it up.
        CurrentHost().ShowText(notLoaded + "\r\n実施期間は切り替えていません。", kSpanLoadCaption,
                               MessageIcon::kWarning);
        SelectSpan(from);
        EnterSpanSheetWork();
        ShowSpanBoard();
        return 0;
    }
    EnterSpanSheetWork();
    ShowSpanBoard();
    return 1;
}

void ReloadCurrentSpanLessons() {
    KindsLoad load;
    {
        SpanFolders folders(SpanFolderPath(g_currentSpan), false);
        load = LoadKindsChecked({8, 7, 9, 13}, true);
        TellRecoveries(load, g_spanDir);
        if (g_rebuildNeeded == 0) g_rebuildNeeded = 1;
        if (g_weekMode != 3) {
            ResetWeekTwoExtraHours();
            // A table read in part is not written back over its file.
            for (int k : {7, 8}) {
                if (!IsMasterDataSaveBlocked(SaveNumberOfLoad(k))) SaveMasterData(k);
            }
        }
    }
    TellNotLoaded(g_currentSpan, load);
}

namespace {

// An empty board in the node's week.
void ResetToSpanWeek(const SpanNode& node) {
    // The board starts again empty, and its next closing writes the work
    // copy; the span's settings are changed already whatever the answer.
    KeepUnsavedWork({"実施期間の設定を変える前に", ""});
    g_rebuildNeeded = 0;
    g_timetableUnsaved = 0;
    g_timetableBuilt = 2;
    g_tempTimetableSaved = 1;
    TakeWeekOf(node);
}

}  // namespace

void ApplySpanCycle(const SpanNode* node) {
    if (node == nullptr || node != g_currentSpan) return;
    ResetToSpanWeek(*node);
    ReloadCurrentSpanLessons();
    SyncReservedNames();
}

void ApplySpanSettings(const SpanNode* node) {
    if (node == nullptr || node != g_currentSpan) return;
    ResetToSpanWeek(*node);
    ReloadCurrentSpanLessons();
    RefreshPieceKinds();
    SyncReservedNames();
    RefreshPieceTables();
}

}  // namespace kvr
