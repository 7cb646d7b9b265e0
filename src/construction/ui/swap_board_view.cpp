#include "construction/ui/swap_board_view.h"

#include <algorithm>
#include <string>

#include "app/display_fonts.h"
#include "app/main_frame.h"
#include "app/screen_opener.h"
#include "app/wizard_dlg.h"
#include "base/host.h"
#include "base/screen_types.h"
#include "construction/board_closing.h"
#include "construction/board_piece_rows.h"
#include "construction/piece_lists.h"
#include "construction/piece_shape.h"
#include "construction/swap_advice.h"
#include "construction/ui/board_font.h"
#include "construction/ui/board_names.h"
#include "construction/ui/display_mode_dlg.h"
#include "construction/ui/rule_line_style_dlg.h"
#include "construction_ids.h"
#include "data/settings.h"
#include "data/span_sync.h"
#include "framework/gdi.h"
#include "framework/gdi_canvas.h"
#include "framework/resources.h"
#include "framework/window_text.h"
#include "sheet/board_rule_lines.h"

namespace kvr::ui {

namespace {

// The command of the creation console's screen.
constexpr int kOpenCreationConsoleCommand = 32788;

constexpr Colour kBlack = MakeColour(0, 0, 0);
constexpr Colour kWhite = MakeColour(255, 255, 255);
constexpr Colour kGrey = MakeColour(128, 128, 128);

int CharWidth() {
    return app::g_charWidth > 0 ? app::g_charWidth : 8;
}

int RowHeight() {
    return app::g_rowHeight > 0 ? app::g_rowHeight : 16;
}

HCURSOR DragCursor() {
    static HCURSOR cursor = fw::LoadCursorResource(GetModuleHandleW(nullptr), IDC_CURSOR_DRAG);
    return cursor != nullptr ? cursor : LoadCursorW(nullptr, IDC_ARROW);
}

POINT PointOf(LPARAM lParam) {
    return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

bool Inside(const CanvasRect& r, int x, int y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

void Frame(Canvas& canvas, const CanvasRect& r, Colour colour) {
    canvas.Line(r.left, r.top, r.right - 1, r.top, colour, LineStyle::kSolid);
    canvas.Line(r.right - 1, r.top, r.right - 1, r.bottom - 1, colour, LineStyle::kSolid);
    canvas.Line(r.right - 1, r.bottom - 1, r.left, r.bottom - 1, colour, LineStyle::kSolid);
    canvas.Line(r.left, r.bottom - 1, r.left, r.top, colour, LineStyle::kSolid);
}

}  // namespace

CKvw370v::CKvw370v() : app::CScreenView(IDD_SWAP_BOARD, SCREEN_SWAP_BOARD) {
    BindCommands();
}

CKvw370v::~CKvw370v() = default;

void CKvw370v::BindCommands() {
    OnCommandId(
        ID_BOARD_CLASSES,
        [this] {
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
            InvalidateRect(hwnd(), nullptr, TRUE);
        },
        [this](fw::CommandState& s) { s.SetCheck(advice_); });
    OnCommandId(ID_BOARD_DISPLAY_MODE, [this] { OnDisplayMode(); });
    OnCommandId(ID_BOARD_RULE_LINES, [this] { OnRuleLines(); });
    OnCommandId(ID_BOARD_FONT_DIALOG, [this] {
        if (ChooseBoardFont(hwnd())) Relay();
    });
    OnCommandId(ID_BOARD_FONT_LARGER, [this] { StepFont(true); });
    OnCommandId(ID_BOARD_FONT_SMALLER, [this] { StepFont(false); });
    OnCommandId(
        ID_BOARD_ATTRIBUTES,
        [this] {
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

void CKvw370v::OnInitialUpdate() {
    app::CScreenView::OnInitialUpdate();
    entity_.Attach(hwnd(), IDC_BOARD_ENTITY);
    scroll_.Attach(hwnd(), IDC_BOARD_VSCROLL, IDC_BOARD_HSCROLL);
    pieces_.Attach(hwnd(), IDC_SWAP_PIECES);
    placesBar_.Attach(Item(IDC_SWAP_PLACES_SCROLL));
    UseBoardFont(hwnd());
    for (int id : {IDC_BOARD_ENTITY, IDC_SWAP_PIECES, IDC_SWAP_REASONS})
        app::SetControlDisplayFont(hwnd(), id);
    initialised_ = true;
    SetMode(SwapBoard::kClassMode);
}

void CKvw370v::SetMode(int mode) {
    EndPick();
    board_.SetMode(mode);
    sheet_.SetKind(mode == SwapBoard::kTeacherMode ? kSheetAllTeachers : kSheetAllClasses);
    entity_.Clear();
    for (const std::string& name : BoardEntityNames(mode == SwapBoard::kTeacherMode ? 2 : 1))
        entity_.AddItem(name);
    pieces_.Clear();
    CheckModeButtons();
    SyncChoosers();
    LayOut();
    InvalidateRect(hwnd(), nullptr, TRUE);
}

void CKvw370v::OnModeButton(int mode) {
    if (mode == board_.mode()) return;
    if (!board_.ConfirmClearHistory()) {
        CheckModeButtons();
        return;
    }
    // The popup follows the dialog bar's commands, not these buttons.
    if (mode == SwapBoard::kTeacherMode) ClosePopup();
    SetMode(mode);
}

void CKvw370v::CheckModeButtons() {
    CheckRadioButton(
        hwnd(), IDC_SWAP_TEACHER_MODE, IDC_SWAP_CLASS_MODE,
        board_.mode() == SwapBoard::kTeacherMode ? IDC_SWAP_TEACHER_MODE : IDC_SWAP_CLASS_MODE);
}

void CKvw370v::SyncChoosers() {
    const BOOL enabled = board_.choosersEnabled() ? TRUE : FALSE;
    EnableWindow(entity_.hwnd(), enabled);
    EnableWindow(pieces_.hwnd(), enabled);
}

void CKvw370v::SetWeek(int week) {
    EndPick();
    board_.SetShownWeek(week);
    RefillChooser();
    SyncChoosers();
    LayOut();
    InvalidateRect(hwnd(), nullptr, TRUE);
}

void CKvw370v::ChooseEntity() {
    RefillChooser();
}

void CKvw370v::RefillChooser() {
    pieces_.Clear();
    const int entity = entity_.Selected() + 1;
    if (entity <= 0) return;
    const bool classMode = board_.mode() == SwapBoard::kClassMode;
    if (classMode)
        CollectClassPieces(entity, 2);
    else
        CollectTeacherOrRoomPieces(entity, true, 2);
    for (int piece : g_pieceLists[2].pieces) {
        board_.RepairHoldingArea(piece);
        pieces_.AddItem(BoardPieceChoice(piece, classMode, board_.GridDay(1)), piece);
    }
}

void CKvw370v::ChoosePiece() {
    const int index = pieces_.Selected();
    if (index < 0) return;
    board_.ChoosePiece(static_cast<int>(pieces_.ItemData(index)));
    AdviseForHand();
    InvalidateRect(hwnd(), nullptr, TRUE);
}

CanvasRect CKvw370v::HandRect() const {
    const int cw = CharWidth(), lh = RowHeight();
    return CanvasRect{2 * cw, lh, 12 * cw, lh + lh * 7 / 2};
}

int CKvw370v::ShownPlaces() const {
    RECT client{};
    GetClientRect(hwnd(), &client);
    const int cw = CharWidth();
    const int fit = (client.right - (4 * cw + HandRect().right)) / (10 * cw + 1);
    return std::clamp(fit, 0, SwapBoard::kHoldingSlots);
}

CanvasRect CKvw370v::PlaceRect(int place) const {
    const CanvasRect hand = HandRect();
    const int cw = CharWidth();
    const int left = hand.right + 2 * cw + (place - firstPlace_) * (10 * cw + 1);
    return CanvasRect{left, hand.top, left + 10 * cw, hand.bottom};
}

std::string CKvw370v::PlaceText(int place) const {
    const int piece = board_.place(place);
    if (piece == 0) return std::to_string(place + 1);
    const auto row =
        BoardPieceRow(piece, board_.mode() == SwapBoard::kClassMode, board_.GridDay(1));
    return row[0] + " " + row[1];
}

std::string CKvw370v::ReasonText() const {
    return fw::GetWindowTextSjis(Item(IDC_SWAP_REASONS));
}

void CKvw370v::LayOut() {
    if (!initialised_) return;
    RECT client{};
    GetClientRect(hwnd(), &client);
    const int cw = CharWidth(), lh = RowHeight();
    MoveWindow(entity_.hwnd(), 2 * cw, lh * 17 / 2, 12 * cw, 10 * lh, TRUE);
    MoveWindow(pieces_.hwnd(), 16 * cw, lh * 17 / 2, 61 * cw, 10 * lh, TRUE);
    MoveWindow(Item(IDC_SWAP_REASONS), 2 * cw, lh * 23 / 2, 80 * cw, 7 * lh, TRUE);
    // The scroll bars keep their room at the right and bottom edges.
    sheet_.Place(
        2 * cw, 19 * lh,
        std::max(0, static_cast<int>(client.right) - 6 * cw - GetSystemMetrics(SM_CXVSCROLL)),
        std::max(0, static_cast<int>(client.bottom) - 21 * lh - GetSystemMetrics(SM_CYHSCROLL)),
        board_.shownWeek());
    scroll_.Place(sheet_);
    PlacePlacesBar();
}

void CKvw370v::PlacePlacesBar() {
    const int shown = ShownPlaces();
    const int limit = SwapBoard::kHoldingSlots - shown;
    // A window grown wider would leave cells empty at the end: the first
    // shown place goes back so that the cells fill.
    if (firstPlace_ > limit) firstPlace_ = std::max(0, limit - 1);
    const CanvasRect hand = HandRect();
    const int cw = CharWidth();
    placesBar_.Move(hand.right + 2 * cw, hand.bottom + 2, std::max(0, shown * (10 * cw + 1) - 1),
                    GetSystemMetrics(SM_CYHSCROLL));
    placesBar_.SetRange(0, std::max(0, limit));
    placesBar_.SetPosition(firstPlace_);
}

void CKvw370v::OnPlacesScroll(int code, int position) {
    const int shown = ShownPlaces();
    const int limit = std::max(0, SwapBoard::kHoldingSlots - shown);
    int first = firstPlace_;
    switch (code) {
        case SB_LINELEFT:
            --first;
            break;
        case SB_LINERIGHT:
            ++first;
            break;
        case SB_PAGELEFT:
            first -= shown;
            break;
        case SB_PAGERIGHT:
            first += shown;
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            first = position;
            break;
        default:
            return;
    }
    first = std::clamp(first, 0, limit);
    if (first == firstPlace_) return;
    firstPlace_ = first;
    placesBar_.SetPosition(firstPlace_);
    InvalidateRect(hwnd(), nullptr, TRUE);
}

POINT CKvw370v::CellCentre(const BoardCell& cell) const {
    const CanvasRect r = sheet_.CellRect(cell);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

int CKvw370v::PlaceAt(int x, int y) const {
    const int last = std::min(firstPlace_ + ShownPlaces(), SwapBoard::kHoldingSlots);
    for (int place = firstPlace_; place < last; ++place)
        if (Inside(PlaceRect(place), x, y)) return place;
    return -1;
}

void CKvw370v::PaintHolding(Canvas& canvas) {
    const CanvasRect hand = HandRect();
    canvas.FillRect(hand, kWhite);
    Frame(canvas, hand, kGrey);
    if (board_.hand() != 0) {
        const auto row =
            BoardPieceRow(board_.hand(), board_.mode() == SwapBoard::kClassMode, board_.GridDay(1));
        canvas.Text(hand.left + 2, hand.top + 2, row[0], kBlack);
        canvas.Text(hand.left + 2, hand.top + 2 + RowHeight(), row[1], kBlack);
    }
    const int last = std::min(firstPlace_ + ShownPlaces(), SwapBoard::kHoldingSlots);
    for (int place = firstPlace_; place < last; ++place) {
        const CanvasRect r = PlaceRect(place);
        canvas.FillRect(r, board_.place(place) != 0 ? kWhite : MakeColour(224, 224, 224));
        Frame(canvas, r, kBlack);
        const std::string text = PlaceText(place);
        const std::size_t space = text.find(' ');
        canvas.Text(r.left + 2, r.top + 2, text.substr(0, space), kBlack);
        if (space != std::string::npos)
            canvas.Text(r.left + 2, r.top + 2 + RowHeight(), text.substr(space + 1), kBlack);
    }
}

bool CKvw370v::OnPaint() {
    fw::PaintDC dc(hwnd());
    if (!initialised_) return true;
    fw::SelectGuard font(dc.get(), app::g_displayFont);
    SetBkMode(dc.get(), TRANSPARENT);
    fw::GdiCanvas canvas(dc.get());
    g_currentScreenType = SCREEN_SWAP_BOARD;
    PaintHolding(canvas);
    sheet_.LoadRuleLines(SwapBoardTemplateName(board_.mode()));
    sheet_.Paint(canvas, board_.shownWeek(), 0);
    if (!adviceColours_.empty()) sheet_.PaintHeadings(canvas, board_.shownWeek(), adviceColours_);
    return true;
}

void CKvw370v::AdviseForHand() {
    adviceColours_.clear();
    const int piece = board_.hand();
    if (!advice_ || piece == 0) return;
    adviceColours_ = board_.mode() == SwapBoard::kClassMode
                         ? ClassAdviceColours(piece, board_.GridDay(1), board_.DaysShown())
                         : TeacherAdviceColours(piece, board_.GridDay(1), board_.DaysShown());
}

void CKvw370v::PaintAdvice() {
    if (adviceColours_.empty()) return;
    fw::ClientDC dc(hwnd());
    fw::SelectGuard font(dc.get(), app::g_displayFont);
    SetBkMode(dc.get(), TRANSPARENT);
    fw::GdiCanvas canvas(dc.get());
    sheet_.PaintHeadings(canvas, board_.shownWeek(), adviceColours_);
}

bool CKvw370v::OnSize(UINT type, int width, int height) {
    LayOut();
    if (initialised_) InvalidateRect(hwnd(), nullptr, TRUE);
    return app::CScreenView::OnSize(type, width, height);
}

bool CKvw370v::OnMouseButton(UINT message, int x, int y) {
    if (!initialised_) return false;
    switch (message) {
        case WM_LBUTTONDOWN:
            OnPress(x, y);
            return true;
        case WM_LBUTTONUP:
            OnRelease(x, y);
            return true;
        case WM_LBUTTONDBLCLK:
            OnDoubleClick(x, y);
            return true;
        case WM_RBUTTONDOWN:
            OnRightPress(x, y);
            return true;
        default:
            return false;
    }
}

bool CKvw370v::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        case WM_MOUSEMOVE: {
            const POINT point = PointOf(lParam);
            OnMove(point.x, point.y);
            result = 0;
            return true;
        }
        case WM_HSCROLL:
            if (reinterpret_cast<HWND>(lParam) == placesBar_.hwnd() &&
                placesBar_.hwnd() != nullptr) {
                OnPlacesScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
                result = 0;
                return true;
            }
            [[fallthrough]];
        case WM_VSCROLL:
            if (scroll_.OnScroll(message, wParam, lParam, sheet_)) {
                scroll_.Place(sheet_);
                InvalidateRect(hwnd(), nullptr, TRUE);
            }
            result = 0;
            return true;
        case WM_CAPTURECHANGED:
            if (picking_ && reinterpret_cast<HWND>(lParam) != hwnd()) EndPick();
            break;
        case WM_USER_SHEET_RULES_CHANGED:
        case WM_USER_ENTITY_RULES_CHANGED:
            if (ruleStyles_ != nullptr) ApplyRuleLines(*ruleStyles_);
            result = 0;
            return true;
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
    return app::CScreenView::OnMessage(message, wParam, lParam, result);
}

void CKvw370v::ShowAttributes(bool open) {
    if (popup_ == nullptr) {
        if (!open) return;
        popup_ = std::make_unique<CPieceAttributeDlg>(hwnd());
        if (!popup_->CreateModeless(hwnd())) {
            popup_.reset();
            return;
        }
    }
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

void CKvw370v::ShowMoves(bool outgoing) {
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
        if (piece > 0) {
            standDay = board_.GridDay(current_.day);
            standPeriod = board_.BlockStartPeriod(piece, current_.row, standDay, current_.period);
        }
    } else {
        piece = board_.hand();
    }
    moves_->Show(kind, current_.row, board_.shownWeek(), piece, standDay, standPeriod);
}

void CKvw370v::ClosePopup() {
    if (popup_ == nullptr) return;
    popup_->DestroyWindow();
    popup_.reset();
}

void CKvw370v::CloseMoves() {
    if (moves_ == nullptr) return;
    moves_->DestroyWindow();
    moves_.reset();
}

void CKvw370v::OnPress(int x, int y) {
    if (picking_) return;
    const int place = PlaceAt(x, y);
    BoardCell cell;
    if (place >= 0) {
        if (board_.place(place) == 0) return;
        picked_ = BoardCell{};
        pickedPlace_ = place;
        const CanvasRect r = PlaceRect(place);
        image_.Begin(hwnd(), RECT{r.left, r.top, r.right, r.bottom});
    } else if (sheet_.HitTest(x, y, &cell)) {
        const int piece = board_.PieceAt(cell.row, cell.day, cell.period);
        if (piece == 0 || !board_.CanPick(cell.day, cell.period)) return;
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
        const CanvasRect r = sheet_.CellRect(cell);
        image_.Begin(hwnd(), RECT{r.left, r.top, r.right, r.bottom});
    } else {
        return;
    }
    picking_ = true;
    drag_.Press(hwnd(), POINT{x, y});
}

void CKvw370v::OnMove(int x, int y) {
    if (picking_ && drag_.Move(POINT{x, y}, DragCursor())) {
        const POINT origin = drag_.Origin();
        image_.MoveTo(x - origin.x, y - origin.y);
    }
    ShowReasons(x, y);
}

void CKvw370v::ShowReasons(int x, int y) {
    BoardCell cell;
    std::string text;
    if (sheet_.HitTest(x, y, &cell)) {
        current_ = cell;
        const bool dragging = picking_ && drag_.IsDragging() && pickedPlace_ < 0;
        if (advice_ || !dragging)
            text = board_.ReasonText(cell.row, cell.day, cell.period, dragging, picked_.row,
                                     picked_.day, picked_.period);
    }
    if (text != ReasonText()) SetItemText(IDC_SWAP_REASONS, text);
}

void CKvw370v::OnRelease(int x, int y) {
    if (!picking_) return;
    image_.End();
    const bool dragged = drag_.Release(POINT{x, y}).has_value();
    const BoardCell from = picked_;
    const int fromPlace = pickedPlace_;
    picking_ = false;
    pickedPlace_ = -1;
    if (!dragged) {
        // A plain click moves nothing; the headings advise for the hand again.
        if (advice_) {
            AdviseForHand();
            InvalidateRect(hwnd(), nullptr, TRUE);
        }
        return;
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
        return;
    }
    AfterChange();
}

void CKvw370v::OnDoubleClick(int x, int y) {
    EndPick();
    const int place = PlaceAt(x, y);
    BoardCell cell;
    if (place >= 0) {
        board_.DoubleClickPlace(place);
    } else if (sheet_.HitTest(x, y, &cell)) {
        board_.DoubleClickGrid(cell.row, cell.day, cell.period);
    } else {
        return;
    }
    AfterChange();
}

void CKvw370v::OnRightPress(int x, int y) {
    BoardCell cell;
    if (!sheet_.HitTest(x, y, &cell)) return;
    current_ = cell;
    ShowAttributes(false);
    HMENU menu = fw::LoadMenuResource(GetModuleHandleW(nullptr), IDR_SWAP_CONTEXT);
    if (menu == nullptr) return;
    POINT screen{x, y};
    ClientToScreen(hwnd(), &screen);
    // The commands come back to this view along the usual route.
    TrackPopupMenu(GetSubMenu(menu, 0), TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, 0,
                   hwnd(), nullptr);
    DestroyMenu(menu);
}

void CKvw370v::EndPick() {
    if (picking_) {
        image_.End();
        drag_.Cancel();
    }
    picking_ = false;
    pickedPlace_ = -1;
}

void CKvw370v::AfterChange() {
    AdviseForHand();
    SyncChoosers();
    const int chosen = pieces_.Selected();
    if (entity_.Selected() >= 0) RefillChooser();
    if (chosen >= 0 && chosen < pieces_.Count()) pieces_.Select(chosen);
    InvalidateRect(hwnd(), nullptr, TRUE);
    UpdateWindow(hwnd());
}

void CKvw370v::OnRuleLines() {
    RuleLineStyles styles(sheet_.Layout());
    ruleStyles_ = &styles;
    CRuleLineStyleDlg dialog(hwnd(), styles, 0);
    dialog.DoModal(hwnd());
    ruleStyles_ = nullptr;
    // Closed either way, the styles stand as the clicks left them.
    if (!ApplyRuleLines(styles))
        CurrentHost().ShowText("テンプレートの書き込みに失敗しました。", "罫線",
                               MessageIcon::kWarning);
}

bool CKvw370v::ApplyRuleLines(const RuleLineStyles& styles) {
    SheetLayoutRec changed = sheet_.Layout();
    styles.CopyTo(changed);
    // The board reads its template again whenever it paints: the styles
    // go into it at once.
    const bool written = sheet_.SaveRuleLines(SwapBoardTemplateName(board_.mode()), changed);
    InvalidateRect(hwnd(), nullptr, TRUE);
    UpdateWindow(hwnd());
    return written;
}

void CKvw370v::OnDisplayMode() {
    CDisplayModeDlg dialog;
    dialog.SetLayout(sheet_.Layout(), 1, board_.mode() == SwapBoard::kTeacherMode ? 3 : 2);
    if (dialog.DoModal(hwnd()) != IDOK) return;
    sheet_.SetLayout(dialog.Result());
    InvalidateRect(hwnd(), nullptr, TRUE);
}

void CKvw370v::StepFont(bool enlarge) {
    if (StepBoardFont(hwnd(), enlarge)) Relay();
}

void CKvw370v::Relay() {
    for (int id : {IDC_BOARD_ENTITY, IDC_SWAP_PIECES, IDC_SWAP_REASONS})
        app::SetControlDisplayFont(hwnd(), id);
    LayOut();
    InvalidateRect(hwnd(), nullptr, TRUE);
}

void CKvw370v::OnDestroy() {
    // The other screens draw with the standard display font again.
    RestoreStandardDisplayFont(hwnd());
    EndPick();
    ClosePopup();
    CloseMoves();
    const bool wasOpen = initialised_;
    if (initialised_) SaveWorkTimetableOnClose();
    initialised_ = false;
    app::CScreenView::OnDestroy();
    // Back to the creation console, which gave way to this board, unless
    // the program is closing or the wizard leads the way.
    if (wasOpen && app::g_frameClosing == 0 && app::g_wizardShown == 0)
        app::PostFrameCommand(kOpenCreationConsoleCommand);
}

}  // namespace kvr::ui
