/*
 * Lets the user pick a criterion and applies it to the piece order at once, while the dialog stays
 * open. It shows one of two lists in the same place: the criteria, or the entities of one kind,
 * with shownKind_ deciding which is laid out, painted, hit-tested and scrolled. A row either acts
 * directly through ApplyRow or opens the entity list, whose rows act through ApplyEntity. Both end
 * in Changed, which tells the opener through its callback. The mode fixed at construction chooses
 * the row table and whether pieces are moved or marked.
 */
#include "construction/ui/piece_order_criteria_dlg.h"

#include <utility>

#include "app/display_fonts.h"
#include "app/view_canvas.h"
#include "app/window_layout.h"
#include "construction/piece_order_marks.h"
#include "construction/ui/screen_metrics.h"
#include "controls/list_scroll_message.h"
#include "framework/window_ops.h"
#include "piece_prep_ids.h"

namespace kvr::ui {

namespace {

constexpr Colour kPieceOrderCriteriaBlue = MakeColour(0, 0, 255);

// The row positions carry meaning: KindOfRow expects the six rows that open a list at 2 to 7, and
// ApplyRow acts on 0, 1 and 8. A row inserted here shifts both.
constexpr const char* kMoveRows[] = {
    " 特別科目  ", " 非 常 勤  ", " 科目(↓)  ", " 教科(↓)  ", " 先生(↓)  ",
    " ｸﾗｽ (↓)  ",  " 学年(↓)  ",  " 教室(↓)  ", " 自  動   ",
};
// Here the six rows that open a list sit at 3 to 8, and ApplyRow acts on 0 to 2 and 9.
constexpr const char* kMarkRows[] = {
    " 普通授業  ", "その他授業 ", " 非 常 勤  ", " 科目(↓)  ", " 教科(↓)  ",
    " 先生(↓)  ",  " ｸﾗｽ (↓)  ",  " 学年(↓)  ",  " 教室(↓)  ", "   全  部  ",
};

// The entity list of a criterion kind.
int CodeListModeOf(int kind) {
    switch (kind) {
        case kOrderBySubjectName:
            return CODELIST_SUBJECT;
        case kOrderBySubjectArea:
            return CODELIST_SUBJECT_AREA;
        case kOrderByTeacher:
            return CODELIST_TEACHER;
        case kOrderByClass:
            return CODELIST_CLASS;
        case kOrderByGrade:
            return CODELIST_GRADE;
        // The room list serves as the default, so a kind without a case of its own also ends here.
        default:
            return CODELIST_ROOM;
    }
}

}  // namespace

CPieceOrderCriteriaDlg::CPieceOrderCriteriaDlg(int mode, std::function<void()> changed)
    : fw::Dialog(IDD_PIECE_ORDER_CRITERIA), mode_(mode), changed_(std::move(changed)) {}

int CPieceOrderCriteriaDlg::CriteriaCount() const {
    return mode_ == kOrderModeMove ? static_cast<int>(std::size(kMoveRows))
                                   : static_cast<int>(std::size(kMarkRows));
}

std::string CPieceOrderCriteriaDlg::CriterionText(int row) const {
    if (row < 0 || row >= CriteriaCount()) return {};
    return mode_ == kOrderModeMove ? kMoveRows[row] : kMarkRows[row];
}

// The six list rows follow one another in the same sequence in both tables, so one subtraction
// gives the kind. The teacher row is row 4 when moving (4 - 2 + 1) and row 5 when marking (5 - 3 +
// 1), and both give 3.
int CPieceOrderCriteriaDlg::KindOfRow(int row) const {
    const int first = mode_ == kOrderModeMove ? 2 : 3;
    return row >= first && row < first + 6 ? row - first + 1 : 0;
}

bool CPieceOrderCriteriaDlg::OnInitDialog() {
    app::CenterWindowOnScreen(hwnd());
    SetText(mode_ == kOrderModeMove ? "順序" : mode_ == kOrderModeSelect ? "選択" : "解除");
    // The scroll bar is attached before LayOut, which hands it to the list's layout.
    bar_.Attach(Item(IDC_CRITERIA_BAR));
    criteria_.SetAttr(LIST_ATTR_COLUMNS, 1);
    criteria_.SetAttr(LIST_ATTR_COLUMN_WIDTH, 10, 0);
    criteria_.SetHeadings("選択一覧@");
    criteria_.SetAttr(LIST_ATTR_ROWS, CriteriaCount());
    criteria_.textColour = kPieceOrderCriteriaBlue;
    LayOut();
    PlaceButtons();
    return true;
}

// Lays out the visible list only, as both lists share one scroll bar. It has to run again after
// each switch of list.
void CPieceOrderCriteriaDlg::LayOut() {
    app::WithClientCanvas(hwnd(), app::g_displayFont, [&](Canvas& canvas) {
        const RECT client = ClientRect();
        const int top = RowHeight();
        const int left = 2 * CharWidth();
        const int bottom = client.bottom - 3 * RowHeight();
        if (shownKind_ != 0) {
            entities_.top = top;
            entities_.left = left;
            // Adding the three rows back passes the full client bottom to the entity list, while
            // the criteria list is given a bottom three rows higher.
            entities_.LayoutForMode(canvas, client.left, client.top, client.right,
                                    bottom + 3 * RowHeight(), bar_, RowHeight());
        } else {
            criteria_.top = top;
            criteria_.left = left;
            criteria_.Layout(canvas, client.left, client.top, client.right, bottom, bar_);
        }
    });
}

void CPieceOrderCriteriaDlg::PlaceButtons() {
    HWND toFront = Item(IDC_CRITERIA_TO_FRONT);
    if (mode_ == kOrderModeMove) {
        app::PlaceBottomButton(hwnd(), Item(IDC_CRITERIA_EXIT), 0, 3, 0);
        app::PlaceBottomButton(hwnd(), Item(IDC_CRITERIA_RUN), 1, 3, 0);
        app::PlaceBottomButton(hwnd(), toFront, 2, 3, 0);
    } else {
        // Marking does not use the insert position, so the button that resets it is hidden and the
        // other two share the width.
        fw::WindowRef(toFront).Hide();
        app::PlaceBottomButton(hwnd(), Item(IDC_CRITERIA_EXIT), 0, 2, 0);
        app::PlaceBottomButton(hwnd(), Item(IDC_CRITERIA_RUN), 1, 2, 0);
    }
}

bool CPieceOrderCriteriaDlg::OnPaint() {
    app::PaintCanvas(hwnd(), app::g_displayFont, [&](Canvas& canvas) {
        if (shownKind_ != 0) {
            entities_.DrawHeader(canvas);
            entities_.DrawRows(canvas);
            entities_.FillEmptyRows(canvas);
        } else {
            criteria_.DrawHeader(canvas);
            for (int row = 0; row < CriteriaCount(); ++row) {
                criteria_.DrawCell(canvas, 0, row, CriterionText(row));
            }
            criteria_.FillEmptyRows(canvas);
        }
    });
    return true;
}

// Switches from the criteria to the entities of a kind. Nothing sets shownKind_ back to 0, so the
// entity list stays until the dialog closes. The mode is set before LayOut so that the layout is
// made for the new list, which starts at its top with the first row current.
void CPieceOrderCriteriaDlg::ShowEntities(int kind) {
    shownKind_ = kind;
    entities_.SetMode(CodeListModeOf(kind));
    entities_.SetCurrentRow(0);
    entities_.firstRow = 0;
    LayOut();
    Invalidate();
}

// Handles the rows that need no entity. Rows that open a list match none of the tests here, and
// the callers filter them out with KindOfRow beforehand.
void CPieceOrderCriteriaDlg::ApplyRow(int row) {
    if (mode_ == kOrderModeMove) {
        constexpr int kMoves[] = {kCategoryRegular, kCategoryPartTime};
        if (row == 0 || row == 1) MovePiecesForward(kMoves[row], 0);
        if (row == 8) MovePiecesForward(kCategoryAutomatic, 0);
    } else {
        constexpr int kCategories[] = {kCategoryRegular, kCategoryOther, kCategoryPartTime};
        if (row >= 0 && row <= 2) MarkPiecesByCategory(kCategories[row], mode_);
        if (row == 9) MarkAllPieces(mode_);
    }
    Changed();
}

void CPieceOrderCriteriaDlg::ApplyEntity(int row) {
    // Run passes the current row unchecked, so a row outside the list, as when the list is empty,
    // is turned away here.
    if (row < 0 || row >= entities_.RowCountForMode()) return;
    if (mode_ == kOrderModeMove) {
        // Entities are numbered from 1 and rows from 0: the first row stands for entity 1.
        MovePiecesForward(shownKind_, row + 1);
    } else {
        MarkPiecesByKey(shownKind_, row + 1, mode_);
    }
    Changed();
}

void CPieceOrderCriteriaDlg::Changed() {
    // Calling an empty std::function throws, so a dialog made without a callback skips it.
    if (changed_) changed_();
    Invalidate(false);
}

// The run button does what a double click on the current row does. A criterion that opens a list
// is ignored, because a single click on it already opens the list.
void CPieceOrderCriteriaDlg::Run() {
    if (shownKind_ != 0) {
        ApplyEntity(entities_.currentRow);
        return;
    }
    const int row = criteria_.currentRow;
    if (KindOfRow(row) != 0) return;
    ApplyRow(row);
}

bool CPieceOrderCriteriaDlg::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN && message != WM_LBUTTONDBLCLK) return false;
    const bool twice = message == WM_LBUTTONDBLCLK;
    // The second click of a double click on a "(↓)" row lands on the entity
    // list its first click showed: it chooses nothing there.
    const bool secondOfSwitch = twice && listJustShown_;
    // The flag covers just the next left press. Once it is cleared, a later double click on the
    // entity list applies its row as usual.
    listJustShown_ = false;
    if (secondOfSwitch) return true;
    if (shownKind_ != 0) {
        const int row = entities_.HitTest(x, y);
        if (row >= 0 && twice) ApplyEntity(row);
        Invalidate(false);
        return true;
    }
    const int row = criteria_.HitTest(x, y);
    if (row < 0 || row >= CriteriaCount()) return true;
    if (const int kind = KindOfRow(row); kind != 0) {
        ShowEntities(kind);
        // A double click arrives as a button-down followed by a double-click message. Only a list
        // opened by the first of these still has a second message to swallow.
        listJustShown_ = !twice;
    } else if (twice) {
        ApplyRow(row);
    }
    Invalidate(false);
    return true;
}

bool CPieceOrderCriteriaDlg::OnVScroll(int code, int position, HWND control) {
    // The two tables are different types, so one operand is cast to the common base to give the
    // conditional expression a single type.
    CListTable& list = shownKind_ != 0 ? static_cast<CListTable&>(entities_) : criteria_;
    if (controls::ScrollByHook(list, bar_, code, position, control)) Invalidate(false);
    return true;
}

bool CPieceOrderCriteriaDlg::OnCommand(int id, int code, HWND control) {
    switch (id) {
        case IDC_CRITERIA_RUN:
            Run();
            return true;
        case IDC_CRITERIA_TO_FRONT:
            // Later moves insert from the front again. The callback lets the opener show the new
            // position, and the piece order itself is left as it is.
            g_orderInsertPos = 0;
            if (changed_) changed_();
            return true;
        case IDC_CRITERIA_EXIT:
        case IDCANCEL:
            // Exit and cancel end alike: each choice has already been applied, so there is nothing
            // to take back.
            EndDialog(IDOK);
            return true;
        default:
            return fw::Dialog::OnCommand(id, code, control);
    }
}

}  // namespace kvr::ui
