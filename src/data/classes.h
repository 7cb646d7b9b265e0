// The class table: each class owns one row of the class piece, cell-state
// and cell-flag grids, which travel with it.
#pragma once

namespace kvr {

struct SchoolClassRec;

int GetClassRec(int n, SchoolClassRec* out);
int SetClassRec(int n, const SchoolClassRec& rec);
void CopyClassRec(SchoolClassRec* to, const SchoolClassRec& from);
int AppendClass(const SchoolClassRec& rec);
// Rebuild level 3 and the attribute flag; the vacated last grid row is zeroed.
int DeleteClass(int n);
int FindClassByCode(const char* code);
int IsClassCodeUsed(const char* code);
int SwapClasses(int a, int b);
int MoveClass(int from, int to);
// Key 0 name, 1 abbreviation, 2 grade name, 3 has blocked cells.
int SortClasses(int key, int order);
// Field 1 class code, 2 grade code; relink, modified, events reload.
int SortClassesByCode(int field);
int SortClassesByCodeField(int field);
int AppendClassWithCode(const char* code, SchoolClassRec* buffer);

}  // namespace kvr
