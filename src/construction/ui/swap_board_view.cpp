/*
 * Runs the board on which pieces are swapped by dragging between the timetable grid and the
 * holding places. board_ keeps the pieces, the hand, the mode and the history, while this view
 * turns mouse positions into cells or places and paints the result. OnPress starts a pick, OnMove
 * carries its picture, and OnRelease passes the drop to board_; AfterChange then refreshes
 * choosers, advice and picture. The last grid cell under the pointer stays in current_, from which
 * the attribute popup and the moves dialog are filled. Layout waits for initialised_.
 */
#include "construction/ui/swap_board_view.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/display_fonts.h"
#include "app/screen_opener.h"
#include "app/view_canvas.h"
#include "base/screen_types.h"
#include "base/window_messages.h"
#include "construction/board_closing.h"
#include "construction/board_piece_rows.h"
#include "construction/piece_lists.h"
#include "construction/piece_shape.h"
#include "construction/swap_advice.h"
#include "construction/ui/board_cursor.h"
#include "construction/ui/board_names.h"
#include "construction/ui/console_return.h"
#include "construction/ui/screen_metrics.h"
#include "construction_ids.h"
#include "data/settings.h"
#include "data/span_sync.h"
#include "display/ui/sheet_font.h"
#include "framework/buttons.h"
#include "framework/program_module.h"
#include "framework/resource_popup_menu.h"
#include "framework/resources.h"
#include "framework/scroll_request.h"
#include "framework/window_ops.h"
#include "framework/window_text.h"
#include "sheet/board_rule_lines.h"

namespace kvr::ui {

namespace {

constexpr Colour kSwapBoardBlack = MakeColour(0, 0, 0);
constexpr Colour kSwapBoardWhite = MakeColour(255, 255, 255);
constexpr Colour kGrey = MakeColour(128, 128, 128);

// Left and top belong to the rectangle, right and bottom do not: from 0 to 10, x = 9 is inside and
// x = 10 is outside.
bool Inside(const CanvasRect& r, int x, int y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// The lines run on right - 1 and bottom - 1, the last pixels inside, so the frame stays within the
// area FillRect covers.
void Frame(Canvas& canvas, const CanvasRect& r, Colour colour) {
    canvas.Line(r.left, r.top, r.right - 1, r.top, colour, LineStyle::kSolid);
    canvas.Line(r.right - 1, r.top, r.right - 1, r.bottom - 1, colour, LineStyle::kSolid);
    canvas.Line(r.right - 1, r.bottom - 1, r.left, r.bottom - 1, colour, LineStyle::kSolid);
    canvas.Line(r.left, r.bottom - 1, r.left, r.top, colour, LineStyle::kSolid);
}

}  // namespace

SwapBoardView::SwapBoardView() : BoardView(IDD_SWAP_BOARD, SCREEN_SWAP_BOARD) {
    BindCommands();
}

SwapBoardView::~SwapBoardView() = default;

void SwapBoardView::BindCommands() {
    OnCommandId(
        ID_BOARD_CLASSES,
        [this] {
            // Rows mean classes in one mode and teachers in the other, so an open popup is emptied
            // instead of keeping the old mode's cell.
            SetMode(SwapBoard::kClassMode);
            if (popup_ != nullptr) popup_->ShowCell(0, 0, 0, 0, board_.mode());
        },
        [this](fw::CommandState& s) { s.SetCheck(board_.mode() == SwapBoard::kClassMode); });
    OnCommandId(
        ID_BOARD_TEACHERS,
        [this] {
            SetMode(SwapBoard::kTeacherMode);
            if (popup_ != nullptr) popup_->ShowCell(0, 0, 0, 0, board_.mode());
        },
        [this](fw::CommandState& s) { s.SetCheck(board_.mode() == SwapBoard::kTeacherMode); });
    // Builds the state function for one week, counted from 0. Both captures are by value except
    // the view itself, so the function stays valid after BindCommands returns.
    auto week = [this](int w) {
        return [this, w](fw::CommandState& state) {
            state.Enable(g_weekMode == 3);
            state.SetCheck(board_.shownWeek() == w);
        };
    };
    OnCommandId(
        ID_BOARD_WEEK_ONE, [this] { SetWeek(0); }, week(0));
    OnCommandId(
        ID_BOARD_WEEK_TWO, [this] { SetWeek(1); }, week(1));
    OnCommandId(
        ID_SWAP_UNDO,
        [this] {
            // With nothing undone the choosers and the picture are left alone.
            if (board_.Undo()) AfterChange();
        },
        [this](fw::CommandState& s) { s.Enable(board_.history().CanUndo()); });
    OnCommandId(
        ID_SWAP_REDO,
        [this] {
            if (board_.Redo()) AfterChange();
        },
        [this](fw::CommandState& s) { s.Enable(board_.history().CanRedo()); });
    OnCommandId(
        ID_BOARD_ADVICE,
        [this] {
            advice_ = !advice_;
            AdviseForHand();
            Invalidate();
        },
        [this](fw::CommandState& s) { s.SetCheck(advice_); });
    OnCommandId(
        ID_BOARD_ATTRIBUTES,
        [this] {
            // This command switches the popup on and off, while ID_SWAP_CELL_ATTRIBUTES opens it
            // or refreshes the open one.
            if (popup_ != nullptr)
                ClosePopup();
            else
                ShowAttributes(true);
        },
        [this](fw::CommandState& s) { s.SetCheck(popup_ != nullptr); });
    OnCommandId(ID_SWAP_CELL_ATTRIBUTES, [this] { ShowAttributes(true); });
    OnCommandId(ID_SWAP_OUTGOING, [this] { ShowMoves(true); });
    OnCommandId(ID_SWAP_INCOMING, [this] { ShowMoves(false); });
    // The form hands a button's click on as its command.
    OnCommandId(IDC_SWAP_CLASS_MODE, [this] { OnModeButton(SwapBoard::kClassMode); });
    OnCommandId(IDC_SWAP_TEACHER_MODE, [this] { OnModeButton(SwapBoard::kTeacherMode); });
    OnControlCode(IDC_BOARD_ENTITY, CBN_SELCHANGE, [this] { ChooseEntity(); });
    OnControlCode(IDC_SWAP_PIECES, CBN_SELCHANGE, [this] { ChoosePiece(); });
}

void SwapBoardView::OnInitialUpdate() {
    BoardView::OnInitialUpdate();
    entity_.Attach(hwnd(), IDC_BOARD_ENTITY);
    pieces_.Attach(hwnd(), IDC_SWAP_PIECES);
    placesBar_.Attach(Item(IDC_SWAP_PLACES_SCROLL));
    for (int id : {IDC_BOARD_ENTITY, IDC_SWAP_PIECES, IDC_SWAP_REASONS})
        app::SetControlDisplayFont(hwnd(), id);
    // Must stand between attaching the controls and SetMode: LayOut returns at once while it is
    // false, and needs the controls once it is true.
    initialised_ = true;
    SetMode(SwapBoard::kClassMode);
}

// A pick is ended first because its cell was read in the old mode. The board gets the mode before
// the entity list and the buttons are filled from it. The piece list stays empty until an entity
// is chosen.
void SwapBoardView::SetMode(int mode) {
    EndPick();
    board_.SetMode(mode);
    sheet_.SetKind(mode == SwapBoard::kTeacherMode ? kSheetAllTeachers : kSheetAllClasses);
    FillEntities();
    pieces_.Clear();
    CheckModeButtons();
    SyncChoosers();
    LayOut();
    Invalidate();
}

void SwapBoardView::FillEntities() {
    entity_.Clear();
    for (const std::string& name :
         BoardEntityNames(board_.mode() == SwapBoard::kTeacherMode ? 2 : 1))
        entity_.AddItem(name);
}

// Tells which rows the screen shows, so that FollowRows can find them again after rows have moved.
// List positions count from 0 and rows from 1; no selection, -1, becomes row 0.
ScreenRows SwapBoardView::ShownRows() const {
    ScreenRows shown;
    shown.on =
        NamedRow(board_.mode() == SwapBoard::kClassMode ? &RowMoves::classes : &RowMoves::teachers,
                 entity_.Selected() + 1);
    for (int item = 0; item < pieces_.Count(); ++item)
        shown.listed.push_back(
            NamedRow(&RowMoves::pieces, static_cast<int>(pieces_.ItemData(item))));
    return shown;
}

void SwapBoardView::FollowRows(const RowMoves& moves) {
    if (!initialised_) return;
    // The new row is worked out before FillEntities empties the list and loses the selection. If
    // row 5 has moved to 4, Select gets 3; a result of 0 selects -1, no entry.
    const int entity = board_.EntityAfter(moves, entity_.Selected() + 1);
    FillEntities();
    entity_.Select(entity - 1);
    // RefillChooser clears the list too, but it is not called when no entity is left.
    pieces_.Clear();
    if (entity > 0) RefillChooser();
    AdviseForHand();
    LayOut();
    Invalidate();
}

void SwapBoardView::OnModeButton(int mode) {
    if (mode == board_.mode()) return;
    if (!board_.ConfirmClearHistory()) {
        // The click has already moved the mark to the other button; a refusal puts it back on the
        // mode still in force.
        CheckModeButtons();
        return;
    }
    // The popup follows the dialog bar's commands, not these buttons.
    if (mode == SwapBoard::kTeacherMode) ClosePopup();
    SetMode(mode);
}

void SwapBoardView::CheckModeButtons() {
    // Position 0 is the teacher button and 1 the class button, following the order of the two ids.
    fw::RadioGroup(hwnd(), IDC_SWAP_TEACHER_MODE, IDC_SWAP_CLASS_MODE)
        .Check(board_.mode() == SwapBoard::kTeacherMode ? 0 : 1);
}

void SwapBoardView::SyncChoosers() {
    const BOOL enabled = board_.choosersEnabled() ? TRUE : FALSE;
    entity_.Enable(enabled);
    pieces_.Enable(enabled);
}

void SwapBoardView::SetWeek(int week) {
    EndPick();
    // The week is set before the chooser is refilled, since its texts are made with the board's
    // GridDay(1).
    board_.SetShownWeek(week);
    RefillChooser();
    SyncChoosers();
    LayOut();
    Invalidate();
}

void SwapBoardView::ChooseEntity() {
    RefillChooser();
}

// Lists the chosen entity's pieces, or leaves the list empty when none is chosen. Both collecting
// functions are told to use list 2, which the loop then reads, so the two numbers must change
// together. Each entry carries its piece number as item data; ChoosePiece and ShownRows depend on
// it.
void SwapBoardView::RefillChooser() {
    pieces_.Clear();
    const int entity = entity_.Selected() + 1;
    if (entity <= 0) return;
    const bool classMode = board_.mode() == SwapBoard::kClassMode;
    if (classMode)
        CollectClassPieces(entity, 2);
    else
        CollectTeacherOrRoomPieces(entity, true, 2);
    for (int piece : g_pieceLists[2].pieces) {
        // Runs before the entry's text is made, so the text is built after the piece's holding
        // area has been put in order.
        board_.RepairHoldingArea(piece);
        pieces_.AddItem(BoardPieceChoice(piece, classMode, board_.GridDay(1)), piece);
    }
}

void SwapBoardView::ChoosePiece() {
    const int index = pieces_.Selected();
    if (index < 0) return;
    board_.ChoosePiece(static_cast<int>(pieces_.ItemData(index)));
    AdviseForHand();
    Invalidate();
}

// With cw 8 and lh 16, a label reaches from 112 to 132, a quarter row taller than its text row. A
// k outside the labels gives an empty rectangle.
CanvasRect SwapBoardView::LabelRect(int k) const {
    const std::vector<SwapBoardLabel> labels = SwapBoardLabels(false);
    if (k < 0 || k >= static_cast<int>(labels.size())) return {};
    const int cw = CharWidth(), lh = RowHeight();
    const SwapBoardLabel& label = labels[static_cast<std::size_t>(k)];
    return CanvasRect{label.left * cw, 7 * lh, (label.left + label.width) * cw,
                      7 * lh + lh * 5 / 4};
}

void SwapBoardView::PaintLabels(Canvas& canvas) {
    const std::vector<SwapBoardLabel> labels =
        SwapBoardLabels(board_.mode() != SwapBoard::kClassMode);
    for (std::size_t k = 0; k < labels.size(); ++k) {
        const CanvasRect r = LabelRect(static_cast<int>(k));
        canvas.FillRect(r, kSwapBoardWhite);
        Frame(canvas, r, kSwapBoardBlack);
        canvas.Text(r.left + 2, r.top + 1, labels[k].text, kSwapBoardBlack);
    }
}

// With cw 8 and lh 16 the hand covers 16 to 96 across and 16 to 72 down. The places and their bar
// are laid out from its edges.
CanvasRect SwapBoardView::HandRect() const {
    const int cw = CharWidth(), lh = RowHeight();
    return CanvasRect{2 * cw, lh, 12 * cw, lh + lh * 7 / 2};
}

// Counts the whole places that fit beside the hand. With cw 8 and a client width of 1000, the room
// is 1000 - 128 = 872 and a place takes 81, so 10 fit. The clamp gives 0 in a narrow window and
// stops at the number of slots.
int SwapBoardView::ShownPlaces() const {
    const RECT client = ClientRect();
    const int cw = CharWidth();
    const int fit = (client.right - (4 * cw + HandRect().right)) / (10 * cw + 1);
    return std::clamp(fit, 0, SwapBoard::kHoldingSlots);
}

// place counts over all slots, so the scrolled part is taken off. With cw 8, firstPlace_ 3 and
// place 5, left is 96 + 16 + 2 * 81 = 274 and right is 354.
CanvasRect SwapBoardView::PlaceRect(int place) const {
    const CanvasRect hand = HandRect();
    const int cw = CharWidth();
    const int left = hand.right + 2 * cw + (place - firstPlace_) * (10 * cw + 1);
    return CanvasRect{left, hand.top, left + 10 * cw, hand.bottom};
}

// An empty place gives its number, counted from 1. A filled one gives two parts joined by a space,
// at which PaintHolding breaks the text into two lines.
std::string SwapBoardView::PlaceText(int place) const {
    const int piece = board_.place(place);
    if (piece == 0) return std::to_string(place + 1);
    const auto row =
        BoardPieceRow(piece, board_.mode() == SwapBoard::kClassMode, board_.GridDay(1));
    return row[0] + " " + row[1];
}

std::string SwapBoardView::ReasonText() const {
    return fw::GetWindowTextSjis(Item(IDC_SWAP_REASONS));
}

void SwapBoardView::LayOut() {
    if (!initialised_) return;
    const int cw = CharWidth(), lh = RowHeight();
    // Multiplying before dividing keeps the half row: with lh 16, lh * 17 / 2 is 136, just below
    // the labels' end at 132.
    entity_.Move(2 * cw, lh * 17 / 2, 12 * cw, 10 * lh);
    pieces_.Move(16 * cw, lh * 17 / 2, 61 * cw, 10 * lh);
    fw::WindowRef(Item(IDC_SWAP_REASONS)).Move(2 * cw, lh * 23 / 2, 80 * cw, 7 * lh);
    PlaceSheet(19 * lh, 21, board_.shownWeek());
    PlacePlacesBar();
}

void SwapBoardView::PlacePlacesBar() {
    const int shown = ShownPlaces();
    const int limit = SwapBoard::kHoldingSlots - shown;
    // A window grown wider would leave cells empty at the end: the first
    // shown place goes back so that the cells fill.
    if (firstPlace_ > limit) firstPlace_ = std::max(0, limit - 1);
    const CanvasRect hand = HandRect();
    const int cw = CharWidth();
    // The gap after the last place is taken off: 10 places of 81 give a width of 809. With no
    // place shown the sum is -1, hence the lower bound of 0.
    placesBar_.Move(hand.right + 2 * cw, hand.bottom + 2, std::max(0, shown * (10 * cw + 1) - 1),
                    fw::SystemMetric(SM_CYHSCROLL));
    placesBar_.SetRange(0, std::max(0, limit));
    placesBar_.SetPosition(firstPlace_);
}

// An empty result means the code asks for no move. The target is kept between 0 and the last start
// that still fills the row, and an unchanged start brings no repaint.
void SwapBoardView::OnPlacesScroll(int code, int position) {
    const int shown = ShownPlaces();
    const int limit = std::max(0, SwapBoard::kHoldingSlots - shown);
    const std::optional<int> moved = fw::ScrollRequestPosition(code, firstPlace_, shown, position);
    if (!moved) return;
    const int first = std::clamp(*moved, 0, limit);
    if (first == firstPlace_) return;
    firstPlace_ = first;
    placesBar_.SetPosition(firstPlace_);
    Invalidate();
}

// Tests only the places on screen, since PlaceRect also gives rectangles for those scrolled away.
// The pixel between two places belongs to neither, so a point there gives -1, as does one outside
// the row.
int SwapBoardView::PlaceAt(int x, int y) const {
    const int last = std::min(firstPlace_ + ShownPlaces(), SwapBoard::kHoldingSlots);
    for (int place = firstPlace_; place < last; ++place)
        if (Inside(PlaceRect(place), x, y)) return place;
    return -1;
}

void SwapBoardView::PaintHolding(Canvas& canvas) {
    const CanvasRect hand = HandRect();
    canvas.FillRect(hand, kSwapBoardWhite);
    Frame(canvas, hand, kGrey);
    if (board_.hand() != 0) {
        const auto row =
            BoardPieceRow(board_.hand(), board_.mode() == SwapBoard::kClassMode, board_.GridDay(1));
        canvas.Text(hand.left + 2, hand.top + 2, row[0], kSwapBoardBlack);
        canvas.Text(hand.left + 2, hand.top + 2 + RowHeight(), row[1], kSwapBoardBlack);
    }
    const int last = std::min(firstPlace_ + ShownPlaces(), SwapBoard::kHoldingSlots);
    for (int place = firstPlace_; place < last; ++place) {
        const CanvasRect r = PlaceRect(place);
        canvas.FillRect(r, board_.place(place) != 0 ? kSwapBoardWhite : MakeColour(224, 224, 224));
        Frame(canvas, r, kSwapBoardBlack);
        const std::string text = PlaceText(place);
        // A place number holds no space: find then gives npos, substr takes the whole text, and
        // there is no second line.
        const std::size_t space = text.find(' ');
        canvas.Text(r.left + 2, r.top + 2, text.substr(0, space), kSwapBoardBlack);
        if (space != std::string::npos)
            canvas.Text(r.left + 2, r.top + 2 + RowHeight(), text.substr(space + 1),
                        kSwapBoardBlack);
    }
}

void SwapBoardView::PaintBoard(Canvas& canvas) {
    PaintLabels(canvas);
    PaintHolding(canvas);
    sheet_.LoadRuleLines(SwapBoardTemplateName(board_.mode()));
    sheet_.Paint(canvas, board_.shownWeek(), 0);
    // Coloured headings go on after the sheet, which would otherwise paint over them.
    if (!adviceColours_.empty()) sheet_.PaintHeadings(canvas, board_.shownWeek(), adviceColours_);
}

// Clears the colours first, so that switching the advice off or emptying the hand leaves none.
// PaintBoard and PaintAdvice take an empty list as no advice.
void SwapBoardView::AdviseForHand() {
    adviceColours_.clear();
    const int piece = board_.hand();
    if (!advice_ || piece == 0) return;
    adviceColours_ = board_.mode() == SwapBoard::kClassMode
                         ? ClassAdviceColours(piece, board_.GridDay(1), board_.DaysShown())
                         : TeacherAdviceColours(piece, board_.GridDay(1), board_.DaysShown());
}

// Draws the headings straight onto the window, so a pick shows its advice without a repaint of the
// whole board.
void SwapBoardView::PaintAdvice() {
    if (adviceColours_.empty()) return;
    app::WithClientCanvas(hwnd(), app::g_displayFont, [this](Canvas& canvas) {
        sheet_.PaintHeadings(canvas, board_.shownWeek(), adviceColours_);
    });
}

// A paint while a piece is carried (part of the board uncovered, or the
// display exposing it late) would wipe the carried picture and the grey mark
// of the cell under it until the mouse moved again.
bool SwapBoardView::OnPaint() {
    image_.InvalidateShown();
    BoardView::OnPaint();
    image_.Repainted();
    return true;
}

bool SwapBoardView::OnMouseMove(UINT, int x, int y) {
    OnMove(x, y);
    return true;
}

bool SwapBoardView::OnHScroll(int code, int position, HWND control) {
    // The window's own scroll bar sends a null control. The second test keeps that from matching a
    // places bar which has no window yet.
    if (control != placesBar_.hwnd() || placesBar_.hwnd() == nullptr)
        return BoardView::OnHScroll(code, position, control);
    // The cast keeps the low 16 bits with their sign, so a negative position stays negative.
    OnPlacesScroll(code, static_cast<short>(position));
    return true;
}

bool SwapBoardView::OnCaptureChanged(HWND newCapture) {
    // Another window taking the mouse cancels the pick. A normal drop is not affected, because
    // OnRelease has cleared picking_ before it lets the mouse go.
    if (picking_ && newCapture != hwnd()) EndPick();
    return false;
}

// The program's own messages from the popup and the moves dialog, which no
// typed hook knows.
bool SwapBoardView::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        // The dialogs only announce that they were closed; the view owns them, and destroys window
        // and object here.
        case WM_USER_POPUP_CLOSED:
            ClosePopup();
            result = 0;
            return true;
        case WM_USER_MOVES_CLOSED:
            CloseMoves();
            result = 0;
            return true;
        default:
            break;
    }
    return BoardView::OnMessage(message, wParam, lParam, result);
}

// With open false an existing popup is refreshed and none is created. A failed creation drops the
// object again, because a popup_ that is not null counts as open, also for the command's check
// mark.
void SwapBoardView::ShowAttributes(bool open) {
    if (popup_ == nullptr) {
        if (!open) return;
        popup_ = std::make_unique<CPieceAttributeDlg>(hwnd());
        if (!popup_->CreateModeless(hwnd())) {
            popup_.reset();
            return;
        }
    }
    // Before the pointer has been on the grid there is no day to convert, and 0 is passed on.
    const int day = current_.day > 0 ? board_.GridDay(current_.day) : 0;
    int cls = 0, teacher = 0;
    if (board_.mode() == SwapBoard::kClassMode) {
        cls = current_.row;
    } else {
        // The class whose grid holds the teacher's piece there.
        teacher = current_.row;
        const int piece = board_.PieceAt(current_.row, current_.day, current_.period);
        if (piece > 0) cls = FirstPieceClass(piece);
    }
    popup_->ShowCell(cls, teacher, day, current_.period, board_.mode());
}

// Outgoing moves start from the piece in the current cell and need a row; incoming ones concern
// the piece in hand and can be shown without one.
void SwapBoardView::ShowMoves(bool outgoing) {
    if (current_.row <= 0 && outgoing) return;
    if (moves_ == nullptr) {
        moves_ = std::make_unique<CPieceMovesDlg>(hwnd());
        if (!moves_->CreateModeless(hwnd())) {
            moves_.reset();
            return;
        }
    }
    const int kind = board_.mode() == SwapBoard::kClassMode ? 4 : 5;
    int piece = 0, standDay = 0, standPeriod = 0;
    if (outgoing) {
        piece = board_.PieceAt(current_.row, current_.day, current_.period);
        // An empty cell leaves piece day and period at 0. Otherwise the period is that of the
        // block's start: a click on the second period of a double piece gives the first.
        if (piece > 0) {
            standDay = board_.GridDay(current_.day);
            standPeriod = board_.BlockStartPeriod(piece, current_.row, standDay, current_.period);
        }
    } else {
        piece = board_.hand();
    }
    moves_->Show(kind, current_.row, board_.shownWeek(), piece, standDay, standPeriod);
}

void SwapBoardView::ClosePopup() {
    if (popup_ == nullptr) return;
    // The window goes before the object that serves it. The null test above allows a call when
    // nothing is open, as OnDestroy makes.
    popup_->DestroyWindow();
    popup_.reset();
}

void SwapBoardView::CloseMoves() {
    if (moves_ == nullptr) return;
    moves_->DestroyWindow();
    moves_.reset();
}

// Starts a pick from a holding place or a grid cell; an empty one, or a cell that CanPick refuses,
// starts nothing. pickedPlace_ tells the source afterwards: 0 or more is a place, -1 means the
// cell in picked_. A second press during a pick is ignored.
bool SwapBoardView::OnPress(int x, int y) {
    if (picking_) return true;
    const int place = PlaceAt(x, y);
    BoardCell cell;
    if (place >= 0) {
        if (board_.place(place) == 0) return true;
        picked_ = BoardCell{};
        pickedPlace_ = place;
        const CanvasRect r = PlaceRect(place);
        image_.Begin(hwnd(), RECT{r.left, r.top, r.right, r.bottom});
    } else if (sheet_.HitTest(x, y, &cell)) {
        const int piece = board_.PieceAt(cell.row, cell.day, cell.period);
        if (piece == 0 || !board_.CanPick(cell.day, cell.period)) return true;
        // A consecutive piece moves as the block the cell belongs to.
        cell.period =
            board_.BlockStartPeriod(piece, cell.row, board_.GridDay(cell.day), cell.period);
        picked_ = cell;
        pickedPlace_ = -1;
        // Where the picked piece would fit, while it is carried; the piece
        // stays standing as it was (a confirmed one stays confirmed).
        if (advice_) {
            adviceColours_ = board_.PickAdvice(cell.row, cell.day, cell.period);
            PaintAdvice();
        }
        // Taken after the period was set back to the block's start, so the carried picture is that
        // of the start cell, not of the cell pressed.
        const CanvasRect r = sheet_.CellRect(cell);
        image_.Begin(hwnd(), RECT{r.left, r.top, r.right, r.bottom});
    } else {
        return true;
    }
    picking_ = true;
    drag_.Press(hwnd(), POINT{x, y});
    return true;
}

void SwapBoardView::OnMove(int x, int y) {
    if (picking_ && drag_.Move(POINT{x, y}, BoardDragCursor())) {
        const POINT origin = drag_.Origin();
        // The grid cell the piece would be dropped on shows dark under it.
        RECT target{};
        BoardCell cell;
        if (sheet_.HitTest(x, y, &cell)) {
            const CanvasRect r = sheet_.CellRect(cell);
            target = RECT{r.left, r.top, r.right, r.bottom};
        }
        // The picture moves by the distance from the press: pressed at (100, 50) and now at (130,
        // 45), it is shifted by 30 and -5.
        image_.MoveTo(x - origin.x, y - origin.y, target);
    }
    ShowReasons(x, y);
}

void SwapBoardView::ShowReasons(int x, int y) {
    BoardCell cell;
    std::string text;
    if (sheet_.HitTest(x, y, &cell)) {
        // Off the grid current_ keeps the last cell, so that a command chosen from a menu or bar
        // still has a cell to work on.
        current_ = cell;
        // A piece from a holding place has no grid cell of origin, so it is not reported as
        // dragged and picked_ is not used as its source.
        const bool dragging = picking_ && drag_.IsDragging() && pickedPlace_ < 0;
        // The reasons are advice: without it the edit stays empty.
        if (advice_)
            text = board_.ReasonText(cell.row, cell.day, cell.period, dragging, picked_.row,
                                     picked_.day, picked_.period);
    }
    // The mouse moves often; the edit is written only when its text differs, not at every move.
    if (text != ReasonText()) SetItemText(IDC_SWAP_REASONS, text);
}

bool SwapBoardView::OnRelease(int x, int y) {
    if (!picking_) return true;
    // The pick is over before the mouse is let go: letting it go tells of
    // the lost capture, which would otherwise end the pick as cancelled and
    // forget that it came from a holding place.
    const BoardCell from = picked_;
    const int fromPlace = pickedPlace_;
    picking_ = false;
    pickedPlace_ = -1;
    image_.End();
    const bool dragged = drag_.Release(POINT{x, y}).has_value();
    if (!dragged) {
        // A plain click moves nothing; the headings advise for the hand again.
        if (advice_) {
            AdviseForHand();
            Invalidate();
        }
        return true;
    }
    const int place = PlaceAt(x, y);
    BoardCell to;
    if (place >= 0) {
        // A piece from the holding area dropped on it stays where it was.
        if (fromPlace < 0) board_.DropGridOnPlace(from.row, from.day, from.period, place);
    } else if (sheet_.HitTest(x, y, &to)) {
        if (fromPlace >= 0)
            board_.DropPlaceOnGrid(fromPlace, to.row, to.day, to.period);
        else
            board_.DropGridOnGrid(from.row, from.day, from.period, to.row, to.day, to.period);
    } else {
        // A drop outside both places and grid changes no piece and so skips AfterChange.
        return true;
    }
    AfterChange();
    return true;
}

bool SwapBoardView::OnDoubleClick(int x, int y) {
    // The double click replaces the second press, so no pick is running when its button comes up,
    // and OnRelease returns at once.
    EndPick();
    const int place = PlaceAt(x, y);
    BoardCell cell;
    if (place >= 0) {
        board_.DoubleClickPlace(place);
    } else if (sheet_.HitTest(x, y, &cell)) {
        board_.DoubleClickGrid(cell.row, cell.day, cell.period);
    } else {
        return true;
    }
    AfterChange();
    return true;
}

bool SwapBoardView::OnRightPress(int x, int y) {
    BoardCell cell;
    if (!sheet_.HitTest(x, y, &cell)) return true;
    // Set before the menu opens, because its commands read the cell from current_. An open popup
    // follows to that cell, but none is opened.
    current_ = cell;
    ShowAttributes(false);
    // The commands come back to this view along the usual route.
    fw::ShowResourcePopupMenu(hwnd(), fw::ProgramModule(), IDR_SWAP_CONTEXT, ToScreen(POINT{x, y}));
    return true;
}

// With no pick running only the two fields are reset, so callers need not ask first. picked_ keeps
// its old cell, which counts only while picking_ is true.
void SwapBoardView::EndPick() {
    if (picking_) {
        image_.End();
        drag_.Cancel();
    }
    picking_ = false;
    pickedPlace_ = -1;
}

void SwapBoardView::AfterChange() {
    AdviseForHand();
    SyncChoosers();
    // Refilling clears the selection, so its position is saved first. It is restored by position,
    // not by piece, and only if it still exists: position 3 is dropped when just 3 entries remain.
    const int chosen = pieces_.Selected();
    if (entity_.Selected() >= 0) RefillChooser();
    if (chosen >= 0 && chosen < pieces_.Count()) pieces_.Select(chosen);
    Invalidate();
    UpdateNow();
}

bool SwapBoardView::ApplyRuleLines(const RuleLineStyles& styles) {
    // Works on a copy of the layout and changes only the styles in it, so its other values are
    // written back as they were.
    SheetLayoutRec changed = sheet_.Layout();
    styles.CopyTo(changed);
    // The board reads its template again whenever it paints: the styles
    // go into it at once.
    const bool written = sheet_.SaveRuleLines(SwapBoardTemplateName(board_.mode()), changed);
    Invalidate();
    UpdateNow();
    return written;
}

void SwapBoardView::OnDisplayMode() {
    if (ChooseDisplayMode(1, board_.mode() == SwapBoard::kTeacherMode ? 3 : 2)) Invalidate();
}

void SwapBoardView::Relay() {
    for (int id : {IDC_BOARD_ENTITY, IDC_SWAP_PIECES, IDC_SWAP_REASONS})
        app::SetControlDisplayFont(hwnd(), id);
    // Positions are counted in character widths and row heights, so everything is placed anew once
    // the controls have their font.
    LayOut();
    Invalidate();
}

void SwapBoardView::OnDestroy() {
    // The other screens draw with the standard display font again.
    RestoreStandardDisplayFont(hwnd());
    // Pick, popup and moves dialog are ended while this window still exists, before the base class
    // handles the destruction.
    EndPick();
    ClosePopup();
    CloseMoves();
    // A view destroyed before its first update finished has nothing to save and does not go back
    // to the console. Clearing the flag afterwards stops LayOut and FollowRows from touching the
    // controls.
    if (initialised_) {
        SaveWorkTimetableOnClose();
        ReturnToConsoleWhenGone(*this);
    }
    initialised_ = false;
    BoardView::OnDestroy();
}

}  // namespace kvr::ui
