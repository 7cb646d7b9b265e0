/*
 * Builds the text row of a piece as fixed byte columns, so that a list can cut it by offset. Both
 * public functions go through Format, which rejects rows that are no piece head, fits each label
 * to its column and hands back the shown hours and remaining copies when asked. No state is kept
 * here: the labels, hours and week settings are read afresh on each call.
 */
#include "construction/piece_list_rows.h"

#include <cstdio>

#include "base/fixed_field.h"
#include "base/sheet_layout_rec.h"
#include "construction/piece_shape.h"
#include "construction/week_cells.h"
#include "data/default_names.h"
#include "data/settings.h"
#include "labels/cell_labels.h"
#include "labels/teacher_labels.h"

namespace kvr {

namespace {

// The labels as the lists show them: full names, a joint piece's classes
// joined, cut to the column.
SheetLayoutRec ListLayout(int labelBytes) {
    SheetLayoutRec layout;
    layout.mm = labelBytes;
    layout.gouc = 1;
    layout.gout = 1;
    layout.gour = 1;
    return layout;
}

std::string KindLabel(int kind) {
    // The halves of a split special-subject pair show the split kind.
    if (kind > kPairKindBase) return g_pieceKindShortNames[10];
    // Kinds outside the name table, below 0 or from 14 up to kPairKindBase, get an empty label,
    // which Format still passes through ToField to keep the column.
    return kind >= 0 && kind < 14 ? g_pieceKindShortNames[kind] : std::string();
}

std::string Number(const char* format, int value) {
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

struct RowNumbers {
    int hours = 0;
    int remaining = 0;
};

int Format(std::string* row, int piece, const PieceListRowFormat& format, RowNumbers* numbers) {
    row->clear();
    if (!IsPieceHead(piece)) return -1;
    // A width other than 8 counts as 12. Two labels of 12 bytes and three of 8 both put the
    // numbers at byte 48: 20 + 24 + 4.
    const int labelBytes = format.labelBytes == 8 ? 8 : 12;
    PieceLabels labels;
    ComposePieceListTexts(piece, format.line, ListLayout(labelBytes), &labels);
    *row += ToField(labels.subject, kRowSubjectBytes);
    const bool all = format.type == kRowsOfAll;
    if (all || format.type != kRowsOfClass) *row += ToField(labels.cls, labelBytes);
    if (all || format.type != kRowsOfTeacher) *row += ToField(labels.teacher, labelBytes);
    if (all || format.type != kRowsOfRoom) *row += ToField(labels.room, labelBytes);
    *row += ToField(KindLabel(PieceKind(piece)), kRowKindBytes);

    int length = 0, hours = 0, week2Hours = 0;
    GetPieceHours(piece, &length, &hours, &week2Hours);
    const int shown = format.week == 1 ? week2Hours : hours;
    *row += Number("%3d ", length);
    *row += Number("%3d ", shown);
    // Week 2 begins on the day after week 1 ends: with 6 days in week 1, copies are counted from
    // day 7.
    const int firstDay = format.week == 1 ? g_firstWeekDays + 1 : 1;
    const int remaining = GetRemainingCopies(piece, firstDay);
    if (format.layout == kRowRemaining)
        *row += Number("%3d ", remaining);
    else if (g_weekMode == 3)
        *row += Number("(%3d)", week2Hours);
    if (numbers != nullptr) *numbers = {shown, remaining};
    return 0;
}

}  // namespace

int FormatPieceListRow(std::string* row, int piece, const PieceListRowFormat& format) {
    return Format(row, piece, format, nullptr);
}

int FormatManualPieceListRow(std::string* row, int piece, const PieceListRowFormat& format,
                             std::string* numbers) {
    RowNumbers values;
    const int result = Format(row, piece, format, &values);
    numbers->clear();
    // 3 hours with 1 copy left give "3 1"; when Format fails, numbers stays empty like the row.
    if (result == 0)
        *numbers = std::to_string(values.hours) + " " + std::to_string(values.remaining);
    return result;
}

}  // namespace kvr
