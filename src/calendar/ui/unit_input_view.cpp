/*
 * Paints and edits the units of the teacher and subject picked in two combo boxes. input_ makes
 * the decisions and changes the data, while table_ holds the geometry, the scroll position and the
 * row under the pointer. Both keep a current row, which the handlers copy across by hand, and
 * LayoutList takes the row count from input_ to table_ whenever it may have changed.
 * OnInitialUpdate has to run first: until it sets initialised_, painting, layout and mouse presses
 * do nothing. OnDestroy closes input_, which writes the units to their file.
 */
#include "calendar/ui/unit_input_view.h"

#include <string>

#include "app/display_fonts.h"
#include "app/view_canvas.h"
#include "app/win_host.h"
#include "base/screen_types.h"
#include "calendar/ui/teacher_combo.h"
#include "calendar/ui/unit_edit_dlg.h"
#include "calendar_ids.h"
#include "framework/colour_dialog.h"
#include "framework/window_ops.h"

namespace kvr::calendar_ui {

namespace {

// Widths in characters, not pixels; SwatchRect multiplies the last one by charWidth, so the swatch
// follows a change made here.
constexpr int kUnitInputColumnWidths[6] = {4, 40, 4, 4, 5, 6};

// Turns character cells into pixels, with 8 a cell while the global width is still zero: 2 cells
// then give 16.
int UnitGridAcross(double n) {
    return static_cast<int>(n * (app::g_charWidth > 0 ? app::g_charWidth : 8));
}
int UnitGridDown(double n) {
    return static_cast<int>(n * (app::g_rowHeight > 0 ? app::g_rowHeight : 16));
}

}  // namespace

CUnitInputView::CUnitInputView() : PaintedListView(IDD_UNIT_INPUT, SCREEN_UNIT_INPUT) {
    OnCommandId(ID_UNIT_NEW, [this] { NewUnit(); });
    // Delete is offered only while the run has rows; UnitInput::Delete checks this again.
    OnCommandId(
        ID_UNIT_DELETE, [this] { DeleteUnit(); },
        [this](fw::CommandState& state) { state.Enable(input_.Rows() > 0); });
}

void CUnitInputView::OnInitialUpdate() {
    CScreenView::OnInitialUpdate();
    input_.Open();
    teachers_.Attach(hwnd(), IDC_UNIT_TEACHER);
    subjects_.Attach(hwnd(), IDC_UNIT_SUBJECT);
    bar_.Attach(Item(IDC_UNIT_BAR));
    app::SetControlDisplayFont(hwnd(), IDC_UNIT_TEACHER);
    app::SetControlDisplayFont(hwnd(), IDC_UNIT_SUBJECT);
    app::SetControlDisplayFont(hwnd(), IDC_UNIT_TEACHER_LABEL);
    app::SetControlDisplayFont(hwnd(), IDC_UNIT_SUBJECT_LABEL);
    const int line = UnitGridDown(1);
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    fw::WindowRef(Item(IDC_UNIT_TEACHER_LABEL))
        .SetPosition(nullptr, UnitGridAcross(2), line, UnitGridAcross(6), line, flags);
    // A combo box's height includes its dropped list, hence twelve lines for a control that shows
    // one.
    fw::WindowRef(Item(IDC_UNIT_TEACHER))
        .SetPosition(nullptr, UnitGridAcross(8), line - 2, UnitGridAcross(14), line * 12, flags);
    fw::WindowRef(Item(IDC_UNIT_SUBJECT_LABEL))
        .SetPosition(nullptr, UnitGridAcross(24), line, UnitGridAcross(6), line, flags);
    fw::WindowRef(Item(IDC_UNIT_SUBJECT))
        .SetPosition(nullptr, UnitGridAcross(30), line - 2, UnitGridAcross(24), line * 12, flags);
    FillTeacherCombo(teachers_, input_);
    table_.SetAttr(LIST_ATTR_COLUMNS, 6);
    for (int k = 0; k < 6; ++k)
        table_.SetAttr(LIST_ATTR_COLUMN_WIDTH, kUnitInputColumnWidths[k], k);
    table_.SetHeadings("Ｎｏ@単元名@略&号@時&間@累計&時数@表示色@");
    // Set just before LayoutList, which returns at once while the flag is false.
    initialised_ = true;
    LayoutList();
}

// Has to follow every insertion or deletion of a unit, or table_ goes on with the old row count.
// Repainting alone is enough when only the contents or the order of the rows changed.
void CUnitInputView::LayoutList() {
    if (!initialised_) return;
    table_.SetAttr(LIST_ATTR_ROWS, input_.Rows());
    table_.top = UnitGridDown(3);
    table_.left = UnitGridAcross(5);
    const RECT client = ClientRect();
    app::WithClientCanvas(hwnd(), app::g_displayFont, [&](Canvas& canvas) {
        table_.Layout(canvas, client.left, client.top, client.right,
                      client.bottom - UnitGridDown(3), bar_);
    });
    Invalidate();
}

RECT CUnitInputView::SwatchRect(int row) const {
    RECT r{};
    if (row < table_.firstRow || !table_.IsRowVisible(row) || row >= table_.rowCount) return r;
    // Two heading lines stand above the first visible row. With firstRow 3, row 5 and a line
    // height of 16, top is 64 pixels below the table's top, and the swatch runs from 66 to 78.
    const int top = table_.top + (2 + row - table_.firstRow) * table_.lineHeight;
    const int left = table_.ColumnX(kColourColumn);
    const int width = kUnitInputColumnWidths[kColourColumn] * table_.charWidth;
    r = {left + 5, top + 2, left + width - 5, top + table_.lineHeight - 2};
    return r;
}

bool CUnitInputView::OnPaint() {
    app::PaintCanvas(hwnd(), app::g_displayFont, [&](Canvas& canvas) {
        if (!initialised_) return;
        table_.DrawHeader(canvas);
        const int rows = input_.Rows();
        for (int row = table_.firstRow; row < rows && table_.IsRowVisible(row); ++row) {
            const std::array<std::string, 5> texts = input_.RowTexts(row);
            for (int k = 0; k < 5; ++k)
                table_.DrawCell(canvas, k, row, texts[static_cast<std::size_t>(k)]);
            // RowTexts fills five columns, so the colour cell is drawn empty here; the swatch must
            // come after it, or the cell would be drawn over the colour.
            table_.DrawCell(canvas, kColourColumn, row, "");
            const UnitNode* unit = const_cast<UnitInput&>(input_).Unit(row);
            const RECT r = SwatchRect(row);
            // SwatchRect gives an all-zero rectangle for a row out of view, which this width test
            // drops.
            if (unit != nullptr && r.right > r.left)
                canvas.FillRect({r.left, r.top, r.right, r.bottom},
                                MakeColour(unit->red, unit->green, unit->blue));
        }
        table_.FillEmptyRows(canvas);
    });
    return true;
}

// An index that input_ refuses leaves the subjects and the list as they are. Otherwise the subject
// box is refilled for the new teacher and the list goes back to its top, since the old scroll
// position belonged to another run.
void CUnitInputView::ChooseTeacher(int index) {
    if (!input_.ChooseTeacher(index)) return;
    subjects_.Clear();
    for (const SubjectChoice& subject : input_.Subjects()) subjects_.AddItem(subject.text);
    table_.firstRow = 0;
    table_.currentRow = 0;
    LayoutList();
}

void CUnitInputView::ChooseSubject(int index) {
    if (!input_.ChooseSubject(index)) return;
    table_.firstRow = 0;
    table_.currentRow = 0;
    LayoutList();
}

void CUnitInputView::NewUnit() {
    if (!input_.HasChoice()) return;
    // The callback can run several times while the dialog is open, once for each press of its
    // button.
    CUnitEditDlg dialog(
        true, [this](const std::string& name, const std::string& abbrev, const std::string& hours) {
            app::WinHost host;
            if (!input_.Register(name, abbrev, hours, host)) return false;
            // The table must know of the new row before it can be made current. UpdateNow then
            // paints it at once, behind the dialog that is still open.
            LayoutList();
            table_.SetCurrentRow(input_.currentRow);
            table_.UpdateScrollRange(bar_);
            UpdateNow();
            return true;
        });
    dialog.DoModal(hwnd());
    LayoutList();
}

// The unit pointer is read only before a dialog opens. SetColour and Change look the node up again
// by its row, so no pointer into the unit list is held while the user is choosing.
void CUnitInputView::ChangeUnit(int row, int column) {
    UnitNode* unit = input_.Unit(row);
    if (unit == nullptr) return;
    if (column == kColourColumn) {
        const auto colour = fw::ChooseColour(hwnd(), RGB(unit->red, unit->green, unit->blue));
        if (colour)
            input_.SetColour(row, GetRValue(*colour), GetGValue(*colour), GetBValue(*colour));
        Invalidate();
        return;
    }
    const std::array<std::string, 5> texts = input_.RowTexts(row);
    CUnitEditDlg dialog(false, [this, row](const std::string& name, const std::string& abbrev,
                                           const std::string& hours) {
        app::WinHost host;
        return input_.Change(row, name, abbrev, hours, host);
    });
    // Columns 0 and 4 are the row number and the running total; both are computed, so the dialog
    // gets just the three between them.
    dialog.name = texts[1];
    dialog.abbrev = texts[2];
    dialog.hours = texts[3];
    dialog.DoModal(hwnd());
    Invalidate();
}

void CUnitInputView::DeleteUnit() {
    // UnitInput::Delete works on its own currentRow, so the table's row is copied in first.
    // Afterwards input_ has moved that row back into range, and it is returned to the table once
    // the layout has the new count.
    input_.currentRow = table_.currentRow;
    app::WinHost host;
    if (!input_.Delete(host)) return;
    LayoutList();
    table_.SetCurrentRow(input_.currentRow);
}

bool CUnitInputView::OnCommand(int id, int code, HWND control) {
    if (id == IDC_UNIT_TEACHER || id == IDC_UNIT_SUBJECT) {
        // The choice is read when the list closes, so moving through the open list does not reload
        // the units at every step.
        if (code == CBN_CLOSEUP) {
            if (id == IDC_UNIT_TEACHER)
                ChooseTeacher(teachers_.Selected());
            else
                ChooseSubject(subjects_.Selected());
        }
        return true;
    }
    return CScreenView::OnCommand(id, code, control);
}

bool CUnitInputView::OnMouseButton(UINT message, int x, int y) {
    if (!initialised_ || input_.Rows() == 0) return false;
    if (message == WM_LBUTTONDOWN) {
        // HitTest comes first because the lines after it read the table's current row. Capturing
        // the mouse brings the release here even when it happens outside the window.
        dragSource_ = table_.HitTest(x, y);
        input_.currentRow = table_.currentRow;
        if (dragSource_ >= 0) CaptureMouse();
        Invalidate();
        return true;
    }
    if (message == WM_LBUTTONUP) {
        if (HasCapture()) ReleaseMouse();
        // The drag is ended before anything else is decided, so a release off the list leaves no
        // source behind. The second release of a double click finds -1 and stops here.
        const int source = dragSource_;
        dragSource_ = -1;
        if (source < 0) return true;
        const int target = table_.HitTest(x, y);
        // A plain click ends with target equal to source, which Drop refuses, so nothing moves.
        if (target >= 0 && input_.Drop(source, target)) table_.SetCurrentRow(input_.currentRow);
        Invalidate();
        return true;
    }
    if (message == WM_LBUTTONDBLCLK) {
        const int row = table_.HitTest(x, y);
        if (row >= 0) ChangeUnit(row, table_.currentColumn);
        return true;
    }
    return false;
}

bool CUnitInputView::OnMouseMove(UINT, int x, int y) {
    if (dragSource_ < 0 || !HasCapture()) return false;
    // The list scrolls before HitTest runs, so the row found under the pointer belongs to the rows
    // now in view.
    const int first = FirstRowWhileDragging(table_, y);
    if (first != table_.firstRow) {
        table_.firstRow = first;
        table_.UpdateScrollRange(bar_);
    }
    table_.HitTest(x, y);
    Invalidate();
    return true;
}

void CUnitInputView::OnDestroy() {
    // A view destroyed before its setup never opened input_, so it must not write the file.
    if (initialised_) {
        app::WinHost host;
        input_.Close(host);
    }
    initialised_ = false;
    CScreenView::OnDestroy();
}

void CUnitInputView::FollowTeachers(const RowMoves& moves) {
    // This runs even before the setup is done, and is told so by initialised_. When the chosen
    // teacher was lost, the subjects are cleared and the list returns to its top; the layout below
    // runs in both cases.
    const bool lost = FollowTeacherCombo(teachers_, input_, moves, initialised_);
    if (!initialised_) return;
    if (lost) {
        subjects_.Clear();
        table_.firstRow = 0;
        table_.currentRow = 0;
    }
    LayoutList();
}

}  // namespace kvr::calendar_ui
