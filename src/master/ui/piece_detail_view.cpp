/*
 * Shows the pieces of one teacher, class or room below a panel of summary figures, and adds or
 * deletes pieces for teachers and classes. The pieces are collected into the shared
 * g_pieceLists[0], from which the cursor row is turned into a piece. After a change Refresh
 * collects them again, then lays out the list and the panel and repaints. The list has a compact
 * and a detailed mode, and a row number has a meaning just within its mode, so the lookups pass
 * both. When the window goes, the counts screen of the same kind is asked for.
 */
#include "master/ui/piece_detail_view.h"

#include "app/display_fonts.h"
#include "app/main_frame.h"
#include "app/screen_opener.h"
#include "app/view_canvas.h"
#include "base/host.h"
#include "construction/front_screen.h"
#include "construction/piece_lists.h"
#include "data/settings.h"
#include "data/span_sync.h"
#include "framework/buttons.h"
#include "framework/window_ops.h"
#include "framework/window_relatives.h"
#include "framework/window_text.h"
#include "kvr2014_ids.h"
#include "master/piece_adding.h"
#include "master/piece_detail.h"
#include "master/piece_detail_panel.h"
#include "master/subject_pick_rows.h"
#include "master/ui/add_piece_subject_dlg.h"
#include "master/ui/setup_metrics.h"
#include "pieces_ids.h"

namespace kvr::master_ui {

namespace {

constexpr int kAddRegular = 0;
constexpr int kAddSpecial = 1;
constexpr int kAddSplit = 2;

// The counts screen's open command of a detail type.
int CountsCommandOf(int detailType) {
    switch (detailType) {
        case kPieceDetailOfClass:
            return 32783;
        case kPieceDetailOfRoom:
            return 32817;
        default:
            return 32782;
    }
}

// Anything that is not a teacher is taken as a class here; OnAdd has turned rooms away before it
// asks.
int AddModeOf(int what, bool teacher) {
    switch (what) {
        case kAddSpecial:
            return teacher ? kAddSpecialForTeacher : kAddSpecialForClass;
        case kAddSplit:
            return teacher ? kAddSplitForTeacher : kAddSplitForClass;
        default:
            return teacher ? kAddRegularForTeacher : kAddRegularForClass;
    }
}

// The byte count serves as a width in character columns, as fits Shift-JIS text, where a
// full-width character takes two bytes and two columns.
int TextBytes(const std::string& text) {
    return static_cast<int>(text.size());
}

}  // namespace

const char* PieceDetailTitle(int screenType) {
    switch (screenType) {
        case kPieceDetailOfClass:
            return "クラス別コマ設定（詳細）";
        case kPieceDetailOfRoom:
            return "教室別コマ一覧（詳細）";
        default:
            return "先生別コマ設定（詳細）";
    }
}

CPieceDetailView::CPieceDetailView(int screenType)
    : PaintedListView(IDD_PIECE_DETAIL, screenType), printer_(screenType) {
    // Adding depends on the screen type alone, while deleting also depends on the current row, so
    // that state is worked out anew whenever it is asked for.
    const auto addable = [this](fw::CommandState& state) {
        state.Enable(ScreenType() != kPieceDetailOfRoom);
    };
    const auto deletable = [this](fw::CommandState& state) { state.Enable(CanDelete()); };
    OnCommandId(
        ID_PIECE_ADD_REGULAR, [this] { OnAdd(kAddRegular); }, addable);
    OnCommandId(
        ID_PIECE_ADD_SPECIAL, [this] { OnAdd(kAddSpecial); }, addable);
    OnCommandId(
        ID_PIECE_ADD_SPLIT, [this] { OnAdd(kAddSplit); }, addable);
    OnCommandId(
        ID_PIECE_DELETE, [this] { OnDeletePiece(); }, deletable);
    OnCommandId(
        ID_PIECE_DELETE_ALL, [this] { OnDeleteAllPieces(); }, deletable);
    OnCommandId(IDC_PIECE_COMPACT, [this] { OnCompactView(); });
    OnCommandId(IDC_PIECE_DETAILED, [this] { OnDetailedView(); });
}

// The compact mode of the screen's kind. The detailed mode is the next number up: 0 and 1 for a
// teacher, 2 and 3 for a class, 4 and 5 for a room. A new kind therefore needs two free numbers.
int CPieceDetailView::BaseMode() const {
    switch (ScreenType()) {
        case kPieceDetailOfClass:
            return 2;
        case kPieceDetailOfRoom:
            return 4;
        default:
            return 0;
    }
}

std::string CPieceDetailView::DocumentTitle() const {
    return PieceDetailTitle(ScreenType());
}

void CPieceDetailView::OnInitialUpdate() {
    CScreenView::OnInitialUpdate();
    const SetupMetrics m = MeasureSetupFont(hwnd());
    const int cw = m.charWidth;
    const int rh = m.rowHeight;
    struct Place {
        int id, x, y, w, h;
    } places[] = {{IDC_PIECE_MODE_BOX, 2 * cw, rh, 13 * cw, 5 * rh},
                  {IDC_PIECE_COMPACT, 3 * cw, rh * 5 / 2, 11 * cw, rh},
                  {IDC_PIECE_DETAILED, 3 * cw, 4 * rh, 11 * cw, rh}};
    for (const Place& p : places) {
        const fw::WindowRef item = ItemHandle(p.id);
        // A control the dialog lacks is passed over, and the others are still placed.
        if (!item) continue;
        item.SetFont(SetupFont(hwnd()), false);
        item.SetPosition(nullptr, p.x, p.y, p.w, p.h, SWP_NOZORDER);
    }
    if (const fw::WindowRef frame = ParentHandle()) frame.SetText(DocumentTitle());
    // Collected before the layouts below, which measure the list and build the panel for the
    // entity's current pieces.
    CollectDetailPieces(ScreenType());
    // The list starts in compact mode, which has to agree with the first radio button checked at
    // the end.
    SetListTableMode(list_, BaseMode());
    list_.top = 7 * rh;
    list_.left = 2 * cw;
    bar_.Attach(Item(IDC_PIECE_LIST_BAR));
    LayoutList();
    LayoutPanel();
    fw::RadioGroup(hwnd(), IDC_PIECE_COMPACT, IDC_PIECE_DETAILED).Check(0);
}

void CPieceDetailView::LayoutList() {
    if (bar_.hwnd() == nullptr) return;
    RECT client = ClientRect();
    const int rowHeight = MeasureSetupFont(hwnd()).rowHeight;
    app::WithClientCanvas(hwnd(), SetupFont(hwnd()), [&](Canvas& canvas) {
        list_.Layout(canvas, client.left, client.top, client.right, client.bottom - 8 * rowHeight,
                     bar_);
    });
}

void CPieceDetailView::LayoutPanel() {
    const SetupMetrics m = MeasureSetupFont(hwnd());
    const int cw = m.charWidth;
    const int rh = m.rowHeight;
    const std::vector<PanelRow> rows = PieceDetailPanel(ScreenType());
    // Refresh calls this again after each change, so the old cells are dropped first; otherwise
    // they would pile up and be drawn under the new ones.
    labels_.clear();
    values_.clear();
    const int left = 20 * cw;
    const int top = rh / 2;
    // In character columns: 39 for a teacher and 55 for a class or room, or 46 and 62 in week mode
    // 3.
    int width = (ScreenType() == kPieceDetailOfTeacher ? 39 : 55) * cw;
    if (g_weekMode == 3) width += 7 * cw;
    // Rows lie one and a half row heights apart. With rh 20 and three rows, the frame runs from 10
    // to 110 and the cells start at 15, 45 and 75; a cell is 22 high, so the last ends at 97,
    // inside the frame.
    const int rowGap = rh * 3 / 2;
    frame_ = CPaintedButton();
    frame_.SetRect(left, top, left + width, top + static_cast<int>(rows.size()) * rowGap + rh / 2);
    frame_.look = 2;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        int x = left + cw;
        const int y = top + rh / 4 + static_cast<int>(r) * rowGap;
        for (const PanelItem& item : rows[r]) {
            CPaintedButton label;
            const int labelWidth = (TextBytes(item.label) + 1) * cw;
            label.SetRect(x, y, x + labelWidth, y + rh + 2);
            label.look = 9;
            label.border = 0;
            label.SetText(item.label);
            labels_.push_back(label);
            x += labelWidth + cw / 2;
            // An item without a value is a bare label: it gets no box, and the next label follows
            // after half a column.
            if (!item.hasValue) continue;
            CPaintedButton value;
            // The first value of the top row gets 11 columns and later ones 7. The test works
            // because values_ was emptied above and is filled in drawing order.
            const int valueWidth = (r == 0 && values_.empty() ? 11 : 7) * cw;
            value.SetRect(x, y, x + valueWidth, y + rh + 2);
            value.look = 1;
            value.backColour = 0xFFFFFF;
            value.SetText(item.value);
            values_.push_back(value);
            x += valueWidth + cw;
        }
    }
}

void CPieceDetailView::Refresh() {
    // The collecting comes first, since the list's layout and the panel both depend on its result.
    CollectDetailPieces(ScreenType());
    LayoutList();
    LayoutPanel();
    Invalidate();
}

bool CPieceDetailView::OnPaint() {
    BringScreenToFront(ScreenType());
    app::PaintCanvas(hwnd(), SetupFont(hwnd()), [&](Canvas& canvas) {
        FollowNameLength();
        frame_.Draw(canvas);
        for (CPaintedButton& label : labels_) label.Draw(canvas);
        for (CPaintedButton& value : values_) value.Draw(canvas);
        list_.DrawHeader(canvas);
        list_.DrawRows(canvas);
    });
    return true;
}

ScreenRows CPieceDetailView::ShownRows() const {
    ScreenRows shown = ShownPieceDetailRows(ScreenType());
    shown.cursor = NamedRow(&RowMoves::pieces,
                            ListedPieceAt(g_pieceLists[0], list_.currentRow, list_.IsDetailed()));
    return shown;
}

void CPieceDetailView::BeforeRowsMove() {
    // The piece itself is noted, not its row: once rows have moved, the same row number may stand
    // for another piece. FollowRows passes it through the moves to get its new number.
    cursorPiece_ = ListedPieceAt(g_pieceLists[0], list_.currentRow, list_.IsDetailed());
}

void CPieceDetailView::FollowRows(const RowMoves& moves) {
    // The lists must be fresh before the cursor is placed, because its new row is looked up in
    // them.
    Refresh();
    // The cursor stays on its piece, so that 削除 deletes the piece it showed.
    list_.currentRow = CursorRowAfter(g_pieceLists[0], moves.pieces(cursorPiece_), list_.currentRow,
                                      list_.IsDetailed());
    // Laid out again, so that the window scrolls to where the cursor went.
    LayoutList();
}

void CPieceDetailView::OnCompactView() {
    SetListTableMode(list_, BaseMode());
    // Row numbers of the detailed mode do not carry over to the compact one, so scroll place and
    // cursor go back to the top.
    list_.firstRow = 0;
    list_.currentRow = 0;
    LayoutList();
    Invalidate(false);
}

void CPieceDetailView::OnDetailedView() {
    SetListTableMode(list_, BaseMode() + 1);
    list_.firstRow = 0;
    list_.currentRow = 0;
    LayoutList();
    Invalidate(false);
}

bool CPieceDetailView::CanDelete() const {
    // The count is tested first, so an empty list is never asked about its current row. Both
    // delete commands rely on this answer, for their enabled state and again when they run.
    if (ScreenType() == kPieceDetailOfRoom || list_.CountRows() == 0) return false;
    return IsListedPieceDeletable(g_pieceLists[0], list_.currentRow, list_.IsDetailed());
}

void CPieceDetailView::OnAdd(int what) {
    // The commands are already disabled for rooms, but this method is public and can be called
    // without them.
    if (ScreenType() == kPieceDetailOfRoom) return;
    const bool teacher = ScreenType() == kPieceDetailOfTeacher;
    const int mode = AddModeOf(what, teacher);
    // Counted beforehand, so that the user gets a message instead of a dialog with nothing to
    // pick.
    if (CountSubjectPickRows(PickModeOfAddMode(mode), g_pieceDetailRow, false) == 0) {
        CurrentHost().ShowText("科目がありません。", DocumentTitle(), MessageIcon::kInformation);
        return;
    }
    // The pieces of every registration show at once; the dialog stays.
    CAddPieceSubjectDlg dialog(hwnd(), ScreenType(), mode, [this] { Refresh(); });
    dialog.DoModal(fw::TopLevelWindow(hwnd()));
}

void CPieceDetailView::OnDeletePiece() {
    if (!CanDelete()) return;
    if (!CurrentHost().AskYesNo("削除してもよろしいですか。", DocumentTitle())) return;
    // A result other than 0 means the piece was not deleted, and the list and cursor stay as they
    // are.
    if (DeleteListedPiece(g_pieceLists[0], list_.currentRow, list_.IsDetailed()) != 0) return;
    Refresh();
    const int rows = list_.CountRows();
    // Deleting the last of five rows leaves the cursor at 4 with four rows, so it moves to 3. When
    // no row remains it rests at 0.
    if (list_.currentRow >= rows) list_.currentRow = rows > 0 ? rows - 1 : 0;
}

void CPieceDetailView::OnDeleteAllPieces() {
    if (!CanDelete()) return;
    if (!CurrentHost().AskYesNo("全てのﾃﾞｰﾀを削除してもよろしいですか。", DocumentTitle())) return;
    DeleteAllListedPieces(g_pieceLists[0]);
    // Reset before Refresh, so that the layout in there already starts from the top.
    list_.firstRow = 0;
    list_.currentRow = 0;
    Refresh();
}

void CPieceDetailView::OnDestroy() {
    // The command is posted, not run here, so the counts screen opens after this window's
    // destruction has been dealt with. While the main frame itself is closing, nothing is
    // reopened.
    CScreenView::OnDestroy();
    // The counts screen of the same kind comes back at this entity.
    if (app::g_frameClosing == 0) app::PostFrameCommand(CountsCommandOf(ScreenType()));
}

}  // namespace kvr::master_ui
