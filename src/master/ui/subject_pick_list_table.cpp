/*
 * Fills a list table with the subjects that fit the current mode and teacher filter. The row
 * count, the record behind a row and the drawn texts all come from the same mode, teacher and
 * markedOnly selection. Callers must therefore pass the same markedOnly to layout, drawing and
 * lookup, or a clicked row would stand for another subject than the one shown.
 */
#include "master/ui/subject_pick_list_table.h"

#include "master/subject_pick_rows.h"

namespace kvr {

CSubjectPickListTable::CSubjectPickListTable() {
    mode = kPickSubjects;
}

// Only the filter changes here. The table's row count is set during layout, so lay the list out
// again after a new teacher.
void CSubjectPickListTable::SetTeacherFilter(int teacher) {
    teacher_ = teacher;
}

int CSubjectPickListTable::CountRows(bool markedOnly) const {
    return CountSubjectPickRows(mode, teacher_, markedOnly);
}

// The selection is collected anew on each call, so the answer follows the present data. Rows are
// 0-based, and 0 is returned for a row outside them.
int CSubjectPickListTable::RecordOfRow(int row, bool markedOnly) const {
    const std::vector<int> records = CollectSubjectPickRecords(mode, teacher_, markedOnly);
    if (row < 0 || row >= static_cast<int>(records.size())) return 0;
    return records[static_cast<std::size_t>(row)];
}

int CSubjectPickListTable::LayoutWithWidths(Canvas& canvas, int l, int t, int r, int b,
                                            ScrollBarPort& bar, int nameWidth, bool markedOnly) {
    // Only the name column varies: a name width of 20 makes 48 characters in all, and 8 makes 36.
    const int widths[kSubjectPickColumns] = {nameWidth, 8, 8, 3, 3, 6};
    SetAttr(LIST_ATTR_COLUMNS, kSubjectPickColumns);
    for (int c = 0; c < kSubjectPickColumns; ++c) SetAttr(LIST_ATTR_COLUMN_WIDTH, widths[c], c);
    SetHeadings("科目名@先  生@教  室@ｸﾗｽ&数@連&続@単位@");
    // The count must be in place before Layout, which is given no row count of its own.
    SetAttr(LIST_ATTR_ROWS, CountRows(markedOnly));
    return Layout(canvas, l, t, r, b, bar);
}

int CSubjectPickListTable::LayoutPicker(Canvas& canvas, int l, int t, int r, int b,
                                        ScrollBarPort& bar, bool markedOnly) {
    return LayoutWithWidths(canvas, l, t, r, b, bar, 20, markedOnly);
}

int CSubjectPickListTable::LayoutSubjects(Canvas& canvas, int l, int t, int r, int b,
                                          ScrollBarPort& bar) {
    return LayoutWithWidths(canvas, l, t, r, b, bar, 20, false);
}

int CSubjectPickListTable::LayoutSpecialSubjects(Canvas& canvas, int l, int t, int r, int b,
                                                 ScrollBarPort& bar) {
    return LayoutWithWidths(canvas, l, t, r, b, bar, 8, false);
}

int CSubjectPickListTable::DrawRows(Canvas& canvas, bool markedOnly) {
    // Only the rows in the window are formatted.
    const std::vector<int> records = CollectSubjectPickRecords(mode, teacher_, markedOnly);
    const int rows = static_cast<int>(records.size());
    // A negative firstRow is raised to 0 so that it cannot index before the records. The loop ends
    // at the first row out of view.
    for (int row = firstRow < 0 ? 0 : firstRow; row < rows && IsRowVisible(row); ++row) {
        const SubjectPickRowTexts texts =
            FormatSubjectPickRow(mode, records[static_cast<std::size_t>(row)]);
        for (int c = 0; c < kSubjectPickColumns; ++c) DrawCell(canvas, c, row, texts[c]);
    }
    return FillEmptyRows(canvas);
}

}  // namespace kvr
