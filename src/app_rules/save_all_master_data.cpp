#include "app_rules/save_all_master_data.h"

#include <cstring>
#include <vector>

#include "app_rules/master_save_guard.h"
#include "base/host.h"
#include "base/screen_types.h"
#include "construction/console_operations.h"
#include "construction/relink.h"
#include "construction/special_subject_pieces.h"
#include "data/commit_batch.h"
#include "data/data_file_writer.h"
#include "data/data_paths.h"
#include "data/elective_group_rec.h"
#include "data/grids.h"
#include "data/master_data_files.h"
#include "data/piece_rec.h"
#include "data/pieces.h"
#include "data/row_delete_watch.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "data/span_sync.h"
#include "data/special_subject_rec.h"
#include "data/special_subjects.h"
#include "data/table_snapshot.h"
#include "data/tables.h"

namespace kvr {

namespace {

SpanPropagator g_spanPropagator = nullptr;
// A save of the kinds is under way: a timetable written inside it does not
// save them again.
bool g_savingKinds = false;
// The board's changes the work copy lacks go with the kinds saved: a
// screen's closing (the exit's included) or a named timetable's write is
// saving.
bool g_workCopyGoes = false;

struct SavedKind {
    int number;
    bool highSchoolOnly;
};

// The elective-group files come last: the special subjects and pieces made
// from them are in memory before any file is written.
constexpr SavedKind kSaveOrder[] = {
    {2, false},  {3, false},  {4, false},  {5, false},  {6, false},  {7, false},  {8, false},
    {9, false},  {10, false}, {11, false}, {12, false}, {13, false}, {14, false}, {15, false},
    {20, false}, {16, true},  {17, true},  {18, true},  {19, true},
};

bool IsModified(int saveNumber) {
    const int* flag = MasterDataModifiedFlag(saveNumber);
    return flag != nullptr && *flag != 0;
}

// A kind that did not load whole at start-up holds only part of its file:
// writing it would lose the rest, so it is never written.
bool MaySave(int saveNumber) {
    return !IsMasterDataSaveBlocked(saveNumber);
}

void UseFolder(const std::string& folder) {
    g_baseDir = folder;
    g_spanDir = folder;
}

// Special subjects and pieces made from the elective groups are made anew
// from the groups as they now are, in memory: the save writes them with the
// rest, so that each file is written once, with its final content.
void RemakeElectiveGroupSubjects() {
    // The pieces made again take the codes they had: the board keeps their
    // places across the whole remake, not across the deletes alone.
    const RowOrderScope scope;
    g_rebuildNeeded = 3;
    for (int n = 1; n <= g_specialSubjectCount;) {
        if (std::strncmp(g_specialSubjects[n - 1].code, "JX", 2) == 0) {
            // The result is the number of rows gone with the head: only a
            // negative one is a failure.
            if (DeleteSpecialSubject(n) < 0) break;
            n = 1;
        } else {
            ++n;
        }
    }
    for (int n = 1; n <= g_pieceCount;) {
        const PieceRec& head = g_pieces[n - 1];
        if (std::strncmp(head.code, "PX", 2) == 0) {
            // The head goes with every continuation row that follows it,
            // however many its counts claim, so no row is left to the piece
            // before it and a head without rows is not found again and again.
            if (DeletePieceRow(n) != 0) break;
            while (n <= g_pieceCount && !IsPieceHeadRow(g_pieces[n - 1])) {
                if (DeletePieceRow(n) != 0) break;
            }
            n = 1;
        } else {
            ++n;
        }
    }
    for (int n = 0; n < g_electiveGroupCount; ++n) g_electiveGroups[n].expanded = 0;
    ExpandElectiveGroups();
    for (const int n : {8, 9}) {
        if (int* flag = MasterDataModifiedFlag(n)) *flag = 1;
    }
}

}  // namespace

std::string CurrentSpanFolderName() {
    if (g_currentSpan == nullptr || g_currentSpan == g_spanList) return {};
    std::string dates(g_currentSpan->start, 4);
    dates.append(g_currentSpan->end, 4);
    return dates;
}

std::string CurrentSpanFolder() {
    const std::string name = CurrentSpanFolderName();
    return name.empty() ? g_baseDir : JoinFolder(g_baseDir, name);
}

int SaveAllMasterData() {
    const bool highSchool = g_schoolKind == kHighSchoolEdition;
    // Remade before the relink, whose own expansion then finds nothing left
    // to make and writes nothing.
    if (g_envUpdate == 1 && highSchool && (IsModified(18) || IsModified(19)))
        RemakeElectiveGroupSubjects();
    if (g_relinkNeeded == 1) {
        const int groups = g_electiveGroupsModified;
        const int groupClasses = g_electiveGroupClassesModified;
        RelinkPieces();
        g_electiveGroupsModified = groups;
        g_electiveGroupClassesModified = groupClasses;
    }
    if (g_envUpdate != 1) {
        g_currentScreenType = -1;
        return 0;
    }

    const std::string base = g_baseDir;
    const std::string span = g_spanDir;
    const std::string folder = CurrentSpanFolder();
    UseFolder(folder);
    int failed = 0;
    {
        // Every kind's file is written first and all reach the disk
        // together; only then does each replace its data file, and the
        // kinds that could not be saved are told in their order.
        CommitBatch batch;
        struct Tried {
            int number;
            int result;
        };
        std::vector<Tried> tried;
        for (const SavedKind& kind : kSaveOrder) {
            if (kind.highSchoolOnly && !highSchool) continue;
            if (!IsModified(kind.number) || !MaySave(kind.number)) continue;
            tried.push_back({kind.number, SaveMasterData(kind.number)});
        }
        // The board changed since the work copy was written (a delete took
        // placements off it): the work copy goes with the kinds it names
        // pieces by, so that no start finds it naming the pieces of before.
        if (!tried.empty() && g_workCopyGoes && g_prinaltoMode == 0 && !g_dataSetDir.empty()) {
            const bool saving = g_savingKinds;
            g_savingKinds = true;
            g_workCopyGoes = false;
            SaveWorkCopyOnLeave(WorkCopyFolder());
            g_savingKinds = saving;
        }
        batch.CommitQueued();
        if (batch.Unfinished())
            CurrentHost().ShowText(kUnfinishedSaveText, folder, MessageIcon::kWarning);
        for (const Tried& t : tried) {
            if (t.result == kWritten && !batch.Failed(t.number)) continue;
            ++failed;
            // The kinds of an unfinished batch are put in place by the next start.
            if (batch.Unfinished() && t.result == kWritten) continue;
            CurrentHost().ShowText(std::string(SavedKindText(t.number)) + kNotWrittenText, folder,
                                   MessageIcon::kInformation);
        }
    }
    g_baseDir = base;
    g_spanDir = span;
    // No screen is current after a save; the next one opened or entered says which.
    g_currentScreenType = -1;
    return failed;
}

void SaveKindsWithTimetable(bool workCopy) {
    if (g_envUpdate != 1 || g_savingKinds) return;
    const bool highSchool = g_schoolKind == kHighSchoolEdition;
    bool any = g_relinkNeeded == 1;
    for (const SavedKind& kind : kSaveOrder) {
        if (kind.highSchoolOnly && !highSchool) continue;
        any = any || (IsModified(kind.number) && MaySave(kind.number));
    }
    if (!any) return;
    const int screen = g_currentScreenType;
    // The work copy goes too when the timetable written is another.
    g_savingKinds = true;
    g_workCopyGoes = !workCopy;
    SaveAllMasterData();
    g_workCopyGoes = false;
    g_savingKinds = false;
    g_currentScreenType = screen;
}

void SetSpanPropagator(SpanPropagator propagator) {
    g_spanPropagator = propagator;
}

void SaveOnScreenClosed(int screenType) {
    CTableSnapshot before;
    before.TakeSubjectNames();
    // Renamed subject names are noted before the save, so that a program
    // ended after it still carries them.
    if (screenType == SCREEN_SUBJECT_NAMES && g_subjectNamesModified != 0)
        NoteSubjectNamesChanged();
    g_workCopyGoes = true;
    SaveAllMasterData();
    g_workCopyGoes = false;
    if (g_spanPropagator != nullptr) g_spanPropagator(screenType, before);
}

void CarryEditsIntoSpans(int screenType) {
    if (g_spanPropagator == nullptr) return;
    CTableSnapshot before;
    before.TakeSubjectNames();
    g_spanPropagator(screenType, before);
}

}  // namespace kvr
