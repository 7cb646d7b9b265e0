/*
 * Splits a subject's attribute value into a list row and a strength, lets the user change both,
 * and joins them again on registering. The caller sets m_attrValue before the dialog opens and
 * reads m_result afterwards. Clicks only change the table's current row and m_strength; m_result
 * takes them up when the register button is pressed.
 */
#include "master/ui/subject_attribute_dlg.h"

#include "app/view_canvas.h"
#include "base/help_topics.h"
#include "controls/list_scroll_message.h"
#include "data/span_sync.h"
#include "framework/buttons.h"
#include "framework/centre_window.h"
#include "framework/gdi.h"
#include "framework/gdi_canvas.h"
#include "kvr2014_ids.h"
#include "master/subject_attr_choice.h"

namespace kvr::master_ui {

CSubjectAttributeDlg::CSubjectAttributeDlg() : fw::Dialog(IDD_SUBJECT_ATTR) {}

bool CSubjectAttributeDlg::OnInitDialog() {
    // The result starts as the incoming value, so leaving without registering hands back the same
    // attribute.
    m_result = m_attrValue;
    fw::CentreOnOwner(hwnd());
    bar_.Attach(Item(IDC_SUBJECT_ATTR_BAR));
    SetListTableMode(table_, 0);
    const int row = SubjectAttrRow(m_attrValue);
    table_.currentRow = row;
    // The current kind is also made the first row, so the list opens with it at the top.
    table_.firstRow = row;
    LayoutList();
    m_strength = SubjectAttrStrength(m_attrValue);
    // Just strength 2 checks the absolute button; every other value shows as considered.
    const int strengthButton =
        m_strength == 2 ? IDC_SUBJECT_ATTR_ABSOLUTE : IDC_SUBJECT_ATTR_CONSIDER;
    // The group takes an offset from its first button: 0 for absolute, and the difference of the
    // two ids for considered.
    fw::RadioGroup(hwnd(), IDC_SUBJECT_ATTR_ABSOLUTE, IDC_SUBJECT_ATTR_CONSIDER)
        .Check(strengthButton - IDC_SUBJECT_ATTR_ABSOLUTE);
    return true;
}

void CSubjectAttributeDlg::LayoutList() {
    app::WithClientCanvas(hwnd(), CurrentFont(), [&](Canvas& canvas) {
        const FontMetrics metrics = canvas.Metrics();
        const int rowHeight = metrics.height + metrics.externalLeading;
        const RECT client = ClientRect();
        // Four row heights are kept free below the list's bottom limit.
        table_.LayoutForMode(canvas, metrics.averageCharWidth, rowHeight, client.right,
                             client.bottom - 4 * rowHeight, bar_);
    });
}

bool CSubjectAttributeDlg::OnPaint() {
    app::PaintCanvas(hwnd(), CurrentFont(), [&](Canvas& canvas) {
        table_.DrawHeader(canvas);
        table_.DrawRows(canvas);
    });
    return true;
}

bool CSubjectAttributeDlg::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN) return false;
    // A negative hit means no row was struck, and then nothing needs repainting.
    if (table_.HitTest(x, y) >= 0) Invalidate(false);
    return true;
}

bool CSubjectAttributeDlg::OnVScroll(int code, int position, HWND control) {
    if (controls::ScrollByHook(table_, bar_, code, position, control)) Invalidate(false);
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
            // The value is joined from the row and strength as they stand now, and stored before
            // the dialog ends so the caller finds it.
            m_result = SubjectAttrValue(table_.currentRow, m_strength);
            EndDialog(IDOK);
            return true;
        default:
            return fw::Dialog::OnCommand(id, code, control);
    }
}

int CSubjectAttributeDlg::HelpTopic() const {
    return DialogHelpTopic(HelpDialog::kAttributes, g_currentScreenType);
}

}  // namespace kvr::master_ui
