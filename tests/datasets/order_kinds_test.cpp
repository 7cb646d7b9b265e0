// Every change of the order of a master table's rows, made through its
// screen's own command: a move down and a move up, a sort by each heading
// both ways, a member inserted before the others, a delete of a row in the
// middle, of the first and of the last. On both samples (with rows added to
// the special subjects, courses and elective groups), in the whole year and
// inside a span with two spans present, with the timetable on the board, a
// comparison loaded, a selection, exam cells and a one-entity sheet of each
// kind open: after each change every holder of rows names by code what it
// named before (worked out before the change, from the tables), or nothing
// where that went with a delete, and the watchers hear once when rows
// moved, never when none did.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../app_rules/data_set_session.h"
#include "app_rules/master_save_guard.h"
#include "app_rules/select_list_session.h"
#include "app_rules/select_list_steps.h"
#include "base/host.h"
#include "base/screen_types.h"
#include "construction/board_state.h"
#include "data/data_model.h"
#include "data/elective_group_rec.h"
#include "data/elective_groups.h"
#include "data/pieces.h"
#include "data/row_delete_watch.h"
#include "data/settings.h"
#include "data/special_subject_rec.h"
#include "data/special_subjects.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/tables.h"
#include "display/entity_sheet.h"
#include "display/timetable_compare.h"
#include "held_rows.h"
#include "master/elective_group_detail.h"
#include "master/master_list_commands.h"
#include "master/master_list_kind.h"
#include "master/master_rows.h"
#include "master/member_pick.h"
#include "master/piece_detail.h"
#include "master/shown_detail_rows.h"
#include "master/special_subject_list.h"
#include "model_fixture.h"
#include "order_changes.h"
#include "started_data_set.h"

namespace kvr::test {
namespace {

// A watcher that counts what it hears.
struct Counter final : RowDeleteWatcher {
    Counter() { WatchRowDeletes(this); }
    ~Counter() override { StopWatchingRowDeletes(this); }
    Counter(const Counter&) = delete;
    Counter& operator=(const Counter&) = delete;
    void BeforeRowsMove() override { ++before; }
    void AfterRowsMoved(const RowMoves&) override { ++after; }
    int before = 0;
    int after = 0;
};

// The detail screens open on a teacher, class or room in turn (its piece
// detail), on a special subject and on an elective group: the first of
// each when the change deletes the first row, else the last, so that a
// detail whose row goes is tried with the first and the last deleted.
void OpenDetails(int turn, bool first) {
    const int screens[] = {kPieceDetailOfTeacher, kPieceDetailOfClass, kPieceDetailOfRoom};
    const int counts[] = {g_teacherCount, g_classCount, g_roomCount};
    const int screen = screens[turn % 3];
    ChoosePieceDetailRow(screen, first ? 1 : counts[turn % 3]);
    CollectDetailPieces(screen);
    g_specialSubjectRow = 0;
    for (int row = 1; row <= g_specialSubjectCount; ++row) {
        if (IsSpecialSubjectContRow(g_specialSubjects[row - 1])) continue;
        g_specialSubjectRow = row;
        if (first) break;
    }
    int groups = 0;
    for (int row = 1; row <= g_electiveGroupCount; ++row)
        groups += IsElectiveGroupContRow(g_electiveGroups[row - 1]) ? 0 : 1;
    g_currentElectiveGroup = groups == 0 ? -1 : first ? 0 : groups - 1;
}

// What the detail screens showed, as they should show it after a change:
// what went shows nothing, a piece detail whose entity went lists nothing.
ShownDetailRows DetailsWithoutGone(ShownDetailRows shown) {
    const std::set<std::string> named = EveryNamedRow();
    for (std::string* code : {&shown.pieceEntity, &shown.specialSubject, &shown.electiveGroup})
        if (named.count(*code) == 0) code->clear();
    if (shown.pieceEntity.empty()) shown.listedPieces.clear();
    std::erase_if(shown.listedPieces,
                  [&](const std::string& piece) { return named.count(piece) == 0; });
    return shown;
}

std::string Differences(const ShownDetailRows& now, const ShownDetailRows& expected) {
    std::string out;
    const auto one = [&](const char* what, const std::string& a, const std::string& b) {
        if (a != b) out += std::string(what) + ": " + a + " for " + b + "\n";
    };
    one("piece detail", now.pieceEntity, expected.pieceEntity);
    one("special subject detail", now.specialSubject, expected.specialSubject);
    one("elective group detail", now.electiveGroup, expected.electiveGroup);
    if (now.listedPieces != expected.listedPieces) {
        out += "listed pieces:";
        for (const std::string& piece : now.listedPieces) out += " " + piece;
        out += " for";
        for (const std::string& piece : expected.listedPieces) out += " " + piece;
        out += "\n";
    }
    return out;
}

// Whether a row of a table stands elsewhere now (orders by TableOrder):
// rows added after the others move none.
bool RowsMoved(const std::vector<std::string>& before, const std::vector<std::string>& now) {
    auto was = before.begin();
    auto is = now.begin();
    while (was != before.end()) {
        const auto wasEnd = std::find(was, before.end(), "|");
        const auto isEnd = std::find(is, now.end(), "|");
        if (isEnd - is < wasEnd - was || !std::equal(was, wasEnd, is)) return true;
        if (wasEnd == before.end() || isEnd == now.end()) break;
        was = wasEnd + 1;
        is = isEnd + 1;
    }
    return false;
}

class OrderKinds : public StartedDataSetTest, public testing::WithParamInterface<SampleWhere> {
  protected:
    void TearDown() override {
        sheets_.clear();
        FreeDataModel();
        StartedDataSetTest::TearDown();
    }

    // The program started on a fresh copy of the sample, in the span of the
    // case, with everything that holds rows open and filled.
    void Start() {
        sheets_.clear();
        open_.clear();
        FreeDataModel();
        ClearMasterDataSaveBlocks();
        data_ = std::make_unique<TempFolder>();
        ASSERT_NE(
            StartOnSampleWithSpans(*data_, SampleSets()[GetParam().sample], GetParam().inSpan), "");
        ASSERT_TRUE(AddRowsToReorder());
        ASSERT_EQ(LoadComparedTimetable("SAMPLE", ""), CompareLoad::kLoaded);
        ChooseAndSupervise();
        sheets_ = OpenLastEntitySheets();
        open_ = Opened(sheets_);
    }

    std::unique_ptr<TempFolder> data_;
    int CheckChanges(const std::vector<OrderChange>& changes);

    std::vector<std::unique_ptr<EntitySheet>> sheets_;
    std::vector<const EntitySheet*> open_;
};

// Each change made on the started program, the holders read before it
// and after it: each is made, but a delete a span refuses, and one that
// must move rows moves them. The changes the program made.
int OrderKinds::CheckChanges(const std::vector<OrderChange>& changes) {
    int made = 0;
    Counter counter;
    int followed = 0;
    const RowDeleteFollower follower([&](const RowMoves& moves) {
        ++followed;
        for (auto& sheet : sheets_) sheet->Follow(moves);
    });
    int turn = 0;
    for (const OrderChange& change : changes) {
        SCOPED_TRACE(change.what);
        OpenDetails(turn++, change.what == "delete first");
        const ShownDetailRows shown = ReadShownDetailRows();
        const HeldRows before = ReadHeldRows(open_);
        EXPECT_FALSE(before.board.empty());
        EXPECT_FALSE(before.compared.empty());
        const std::vector<std::string> order = TableOrder();
        counter.before = counter.after = followed = 0;
        host.answers.assign(4, true);
        const bool done = change.make();
        const bool moved = RowsMoved(order, TableOrder());
        EXPECT_EQ(done, !(GetParam().inSpan && change.wholeYearOnly));
        EXPECT_TRUE(moved || !done || !change.moves);
        made += done ? 1 : 0;
        const int once = moved ? 1 : 0;
        // The watchers hear before any change begins, so also of one that
        // moved nothing.
        EXPECT_LE(counter.before, 1);
        EXPECT_EQ(counter.after, once);
        EXPECT_EQ(followed, once);
        EXPECT_EQ(HeldDifferences(ReadHeldRows(open_), WithoutGone(before)), "");
        EXPECT_EQ(Differences(ReadShownDetailRows(), DetailsWithoutGone(shown)), "");
    }
    return made;
}

TEST_P(OrderKinds, EveryHolderOfRowsNamesWhatItNamedBefore) {
    int made = 0;
    for (const MasterListKind* kind : MasterListKinds()) {
        SCOPED_TRACE(kind->screen);
        ASSERT_NO_FATAL_FAILURE(Start());
        if (MasterRows(kind->screen).size() < 3) continue;
        made += CheckChanges(ChangesOf(*kind));
    }
    EXPECT_GT(made, 0);
}

// The print selection's list sorts classes, teachers and rooms by their
// codes and moves any of its rows, students too.
TEST_P(OrderKinds, TheSelectionListsSortsAndMovesAreFollowed) {
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_GT(CheckChanges(SelectionListChanges()), 0);
}

// A piece detail stands on the third teacher, class or room while the first
// one is deleted on its list: the detail still shows its entity's pieces,
// and its own delete on its first row deletes the piece that row showed.
TEST_P(OrderKinds, APieceDetailsDeleteActsOnThePieceItShows) {
    struct Case {
        int detail;
        int list;
    };
    const Case cases[] = {{kPieceDetailOfTeacher, SCREEN_TEACHER_INFO},
                          {kPieceDetailOfClass, SCREEN_CLASS_INFO},
                          {kPieceDetailOfRoom, SCREEN_ROOM_INFO}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.detail);
        ASSERT_NO_FATAL_FAILURE(Start());
        int row = 0;
        const int rows = static_cast<int>(MasterRows(c.list).size());
        for (int n = 3; n <= rows && row == 0; ++n) {
            ChoosePieceDetailRow(c.detail, n);
            if (CollectDetailPieces(c.detail) > 0) row = n;
        }
        ASSERT_GT(row, 0);
        const ShownDetailRows shown = ReadShownDetailRows();
        host.answers.assign(4, true);
        const bool deleted = DeleteMasterRecord(c.list, RecordAt(c.list, 0));
        // Inside a span the lists delete nothing.
        EXPECT_EQ(deleted, !GetParam().inSpan);
        EXPECT_EQ(Differences(ReadShownDetailRows(), DetailsWithoutGone(shown)), "");
        const std::string first = ReadShownDetailRows().listedPieces.front();
        ASSERT_EQ(DeleteListedPiece(g_pieceLists[0], 0, false), 0);
        const std::set<std::string> named = EveryNamedRow();
        EXPECT_EQ(named.count(first), 0u);
        for (const std::string& piece : DetailsWithoutGone(shown).listedPieces)
            EXPECT_EQ(named.count(piece), piece == first ? 0u : 1u) << piece;
    }
}

// A piece detail stands on a teacher while another screen deletes the second
// of the pieces it lists: the detail lists the others, and its own delete on
// its first row deletes the piece that row showed.
TEST_P(OrderKinds, APieceDeletedElsewhereLeavesTheDetailOnItsOtherPieces) {
    ASSERT_NO_FATAL_FAILURE(Start());
    int row = 0;
    for (int n = 1; n <= g_teacherCount && row == 0; ++n) {
        ChoosePieceDetailRow(kPieceDetailOfTeacher, n);
        if (CollectDetailPieces(kPieceDetailOfTeacher) >= 3) row = n;
    }
    ASSERT_GT(row, 0);
    ShownDetailRows expected = ReadShownDetailRows();
    ASSERT_EQ(DeletePiece(g_pieceLists[0].pieces[1]), 0);
    expected.listedPieces.erase(expected.listedPieces.begin() + 1);
    EXPECT_EQ(Differences(ReadShownDetailRows(), expected), "");
    ASSERT_EQ(DeleteListedPiece(g_pieceLists[0], 0, false), 0);
    const std::set<std::string> named = EveryNamedRow();
    EXPECT_EQ(named.count(expected.listedPieces[0]), 0u);
    for (std::size_t n = 1; n < expected.listedPieces.size(); ++n)
        EXPECT_EQ(named.count(expected.listedPieces[n]), 1u) << expected.listedPieces[n];
}

INSTANTIATE_TEST_SUITE_P(Samples, OrderKinds, testing::ValuesIn(EverySampleWhere()),
                         [](const auto& info) { return SampleWhereName(info.param); });

// Started on a data set whose timetable is not chosen, the program has
// built no board, so nothing builds one again after a change: the links of
// the tables (a piece's class and subject, a subject row's teacher and
// room, a special subject member's subject) are found again by the change
// itself, or every screen and save reads another row than the code names.
class OrderKindsWithNoBoard : public StartedDataSetTest,
                              public testing::WithParamInterface<std::size_t> {
  protected:
    void TearDown() override {
        FreeDataModel();
        StartedDataSetTest::TearDown();
    }
    std::unique_ptr<TempFolder> data_;
};

TEST_P(OrderKindsWithNoBoard, TheTablesLinksFollowEveryChangeOfOrder) {
    const auto links = [](HeldRows held) {
        HeldRows only;
        only.links = std::move(held.links);
        only.broken = std::move(held.broken);
        return only;
    };
    int made = 0;
    for (const MasterListKind* kind : MasterListKinds()) {
        SCOPED_TRACE(kind->screen);
        FreeDataModel();
        ClearMasterDataSaveBlocks();
        data_ = std::make_unique<TempFolder>();
        const SampleSet& set = SampleSets()[GetParam()];
        CopyDataFiles(SampleSetFolder(set), data_->path());
        // A fresh run has built nothing.
        g_timetableBuilt = 0;
        ASSERT_GE(StartOn(data_->path(), set.schoolKind, ""), 0);
        ASSERT_EQ(g_timetableBuilt, 0);
        ASSERT_TRUE(AddRowsToReorder());
        if (MasterRows(kind->screen).size() < 3) continue;
        for (const OrderChange& change : ChangesOf(*kind)) {
            SCOPED_TRACE(change.what);
            const HeldRows before = ReadHeldRows();
            host.answers.assign(4, true);
            made += change.make() ? 1 : 0;
            ASSERT_EQ(g_timetableBuilt, 0);
            EXPECT_EQ(HeldDifferences(links(ReadHeldRows()), links(WithoutGone(before))), "");
        }
    }
    EXPECT_GT(made, 0);
}

INSTANTIATE_TEST_SUITE_P(Samples, OrderKindsWithNoBoard,
                         testing::Values(std::size_t{0}, std::size_t{1}), [](const auto& info) {
                             return std::string(SampleSets()[info.param].name) == "junior-high"
                                        ? "JuniorHigh"
                                        : "HighSchool";
                         });

}  // namespace
}  // namespace kvr::test
