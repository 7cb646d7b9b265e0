/*
 * Runs the board on which timetable pieces are placed, moved and taken out by hand. The mode and
 * the class or teacher decide which pieces the list offers and which sheet is drawn. A drag
 * follows one of two paths: a row from the list is held in listPiece_, a cell of the sheet in
 * picking_ and pressed_. A drop that hits a target goes to board_, and RefreshAll then refills and
 * repaints the registered boards. The chosen piece lives in choice_, from which the list's
 * selection is set again after clicks and refills.
 */
#include "construction/ui/manual_board_view.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/display_fonts.h"
#include "app/screen_opener.h"
#include "base/screen_types.h"
#include "base/window_messages.h"
#include "construction/board_closing.h"
#include "construction/board_piece_rows.h"
#include "construction/piece_lists.h"
#include "construction/piece_shape.h"
#include "construction/ui/board_cursor.h"
#include "construction/ui/board_names.h"
#include "construction/ui/screen_metrics.h"
#include "construction_ids.h"
#include "data/settings.h"
#include "data/span_sync.h"
#include "display/ui/sheet_font.h"
#include "framework/cursors.h"
#include "framework/list_columns.h"
#include "framework/resources.h"
#include "framework/window_ops.h"
#include "sheet/board_rule_lines.h"

namespace kvr::ui {

namespace {

// The register holds plain pointers and owns no view. A board enters it in OnInitialUpdate and
// must leave it before it dies, or RefreshAll and RelayAll would call into a dead object.
std::vector<ManualBoardView*>& Boards() {
    static std::vector<ManualBoardView*> boards;
    return boards;
}

}  // namespace

ManualBoardView::ManualBoardView() : BoardView(IDD_MANUAL_BOARD, SCREEN_MANUAL) {
    BindCommands();
}

// OnDestroy normally has removed the board already; erasing one that is absent changes nothing.
ManualBoardView::~ManualBoardView() {
    auto& boards = Boards();
    boards.erase(std::remove(boards.begin(), boards.end(), this), boards.end());
}

const std::vector<ManualBoardView*>& ManualBoardView::OpenBoards() {
    return Boards();
}

// Each command is bound with a second function that sets its check mark from the current state.
// The helpers capture their number by value, because the bound functions outlive this call.
void ManualBoardView::BindCommands() {
    auto mode = [this](int m) {
        return [this, m](fw::CommandState& state) { state.SetCheck(board_.mode() == m); };
    };
    OnCommandId(
        ID_BOARD_CLASSES, [this] { SetMode(ManualBoard::kOneClass); },
        mode(ManualBoard::kOneClass));
    OnCommandId(
        ID_BOARD_TEACHERS, [this] { SetMode(ManualBoard::kOneTeacher); },
        mode(ManualBoard::kOneTeacher));
    OnCommandId(
        ID_BOARD_ALL_CLASSES, [this] { SetMode(ManualBoard::kAllClasses); },
        mode(ManualBoard::kAllClasses));
    auto week = [this](int w) {
        return [this, w](fw::CommandState& state) {
            // The week can be switched only while g_weekMode is 3; weeks count from 0 here.
            state.Enable(g_weekMode == 3);
            state.SetCheck(board_.shownWeek() == w);
        };
    };
    OnCommandId(
        ID_BOARD_WEEK_ONE, [this] { SetWeek(0); }, week(0));
    OnCommandId(
        ID_BOARD_WEEK_TWO, [this] { SetWeek(1); }, week(1));
    OnCommandId(
        ID_BOARD_ATTRIBUTES, [this] { ToggleAttributes(); },
        [this](fw::CommandState& s) { s.SetCheck(popup_ != nullptr); });
    OnControlCode(IDC_BOARD_ENTITY, CBN_SELCHANGE, [this] { ChooseEntity(); });
}

void ManualBoardView::OnInitialUpdate() {
    BoardView::OnInitialUpdate();
    list_.Attach(hwnd(), IDC_MANUAL_PIECES);
    entity_.Attach(hwnd(), IDC_BOARD_ENTITY);
    app::SetControlDisplayFont(hwnd(), IDC_MANUAL_PIECES);
    app::SetControlDisplayFont(hwnd(), IDC_BOARD_ENTITY);
    app::SetControlDisplayFont(hwnd(), IDC_MANUAL_ENTITY_LABEL);
    Boards().push_back(this);
    // Must be set before SetMode, whose LayOut returns at once while the flag is false. The
    // controls are attached earlier because SetMode fills them.
    initialised_ = true;
    SetMode(ManualBoard::kOneClass);
}

int ManualBoardView::SheetKindOfMode() const {
    switch (board_.mode()) {
        case ManualBoard::kAllClasses:
            return kSheetAllClasses;
        case ManualBoard::kOneTeacher:
            return kSheetOneTeacher;
        default:
            return kSheetOneClass;
    }
}

// Switches the board between its modes. The board takes the mode first, since SheetKindOfMode and
// FillEntities read it from there. The piece list is left empty, to be filled when a class or
// teacher is chosen.
void ManualBoardView::SetMode(int mode) {
    EndPick();
    choice_.Clear();
    board_.SetMode(mode);
    sheet_.SetKind(SheetKindOfMode());
    SetItemText(IDC_MANUAL_ENTITY_LABEL, mode == ManualBoard::kOneClass ? "クラス" : "先生");
    // The widths for ample room; LayOut narrows them to the list's real width once the columns
    // exist.
    const std::array<int, kBoardPieceColumns> widths = BoardPieceColumnWidths(0x7FFF);
    const std::array<fw::ReportList::Column, kBoardPieceColumns> columns{{
        {"科目名", widths[0]},
        {mode == ManualBoard::kOneClass ? "先生名" : "クラス名", widths[1]},
        {"教室名", widths[2]},
        {"連続", widths[3]},
        {"単位", widths[4]},
        {"残数", widths[5]},
    }};
    list_.Clear();
    list_.SetColumns(columns);
    FillEntities();
    LayOut();
    Invalidate();
}

// The names go in by entity number, so combo position 0 stands for entity 1. Clearing also drops
// the combo's selection, which callers restore if they need it.
void ManualBoardView::FillEntities() {
    entity_.Clear();
    for (const std::string& name :
         BoardEntityNames(board_.mode() == ManualBoard::kOneClass ? 1 : 2))
        entity_.AddItem(name);
}

// Carries the shown entity and the chosen piece over to their new numbers after rows have moved.
// The board follows first, because its entity decides whether the choice survives. Before
// initialisation there are no controls to refill.
void ManualBoardView::FollowRows(const RowMoves& moves) {
    board_.Follow(moves);
    choice_.Follow(moves.pieces);
    // The class or teacher gone, nothing of it stays chosen.
    if (board_.entity() == 0) choice_.Clear();
    if (!initialised_) return;
    FillEntities();
    // An entity of 0 gives position -1, which leaves nothing selected.
    entity_.Select(board_.entity() - 1);
    RefillList();
    Invalidate();
}

// Reports the rows this screen depends on: the entity shown, the one in the combo, the chosen
// piece and the pieces listed. A pointer to member picks the class or teacher map, so one path
// serves both kinds.
ScreenRows ManualBoardView::ShownRows() const {
    RowMap RowMoves::*entities =
        board_.mode() == ManualBoard::kOneClass ? &RowMoves::classes : &RowMoves::teachers;
    ScreenRows shown;
    shown.on = NamedRow(entities, board_.entity());
    shown.listed = {NamedRow(entities, entity_.Selected() + 1),
                    NamedRow(&RowMoves::pieces, choice_.Chosen())};
    for (int row = 0; row < list_.RowCount(); ++row)
        shown.listed.push_back(NamedRow(&RowMoves::pieces, static_cast<int>(list_.RowData(row))));
    return shown;
}

void ManualBoardView::SetWeek(int week) {
    EndPick();
    choice_.Clear();
    // The new week must be set before LayOut and RefillList, which place the sheet and count the
    // copies left by it.
    board_.SetShownWeek(week);
    LayOut();
    RefillList();
    Invalidate();
}

void ManualBoardView::ChooseEntity() {
    EndPick();
    choice_.Clear();
    // Turns the 0-based position into a 1-based entity; no selection, -1, becomes 0, for which
    // RefillList leaves the list empty.
    board_.SetEntity(entity_.Selected() + 1);
    RefillList();
    Invalidate();
}

int ManualBoardView::ChosenPiece() const {
    return choice_.Chosen();
}

void ManualBoardView::ShowChoice(int piece) {
    list_.SelectRow(piece > 0 ? list_.FindRow(piece) : -1);
}

// Rebuilds the rows for the current entity and week, then restores the selection from choice_ and
// brings the old top row back into view. Redrawing is off meanwhile so that the emptied list does
// not flicker.
void ManualBoardView::RefillList() {
    const int top = list_.TopRow();
    list_.SetRedraw(false);
    list_.Clear();
    if (board_.entity() > 0) {
        const bool oneClass = board_.mode() == ManualBoard::kOneClass;
        if (oneClass)
            CollectClassPieces(board_.entity(), 2);
        else
            CollectTeacherOrRoomPieces(board_.entity(), true, 2);
        // The copies left are those of the shown week.
        const int gridDay = board_.GridDay(1);
        // List 2 of g_pieceLists is shared and was filled just above; it is read at once, before
        // another collection can replace it.
        for (int piece : g_pieceLists[2].pieces)
            list_.AddRow(BoardPieceRow(piece, oneClass, gridDay), piece);
    }
    ShowChoice(choice_.Chosen());
    // The list may have become shorter: with the old top at row 12 and 9 rows left, row 8 is
    // brought into view.
    if (top > 0) list_.EnsureVisible(std::min(top, list_.RowCount() - 1));
    list_.SetRedraw(true);
}

void ManualBoardView::LayOut() {
    if (!initialised_) return;
    const int cw = CharWidth(), lh = RowHeight();
    list_.Move(2 * cw, lh, 85 * cw, 13 * lh);
    // A small board font makes the list narrower than its columns: they
    // narrow with it, so that 単位 and 残数 show without scrolling.
    const std::array<int, kBoardPieceColumns> widths =
        BoardPieceColumnWidths(fw::ListRoomForColumns(list_.hwnd()));
    for (int column = 0; column < kBoardPieceColumns; ++column)
        fw::SetListColumnWidth(list_.hwnd(), column, widths[static_cast<std::size_t>(column)]);
    // Multiplying before halving keeps the half row: a row height of 15 gives 232, where 31 / 2
    // taken first would give 225.
    fw::WindowRef(Item(IDC_MANUAL_ENTITY_LABEL)).Move(2 * cw, lh * 31 / 2, 10 * cw, lh * 3 / 2);
    entity_.Move(13 * cw, lh * 31 / 2, 12 * cw, 10 * lh);
    PlaceSheet(18 * lh, 21, board_.shownWeek());
}

RECT ManualBoardView::ListRect() const {
    return list_.RectInParent();
}

void ManualBoardView::PaintBoard(Canvas& canvas) {
    sheet_.LoadRuleLines(ManualBoardTemplateName(board_.mode()));
    // The all-classes sheet has a row for each class, so it is painted with entity 0 instead of
    // the teacher's number.
    sheet_.Paint(canvas, board_.shownWeek(),
                 board_.mode() == ManualBoard::kAllClasses ? 0 : board_.entity());
}

bool ManualBoardView::OnMouseMove(UINT, int x, int y) {
    if (listPiece_ > 0) {
        fw::ShowCursorShape(BoardDragCursor());
        return true;
    }
    if (!picking_) return false;
    drag_.Move(POINT{x, y}, BoardDragCursor());
    return true;
}

bool ManualBoardView::OnCaptureChanged(HWND newCapture) {
    // Esc or another window took the mouse: the pick ends unmoved.
    if (newCapture != hwnd()) {
        EndPick();
        listPiece_ = 0;
    }
    return false;
}

// The popup asks to be closed with the program's own message, which no
// typed hook knows.
bool ManualBoardView::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_USER_POPUP_CLOSED) {
        // Without this check a late message would open a new popup, since ToggleAttributes works
        // both ways.
        if (popup_ != nullptr) ToggleAttributes();
        result = 0;
        return true;
    }
    return BoardView::OnMessage(message, wParam, lParam, result);
}

bool ManualBoardView::OnNotify(const NMHDR& header, LRESULT& result) {
    if (header.idFrom != IDC_MANUAL_PIECES) return BoardView::OnNotify(header, result);
    // The list has selected whatever row the mouse touched; the choice
    // decides which row stands selected.
    auto rowPiece = [this](int row) { return row >= 0 ? static_cast<int>(list_.RowData(row)) : 0; };
    switch (header.code) {
        case NM_CLICK:
            ShowChoice(
                choice_.Click(rowPiece(reinterpret_cast<const NMITEMACTIVATE&>(header).iItem)));
            return false;
        case NM_RCLICK:
            ShowChoice(choice_.RightClick());
            return false;
        case LVN_BEGINDRAG:
            break;
        default:
            return BoardView::OnNotify(header, result);
    }
    // A drag from the list starts here. It ends any pick on the sheet, and goes on only when a
    // piece lies under the mouse and a class or teacher is shown.
    const auto& item = reinterpret_cast<const NMLISTVIEW&>(header);
    EndPick();
    const int piece = choice_.BeginDrag(rowPiece(item.iItem));
    ShowChoice(choice_.Chosen());
    if (piece <= 0 || board_.entity() <= 0) return true;
    // The row is carried from here on: the view has the mouse until the
    // button comes up over a cell.
    listPiece_ = piece;
    CaptureMouse();
    fw::ShowCursorShape(BoardDragCursor());
    result = 0;
    return true;
}

// With a piece chosen, a press places it in the cell hit; otherwise it picks up the piece standing
// there. A press outside the cells, or with no entity shown, does nothing.
bool ManualBoardView::OnPress(int x, int y) {
    if (board_.entity() <= 0 || picking_) return true;
    BoardCell cell;
    if (!sheet_.HitTest(x, y, &cell)) return true;
    const int chosen = ChosenPiece();
    if (chosen > 0) {
        board_.Place(chosen, cell.row, cell.day, cell.period);
        TellPopup(cell);
        RefreshAll();
        return true;
    }
    if (board_.PieceAt(cell.row, cell.day, cell.period) == 0) return true;
    // The cell is kept because drag_ knows only the mouse point, and OnRelease needs the place the
    // piece came from.
    pressed_ = cell;
    picking_ = true;
    drag_.Press(hwnd(), POINT{x, y});
    return true;
}

// Ends either kind of drag. A list row goes into the cell under the mouse; a picked piece moves to
// another cell, or leaves the timetable when dropped on the list.
bool ManualBoardView::OnRelease(int x, int y) {
    if (listPiece_ > 0) {
        // Copied and cleared before the mouse is released, because the release calls
        // OnCaptureChanged, which sets listPiece_ to 0.
        const int piece = listPiece_;
        listPiece_ = 0;
        if (HasCapture()) ReleaseMouse();
        BoardCell to;
        if (sheet_.HitTest(x, y, &to)) board_.Place(piece, to.row, to.day, to.period);
        // A carried row is not a chosen one; a chosen row carried stays chosen.
        RefreshAll();
        return true;
    }
    if (!picking_) return true;
    const BoardCell from = pressed_;
    const bool dragged = drag_.Release(POINT{x, y}).has_value();
    picking_ = false;
    // No value from Release means the mouse did not travel far enough for a drag, so a plain click
    // moves nothing.
    if (!dragged) return true;
    const RECT list = ListRect();
    if (x >= list.left && x < list.right && y >= list.top && y < list.bottom) {
        board_.TakeOut(from.row, from.day, from.period);
    } else {
        BoardCell to;
        if (!sheet_.HitTest(x, y, &to)) return true;
        board_.Move(from.row, from.day, from.period, to.row, to.day, to.period);
    }
    RefreshAll();
    return true;
}

bool ManualBoardView::OnRightPress(int x, int y) {
    BoardCell cell;
    if (board_.entity() <= 0 || !sheet_.HitTest(x, y, &cell)) return true;
    // TakeOut returns the piece removed, or 0 when there was none to remove.
    const int piece = board_.TakeOut(cell.row, cell.day, cell.period);
    if (piece == 0) return true;
    TellPopup(BoardCell{});
    // The piece taken out is the one chosen next: a click puts it back.
    choice_.Choose(piece);
    // The choice has to be made first, as RefillList selects its row at the end.
    RefillList();
    list_.Focus();
    RefreshAll();
    return true;
}

// Opens the attribute popup or closes the open one. popup_ is non-null only while the window
// exists, which the menu's check mark relies on; a failed creation therefore resets it.
void ManualBoardView::ToggleAttributes() {
    if (popup_ != nullptr) {
        popup_->DestroyWindow();
        popup_.reset();
        return;
    }
    popup_ = std::make_unique<CPieceAttributeDlg>(hwnd());
    if (!popup_->CreateModeless(hwnd())) {
        popup_.reset();
        return;
    }
    TellPopup(BoardCell{});
}

// Tells the popup which class, teacher and time the cell stands for. A cell with day 0 sends zeros
// for them. The one-class board leaves the teacher at 0, the all-classes board takes the class
// from the row, and the one-teacher board finds it through the piece in the cell.
void ManualBoardView::TellPopup(const BoardCell& cell) {
    if (popup_ == nullptr) return;
    int cls = 0, teacher = 0;
    if (cell.day > 0) {
        switch (board_.mode()) {
            case ManualBoard::kOneClass:
                cls = board_.entity();
                break;
            case ManualBoard::kAllClasses:
                cls = cell.row;
                teacher = board_.entity();
                break;
            default:
                teacher = board_.entity();
                if (const int piece = board_.PieceAt(0, cell.day, cell.period))
                    cls = FirstPieceClass(piece);
                break;
        }
    }
    popup_->ShowCell(cls, teacher, cell.day > 0 ? board_.GridDay(cell.day) : 0, cell.period,
                     board_.mode());
}

// May be called with no pick under way. It does not touch listPiece_, which the callers clear
// themselves.
void ManualBoardView::EndPick() {
    if (picking_) drag_.Cancel();
    picking_ = false;
}

bool ManualBoardView::ApplyRuleLines(const RuleLineStyles& styles) {
    // Works on a copy of the layout, so the sheet gets the new styles when PaintBoard loads the
    // template again.
    SheetLayoutRec changed = sheet_.Layout();
    styles.CopyTo(changed);
    // The board reads its template again whenever it paints: the styles
    // go into it at once.
    const bool written = sheet_.SaveRuleLines(ManualBoardTemplateName(board_.mode()), changed);
    Invalidate();
    UpdateNow();
    return written;
}

void ManualBoardView::OnDisplayMode() {
    // Both tables are indexed by the mode, so a new mode needs an entry in each.
    static constexpr int kMode[] = {1, 0, 0};
    static constexpr int kSkipped[] = {2, 2, 3};
    if (ChooseDisplayMode(kMode[board_.mode()], kSkipped[board_.mode()])) Invalidate();
}

void ManualBoardView::RelayAll() {
    // Every open manual board draws with the one board font.
    for (ManualBoardView* board : Boards()) {
        for (int id : {IDC_MANUAL_PIECES, IDC_BOARD_ENTITY, IDC_MANUAL_ENTITY_LABEL})
            app::SetControlDisplayFont(board->hwnd(), id);
        board->LayOut();
        board->Invalidate();
    }
}

// A change made on one board can alter the copies left and the cells shown on another, so the
// registered boards are all refilled and painted at once.
void ManualBoardView::RefreshAll() {
    for (ManualBoardView* board : Boards()) {
        board->RefillList();
        board->Invalidate();
        board->UpdateNow();
    }
}

// Closes the popup and saves while the window still exists. The flag is cleared so that later
// calls to LayOut and FollowRows leave the controls alone.
void ManualBoardView::OnDestroy() {
    EndPick();
    if (popup_ != nullptr) ToggleAttributes();
    if (initialised_) {
        // A failed write has been reported and the timetable stays marked
        // changed; the board closes all the same and the frame learns it.
        SaveWorkTimetableOnClose();
    }
    initialised_ = false;
    auto& boards = Boards();
    boards.erase(std::remove(boards.begin(), boards.end(), this), boards.end());
    // This board must be out of the register first; only the last one to close gives the standard
    // font back, since the others still draw with the board font.
    if (boards.empty()) RestoreStandardDisplayFont(hwnd());
    BoardView::OnDestroy();
}

}  // namespace kvr::ui
