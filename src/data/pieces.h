// The piece table: a head row ('P' code) and one "CONT" row per further
// class of the piece.
#pragma once

namespace kvr {

struct PieceRec;

bool IsPieceHeadRow(const PieceRec& rec);

// Copies every field but the two scratch words.
void CopyPieceRec(PieceRec* to, const PieceRec& from);
int GetPieceRec(int n, PieceRec* out);
int SetPieceRec(int n, const PieceRec& rec);
// Sets the teacher count and kind of a head; rebuild level 3.
int AppendPiece(const PieceRec& rec);
int DeletePieceRow(int n);
// Deletes the head at n with its "CONT" rows, giving its hours back to the
// teachers and classes. Called on a "CONT" row it removes that class row
// alone (the head's class rows and kind follow).
int DeletePiece(int n);
// 1-based row; 0 when absent.
int FindPieceByCode(const char* code);
int GetPieceClass(int k, int row, int* cls);
int GetPieceSubjectNameCode(int row, char* code);
int CountPieceTeachers(int row);
int GetPieceRowCount(int row);
int GetSubjectTeacherCountByCode(const char* code);
int ComputePieceKind(int row);
int RefreshPieceKinds();
// The kind of a piece made from the standard data (each value at least 1).
int PieceKindOf(int classCount, int teacherRows, int consecutiveLength);

}  // namespace kvr
