#include "construction/ui/subject_pairs_view.h"

#include "app/display_fonts.h"
#include "app/environment_dlg.h"
#include "app/screen_opener.h"
#include "app_rules/environment_file.h"
#include "base/screen_types.h"
#include "conditions_ids.h"
#include "construction/subject_pair_editing.h"
#include "construction/ui/screen_metrics.h"
#include "construction/ui/subject_pick_dlg.h"
#include "controls/list_scroll_message.h"
#include "data/tables.h"
#include "framework/dc_ops.h"
#include "framework/gdi.h"
#include "framework/gdi_canvas.h"
#include "framework/message_box.h"
#include "framework/window_ops.h"

namespace kvr::ui {

namespace {

int NameLength() {
    return g_nameDisplayLength >= 8 && g_nameDisplayLength <= 20 ? g_nameDisplayLength : 8;
}

constexpr int kFormButtons[] = {IDC_PAIR_NEW_BUTTON, IDC_PAIR_DELETE_BUTTON, IDC_PAIR_END_DELETE,
                                IDC_PAIR_EXIT};

}  // namespace

SubjectPairsView::SubjectPairsView()
    : app::CScreenView(IDD_SUBJECT_PAIRS, SCREEN_SUBJECT_PAIR_CONDITIONS) {
    OnCommandId(ID_PAIR_NEW, [this] { OnNew(); });
    OnCommandId(
        ID_PAIR_DELETE, [this] { OnDelete(); },
        [](fw::CommandState& state) { state.Enable(g_subjectPairConditionCount > 0); });
    OnCommandId(IDC_PAIR_END_DELETE, [this] { EndDelete(); });
    OnCommandId(IDC_PAIR_EXIT, [this] { app::CloseScreenFrame(hwnd()); });
}

void SubjectPairsView::OnInitialUpdate() {
    app::CScreenView::OnInitialUpdate();
    bar_.Attach(Item(IDC_PAIR_BAR));
    list_.cursorMode = 0;
    list_.top = RowHeight();
    list_.left = 2 * CharWidth();
    LayOut();
    HideButtons();
    fw::WindowRef(Item(IDC_PAIR_END_DELETE)).Enable(FALSE);
    fw::WindowRef(Item(IDC_PAIR_COMBO)).Hide();
    initialised_ = true;
    Redraw();
}

void SubjectPairsView::LayOut() {
    const int nameLength = NameLength();
    list_.SetAttr(LIST_ATTR_COLUMNS, kPairColumns);
    const int widths[kPairColumns] = {nameLength, 10, nameLength, 14, 10};
    for (int column = 0; column < kPairColumns; ++column)
        list_.SetAttr(LIST_ATTR_COLUMN_WIDTH, widths[column], column);
    list_.SetHeadings(PairConditionHeadings());
    list_.SetAttr(LIST_ATTR_ROWS, g_subjectPairConditionCount);
    fw::ClientDC dc(hwnd());
    fw::SelectGuard font(dc.get(), app::g_displayFont);
    fw::GdiCanvas canvas(dc.get());
    const RECT client = ClientRect();
    list_.Layout(canvas, client.left, client.top, client.right, client.bottom - RowHeight(), bar_);
}

void SubjectPairsView::HideButtons() {
    for (int id : kFormButtons) fw::WindowRef(Item(id)).Hide();
}

std::string SubjectPairsView::CellText(int row, int column) const {
    return PairConditionCellText(row + 1, column, NameLength());
}

void SubjectPairsView::RowsChanged() {
    list_.SetAttr(LIST_ATTR_ROWS, g_subjectPairConditionCount);
    list_.UpdateScrollRange(bar_);
    if (list_.currentRow < 0) list_.currentRow = 0;
    Redraw();
}

void SubjectPairsView::Redraw() {
    Invalidate(false);
}

bool SubjectPairsView::OnPaint() {
    fw::PaintDC dc(hwnd());
    if (!initialised_) return true;
    fw::SelectGuard font(dc.get(), app::g_displayFont);
    fw::DcOps(dc.get()).SetTransparent();
    if (app::g_nameLengthChanged != 0) {
        app::g_nameLengthChanged = 0;
        LayOut();
    }
    fw::GdiCanvas canvas(dc.get());
    list_.DrawHeader(canvas);
    for (int row = list_.firstRow; row < list_.rowCount && row < list_.firstRow + list_.visibleRows;
         ++row) {
        for (int column = 0; column < kPairColumns; ++column)
            list_.DrawCell(canvas, column, row, CellText(row, column));
    }
    list_.FillEmptyRows(canvas);
    return true;
}

bool SubjectPairsView::OnSize(UINT type, int width, int height) {
    if (initialised_ && Item(IDC_PAIR_EXIT) != nullptr) {
        LayOut();
        HideButtons();
        Invalidate();
    }
    return app::CScreenView::OnSize(type, width, height);
}

bool SubjectPairsView::OnMouseButton(UINT message, int x, int y) {
    if (!initialised_) return false;
    if (message == WM_LBUTTONDOWN) {
        if (list_.HitTest(x, y) >= 0) Redraw();
        return false;
    }
    if (message != WM_LBUTTONDBLCLK) return false;
    const int row = list_.HitTest(x, y);
    if (row >= 0 && list_.currentColumn == kPairLevelColumn && CyclePairConditionLevel(row + 1))
        Redraw();
    return true;
}

bool SubjectPairsView::OnVScroll(int code, int position, HWND control) {
    if (controls::ScrollByHook(list_, bar_, code, position, control)) Redraw();
    return true;
}

// The subject picker's own message, which no typed hook knows.
void SubjectPairsView::OnNew() {
    {
        // Every pick shows in the list at once; the picker stays open.
        CSubjectPickDlg picker([this] {
            RowsChanged();
            UpdateNow();
        });
        picker.DoModal(hwnd());
    }
    if (DropIncompletePairCondition()) RowsChanged();
}

void SubjectPairsView::OnDelete() {
    if (g_subjectPairConditionCount < 1) return;
    deleting_ = true;
    list_.cursorMode = 1;
    const int row = list_.currentRow;
    if (row >= 0 && row < list_.rowCount) {
        Redraw();
        UpdateNow();
        if (fw::MessageBoxSjis(hwnd(), "削除してよろしいですか", "科目間条件設定",
                               MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) == IDYES &&
            DeletePairCondition(row + 1))
            list_.SetAttr(LIST_ATTR_ROWS, g_subjectPairConditionCount);
    }
    EndDelete();
}

void SubjectPairsView::EndDelete() {
    deleting_ = false;
    HideButtons();
    list_.cursorMode = 0;
    RowsChanged();
}

}  // namespace kvr::ui
