#include "master/ui/other_names_view.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/screen_opener.h"
#include "app/set_cursor.h"
#include "base/fixed_field.h"
#include "data/name_dict_entry.h"
#include "data/name_dictionary.h"
#include "data/tables.h"
#include "kvr2014_ids.h"
#include "master/other_names.h"
#include "master/ui/other_name_dlg.h"

namespace kvr::master_ui {

namespace {

constexpr int kOtherNamesScreen = 102;

}  // namespace

CKvw610v::CKvw610v() : CScreenView(IDD_OTHER_NAMES, kOtherNamesScreen) {}

void CKvw610v::OnInitialUpdate() {
    CScreenView::OnInitialUpdate();
    list_.Attach(hwnd(), IDC_MASTER_LIST);
    const std::vector<fw::ReportList::Column> columns = {
        {"番号", 40, LVCFMT_RIGHT}, {"名称", 90, LVCFMT_LEFT}, {"略号", 50, LVCFMT_LEFT}};
    list_.SetColumns(columns);
    list_.onCellDoubleClick = [this](int row, int) {
        OnDoubleClickRow(row);
        return true;
    };
    RECT client{};
    GetClientRect(hwnd(), &client);
    OnSize(0, client.right, client.bottom);
    FillRows();
}

void CKvw610v::FillRows() {
    const int selected = list_.SelectedRow();
    list_.SetRedraw(false);
    list_.Clear();
    int number = 0;
    for (int position : OtherNameEntries()) {
        const NameDictEntry& entry = g_nameDict[position];
        char text[16];
        std::snprintf(text, sizeof text, "%d", ++number);
        const std::vector<std::string> cells = {text, std::string(FieldText(entry.name)),
                                                std::string(FieldText(entry.abbreviation))};
        list_.AddRow(cells, position);
    }
    if (selected >= 0 && selected < list_.RowCount()) list_.SelectRow(selected);
    list_.SetRedraw(true);
}

void CKvw610v::OnDoubleClickRow(int row) {
    if (row < 0 || row >= list_.RowCount()) return;
    const std::vector<int> entries = OtherNameEntries();
    if (row >= static_cast<int>(entries.size())) return;
    // The entry is found again by its code: the rows are the 'Z' entries in order.
    const int position =
        FindNameDictEntry(g_nameDict[entries[static_cast<std::size_t>(row)]].code, g_nameDictCount);
    if (position < 0 || !MayRenameOtherNames()) return;
    const OtherNameOffer offer = OfferOtherName(position);
    COtherNameDlg dialog;
    dialog.m_entryIndex = position;
    dialog.m_name = offer.name;
    dialog.m_abbreviation = offer.abbreviation;
    dialog.m_screen = hwnd();
    dialog.DoModal(hwnd());
    FillRows();
}

bool CKvw610v::OnSize(UINT, int width, int height) {
    if (list_.hwnd() != nullptr)
        SetWindowPos(list_.hwnd(), HWND_TOP, 0, 0, width, height, SWP_SHOWWINDOW);
    return false;
}

bool CKvw610v::OnMessage(UINT message, WPARAM, LPARAM, LRESULT& result) {
    if (message != WM_USER_NAMES_CHANGED) return false;
    FillRows();
    // Every open grid heading shows the new labels.
    if (HWND frame = GetAncestor(hwnd(), GA_ROOT))
        RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    result = 0;
    return true;
}

bool CKvw610v::OnSetCursor(HWND window, UINT hitTest, UINT message) {
    return app::OnSetCursor(window, hitTest, message);
}

void RegisterOtherNamesScreen() {
    app::ScreenOpener::AddStartupViewFactory(
        kOtherNamesScreen,
        [](int) -> std::unique_ptr<app::CScreenView> { return std::make_unique<CKvw610v>(); });
}

}  // namespace kvr::master_ui
