/*
 * Paints the reserved names as a scrolling list and opens the rename dialog for a double-clicked
 * row. The row is turned into a dictionary position, and the dialog is filled from the offer made
 * for that position. When the dialog has stored a name it calls OnNamesChanged, which brings the
 * scroll range, the reserved names and the open windows up to date.
 */
#include "master/ui/other_names_view.h"

#include <memory>
#include <vector>

#include "app/display_fonts.h"
#include "app/screen_opener.h"
#include "app/set_cursor.h"
#include "app/view_canvas.h"
#include "base/screen_types.h"
#include "data/name_dict_entry.h"
#include "data/name_dictionary.h"
#include "data/tables.h"
#include "framework/window_ops.h"
#include "framework/window_relatives.h"
#include "kvr2014_ids.h"
#include "master/other_names.h"
#include "master/ui/other_name_dlg.h"

namespace kvr::master_ui {

namespace {

constexpr int kOtherNamesScreen = SCREEN_OTHER_NAMES;
constexpr int kOtherNamesBar = 456;

}  // namespace

COtherNamesView::COtherNamesView() : PaintedListView(IDD_OTHER_NAMES, kOtherNamesScreen) {}

void COtherNamesView::OnInitialUpdate() {
    CScreenView::OnInitialUpdate();
    SetListTableMode(list_, CNameCodeListTable::kOtherNames);
    list_.top = app::g_rowHeight;
    list_.left = 2 * app::g_charWidth;
    bar_.Create(hwnd(), kOtherNamesBar);
    // The bar must exist by now, because LayoutList does nothing without it.
    LayoutList();
    if (bar_.hwnd() != nullptr) fw::WindowRef(bar_.hwnd()).FocusIfActive();
}

void COtherNamesView::LayoutList() {
    if (bar_.hwnd() == nullptr) return;
    RECT client = ClientRect();
    app::WithClientCanvas(hwnd(), app::DisplayFont(hwnd()), [&](Canvas& canvas) {
        // One row height is kept free below the list.
        list_.Layout(canvas, client.left, client.top, client.right,
                     client.bottom - app::g_rowHeight, bar_);
    });
}

bool COtherNamesView::OnPaint() {
    app::PaintCanvas(hwnd(), app::DisplayFont(hwnd()), [&](Canvas& canvas) {
        list_.DrawHeader(canvas);
        list_.DrawRows(canvas);
    });
    return true;
}

void COtherNamesView::OnDoubleClickRow(int row) {
    const std::vector<int> entries = OtherNameEntries();
    // The entries are collected afresh for each double click, so the row is checked against the
    // dictionary as it is now.
    if (row < 0 || row >= static_cast<int>(entries.size())) return;
    // The entry is found again by its code: the rows are the 'Z' entries in order.
    const int position =
        FindNameDictEntry(g_nameDict[entries[static_cast<std::size_t>(row)]].code, g_nameDictCount);
    if (position < 0 || !MayRenameOtherNames()) return;
    const OtherNameOffer offer = OfferOtherName(position);
    COtherNameDlg dialog;
    dialog.m_entryIndex = position;
    dialog.m_name = offer.name;
    dialog.m_abbreviation = offer.abbreviation;
    // Capturing this is sound because the dialog runs modally inside this method and goes away
    // before it returns.
    dialog.m_changed = [this] { OnNamesChanged(); };
    dialog.DoModal(hwnd());
    Invalidate(false);
}

void COtherNamesView::OnNamesChanged() {
    list_.UpdateScrollRange(bar_);
    Invalidate(false);
    // Done before the whole frame is invalidated, so that the windows repaint with the names
    // already brought up to date.
    SyncReservedNames();
    // Every open grid heading shows the new labels.
    if (HWND frame = fw::TopLevelWindow(hwnd())) fw::InvalidateWithDescendants(frame);
}

bool COtherNamesView::OnSetCursor(HWND window, UINT hitTest, UINT message) {
    return app::OnSetCursor(window, hitTest, message);
}

}  // namespace kvr::master_ui
