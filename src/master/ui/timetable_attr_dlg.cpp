#include "master/ui/timetable_attr_dlg.h"

#include "framework/centre_window.h"
#include "framework/gdi.h"
#include "framework/gdi_canvas.h"
#include "kvr2014_ids.h"
#include "master/attribute_rules.h"

namespace kvr::master_ui {

namespace {

bool IsEditingKind(int kind) {
    return kind == ATTR_GRID_GRADE || (kind >= ATTR_GRID_ROOM && kind <= ATTR_GRID_MEETING);
}

}  // namespace

CTimetableAttrDlg::CTimetableAttrDlg() : fw::Dialog(IDD_TIMETABLE_ATTR) {}

bool CTimetableAttrDlg::OnInitDialog() {
    {
        fw::ClientDC dc(hwnd());
        fw::SelectGuard font(dc.get(),
                             reinterpret_cast<HGDIOBJ>(SendMessageW(hwnd(), WM_GETFONT, 0, 0)));
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc.get(), &metrics);
        layout_.charWidth = metrics.tmAveCharWidth;
        layout_.rowHeight = metrics.tmHeight + metrics.tmExternalLeading;
    }
    RECT frame{0, 0, layout_.Width(), layout_.Height()};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(hwnd(), GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(hwnd(), GWL_EXSTYLE)));
    SetWindowPos(hwnd(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER);
    const bool editing = IsEditingKind(m_gridKind);
    HWND shown = Item(editing ? IDC_ATTR_REGISTER : IDC_ATTR_CLOSE);
    ShowWindow(Item(editing ? IDC_ATTR_CLOSE : IDC_ATTR_REGISTER), SW_HIDE);
    const int width = layout_.charWidth * 10;
    const int height = layout_.rowHeight * 3 / 2 + 4;
    SetWindowPos(shown, nullptr, (layout_.Width() - width) / 2,
                 layout_.Height() - height - layout_.rowHeight, width, height, SWP_NOZORDER);
    fw::CentreOnOwner(hwnd());
    return true;
}

bool CTimetableAttrDlg::OnPaint() {
    fw::PaintDC paint(hwnd());
    fw::SelectGuard font(paint.get(),
                         reinterpret_cast<HGDIOBJ>(SendMessageW(hwnd(), WM_GETFONT, 0, 0)));
    SetBkMode(paint.get(), TRANSPARENT);
    fw::GdiCanvas canvas(paint.get());
    DrawAttrGrid(canvas, layout_, m_gridKind, m_entityIndex);
    return true;
}

bool CTimetableAttrDlg::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN && message != WM_RBUTTONDOWN) return false;
    int day = 0;
    int period = 0;
    if (!AttrCellAt(layout_, x, y, &day, &period)) return true;
    if (m_gridKind == ATTR_GRID_TEACHER_PICK) {
        if (message == WM_LBUTTONDOWN &&
            AttrCellMark(m_gridKind, m_entityIndex, day, period).text == "授") {
            m_pickedDay = day;
            m_pickedPeriod = period;
            EndDialog(IDOK);
        }
        return true;
    }
    if (!IsEditingKind(m_gridKind)) return true;
    if (CycleCellAttr(m_gridKind, m_entityIndex, day, period, message == WM_LBUTTONDOWN ? 1 : 2))
        InvalidateRect(hwnd(), nullptr, TRUE);
    return true;
}

bool CTimetableAttrDlg::OnCommand(int id, int code, HWND control) {
    if (id == IDC_ATTR_REGISTER) {
        EndDialog(IDOK);
        return true;
    }
    if (id == IDC_ATTR_CLOSE) {
        EndDialog(IDCANCEL);
        return true;
    }
    return fw::Dialog::OnCommand(id, code, control);
}

}  // namespace kvr::master_ui
