#include "master/shown_detail_rows.h"

#include <algorithm>
#include <cstddef>

#include "base/screen_types.h"
#include "construction/piece_lists.h"
#include "data/code.h"
#include "data/elective_group_rec.h"
#include "data/elective_groups.h"
#include "data/piece_rec.h"
#include "data/room_rec.h"
#include "data/row_delete_watch.h"
#include "data/school_class_rec.h"
#include "data/special_subject_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "master/elective_group_detail.h"
#include "master/member_pick.h"
#include "master/piece_detail.h"

namespace kvr {

// Defined here, beside what makes them follow the tables: whoever reads
// them brings their keeper along.
int g_pieceDetailRow = 0;
int g_pieceDetailKind = 0;
int g_specialSubjectRow = 0;
int g_currentElectiveGroup = -1;

namespace {

// The table whose rows a counts or detail screen of pieces lists; null
// for another screen.
RowMap RowMoves::*EntityTableOf(int screenType) {
    return EntityTable(PieceEntityOf(screenType));
}

// The table row of the n-th elective group (from 0), 0 for none.
int ElectiveGroupHeadRow(int group) {
    if (group < 0 || group >= g_electiveGroupCount) return 0;
    int seen = 0;
    for (int row = 1; row <= g_electiveGroupCount; ++row) {
        if (!IsElectiveGroupContRow(g_electiveGroups[row - 1]) && seen++ == group) return row;
    }
    return 0;
}

int ElectiveGroupOfHeadRow(int head) {
    if (head < 1 || head > g_electiveGroupCount) return -1;
    int group = -1;
    for (int row = 1; row <= head; ++row) {
        if (!IsElectiveGroupContRow(g_electiveGroups[row - 1])) ++group;
    }
    return group;
}

// A row followed through its table's moves: 0 when it went.
int Followed(int row, const RowMap& rows) {
    return row > 0 ? std::max(rows(row), 0) : row;
}

class ShownRowsKeeper final : public RowDeleteWatcher {
  public:
    ShownRowsKeeper() { WatchRowDeletes(this); }
    ~ShownRowsKeeper() override { StopWatchingRowDeletes(this); }
    ShownRowsKeeper(const ShownRowsKeeper&) = delete;
    ShownRowsKeeper& operator=(const ShownRowsKeeper&) = delete;

    // The elective group is shown by its place among the groups: its head
    // row is taken while the tables still agree.
    void BeforeRowsMove() override { groupHead_ = ElectiveGroupHeadRow(g_currentElectiveGroup); }

    void AfterRowsMoved(const RowMoves& moves) override {
        FollowPieceDetail(moves);
        g_specialSubjectRow = Followed(g_specialSubjectRow, moves.specialSubjects);
        if (g_currentElectiveGroup >= 0 && groupHead_ > 0)
            g_currentElectiveGroup =
                ElectiveGroupOfHeadRow(Followed(groupHead_, moves.electiveGroups));
        groupHead_ = 0;
    }

  private:
    static void FollowPieceDetail(const RowMoves& moves) {
        if (RowMap RowMoves::*rows = EntityTableOf(g_pieceDetailKind))
            g_pieceDetailRow = Followed(g_pieceDetailRow, moves.*rows);
        // The listed pieces are the entity's: they follow their rows, and
        // a piece deleted, or every piece of an entity deleted, leaves the
        // list.
        PieceList& list = g_pieceLists[0];
        PieceList kept;
        for (std::size_t i = 0; i < list.pieces.size() && g_pieceDetailRow > 0; ++i) {
            const int piece = Followed(list.pieces[i], moves.pieces);
            if (piece < 1) continue;
            kept.pieces.push_back(piece);
            kept.rowCounts.push_back(i < list.rowCounts.size() ? list.rowCounts[i] : 0);
        }
        list = std::move(kept);
    }

    int groupHead_ = 0;
};

const ShownRowsKeeper g_shownRowsKeeper;

}  // namespace

void ChoosePieceDetailRow(int screenType, int row) {
    g_pieceDetailKind = screenType;
    g_pieceDetailRow = row;
}

ShownDetailRows ReadShownDetailRows() {
    ShownDetailRows shown;
    shown.pieceEntity = NamedRow(EntityTableOf(g_pieceDetailKind), g_pieceDetailRow);
    for (int piece : g_pieceLists[0].pieces)
        shown.listedPieces.push_back(NamedRow(&RowMoves::pieces, piece));
    shown.specialSubject = NamedRow(&RowMoves::specialSubjects, g_specialSubjectRow);
    shown.electiveGroup = NamedElectiveGroup(g_currentElectiveGroup);
    return shown;
}

ScreenRows ShownPieceDetailRows(int screenType) {
    RowMap RowMoves::*entities = EntityTableOf(screenType);
    if (entities == nullptr || entities != EntityTableOf(g_pieceDetailKind)) return {};
    ScreenRows shown;
    shown.on = NamedRow(entities, g_pieceDetailRow);
    for (int piece : g_pieceLists[0].pieces)
        shown.listed.push_back(NamedRow(&RowMoves::pieces, piece));
    return shown;
}

std::string NamedElectiveGroup(int group) {
    return NamedRow(&RowMoves::electiveGroups, ElectiveGroupHeadRow(group));
}

}  // namespace kvr
