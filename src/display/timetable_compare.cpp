/*
 * Fills the compare grids from a second timetable file by borrowing the board. The current
 * timetable is written to a snapshot, the other one is opened in its place and its class, teacher
 * and room grids are copied out, and then the snapshot is read back. The steps depend on their
 * order, since both timetables pass through the same global grids and piece tables. The name and
 * state flags that opening changes are held by a scope object meanwhile.
 */
#include "display/timetable_compare.h"

#include <algorithm>
#include <string>

#include "base/host.h"
#include "construction/board_state.h"
#include "construction/rescore.h"
#include "construction/timetable_files.h"
#include "construction/timetable_snapshot.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/name_dictionary.h"
#include "data/native_path.h"
#include "data/pieces.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "data/tables.h"

namespace kvr {

namespace {

constexpr std::string_view kCompareCaption = "時間割比較表示";

// What opening a timetable by name changes besides the grids.
class TimetableIdentity {
  public:
    TimetableIdentity()
        : name_(g_timetableName),
          baseName_(g_timetableBaseName),
          unsaved_(g_timetableUnsaved),
          built_(g_timetableBuilt),
          rebuild_(g_rebuildNeeded),
          tempSaved_(g_tempTimetableSaved) {}
    // Runs on each return after the object is made, so the name and flags set by opening the other
    // file, or by reading the snapshot back, do not outlast the load.
    ~TimetableIdentity() {
        g_timetableName = name_;
        g_timetableBaseName = baseName_;
        g_timetableUnsaved = unsaved_;
        g_timetableBuilt = built_;
        g_rebuildNeeded = rebuild_;
        g_tempTimetableSaved = tempSaved_;
    }
    TimetableIdentity(const TimetableIdentity&) = delete;
    TimetableIdentity& operator=(const TimetableIdentity&) = delete;

  private:
    std::string name_;
    std::string baseName_;
    int unsaved_;
    int built_;
    int rebuild_;
    int tempSaved_;
};

// Run before either timetable is read, so that the piece tables are refreshed for the file about
// to come in.
void ResetPieces() {
    RefreshPieceKinds();
    SyncReservedNames();
    RefreshPieceTables();
}

// The timetable put aside comes back on the board.
bool ReadBack(const std::string& snapshot) {
    ResetPieces();
    // The board is rescored even when the read fails; only the result of the read is reported.
    const int read = ReadTimetableSaveFileAt(snapshot, 0);
    RescoreBoard();
    return read == 0;
}

// Both grids hold g_cellsPerCycle cells per entity, so 20 entities of 84 cells copy 1680 values. A
// grid that is not there, or a count of zero, leaves the target untouched.
void CopyGrid(const int* from, int* to, int entities) {
    if (from == nullptr || to == nullptr || entities <= 0 || g_cellsPerCycle <= 0) return;
    std::copy(from, from + static_cast<std::size_t>(entities) * g_cellsPerCycle, to);
}

}  // namespace

CompareLoad LoadComparedTimetable(std::string_view name, std::string_view folderName) {
    const std::string_view head = name.substr(0, std::min<std::size_t>(8, name.size()));
    if (head.find_first_not_of(' ') == std::string_view::npos) return CompareLoad::kNoName;
    // "PLAN1   " gives the stem "PLAN1"; a name without a blank is taken whole, because substr
    // accepts npos as its length.
    const std::string stem(name.substr(0, name.find(' ')));

    // The current timetable is put aside and read back by piece codes.
    const TimetableIdentity identity;
    // In the current span's folder, as the rest of its unsaved work.
    const std::string snapshot =
        g_baseDir.empty() ? std::string() : SnapshotPath(SpanFolderUnder(g_baseDir, g_currentSpan));
    // An older snapshot goes first, so the file read back later can only be the one written here.
    if (!snapshot.empty()) RemoveFile(snapshot);
    if (snapshot.empty() || WriteTimetableSaveFile(-1, 1, snapshot, 0) != 0) {
        CurrentHost().ShowText("比較の前に現在の時間割を保存できませんでした。", kCompareCaption,
                               MessageIcon::kWarning);
        return CompareLoad::kSnapshotFailed;
    }
    ResetPieces();
    // A failed open does not return yet: the board must get its own timetable back before the
    // failure is reported.
    const bool opened = OpenTimetableByName(folderName, stem + ".kvr") == 1;
    if (opened) {
        CopyGrid(g_classGrid, g_compareClassGrid, g_maxClasses);
        CopyGrid(g_teacherGrid, g_compareTeacherGrid, g_maxTeachers);
        CopyGrid(g_roomGrid, g_compareRoomGrid, g_maxRooms);
    }
    if (!ReadBack(snapshot)) {
        CurrentHost().ShowText("現在の時間割を読み戻せませんでした。", kCompareCaption,
                               MessageIcon::kWarning);
        // This return comes before the snapshot is removed, so the file with the current timetable
        // stays on disk.
        return CompareLoad::kRestoreFailed;
    }
    // Back on the board, the timetable put aside is needed no more.
    RemoveFile(snapshot);
    if (!opened) return CompareLoad::kOpenFailed;
    g_compareLoaded = 1;
    return CompareLoad::kLoaded;
}

}  // namespace kvr
