// The elective groups (high-school edition): blocks of a head ('X' code,
// second character not 'C') and one "XCONT" row per member subject with the
// frames it is taught in; and the class list of the groups, kept in
// descending order of group code. Group numbers are 0-based head ordinals.
#pragma once

namespace kvr {

struct ElectiveGroupRec;
struct ElectiveGroupClassRec;

bool IsElectiveGroupContRow(const ElectiveGroupRec& rec);
bool IsElectiveGroupHead(const ElectiveGroupRec& rec);

// row 0-based.
int GetElectiveGroupRow(int row, ElectiveGroupRec* out);
// row 1-based.
int SetElectiveGroupRow(int row, const ElectiveGroupRec& rec);
int AppendElectiveGroupRow(const ElectiveGroupRec& rec);
// The n-th head copied out or in (the set leaves the flag to the caller):
// its 1-based row, 0 when there are fewer heads, -1 for n below 0 or above
// the row count.
int GetNthElectiveGroup(int n, ElectiveGroupRec* out);
int SetNthElectiveGroup(int n, const ElectiveGroupRec& head);
// The row offset rows below the n-th head (0 the head): its 0-based row,
// -1 when there is no such row in the group.
int GetElectiveGroupMember(int n, int offset, ElectiveGroupRec* out);
// n from 1: 0-based row of the n-th head; 0 when fewer; -1 for n outside
// 0..row count.
int GetNthElectiveGroupIndex(int n);
int InsertElectiveGroupSubject(int n, int subjectRow);
// m: member offset from 0.
int DeleteElectiveGroupSubject(int n, int m);
int DeleteElectiveGroup(int n);
int MakeNewElectiveGroupCode(char* code);
// Key 0 name, 1 member count, 2 frames; -1 for another key.
int SortElectiveGroups(int key, int order);
int MoveElectiveGroupBlock(int to, int from);
// The frame mask of the first member row of the group headed at row head
// (1-based) that names the subject; -1 when none does.
int FrameMaskOfMember(int head, const char* subjectCode);
// row: 0-based subject row. The 0-based row of the first group head with a
// member naming that subject's code, -1 when none.
int GetElectiveGroupOfSubject(int row);

// The class list. Each insert goes in front of the rows of its group; -1
// when the list is full (nothing changes).
int InsertElectiveGroupClass(const char* classCode, const char* groupCode, int number);
int ClassInElectiveGroup(const char* classCode, const char* groupCode);
int ElectiveGroupHasClass(const char* groupCode, const char* classCode);
int DeleteElectiveGroupClasses(const char* groupCode);
// Replaces the classes of a group by count codes, each numbered count; -1
// with the list untouched when they would not fit.
int ReplaceElectiveGroupClasses(const char* groupCode, const char* const* classCodes, int count);
// head: 0-based row of a group head. The group loses the class; a group
// left without classes is deleted.
int RemoveClassFromElectiveGroup(int head, const char* classCode);

// Frame masks: bit numbers are taken modulo 32.
int TestBit(int mask, int bit);
// Set bits among 0..n - 1.
int CountBits(int mask, int n);
int SetBit(int mask, int bit, int on);

}  // namespace kvr
