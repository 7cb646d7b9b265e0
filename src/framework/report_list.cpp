/*
 * Wraps a list view whose control holds the cell texts and row numbers, while the class keeps the
 * sort state, the editable columns and the edit or drop-down in progress. Texts go in as wide
 * characters and come back as Shift-JIS. A double click or a caller leads to BeginEdit, and its
 * edit box calls EndEdit on Enter, Esc or loss of focus; BeginChoice and EndChoice work alike with
 * a combo box. Both pairs share editRow_ and editColumn_, and starting either first ends an open
 * edit. The control's notifications arrive in OnReflectedNotify, which passes them to the
 * callbacks.
 */
#include "framework/report_list.h"

#include <commctrl.h>

#include <algorithm>
#include <charconv>
#include <numeric>

#include "framework/sjis_text.h"

namespace kvr::fw {

namespace {

// In wide characters; CellText returns longer texts cut.
constexpr int kCellTextBuffer = 1024;
constexpr int kEditorId = 1;
constexpr int kChooserId = 2;

// A cell's text read as a whole number, when it is one.
bool AsNumber(const std::string& text, std::int64_t& value) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    // The whole text must be consumed: "-12" and "007" are numbers, while "+5", "1,200" and "3 kg"
    // are texts. A value beyond 64 bits fails as well and is compared as text.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

// Numbers before texts, numbers by value, texts by their bytes.
int CompareCells(const std::string& a, const std::string& b) {
    std::int64_t x = 0;
    std::int64_t y = 0;
    const bool aNumber = AsNumber(a, x);
    const bool bNumber = AsNumber(b, y);
    if (aNumber && bNumber) return x < y ? -1 : (x > y ? 1 : 0);
    // Going up, 9, 10 and "A" come in that order, where plain bytes would put "10" before "9". An
    // empty cell is a text and so follows the numbers.
    if (aNumber != bNumber) return aNumber ? -1 : 1;
    return a.compare(b);
}

}  // namespace

bool ReportList::Attach(HWND parent, int id) {
    if (!SubclassDlgItem(id, parent)) return false;
    // The mask names the same two bits as the value, so the list's other extended styles stay as
    // they are.
    SendMessageW(hwnd(), LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES,
                 LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    return true;
}

// Replaces the whole set by deleting column 0 until none is left. Editable columns are remembered
// by index and outlast the change.
void ReportList::SetColumns(std::span<const Column> columns) {
    while (ColumnCount() > 0) SendMessageW(hwnd(), LVM_DELETECOLUMN, 0, 0);
    int index = 0;
    for (const Column& column : columns) {
        // The message takes a writable pointer, so the converted heading needs a variable that
        // lives until the send returns.
        std::wstring heading = ToWide(column.heading);
        LVCOLUMNW data{};
        data.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | LVCF_SUBITEM;
        data.fmt = column.format;
        data.cx = column.width;
        data.pszText = heading.data();
        data.iSubItem = index;
        SendMessageW(hwnd(), LVM_INSERTCOLUMNW, index, reinterpret_cast<LPARAM>(&data));
        ++index;
    }
}

namespace {

// The width a heading's text needs in the heading bar's own font, with the
// margins the bar leaves either side of it.
int HeadingWidth(HWND header, int column) {
    wchar_t text[128] = {};
    HDITEMW item{};
    item.mask = HDI_TEXT;
    item.pszText = text;
    item.cchTextMax = static_cast<int>(std::size(text));
    // Without a heading bar or an answer from it the width is 0, which never wins the maximum in
    // WidenColumnToCells.
    if (header == nullptr ||
        SendMessageW(header, HDM_GETITEMW, column, reinterpret_cast<LPARAM>(&item)) == 0)
        return 0;
    HDC dc = GetDC(header);
    const HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageW(header, WM_GETFONT, 0, 0));
    const HGDIOBJ previous = font != nullptr ? SelectObject(dc, font) : nullptr;
    SIZE size{};
    // Measured with the bar's font selected, or the context's own when the bar reports none. With
    // SM_CXEDGE at 2 the margins below add 2 * 3 * 2 + 2 = 14 pixels.
    GetTextExtentPoint32W(dc, text, lstrlenW(text), &size);
    if (previous != nullptr) SelectObject(dc, previous);
    ReleaseDC(header, dc);
    // The bar keeps three edges clear each side of the text.
    return size.cx + 2 * 3 * GetSystemMetrics(SM_CXEDGE) + 2;
}

}  // namespace

void ReportList::WidenColumnToCells(int column) {
    // Read before the automatic sizing below overwrites it, since the column must not end up
    // narrower than this.
    const LRESULT set = SendMessageW(hwnd(), LVM_GETCOLUMNWIDTH, column, 0);
    // The list measures its own cells with its font and margins.
    SendMessageW(hwnd(), LVM_SETCOLUMNWIDTH, column, MAKELPARAM(LVSCW_AUTOSIZE, 0));
    const LRESULT cells = SendMessageW(hwnd(), LVM_GETCOLUMNWIDTH, column, 0);
    HWND header = reinterpret_cast<HWND>(SendMessageW(hwnd(), LVM_GETHEADER, 0, 0));
    // A column set to 80 whose cells need 60 and whose heading needs 95 becomes 95.
    const LRESULT width =
        std::max({set, cells, static_cast<LRESULT>(HeadingWidth(header, column))});
    // The automatic sizing has already left the column at the cells' width, so that case needs no
    // further message.
    if (width != cells) SendMessageW(hwnd(), LVM_SETCOLUMNWIDTH, column, width);
}

int ReportList::ColumnCount() const {
    HWND header = reinterpret_cast<HWND>(SendMessageW(hwnd(), LVM_GETHEADER, 0, 0));
    // With no heading bar the count is 0, and then the range checks of SortByColumn, BeginEdit and
    // BeginChoice refuse every column.
    return header != nullptr ? static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
}

int ReportList::AddRow(std::span<const std::string> cells, std::intptr_t data) {
    // The insert carries only column 0 and the row's number; the other cells can be set only once
    // the row exists. No cells at all still make a row, with an empty first cell.
    std::wstring first = cells.empty() ? std::wstring() : ToWide(cells[0]);
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = RowCount();
    item.pszText = first.data();
    item.lParam = static_cast<LPARAM>(data);
    // The returned index is used from here on, since a list with a sorting style may place the row
    // elsewhere than at the end.
    const int row =
        static_cast<int>(SendMessageW(hwnd(), LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    if (row < 0) return -1;
    for (std::size_t column = 1; column < cells.size(); ++column)
        SetCellText(row, static_cast<int>(column), cells[column]);
    return row;
}

bool ReportList::DeleteRow(int row) {
    // An edit remembers its row by index, and a deletion shifts the rows below, so the edit is
    // dropped before it could store into another row.
    if (editing_) EndEdit(false);
    return SendMessageW(hwnd(), LVM_DELETEITEM, static_cast<WPARAM>(row), 0) != 0;
}

void ReportList::Clear() {
    if (editing_) EndEdit(false);
    SendMessageW(hwnd(), LVM_DELETEALLITEMS, 0, 0);
}

void ReportList::SetRedraw(bool on) {
    SendMessageW(hwnd(), WM_SETREDRAW, on ? TRUE : FALSE, 0);
    // Changes made while drawing was off were not painted, so the whole list is invalidated when
    // it comes on again.
    if (on) InvalidateRect(hwnd(), nullptr, TRUE);
}

int ReportList::RowCount() const {
    return static_cast<int>(SendMessageW(hwnd(), LVM_GETITEMCOUNT, 0, 0));
}

std::string ReportList::CellText(int row, int column) const {
    // Zeroed, so that a cell the control does not supply reads as an empty text.
    wchar_t buffer[kCellTextBuffer] = {};
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = buffer;
    item.cchTextMax = kCellTextBuffer - 1;
    SendMessageW(hwnd(), LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&item));
    return ToSjis(buffer);
}

void ReportList::SetCellText(int row, int column, std::string_view sjis) {
    std::wstring wide = ToWide(sjis);
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = wide.data();
    SendMessageW(hwnd(), LVM_SETITEMTEXTW, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&item));
}

std::intptr_t ReportList::RowData(int row) const {
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = row;
    // A failed read gives 0, the same as a row added without a number, so 0 cannot tell the two
    // apart.
    if (!SendMessageW(hwnd(), LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item))) return 0;
    return static_cast<std::intptr_t>(item.lParam);
}

int ReportList::FindRow(std::intptr_t data) const {
    const int count = RowCount();
    for (int row = 0; row < count; ++row)
        if (RowData(row) == data) return row;
    return -1;
}

int ReportList::SelectedRow() const {
    // Starting from -1 searches from the first row. With several rows selected this is the
    // topmost, with none it is -1.
    return static_cast<int>(
        SendMessageW(hwnd(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

int ReportList::TopRow() const {
    return static_cast<int>(SendMessageW(hwnd(), LVM_GETTOPINDEX, 0, 0));
}

void ReportList::EnsureVisible(int row) {
    // A row of -1 is ignored, so a result of FindRow or SelectedRow can be passed on untested.
    // FALSE asks for the row to be wholly in view.
    if (row >= 0) SendMessageW(hwnd(), LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
}

void ReportList::SetColours(COLORREF background, COLORREF text) {
    // The control keeps the colour of its empty area apart from the one behind the cell texts;
    // both are set so that rows and empty space match.
    SendMessageW(hwnd(), LVM_SETBKCOLOR, 0, background);
    SendMessageW(hwnd(), LVM_SETTEXTBKCOLOR, 0, background);
    SendMessageW(hwnd(), LVM_SETTEXTCOLOR, 0, text);
}

void ReportList::SelectRow(int row) {
    LVITEMW state{};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = 0;
    // Index -1 addresses every row, so the old selection and focus go first. A negative row stops
    // after this and leaves nothing selected.
    SendMessageW(hwnd(), LVM_SETITEMSTATE, static_cast<WPARAM>(-1),
                 reinterpret_cast<LPARAM>(&state));
    if (row < 0) return;
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(hwnd(), LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&state));
    SendMessageW(hwnd(), LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
}

void ReportList::SortByColumn(int column, bool ascending) {
    if (column < 0 || column >= ColumnCount()) return;
    // Stored before the cells are read, so the typed text takes part in the sort and the edit does
    // not end up over another row's cell.
    if (editing_) EndEdit(true);
    struct Row {
        std::vector<std::string> cells;
        std::intptr_t data;
    };
    // The control's rows stay in place and their contents are rewritten: texts and numbers are
    // read out, ordered, then written back. Working from this copy keeps a write from destroying a
    // row not yet moved.
    const int count = RowCount();
    const int columns = ColumnCount();
    std::vector<Row> rows(static_cast<std::size_t>(count));
    for (int row = 0; row < count; ++row) {
        for (int c = 0; c < columns; ++c) rows[row].cells.push_back(CellText(row, c));
        rows[row].data = RowData(row);
    }
    const int selected = SelectedRow();
    // Element i is the old index of the row that goes to place i. Cells "10", "A", "9" sorted
    // upwards give 2, 0, 1.
    std::vector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int compared = CompareCells(rows[a].cells[column], rows[b].cells[column]);
        // Turning the comparison round, rather than reversing the finished order, keeps rows with
        // equal texts in their old order downwards too.
        return ascending ? compared < 0 : compared > 0;
    });
    SetRedraw(false);
    int newSelected = -1;
    for (int row = 0; row < count; ++row) {
        const Row& source = rows[order[row]];
        for (int c = 0; c < columns; ++c) SetCellText(row, c, source.cells[c]);
        // The number moves with its texts; otherwise RowData and FindRow would match the wrong
        // rows after a sort.
        LVITEMW item{};
        item.mask = LVIF_PARAM;
        item.iItem = row;
        item.lParam = static_cast<LPARAM>(source.data);
        SendMessageW(hwnd(), LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
        // In that example a selection on old row 0 moves to row 1.
        if (order[row] == selected) newSelected = row;
    }
    // The selection state stayed at its old index while the contents moved, so it is set anew.
    // This also reaches onRowSelected when a row was selected.
    SelectRow(newSelected);
    SetRedraw(true);
    // Kept so that a heading click can tell a repeated column and turn the direction.
    sortColumn_ = column;
    sortAscending_ = ascending;
}

void ReportList::SetEditable(int column, std::size_t byteLimit) {
    // Being in the map is what makes a column editable; a limit of 0 still counts and means no
    // limit.
    editable_[column] = byteLimit;
}

RECT ReportList::CellRect(int row, int column) const {
    RECT rect{};
    // LVM_GETSUBITEMRECT takes its input in the rectangle itself: the column in top, the wanted
    // part in left. LVM_GETITEMRECT reads only left.
    rect.top = column;
    rect.left = LVIR_LABEL;
    SendMessageW(hwnd(), column == 0 ? LVM_GETITEMRECT : LVM_GETSUBITEMRECT,
                 static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect));
    if (column == 0) {
        // The first column's label rectangle; its right edge is the column's.
        const int width = static_cast<int>(SendMessageW(hwnd(), LVM_GETCOLUMNWIDTH, 0, 0));
        RECT whole{};
        whole.left = LVIR_BOUNDS;
        SendMessageW(hwnd(), LVM_GETITEMRECT, static_cast<WPARAM>(row),
                     reinterpret_cast<LPARAM>(&whole));
        // Counted from the row's own left edge, so it holds when the list is scrolled sideways: a
        // left of -20 and a width of 100 give a right edge of 80.
        rect.right = whole.left + width;
    }
    return rect;
}

bool ReportList::BeginEdit(int row, int column) {
    if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount()) return false;
    if (editing_) EndEdit(true);
    // Has to come before CellRect, because scrolling the row into view moves the cell.
    SendMessageW(hwnd(), LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
    const RECT cell = CellRect(row, column);
    // The edit is made on first use, hidden and without size, and then reused; EndEdit only hides
    // it.
    if (editor_.hwnd() == nullptr) {
        HWND edit =
            CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, 0, 0, 0, 0,
                            hwnd(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEditorId)),
                            GetModuleHandleW(nullptr), nullptr);
        if (edit == nullptr) return false;
        SendMessageW(edit, WM_SETFONT, SendMessageW(hwnd(), WM_GETFONT, 0, 0), FALSE);
        if (!editor_.Subclass(edit)) {
            ::DestroyWindow(edit);
            return false;
        }
    }
    const auto limit = editable_.find(column);
    // A caller may open an edit on a column never given to SetEditable; it then has no limit.
    editor_.SetByteLimit(limit != editable_.end() ? limit->second : 0);
    editor_.SetTextCut(CellText(row, column));
    SetWindowPos(editor_.hwnd(), HWND_TOP, cell.left, cell.top, cell.right - cell.left,
                 cell.bottom - cell.top, SWP_SHOWWINDOW);
    // Row, column and flag are set before the focus moves, so that an edit ended by a focus change
    // finds its cell.
    editRow_ = row;
    editColumn_ = column;
    editing_ = true;
    SetFocus(editor_.hwnd());
    editor_.SelectAll();
    return true;
}

void ReportList::EndEdit(bool store) {
    if (!editing_) return;
    // Cleared first: giving the focus back makes the edit lose it, which ends an edit.
    editing_ = false;
    const std::string text = editor_.Text();
    if (GetFocus() == editor_.hwnd()) SetFocus(hwnd());
    ShowWindow(editor_.hwnd(), SW_HIDE);
    // Taken and cleared before the callbacks run, so a callback can set the flag again for the
    // next edit.
    const bool reportAlways = reportUnchangedEdit;
    reportUnchangedEdit = false;
    // An unchanged text is skipped unless the flag asked for it. With no onCellEdited the text is
    // stored directly; with one, only its true lets it in.
    if (store && (reportAlways || text != CellText(editRow_, editColumn_)) &&
        (!onCellEdited || onCellEdited(editRow_, editColumn_, text)))
        SetCellText(editRow_, editColumn_, text);
    // Runs last, with the edit hidden and editing_ false, so the callback may open the next edit.
    if (onEditEnded) onEditEnded();
}

void ReportList::HitCell(POINT point, int& row, int& column) const {
    LVHITTESTINFO hit{};
    hit.pt = point;
    const LRESULT found =
        SendMessageW(hwnd(), LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    // A miss sets row to -1, and column is then whatever the hit test left there.
    row = found >= 0 && hit.iItem >= 0 ? hit.iItem : -1;
    column = hit.iSubItem;
}

bool ReportList::BeginChoice(int row, int column, std::span<const std::string> items,
                             int selected) {
    // A second drop-down is refused while one is open, since there is one chooser and one
    // remembered cell.
    if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount() || choosing_)
        return false;
    if (editing_) EndEdit(true);
    SendMessageW(hwnd(), LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
    const RECT cell = CellRect(row, column);
    // A combo box's height includes its dropped list, hence the added 150: an 18 pixel cell gives
    // a height of 168. Unlike the edit, the combo is made anew for each choice and destroyed by
    // EndChoice.
    HWND combo = CreateWindowExW(
        0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | CBS_DROPDOWNLIST,
        cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top + 150, hwnd(),
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kChooserId)), GetModuleHandleW(nullptr),
        nullptr);
    if (combo == nullptr) return false;
    SendMessageW(combo, WM_SETFONT, SendMessageW(hwnd(), WM_GETFONT, 0, 0), FALSE);
    for (const std::string& item : items) {
        const std::wstring wide = ToWide(item);
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    }
    // An index of -1 leaves nothing selected.
    SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
    if (!chooser_.Subclass(combo)) {
        ::DestroyWindow(combo);
        return false;
    }
    editRow_ = row;
    editColumn_ = column;
    choosing_ = true;
    SetFocus(combo);
    return true;
}

void ReportList::EndChoice(bool store) {
    if (!choosing_) return;
    // Cleared first: moving the focus below makes the combo lose it, and its OnKillFocus would
    // otherwise end the choice a second time.
    choosing_ = false;
    HWND combo = chooser_.hwnd();
    // Read while the combo still exists; it is destroyed before the callbacks run.
    const int index = static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0));
    if (GetFocus() == combo) SetFocus(hwnd());
    chooser_.Unsubclass();
    ::DestroyWindow(combo);
    // The cell's text is not changed here; writing the chosen item into it is left to the
    // callback.
    if (store && onCellChosen) onCellChosen(editRow_, editColumn_, index < 0 ? -1 : index);
    if (onEditEnded) onEditEnded();
}

bool ReportList::CellChooser::OnMessage(UINT message, WPARAM wParam, LPARAM lParam,
                                        LRESULT& result) {
    switch (message) {
        case WM_GETDLGCODE:
            // Asks a surrounding dialog to leave Enter and Esc to the combo instead of using them
            // for its own buttons.
            result = DLGC_WANTALLKEYS;
            return true;
        case WM_KEYDOWN:
            if (wParam == VK_RETURN || wParam == VK_ESCAPE) {
                // A dropped list closes first, so the key acts on the choice.
                if (SendMessageW(hwnd(), CB_GETDROPPEDSTATE, 0, 0) != 0)
                    SendMessageW(hwnd(), CB_SHOWDROPDOWN, FALSE, 0);
                // This destroys the combo, so the key is reported as handled and nothing after it
                // touches the window.
                owner_.EndChoice(wParam == VK_RETURN);
                result = 0;
                return true;
            }
            break;
        case WM_CHAR:
            if (wParam == L'\r' || wParam == 0x1B) {
                result = 0;
                return true;
            }
            break;
        default:
            break;
    }
    (void)lParam;
    return false;
}

bool ReportList::CellChooser::OnKillFocus(HWND gaining) {
    // The combo's own drop-down list takes the focus for a moment.
    if (gaining != nullptr && GetParent(gaining) == hwnd()) return false;
    // Leaving the drop-down keeps the choice, as Enter does.
    if (owner_.choosing_) owner_.EndChoice(true);
    return false;
}

void ReportList::OnDoubleClick(const NMITEMACTIVATE& activate) {
    // The control has hit-tested the click already, sub-item included.
    LVHITTESTINFO hit{};
    hit.pt = activate.ptAction;
    const LRESULT found =
        SendMessageW(hwnd(), LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    const int row = found >= 0 && hit.iItem >= 0 ? hit.iItem : -1;
    // The callback is asked first, also below the last row, where it gets -1; its true keeps the
    // edit from opening.
    if (onCellDoubleClick && onCellDoubleClick(row, hit.iSubItem)) return;
    if (row < 0 || editable_.count(hit.iSubItem) == 0) return;
    BeginEdit(row, hit.iSubItem);
}

bool ReportList::OnReflectedNotify(const NMHDR& header, LRESULT& result) {
    switch (header.code) {
        case LVN_COLUMNCLICK: {
            const int column = reinterpret_cast<const NMLISTVIEW&>(header).iSubItem;
            if (onHeadingClick) {
                onHeadingClick(column);
            } else {
                // The first click on a heading sorts upwards, the next on the same one downwards,
                // and a click on another starts upwards again.
                SortByColumn(column, column == sortColumn_ ? !sortAscending_ : true);
            }
            result = 0;
            return true;
        }
        case NM_CUSTOMDRAW: {
            if (alternateColour_ == CLR_NONE) return false;
            // The control reads the colour back from this same structure, so it has to be written
            // through the const reference.
            auto& draw =
                const_cast<NMLVCUSTOMDRAW&>(reinterpret_cast<const NMLVCUSTOMDRAW&>(header));
            // Item stages are sent only if the stage for the whole list asks for them.
            if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) {
                result = CDRF_NOTIFYITEMDRAW;
                return true;
            }
            if (draw.nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
                // The item number is the row index from 0, so rows 1, 3 and 5 get the alternate
                // colour.
                if ((draw.nmcd.dwItemSpec & 1) != 0) {
                    draw.clrTextBk = alternateColour_;
                    // Tells the control that the colours in the structure have changed.
                    result = CDRF_NEWFONT;
                } else {
                    result = CDRF_DODEFAULT;
                }
                return true;
            }
            return false;
        }
        case LVN_KEYDOWN:
            if (onKey && onKey(reinterpret_cast<const NMLVKEYDOWN&>(header).wVKey)) {
                result = 0;
                return true;
            }
            return false;
        case NM_DBLCLK:
            OnDoubleClick(reinterpret_cast<const NMITEMACTIVATE&>(header));
            return false;  // the screen may still act on the double click
        case LVN_ITEMCHANGED: {
            const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
            // Only the change from unselected to selected counts; a focus change alone or a
            // deselection is not reported.
            if ((change.uChanged & LVIF_STATE) != 0 && (change.uNewState & LVIS_SELECTED) != 0 &&
                (change.uOldState & LVIS_SELECTED) == 0 && onRowSelected)
                onRowSelected(change.iItem);
            return false;
        }
        case NM_CLICK: {
            const auto& click = reinterpret_cast<const NMITEMACTIVATE&>(header);
            // A click beside or below the rows carries -1 and is not reported.
            if (click.iItem >= 0 && onRowClicked) onRowClicked(click.iItem);
            return false;
        }
        default:
            return false;
    }
}

bool ReportList::OnMessage(UINT message, WPARAM, LPARAM, LRESULT&) {
    // The edit stays where the cell was: scrolling ends it, keeping the text.
    if (editing_ && (message == WM_VSCROLL || message == WM_HSCROLL || message == WM_MOUSEWHEEL))
        EndEdit(true);
    // The message goes on to the list, which still scrolls.
    return false;
}

bool ReportList::CellEditor::OnMessage(UINT message, WPARAM wParam, LPARAM lParam,
                                       LRESULT& result) {
    switch (message) {
        case WM_GETDLGCODE:
            // Enter and Esc end the edit instead of the dialog.
            result = DLGC_WANTALLKEYS | DLGC_HASSETSEL;
            return true;
        case WM_KEYDOWN:
            if (wParam == VK_RETURN || wParam == VK_ESCAPE) {
                // The edit is only hidden by this, so its window remains for the next cell.
                owner_.EndEdit(wParam == VK_RETURN);
                result = 0;
                return true;
            }
            break;
        case WM_CHAR:
            // The key's character would only beep.
            if (wParam == L'\r' || wParam == 0x1B) {
                result = 0;
                return true;
            }
            break;
        default:
            break;
    }
    return EditBox::OnMessage(message, wParam, lParam, result);
}

bool ReportList::CellEditor::OnKillFocus(HWND) {
    // After Enter or Esc the edit has already ended and this does nothing; it stores only when the
    // focus leaves by other means, such as a click elsewhere.
    owner_.EndEdit(true);
    return false;
}

}  // namespace kvr::fw
