// Every kind of screen of the screen table opened in the running program at
// once, as far as the frame lets kinds stand together (the kinds that share
// one window take turns, one a round), each on the last row its choosers
// offer, a piece chosen on each placing board; then every change of the
// order of every master table and of the print selection made in turn, and
// last the delete of the last row of each table, which the screens stand
// on. Each change is made (a delete a span refuses is not), and each open
// screen is asked by code what it shows before a change and after it: it
// names the same rows (those that went with a delete no more, nothing of a
// row it stood on that went), and it heard the change once when rows
// moved, never when none did. On both samples, in the whole year and inside
// a span with two spans present; the first turn, which holds most screens,
// in parts of the tables, each started afresh.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/screen_views.h"
#include "app_rules/calendar_data.h"
#include "base/screen_types.h"
#include "board_fixture.h"
#include "construction/piece_shape.h"
#include "construction/ui/manual_board_view.h"
#include "data/course_rec.h"
#include "data/courses.h"
#include "data/data_paths.h"
#include "data/elective_group_rec.h"
#include "data/elective_groups.h"
#include "data/piece_rec.h"
#include "data/row_delete_watch.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "data/special_subject_rec.h"
#include "data/special_subjects.h"
#include "data/student_rec.h"
#include "data/students.h"
#include "data/tables.h"
#include "delete_elsewhere_steps.h"
#include "framework/sjis_text.h"
#include "master/course_detail.h"
#include "master/elective_group_detail.h"
#include "master/master_list_kind.h"
#include "master/master_rows.h"
#include "master/member_pick.h"
#include "master/piece_detail.h"
#include "master/shown_detail_rows.h"
#include "master/student_subjects.h"
#include "master/ui/piece_detail_view.h"
#include "modal_script.h"
#include "order_changes.h"
#include "span_steps.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

using test::ChangesOf;
using test::OrderChange;
using test::SelectionListChanges;

// A watcher that counts the changes that moved rows.
struct Moves final : RowDeleteWatcher {
    Moves() { WatchRowDeletes(this); }
    ~Moves() override { StopWatchingRowDeletes(this); }
    Moves(const Moves&) = delete;
    Moves& operator=(const Moves&) = delete;
    void AfterRowsMoved(const RowMoves&) override { ++heard; }
    int heard = 0;
};

bool IsDialog(HWND window) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    return std::wstring(name) == L"#32770" && IsWindowEnabled(window);
}

bool HasProgressBar(HWND dialog) {
    return FindWindowExW(dialog, nullptr, L"msctls_progress32", nullptr) != nullptr;
}

// A step that never ends: whatever question or dialog this thread shows is
// answered by the first of the buttons it has (a progress window is left to
// its work).
ModalScript::Step AnswerEveryDialog(std::vector<int> buttons, std::vector<std::string>* seen) {
    return [buttons = std::move(buttons), seen] {
        HWND dialog = FindShownThreadWindow(
            [](HWND window) { return IsDialog(window) && !HasProgressBar(window); });
        if (dialog == nullptr) return false;
        for (int id : buttons) {
            HWND button = GetDlgItem(dialog, id);
            if (button == nullptr && id != IDCANCEL) continue;
            if (seen != nullptr) seen->push_back(fw::GetWindowTextSjis(dialog));
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                         reinterpret_cast<LPARAM>(button));
            break;
        }
        return false;
    };
}

// The last head row of a table whose heads may have continuation rows; 0
// for none.
template <class Rec>
int LastHead(const Rec* rows, int count, bool (*continuation)(const Rec&)) {
    for (int row = count; row >= 1; --row)
        if (!continuation(rows[row - 1])) return row;
    return 0;
}

// What the list screens choose before they open a detail (a double click
// on their last row): the teacher, class or room of a piece detail of the
// turn, the special subject, the elective group, the course and the student.
void ChooseLastRowsBehindDetails(const std::vector<int>& kinds) {
    for (int kind : kinds) {
        if (kind == kPieceDetailOfTeacher) ChoosePieceDetailRow(kind, g_teacherCount);
        if (kind == kPieceDetailOfClass) ChoosePieceDetailRow(kind, g_classCount);
        if (kind == kPieceDetailOfRoom) ChoosePieceDetailRow(kind, g_roomCount);
    }
    g_specialSubjectRow =
        LastHead(g_specialSubjects, g_specialSubjectCount, IsSpecialSubjectContRow);
    int groups = 0;
    for (int row = 1; row <= g_electiveGroupCount; ++row)
        groups += IsElectiveGroupContRow(g_electiveGroups[row - 1]) ? 0 : 1;
    g_currentElectiveGroup = groups - 1;
    ShowCourseOfRow(LastHead(g_courses, g_courseCount, IsCourseContRow));
    ShowStudentOfRow(LastHead(g_students, g_studentCount, IsStudentContRow));
}

// The kinds of the screen table a teacher opens by a command in the
// edition, in turns: the kinds that share one window (one open flag) take
// one turn each, the others stand in every turn's first.
std::vector<std::vector<int>> Rounds(int edition) {
    std::map<int, std::vector<int>> byFlag;
    for (const ScreenType& screen : ScreenTypes()) {
        if (screen.command == 0) continue;
        if (edition != kHighSchoolEdition && IsHighSchoolOnlyScreen(screen.type)) continue;
        byFlag[screen.flag == kNoScreen ? screen.type : screen.flag].push_back(screen.type);
    }
    std::vector<std::vector<int>> rounds;
    for (const auto& [flag, kinds] : byFlag) {
        for (std::size_t n = 0; n < kinds.size(); ++n) {
            if (rounds.size() <= n) rounds.emplace_back();
            rounds[n].push_back(kinds[n]);
        }
    }
    return rounds;
}

// What a cursor whose row went may stand on.
constexpr char kAnyRow[] = "(any)";

// The rows a screen names, in one order; with now, those that went left
// out, and what it listed for the row it stood on gone with that row.
ScreenRows Named(ScreenRows rows, const std::set<std::string>* now) {
    const auto gone = [now](const std::string& row) {
        return row.empty() || (now != nullptr && now->count(row) == 0);
    };
    for (std::vector<std::string>* list : {&rows.listed, &rows.beside}) {
        std::erase_if(*list, gone);
        std::sort(list->begin(), list->end());
    }
    if (!rows.on.empty() && gone(rows.on)) {
        rows.on.clear();
        rows.listed.clear();
        rows.cursor.clear();
    }
    // A cursor whose row went stands on whatever row is at its place now.
    if (now != nullptr && gone(rows.cursor)) rows.cursor = kAnyRow;
    return rows;
}

bool ShowsNothing(const ScreenRows& rows) {
    return rows.on.empty() && rows.listed.empty() && rows.beside.empty() && rows.cursor.empty();
}

std::string Joined(const std::vector<std::string>& rows) {
    std::string out;
    for (const std::string& row : rows) out += " " + row;
    return out;
}

std::string Joined(const ScreenRows& rows) {
    return "on " + rows.on + ";" + Joined(rows.listed) + ";" + Joined(rows.beside) + "; cursor " +
           rows.cursor;
}

// Whether every row of part is in whole as often.
bool Within(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
    return std::all_of(part.begin(), part.end(), [&](const std::string& row) {
        return std::count(part.begin(), part.end(), row) <=
               std::count(whole.begin(), whole.end(), row);
    });
}

// The master tables changed in a part of the first turn, as a range of
// MasterListKinds() (the print selection's changes go with the last part);
// the later turns, with few screens, take all of them at once.
struct Tables {
    std::size_t first;
    std::size_t end;
    bool selection;
};
constexpr Tables kAllTables = {0, 99, true};
// The subject names, areas, meetings and grades; the classes; the rooms;
// the teachers; the subjects; the special subjects and courses; the
// students; the elective groups and the print selection.
constexpr Tables kFirstTurnParts[] = {{0, 4, false},   {4, 5, false}, {5, 6, false},
                                      {6, 7, false},   {7, 8, false}, {8, 10, false},
                                      {10, 11, false}, {11, 99, true}};

struct Where {
    const char* sample;
    int edition;
    bool inSpan;
    std::size_t round;
    // From 1, a part of the first turn's tables; 0 for all.
    std::size_t part;
};

// A piece a delete of the board's class or teacher leaves: one of a lesson
// whose first class is another, or of a special subject (a teacher's delete
// takes the teacher's own subjects' pieces only).
bool OutlivesItsEntity(const ui::ManualBoardView& board, int piece) {
    if (piece < 1 || piece > g_pieceCount) return false;
    if (board.Board().mode() == ManualBoard::kOneClass)
        return FirstPieceClass(piece) != board.Board().entity();
    return g_pieces[piece - 1].subjectCode[0] == 'J';
}

class OrderScreens : public BoardTest, public ::testing::WithParamInterface<Where> {
  protected:
    OrderScreens() {
        sample_ = GetParam().sample;
        edition_ = GetParam().edition;
    }

    void SetUp() override {
        BoardTest::SetUp();
        if (HasFatalFailure()) return;
        app::RegisterScreenViews();
        if (GetParam().inSpan) {
            ASSERT_NO_FATAL_FAILURE(EnterSpan());
        }
        ASSERT_TRUE(test::AddRowsToReorder());
    }
    void TearDown() override {
        // The screens go before the tables they show.
        for (app::CChildFrame* screen : Screens()) DestroyWindow(screen->hwnd());
        DrainMessages();
        FreeYearLists();
        BoardTest::TearDown();
    }

    // Two spans beside the whole year, copies of it; the first taken up on
    // the span bar.
    void EnterSpan() {
        CopyDataSetIntoSpans(g_dataSetDir, {"04010930", "10010331"},
                             "01,0401,0331,\r\n02,0401,0930,\r\n03,1001,0331,\r\n");
        FreeYearLists();
        ASSERT_EQ(LoadCalendarData(), 1);
        ASSERT_EQ(ClickSpanTab(*frame, 1, 3), "実施期間を変更しますか");
        ASSERT_EQ(g_currentSpan, g_spanList->next);
    }

    // Each kind of the round opened by its command, whatever it asks
    // answered as a teacher leaves things be; then every chooser of every
    // open screen set on its last entry, as a teacher picks from a list.
    void OpenRound(const std::vector<int>& kinds) {
        std::vector<std::string> told;
        ModalScript script({AnswerEveryDialog({IDOK, IDNO, IDCANCEL}, &told)}, 600000);
        ChooseLastRowsBehindDetails(kinds);
        for (int kind : kinds) {
            Command(FindScreenType(kind)->command);
            DrainMessages();
        }
        for (int pass = 0; pass < 2; ++pass) {
            for (app::CChildFrame* screen : Screens()) ChooseLastEntries(screen->ScreenView());
        }
        // A piece detail's cursor clicked onto its last row in view, so that
        // pieces deleted before it move it.
        for (app::CChildFrame* screen : Screens()) {
            auto* detail = dynamic_cast<master_ui::CPieceDetailView*>(screen->ScreenView());
            if (detail == nullptr || detail->List().CountRows() == 0) continue;
            const auto& list = detail->List();
            const int last = std::min(list.CountRows(), list.firstRow + list.visibleRows) - 1;
            const POINT at = PieceListRowCentre(list, last);
            Click(detail->hwnd(), at.x, at.y);
            EXPECT_EQ(list.currentRow, last);
        }
        ChoosePiecesOnBoards();
        // The screens that show no row have nothing to name: they go, so
        // that the changes are not slowed by their layouts.
        for (app::CChildFrame* screen : Screens()) {
            const app::CScreenView* view = screen->ScreenView();
            if (view == nullptr || ShowsNothing(Named(view->ShownRows(), nullptr)))
                SendMessageW(screen->hwnd(), WM_CLOSE, 0, 0);
        }
        DrainMessages();
    }

    // On each placing board a row of its list clicked, as the teacher
    // chooses a piece to place: one that a delete of the board's class or
    // teacher leaves, so that it must go with its entity, not with itself.
    // A board whose chosen piece still stands keeps it.
    void ChoosePiecesOnBoards() {
        for (app::CChildFrame* screen : Screens()) {
            auto* board = dynamic_cast<ui::ManualBoardView*>(screen->ScreenView());
            if (board == nullptr || OutlivesItsEntity(*board, board->ChosenPiece())) continue;
            fw::ReportList& list = board->List();
            int row = 0;
            while (row < list.RowCount() &&
                   !OutlivesItsEntity(*board, static_cast<int>(list.RowData(row))))
                ++row;
            if (row == list.RowCount()) row = 0;
            if (row >= list.RowCount()) continue;
            list.EnsureVisible(row);
            RECT item{};
            item.left = LVIR_BOUNDS;
            SendMessageW(list.hwnd(), LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&item));
            Click(list.hwnd(), item.left + 5, (item.top + item.bottom) / 2);
            const int piece = static_cast<int>(list.RowData(row));
            const ULONGLONG deadline = GetTickCount64() + 60000;
            while (board->ChosenPiece() != piece && GetTickCount64() < deadline) PumpMessages(20);
            EXPECT_EQ(board->ChosenPiece(), piece)
                << "the board's row " << row << " was not chosen within a minute";
        }
    }

    static void ChooseLastEntries(app::CScreenView* view) {
        if (view == nullptr || view->hwnd() == nullptr) return;
        std::vector<HWND> combos;
        EnumChildWindows(
            view->hwnd(),
            [](HWND child, LPARAM param) -> BOOL {
                wchar_t name[16] = {};
                GetClassNameW(child, name, 16);
                if (std::wstring(name) == L"ComboBox" && IsWindowVisible(child) &&
                    IsWindowEnabled(child))
                    reinterpret_cast<std::vector<HWND>*>(param)->push_back(child);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&combos));
        for (HWND combo : combos) {
            const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
            if (count <= 0) continue;
            SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(count - 1), 0);
            // A pick from the dropped list tells all three.
            for (WORD code : {CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP})
                SendMessageW(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), code),
                             reinterpret_cast<LPARAM>(combo));
        }
    }

    struct Shown {
        const app::CScreenView* view;
        int kind;
        ScreenRows rows;
        int heard;
    };
    std::vector<Shown> ReadScreens() {
        std::vector<Shown> shown;
        for (app::CChildFrame* screen : Screens()) {
            const app::CScreenView* view = screen->ScreenView();
            if (view == nullptr) continue;
            const ScreenRows rows = Named(view->ShownRows(), nullptr);
            if (!ShowsNothing(rows))
                shown.push_back({view, view->ScreenType(), rows, view->RowChangesHeard()});
        }
        return shown;
    }

    // The changes made one after another on the screens of the round; the
    // kinds that showed rows.
    std::set<int> CheckChanges(const std::vector<OrderChange>& changes);
};

std::set<int> OrderScreens::CheckChanges(const std::vector<OrderChange>& changes) {
    std::set<int> holders;
    Moves moves;
    for (const OrderChange& change : changes) {
        SCOPED_TRACE(change.what);
        const std::vector<Shown> before = ReadScreens();
        for (const Shown& s : before) holders.insert(s.kind);
        moves.heard = 0;
        bool done = false;
        {
            std::vector<std::string> told;
            ModalScript script({AnswerEveryDialog({IDYES, IDOK, IDCANCEL}, &told)}, 600000);
            done = change.make();
        }
        EXPECT_EQ(done, !(GetParam().inSpan && change.wholeYearOnly))
            << (done ? "made where it is refused" : "not made");
        // A change that must move rows is told once; one not made, never.
        if (done && change.moves) {
            EXPECT_EQ(moves.heard, 1) << "the rows' moves were not told";
        }
        if (!done) {
            EXPECT_EQ(moves.heard, 0);
        }
        const std::set<std::string> now = EveryNamedRow();
        const std::vector<Shown> after = ReadScreens();
        for (const Shown& was : before) {
            SCOPED_TRACE(was.kind);
            const auto found = std::find_if(after.begin(), after.end(),
                                            [&](const Shown& s) { return s.view == was.view; });
            const ScreenRows expected = Named(was.rows, &now);
            ScreenRows shown = found != after.end() ? found->rows : ScreenRows{};
            if (expected.cursor == kAnyRow) shown.cursor = kAnyRow;
            if (change.what == "insert before") {
                // A member inserted may add a row to a list: nothing named
                // before is lost or renamed.
                EXPECT_EQ(shown.on, expected.on);
                EXPECT_TRUE(Within(expected.listed, shown.listed) &&
                            Within(expected.beside, shown.beside))
                    << Joined(shown) << " for " << Joined(expected);
            } else {
                EXPECT_EQ(Joined(shown), Joined(expected));
            }
            if (found != after.end()) {
                EXPECT_EQ(found->heard - was.heard, moves.heard);
            }
        }
    }
    return holders;
}

TEST_P(OrderScreens, EveryScreenNamesWhatItNamedBefore) {
    const std::vector<std::vector<int>> rounds = Rounds(GetParam().edition);
    ASSERT_LT(GetParam().round, rounds.size());
    OpenRound(rounds[GetParam().round]);
    // A turn whose screens show no row has nothing to check.
    if (ReadScreens().empty()) return;
    const Tables tables = GetParam().part == 0 ? kAllTables : kFirstTurnParts[GetParam().part - 1];
    const auto kinds = MasterListKinds();
    std::set<int> holders;
    struct Last {
        int screen;
        OrderChange change;
    };
    std::vector<Last> lasts;
    for (std::size_t n = tables.first; n < std::min(tables.end, kinds.size()); ++n) {
        const MasterListKind* kind = kinds[n];
        SCOPED_TRACE(kind->screen);
        if (MasterRows(kind->screen).size() < 3) continue;
        std::vector<OrderChange> changes = ChangesOf(*kind);
        // The last rows go at the end, once everything has been tried with
        // the screens on them.
        for (auto change = changes.begin(); change != changes.end();) {
            if (change->what != "delete last") {
                ++change;
                continue;
            }
            change->what += " of " + std::to_string(kind->screen);
            lasts.push_back({kind->screen, std::move(*change)});
            change = changes.erase(change);
        }
        for (int h : CheckChanges(changes)) holders.insert(h);
    }
    if (tables.selection) {
        for (int h : CheckChanges(SelectionListChanges())) holders.insert(h);
    }
    // The later tables' last rows first: a class's delete takes more with
    // it (an elective group of its own). A table a cascade left empty has
    // nothing to delete.
    ChoosePiecesOnBoards();
    for (auto last = lasts.rbegin(); last != lasts.rend(); ++last) {
        if (MasterRows(last->screen).empty()) continue;
        for (int h : CheckChanges({last->change})) holders.insert(h);
    }
    std::string names;
    for (int h : holders) names += " " + std::to_string(h);
    RecordProperty("holders", names);
    EXPECT_FALSE(holders.empty());
}

// Whether a part changes only tables of the high school's own lists.
bool HighSchoolOnly(const Tables& tables) {
    const auto kinds = MasterListKinds();
    for (std::size_t n = tables.first; n < std::min(tables.end, kinds.size()); ++n)
        if (!IsHighSchoolOnlyScreen(kinds[n]->screen)) return false;
    return !tables.selection;
}

std::vector<Where> Places() {
    std::vector<Where> places;
    for (const auto& [sample, edition] : {std::pair{"junior-high", kJuniorHighEdition},
                                          std::pair{"high-school", kHighSchoolEdition}}) {
        for (bool inSpan : {false, true}) {
            for (std::size_t part = 1; part <= std::size(kFirstTurnParts); ++part) {
                if (edition != kHighSchoolEdition && HighSchoolOnly(kFirstTurnParts[part - 1]))
                    continue;
                places.push_back({sample, edition, inSpan, 0, part});
            }
            const std::size_t rounds = Rounds(edition).size();
            for (std::size_t round = 1; round < rounds; ++round)
                places.push_back({sample, edition, inSpan, round, 0});
        }
    }
    return places;
}

// JuniorHighTurn1Part2, HighSchoolSpanTurn3: the ctest parts filter by
// these names.
INSTANTIATE_TEST_SUITE_P(Samples, OrderScreens, ::testing::ValuesIn(Places()),
                         [](const auto& info) {
                             const Where& w = info.param;
                             std::string name =
                                 w.edition == kHighSchoolEdition ? "HighSchool" : "JuniorHigh";
                             name += (w.inSpan ? "Span" : "") + std::string("Turn") +
                                     std::to_string(w.round + 1);
                             if (w.part > 0) name += "Part" + std::to_string(w.part);
                             return name;
                         });

}  // namespace
}  // namespace kvr::uitest
