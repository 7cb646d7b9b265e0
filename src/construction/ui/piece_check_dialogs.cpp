/*
 * Supplies the columns, row counts and cells of three check lists built on CCheckListDlg. The
 * consistency list holds the piece rows found in error and the class and day list holds a computed
 * table, both taken at construction, while the teacher list reads its figures for each cell. Each
 * Cell first sets empty text and blue, so a row out of range comes out blank.
 */
#include "construction/ui/piece_check_dialogs.h"

#include <cstdio>
#include <string_view>

#include "app/window_layout.h"
#include "base/fixed_field.h"
#include "construction/piece_list_rows.h"
#include "data/hour_counters.h"
#include "data/name_dictionary.h"
#include "data/school_class_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "framework/message_box.h"
#include "piece_prep_ids.h"

namespace kvr::ui {

namespace {

constexpr Colour kCheckDialogBlue = MakeColour(0, 0, 255);
constexpr Colour kCheckDialogRed = MakeColour(255, 0, 0);

// Up to 999 this is exactly 4 characters, the width of the number columns.
std::string Number(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%3d ", value);
    return text;
}

// The dictionary name of a code, cut to n bytes.
std::string NameOf(const char* code, int n) {
    // Zeroed first, because the view below takes 10 bytes whatever the length of the name.
    char name[20] = {};
    GetNameByCode(code, name);
    return ToField(std::string_view(name, 10), n);
}

// substr throws when its start lies beyond the end, so a line too short for the column gives an
// empty field instead.
std::string Slice(const std::string& row, std::size_t from, int n) {
    if (from >= row.size()) return ToField("", n);
    return ToField(std::string_view(row).substr(from, n), n);
}

}  // namespace

CPieceConsistencyCheckDlg::CPieceConsistencyCheckDlg()
    : CCheckListDlg(IDD_PIECE_CONSISTENCY, IDC_CHECK_DIALOG_EXIT, 3), rows_(PieceErrorRows()) {}

// The number of widths, the column count and the headings ended by "@" must agree; all are 7 here.
void CPieceConsistencyCheckDlg::SetUpColumns(CListTable& list) {
    constexpr int kWidths[] = {22, 10, 10, 10, 6, 4, 4};
    list.SetAttr(LIST_ATTR_COLUMNS, 7);
    for (int c = 0; c < 7; ++c) list.SetAttr(LIST_ATTR_COLUMN_WIDTH, kWidths[c], c);
    list.SetHeadings("科目@クラス@先生@教室@種別@連続@単位@");
}

// Formats the whole piece line for each cell and cuts the column out by byte offset: subject 0 to
// 19, class 20 to 27, teacher 28 to 35, room 36 to 43, kind 44 to 47, then two fields of 4. A
// column turns red only when its own mark is set; the subject and kind columns have none.
void CPieceConsistencyCheckDlg::Cell(int row, int column, std::string* text, Colour* colour) const {
    *text = std::string();
    *colour = kCheckDialogBlue;
    if (row < 0 || row >= Rows()) return;
    // A list row is only an index into rows_, which gives the row in the piece table.
    const int pieceRow = rows_[row];
    std::string line;
    PieceListRowFormat format;
    format.type = kRowsOfAll;
    // The 8 bytes match the class, teacher and room slices below; change them together.
    format.labelBytes = 8;
    FormatPieceListRow(&line, PieceHeadOfRow(pieceRow), format);
    const PieceErrorMarks marks = PieceErrorMarksOfRow(pieceRow);
    switch (column) {
        case 0:
            *text = " " + Slice(line, 0, 20);
            break;
        case 1:
            *text = " " + Slice(line, 20, 8);
            if (marks.cls) *colour = kCheckDialogRed;
            break;
        case 2:
            *text = " " + Slice(line, 28, 8);
            if (marks.teacher) *colour = kCheckDialogRed;
            break;
        case 3:
            *text = " " + Slice(line, 36, 8);
            if (marks.room) *colour = kCheckDialogRed;
            break;
        case 4:
            *text = " " + Slice(line, 44, 4);
            break;
        // One length mark colours both columns: column 5 shows bytes 48 to 51 and column 6 bytes
        // 52 to 55.
        case 5:
        case 6:
            *text = Slice(line, column == 5 ? 48 : 52, 4);
            if (marks.length) *colour = kCheckDialogRed;
            break;
        default:
            break;
    }
}

void CPieceConsistencyCheckDlg::PlaceButtons() {
    app::PlaceBottomButton(hwnd(), Item(IDC_CHECK_DIALOG_EXIT), 0, 2, 0);
    app::PlaceBottomButton(hwnd(), Item(IDC_CONSISTENCY_DELETE), 1, 2, 0);
}

// Any answer but Yes leaves the pieces alone. After the deletion rows_ must be collected again
// before Reload, or the list would go on showing row numbers found before it.
void CPieceConsistencyCheckDlg::DeleteAll() {
    if (fw::MessageBoxSjis(hwnd(), "異常コマを全て削除してもよろしいですか。", "異常コマリスト",
                           MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES) {
        return;
    }
    DeleteErrorPieces();
    rows_ = PieceErrorRows();
    Reload();
}

bool CPieceConsistencyCheckDlg::OnCommand(int id, int code, HWND control) {
    if (id == IDC_CONSISTENCY_DELETE) {
        DeleteAll();
        return true;
    }
    return CCheckListDlg::OnCommand(id, code, control);
}

// The free slots are recounted here, before the list asks for its first row.
CTeacherHoursCheckDlg::CTeacherHoursCheckDlg() : CCheckListDlg(IDD_TEACHER_HOURS_CHECK, IDOK, 3) {
    RecountTeacherFreeSlots();
}

void CTeacherHoursCheckDlg::SetUpColumns(CListTable& list) {
    list.SetAttr(LIST_ATTR_COLUMNS, 3);
    list.SetAttr(LIST_ATTR_COLUMN_WIDTH, 10, 0);
    list.SetAttr(LIST_ATTR_COLUMN_WIDTH, 4, 1);
    list.SetAttr(LIST_ATTR_COLUMN_WIDTH, 4, 2);
    list.SetHeadings("先生数@可能@ｺﾏ数@");
}

// Without a teacher table there are no rows, so Cell returns before it indexes the table.
int CTeacherHoursCheckDlg::Rows() const {
    return g_teachers != nullptr ? g_teacherCount : 0;
}

void CTeacherHoursCheckDlg::Cell(int row, int column, std::string* text, Colour* colour) const {
    *text = std::string();
    *colour = kCheckDialogBlue;
    if (row < 0 || row >= Rows()) return;
    // Teachers count from 1 here but from 0 in g_teachers: list row 0 is teacher 1. A short
    // teacher is red in all three columns.
    const TeacherHoursRow hours = TeacherHoursOf(row + 1);
    if (hours.Short()) *colour = kCheckDialogRed;
    if (column == 0) *text = " " + NameOf(g_teachers[row].code, 8);
    if (column == 1) *text = Number(hours.freeCells);
    if (column == 2) *text = Number(hours.lessons);
}

CClassDayTeacherCountCheckDlg::CClassDayTeacherCountCheckDlg()
    : CCheckListDlg(IDD_CLASS_DAY_COUNT, IDC_CHECK_DIALOG_EXIT, 4),
      check_(ComputeClassDayCheck()) {}

void CClassDayTeacherCountCheckDlg::SetUpColumns(CListTable& list) {
    // Column 0 is taken by the class name, so the days must number fewer than kMaxColumns. With
    // too many, no day column is shown at all, only the names.
    const int days = check_.days < CListTable::kMaxColumns ? check_.days : 0;
    list.SetAttr(LIST_ATTR_COLUMNS, 1 + days);
    list.SetAttr(LIST_ATTR_COLUMN_WIDTH, 8, 0);
    std::string heading = "クラス@";
    for (int day = 1; day <= days; ++day) {
        list.SetAttr(LIST_ATTR_COLUMN_WIDTH, 4, day);
        heading += ClassDayLabel(day) + "@";
    }
    list.SetHeadings(heading);
}

int CClassDayTeacherCountCheckDlg::Rows() const {
    return g_classes != nullptr ? g_classCount : 0;
}

// Column 0 is the name, so a column number is also its day: row 0, column 2 shows class 1 on day
// 2. The counts are always blue, as this list makes no judgement.
void CClassDayTeacherCountCheckDlg::Cell(int row, int column, std::string* text,
                                         Colour* colour) const {
    *text = std::string();
    *colour = kCheckDialogBlue;
    if (row < 0 || row >= Rows()) return;
    *text = column == 0 ? NameOf(g_classes[row].code, 8) : Number(check_.CountAt(row + 1, column));
}

}  // namespace kvr::ui
