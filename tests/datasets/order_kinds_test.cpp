// Every change of the order of a master table's rows, made through its
// screen's own command: a move down and a move up, a sort by each heading
// both ways, a member inserted before the others, a delete of a row in the
// middle and of the first. On both samples, in the whole year and inside a
// span with two spans present, with the timetable on the board, a
// comparison loaded, a selection, exam cells and a one-entity sheet of each
// kind open: after each change every holder of rows names by code what it
// named before (worked out before the change, from the tables), or nothing
// where that went with a delete, and the watchers hear once when rows
// moved, never when none did.
#include <gtest/gtest.h>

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

struct OrderChange {
    std::string what;
    // Whether rows must move when the command did its work.
    bool moves;
    // The screen's command; false when it refused or there was nothing to
    // change.
    std::function<bool()> make;
};

int RecordAt(int screen, std::size_t row) {
    const std::vector<MasterRow> rows = MasterRows(screen);
    return row < rows.size() ? rows[row].record : -1;
}

bool Move(int screen, std::size_t row, bool up) {
    const int record = RecordAt(screen, row);
    const int other = RecordAt(screen, up ? row - 1 : row + 1);
    int moved = record;
    return record > 0 && other > 0 && MoveMasterRecord(screen, record, other, up, &moved);
}

// The first subject head the special subject, course or elective group can
// take as a new member.
int SubjectFor(int purpose, int target) {
    for (int row = 1; row <= g_subjectCount; ++row) {
        const SubjectRec& s = g_subjects[row - 1];
        if (IsSubjectContRow(s)) continue;
        if (purpose == kPickForSpecialSubject && SpecialSubjectHasMember(target, s.code)) continue;
        if (purpose == kPickForElectiveGroup && GetElectiveGroupOfSubject(row - 1) >= 0) continue;
        return row;
    }
    return 0;
}

// A member picked for the first special subject that has members, the first
// course or the first elective group, put before its other members.
bool InsertMember(int purpose) {
    int target = 0;
    if (purpose == kPickForSpecialSubject) {
        for (int row = 1; row <= g_specialSubjectCount && target == 0; ++row) {
            const SpecialSubjectRec& s = g_specialSubjects[row - 1];
            if (!IsSpecialSubjectContRow(s) && IsElectiveSpecialSubject(row) == 0 &&
                s.memberCount > 0)
                target = row;
        }
        if (target == 0) return false;
    } else if (purpose == kPickForCourse) {
        target = RecordAt(SCREEN_COURSE_INFO, 0);
        if (target < 1) return false;
    } else if (g_electiveGroupCount == 0) {
        return false;
    }
    const int subject = SubjectFor(purpose, target);
    if (subject == 0 || AddPickedMember(purpose, target, subject) != 0) return false;
    FinishMemberPicking(purpose);
    return true;
}

std::vector<OrderChange> ChangesOf(const MasterListKind& kind) {
    const int screen = kind.screen;
    std::vector<OrderChange> changes = {
        {"move down", true, [screen] { return Move(screen, 0, false); }},
        {"move up", true, [screen] { return Move(screen, 2, true); }},
    };
    if (kind.sort != nullptr && kind.columns != nullptr) {
        const int columns = static_cast<int>(kind.columns().size());
        for (int column = 0; column < columns; ++column) {
            for (int order : {1, 0}) {
                changes.push_back(
                    {"sort by column " + std::to_string(column) + " order " + std::to_string(order),
                     false, [screen, column, order] {
                         SortMasterRecords(screen, column, order);
                         return true;
                     }});
            }
        }
    }
    const int purpose = screen == kSpecialSubjectScreen        ? kPickForSpecialSubject
                        : screen == SCREEN_COURSE_INFO         ? kPickForCourse
                        : screen == SCREEN_ELECTIVE_GROUP_INFO ? kPickForElectiveGroup
                                                               : 0;
    if (purpose != 0)
        changes.push_back({"insert before", true, [purpose] { return InsertMember(purpose); }});
    changes.push_back({"delete middle", true, [screen] {
                           const std::size_t rows = MasterRows(screen).size();
                           const int record = RecordAt(screen, rows / 2);
                           return record > 0 && DeleteMasterRecord(screen, record);
                       }});
    changes.push_back({"delete first", true, [screen] {
                           const int record = RecordAt(screen, 0);
                           return record > 0 && DeleteMasterRecord(screen, record);
                       }});
    return changes;
}

// The detail screens open on a teacher, class or room in turn (its piece
// detail), on a special subject and on an elective group: the first of
// each when the change deletes the first row, so that a detail whose row
// goes is tried, else the last.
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
    const std::set<std::string> codes = AllCodes();
    for (std::string* code : {&shown.pieceEntity, &shown.specialSubject, &shown.electiveGroup})
        if (codes.count(*code) == 0) code->clear();
    if (shown.pieceEntity.empty()) shown.listedPieces.clear();
    std::erase_if(shown.listedPieces,
                  [&](const std::string& piece) { return codes.count(piece) == 0; });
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
        ASSERT_EQ(LoadComparedTimetable("SAMPLE", ""), CompareLoad::kLoaded);
        ChooseAndSupervise();
        sheets_ = OpenLastEntitySheets();
        open_ = Opened(sheets_);
    }

    std::unique_ptr<TempFolder> data_;
    int CheckChanges(const std::vector<OrderChange>& changes, bool rowsHeld);

    std::vector<std::unique_ptr<EntitySheet>> sheets_;
    std::vector<const EntitySheet*> open_;
};

// Each change made on the started program, the holders read before it
// and after it; rowsHeld: whether anything holds the table's rows (the
// subject areas are held by code only). The changes the program made.
int OrderKinds::CheckChanges(const std::vector<OrderChange>& changes, bool rowsHeld) {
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
        const bool moved = TableOrder() != order;
        EXPECT_TRUE(moved || !done || !change.moves || !rowsHeld);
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
        made += CheckChanges(ChangesOf(*kind), kind->screen != SCREEN_SUBJECT_AREA_INFO);
    }
    EXPECT_GT(made, 0);
}

// The print selection's list sorts classes, teachers and rooms by their
// codes and moves any of its rows, students too.
TEST_P(OrderKinds, TheSelectionListsSortsAndMovesAreFollowed) {
    std::vector<OrderChange> changes;
    for (int kind : {kSelectClasses, kSelectTeachers}) {
        for (int key = 0; key <= 7; ++key) {
            changes.push_back(
                {"sort " + std::to_string(kind) + " by " + std::to_string(key), false, [kind, key] {
                     SelectListSession session;
                     session.kind = kind;
                     return session.Sort(key, false) == 1;
                 }});
        }
    }
    changes.push_back({"sort rooms", false, [] {
                           SelectListSession session;
                           session.kind = kSelectRooms;
                           return session.Sort(-1, true) == 1;
                       }});
    for (int kind : {kSelectClasses, kSelectTeachers, kSelectRooms, kSelectStudents})
        changes.push_back({"move " + std::to_string(kind), true,
                           [kind] { return SelectListMove(kind, 1, 3) == 1; }});
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_GT(CheckChanges(changes, true), 0);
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
        const std::set<std::string> codes = AllCodes();
        EXPECT_EQ(codes.count(first), 0u);
        for (const std::string& piece : DetailsWithoutGone(shown).listedPieces)
            EXPECT_EQ(codes.count(piece), piece == first ? 0u : 1u) << piece;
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
    const std::set<std::string> codes = AllCodes();
    EXPECT_EQ(codes.count(expected.listedPieces[0]), 0u);
    for (std::size_t n = 1; n < expected.listedPieces.size(); ++n)
        EXPECT_EQ(codes.count(expected.listedPieces[n]), 1u) << expected.listedPieces[n];
}

INSTANTIATE_TEST_SUITE_P(Samples, OrderKinds, testing::ValuesIn(EverySampleWhere()),
                         [](const auto& info) { return SampleWhereName(info.param); });

}  // namespace
}  // namespace kvr::test
