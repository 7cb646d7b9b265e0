// The texts of a timetable cell: the subject, teacher, class and room
// labels of a piece as a sheet layout asks for them, the label of a class
// cell with its colour class, and the names a cell's tooltip lists.
#pragma once

#include <string>
#include <string_view>

#include "base/sheet_layout_rec.h"

namespace kvr {

// Every label is a field of this many bytes, blank-filled.
inline constexpr int kLabelFieldBytes = 22;
// What a label shows when its entity cannot be found.
inline constexpr std::string_view kUnresolvedLabel = "   ******   ";

// Colour classes of a cell.
inline constexpr int kCellViolation = 2;
inline constexpr int kCellNormal = 5;
inline constexpr int kCellConsider = 6;
inline constexpr int kCellPlain = 7;
inline constexpr int kCellBlocked = -1;

struct PieceLabels {
    std::string subject;
    std::string teacher;
    std::string cls;
    std::string room;
};

// The full names behind a cell, each list joined by "/", for its tooltip.
struct CellNameLists {
    std::string subjects;
    std::string teachers;
    std::string classes;
    std::string rooms;
};

std::string BlankLabel();
// The label of a name field: the name or its abbreviation of a dictionary
// code ("C...", "T...", "R...", "L..."), without trailing blanks; empty
// when the code has no entry.
std::string NameOfCode(const char* code, bool abbreviation);

// The teacher and room lines of the subject block at subjectRow.
int FormatSubjectTeacherRoomLabels(int subjectRow, const SheetLayoutRec& layout,
                                   std::string* teacher, std::string* room, CellNameLists* names);
// The four labels of a piece head; all "   ******   " for a bad piece.
// On a student's sheet (student: the head's 0-based row in the student
// table, else -1) an elective group's lesson shows the member subject the
// student chose, with its teacher and room, and nothing when the student
// chose none of them.
int FormatPieceLabels(int piece, const SheetLayoutRec& layout, PieceLabels* labels,
                      CellNameLists* names, int student = -1);
// The labels of an elective group's lesson (group: its special subject's
// head row) on the sheet of the student at row student.
int FormatChosenMemberLabels(int group, int student, const SheetLayoutRec& layout,
                             PieceLabels* labels, CellNameLists* names);
// The labels of a class cell and its colour class (kCellViolation ..
// kCellPlain, kCellBlocked for a blocked cell that shows only its name).
int MakeClassCellLabel(int piece, int state, const SheetLayoutRec& layout, PieceLabels* labels,
                       int cls, CellNameLists* names, int student = -1);
// The colour class of a placed piece's state.
int CellColourClass(int state);

}  // namespace kvr
