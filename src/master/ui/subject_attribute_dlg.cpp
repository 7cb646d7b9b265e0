#include "master/ui/subject_attribute_dlg.h"

#include "framework/centre_window.h"
#include "framework/gdi.h"
#include "framework/gdi_canvas.h"
#include "kvr2014_ids.h"
#include "master/subject_attr_choice.h"

namespace kvr::master_ui {

CSubjectAttributeDlg::CSubjectAttributeDlg() : fw::Dialog(IDD_SUBJECT_ATTR) {}

bool CSubjectAttributeDlg::OnInitDialog() {
    m_result = m_attrValue;
    fw::CentreOnOwner(hwnd());
    bar_.Attach(Item(IDC_SUBJECT_ATTR_BAR));
    SetListTableMode(table_, 0);
    const int row = SubjectAttrRow(m_attrValue);
    table_.currentRow = row;
    table_.firstRow = row;
    LayoutList();
    m_strength = SubjectAttrStrength(m_attrValue);
    CheckRadioButton(hwnd(), IDC_SUBJECT_ATTR_ABSOLUTE, IDC_SUBJECT_ATTR_CONSIDER,
                     m_strength == 2 ? IDC_SUBJECT_ATTR_ABSOLUTE : IDC_SUBJECT_ATTR_CONSIDER);
    return true;
}

void CSubjectAttributeDlg::LayoutList() {
    fw::ClientDC dc(hwnd());
    fw::SelectGuard font(dc.get(),
                         reinterpret_cast<HGDIOBJ>(SendMessageW(hwnd(), WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc.get(), &metrics);
    const int rowHeight = metrics.tmHeight + metrics.tmExternalLeading;
    RECT client{};
    GetClientRect(hwnd(), &client);
    fw::GdiCanvas canvas(dc.get());
    table_.LayoutForMode(canvas, metrics.tmAveCharWidth, rowHeight, client.right,
                         client.bottom - 4 * rowHeight, bar_);
}

bool CSubjectAttributeDlg::OnPaint() {
    fw::PaintDC paint(hwnd());
    fw::SelectGuard font(paint.get(),
                         reinterpret_cast<HGDIOBJ>(SendMessageW(hwnd(), WM_GETFONT, 0, 0)));
    SetBkMode(paint.get(), TRANSPARENT);
    fw::GdiCanvas canvas(paint.get());
    table_.DrawHeader(canvas);
    table_.DrawRows(canvas);
    return true;
}

bool CSubjectAttributeDlg::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN) return false;
    if (table_.HitTest(x, y) >= 0) InvalidateRect(hwnd(), nullptr, FALSE);
    return true;
}

bool CSubjectAttributeDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message != WM_VSCROLL) return false;
    if (table_.OnVScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)),
                         bar_.FromMessage(lParam), bar_) != 0)
        InvalidateRect(hwnd(), nullptr, FALSE);
    result = 0;
    return true;
}

bool CSubjectAttributeDlg::OnCommand(int id, int code, HWND control) {
    switch (id) {
        case IDC_SUBJECT_ATTR_ABSOLUTE:
            m_strength = 2;
            return true;
        case IDC_SUBJECT_ATTR_CONSIDER:
            m_strength = 1;
            return true;
        case IDC_ATTR_REGISTER:
            m_result = SubjectAttrValue(table_.currentRow, m_strength);
            EndDialog(IDOK);
            return true;
        default:
            return fw::Dialog::OnCommand(id, code, control);
    }
}

}  // namespace kvr::master_ui
