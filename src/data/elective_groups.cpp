/*
 * Edits the elective groups and the list of classes that take them, two tables tied by the group
 * code. A group is a block, a head row followed by one continuation row per member subject, and
 * sorting or moving carries the block as a whole. Groups are named by ordinal, by row or by code,
 * and the numbering base differs between functions, so it must be checked before one function's
 * result is passed to another. A member's frames are held as bits of an int.
 */
#include "data/elective_groups.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "data/code.h"
#include "data/elective_group_class_rec.h"
#include "data/elective_group_rec.h"
#include "data/row_delete_watch.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/table_ops.h"
#include "data/tables.h"

namespace kvr {

namespace {

// Row (1-based) of the n-th head, n 0-based; 0 when fewer, -1 for n below 0
// or above the row count.
int HeadRow(int n) {
    const auto t = ElectiveGroupTable();
    if (n < 0 || n > t.count) return -1;
    return std::max(TableNthHead(t, n + 1, IsElectiveGroupHead), 0);
}

int MemberRows(int head) {
    // Counts the continuation rows themselves rather than trusting the head's memberCount.
    return BlockLength(ElectiveGroupTable(), head, IsElectiveGroupContRow) - 1;
}

int CompareHeads(const ElectiveGroupRec& a, const ElectiveGroupRec& b, int key) {
    switch (key) {
        case 0:
            return std::memcmp(a.name, b.name, sizeof a.name);
        case 1:
            return a.memberCount - b.memberCount;
        default:
            return a.frames - b.frames;
    }
}

int CountClassesOf(const char* groupCode) {
    int count = 0;
    for (int n = 0; n < g_electiveGroupClassCount; ++n) {
        if (CodesEqual(g_electiveGroupClasses[n].groupCode, groupCode)) ++count;
    }
    return count;
}

}  // namespace

bool IsElectiveGroupContRow(const ElectiveGroupRec& rec) {
    return HasMarker(rec.code, "XCONT");
}

bool IsElectiveGroupHead(const ElectiveGroupRec& rec) {
    return rec.code[0] == 'X' && rec.code[1] != 'C';
}

// The row is 0-based here, while SetElectiveGroupRow passes its 1-based row on unchanged.
int GetElectiveGroupRow(int row, ElectiveGroupRec* out) {
    return TableGet(ElectiveGroupTable(), row + 1, out);
}

int SetElectiveGroupRow(int row, const ElectiveGroupRec& rec) {
    return TableSet(ElectiveGroupTable(), row, rec);
}

int AppendElectiveGroupRow(const ElectiveGroupRec& rec) {
    return TableAppend(ElectiveGroupTable(), rec);
}

// Takes a 0-based ordinal but returns a 1-based row; with 0 or -1 nothing is copied.
int GetNthElectiveGroup(int n, ElectiveGroupRec* out) {
    const int row = HeadRow(n);
    if (row > 0 && out != nullptr) *out = g_electiveGroups[row - 1];
    return row;
}

int SetNthElectiveGroup(int n, const ElectiveGroupRec& head) {
    const int row = HeadRow(n);
    if (row > 0) g_electiveGroups[row - 1] = head;
    return row;
}

// Offset 0 is the head and 1 the first member. The result is a 0-based row: with the head in row
// 5, offset 2 gives 6.
int GetElectiveGroupMember(int n, int offset, ElectiveGroupRec* out) {
    const int head = HeadRow(n);
    if (head <= 0 || offset < 0 || offset > MemberRows(head)) return -1;
    if (out != nullptr) *out = g_electiveGroups[head - 1 + offset];
    return head - 1 + offset;
}

// Here n is 1-based and the result 0-based. An n of 0, or one beyond the last head but within the
// row count, gives 0, the same as a head in the first row.
int GetNthElectiveGroupIndex(int n) {
    const auto t = ElectiveGroupTable();
    if (n < 0 || n > t.count) return -1;
    const int row = n >= 1 ? TableNthHead(t, n, IsElectiveGroupHead) : 0;
    return row > 0 ? row - 1 : 0;
}

int InsertElectiveGroupSubject(int n, int subjectRow) {
    const RowOrderScope scope;
    const auto t = ElectiveGroupTable();
    const int head = HeadRow(n);
    // Capacity is checked before anything changes, because the head's count goes up before the row
    // is opened.
    if (head <= 0 || t.count >= t.capacity) return -1;
    // Starting from a copy of the head gives the member the group's frames; the fields that differ
    // are replaced below.
    ElectiveGroupRec member = t.At(head);
    // With the head in row 4 and members in rows 5 and 6, the new member goes to row 7.
    const int at = head + MemberRows(head) + 1;
    ++t.At(head).memberCount;
    CopyCode(member.code, "XCONT");
    std::memset(member.name, ' ', sizeof member.name);
    member.frameMask = 0;
    const SubjectRec* subject = CopySubjectCodeOfRow(member.memberSubjectCode, subjectRow);
    // A subject with as many units as the group has frames fills them all.
    if (subject != nullptr && member.frames > 0 && subject->units == member.frames) {
        // Three frames set bits 0 to 2, giving a mask of 7.
        for (int f = 0; f < member.frames; ++f) member.frameMask = SetBit(member.frameMask, f, 1);
    }
    OpenRow(t, at);
    SetElectiveGroupRow(at, member);
    return 0;
}

int DeleteElectiveGroupSubject(int n, int m) {
    const RowOrderScope scope;
    const int head = HeadRow(n);
    if (head <= 0 || m < 0 || m >= MemberRows(head)) return -1;
    TableDeleteRows(ElectiveGroupTable(), head + 1 + m, 1);
    if (g_electiveGroups[head - 1].memberCount > 0) --g_electiveGroups[head - 1].memberCount;
    return 0;
}

// A group that is not found gives 0, not an error. Only the block goes; the class rows are left to
// DeleteElectiveGroupClasses.
int DeleteElectiveGroup(int n) {
    const RowOrderScope scope;
    const int head = HeadRow(n);
    if (head <= 0) return 0;
    return TableDeleteBlock(ElectiveGroupTable(), head, IsElectiveGroupContRow);
}

// Takes the lowest free number, so gaps are reused: with 1 and 3 taken, the result is
// "XX00000200". The caller's buffer gets the ten characters without a terminator.
int MakeNewElectiveGroupCode(char* code) {
    char candidate[kCodeLength + 1];
    for (int number = 1; number <= 999999; ++number) {
        std::snprintf(candidate, sizeof candidate, "XX%06d00", number);
        if (TableFindByCode(ElectiveGroupTable(), candidate) < 0) {
            std::memcpy(code, candidate, kCodeLength);
            return 0;
        }
    }
    return -1;
}

int SortElectiveGroups(int key, int order) {
    const RowOrderScope scope;
    // Refused here because CompareHeads would treat any other key as a sort by frames.
    if (key < 0 || key > 2) return -1;
    return BlockSort(ElectiveGroupTable(), order, IsElectiveGroupHead, IsElectiveGroupContRow,
                     [key](const ElectiveGroupRec& a, const ElectiveGroupRec& b) {
                         return CompareHeads(a, b, key);
                     });
}

int MoveElectiveGroupBlock(int to, int from) {
    const RowOrderScope scope;
    return BlockMove(ElectiveGroupTable(), to, from, IsElectiveGroupContRow);
}

// The head is a 1-based row. A result of 0 means a member without frames, -1 a subject that is not
// in the group.
int FrameMaskOfMember(int head, const char* subjectCode) {
    for (int m = head + 1; m <= g_electiveGroupCount; ++m) {
        const ElectiveGroupRec& member = g_electiveGroups[m - 1];
        if (!IsElectiveGroupContRow(member)) break;
        if (CodesEqual(member.memberSubjectCode, subjectCode)) return member.frameMask;
    }
    return -1;
}

int GetElectiveGroupOfSubject(int row) {
    if (g_subjects == nullptr || row < 0 || row >= g_subjectCount) return -1;
    const char* code = g_subjects[row].code;
    int head = 0;
    for (int m = 1; m <= g_electiveGroupCount; ++m) {
        const ElectiveGroupRec& rec = g_electiveGroups[m - 1];
        if (!IsElectiveGroupContRow(rec)) {
            // A row that is neither head nor continuation clears head, so continuation rows below
            // it are not credited to the group before.
            head = IsElectiveGroupHead(rec) ? m : 0;
        } else if (head > 0 && CodesEqual(rec.memberSubjectCode, code)) {
            return head - 1;
        }
    }
    return -1;
}

int InsertElectiveGroupClass(const char* classCode, const char* groupCode, int number) {
    const RowOrderScope scope;
    const auto t = ElectiveGroupClassTable();
    if (t.rows == nullptr || t.count >= t.capacity) return -1;
    // The scan stops at the first row of the same group, so a new class goes in front of those the
    // group already has.
    int at = 1;
    while (at <= t.count && CompareCodes(t.At(at).groupCode, groupCode) > 0) ++at;
    ElectiveGroupClassRec row{};
    row.number = number;
    std::memcpy(row.groupCode, groupCode, kCodeLength);
    std::memcpy(row.classCode, classCode, kCodeLength);
    OpenRow(t, at);
    t.At(at) = row;
    t.Touch();
    return 0;
}

int ClassInElectiveGroup(const char* classCode, const char* groupCode) {
    return ElectiveGroupHasClass(groupCode, classCode);
}

int ElectiveGroupHasClass(const char* groupCode, const char* classCode) {
    for (int n = 0; n < g_electiveGroupClassCount; ++n) {
        const ElectiveGroupClassRec& row = g_electiveGroupClasses[n];
        if (CodesEqual(row.groupCode, groupCode) && CodesEqual(row.classCode, classCode)) return 1;
    }
    return 0;
}

int DeleteElectiveGroupClasses(const char* groupCode) {
    const RowOrderScope scope;
    const auto t = ElectiveGroupClassTable();
    for (int row = 1; row <= t.count;) {
        if (CodesEqual(t.At(row).groupCode, groupCode)) {
            TableDeleteRows(t, row, 1);
        } else {
            ++row;
        }
    }
    return 0;
}

// The codes passed in must not point into the class table, since the delete moves its rows before
// they are read. Each new row stores the group's class count as its number.
int ReplaceElectiveGroupClasses(const char* groupCode, const char* const* classCodes, int count) {
    const RowOrderScope scope;
    const auto t = ElectiveGroupClassTable();
    // The group's own rows are discounted first: with 98 rows, 4 of them the group's, and 6 new
    // ones, 100 places are enough. A refusal leaves the old list untouched.
    if (t.rows == nullptr || count < 0 ||
        t.count - CountClassesOf(groupCode) + count > t.capacity) {
        return -1;
    }
    DeleteElectiveGroupClasses(groupCode);
    for (int n = 0; n < count; ++n) InsertElectiveGroupClass(classCodes[n], groupCode, count);
    g_electiveGroupClassesModified = 1;
    return 0;
}

// The head is a 0-based row, as GetElectiveGroupOfSubject returns it. A class the group does not
// have gives 0 and changes nothing.
int RemoveClassFromElectiveGroup(int head, const char* classCode) {
    const RowOrderScope scope;
    const auto groups = ElectiveGroupTable();
    if (!groups.IsPosition(head + 1) || !IsElectiveGroupHead(groups.At(head + 1))) return -1;
    char groupCode[kCodeLength];
    std::memcpy(groupCode, groups.At(head + 1).code, kCodeLength);
    if (ElectiveGroupHasClass(groupCode, classCode) == 0) return 0;
    std::vector<const char*> others;
    // The rows are copied because the replacement deletes the originals while it still needs their
    // codes.
    std::vector<ElectiveGroupClassRec> kept;
    for (int n = 0; n < g_electiveGroupClassCount; ++n) {
        const ElectiveGroupClassRec& row = g_electiveGroupClasses[n];
        if (CodesEqual(row.groupCode, groupCode) && !CodesEqual(row.classCode, classCode)) {
            kept.push_back(row);
        }
    }
    // Pointers are taken only once kept is complete; a growing vector could move its elements and
    // leave them dangling.
    for (const ElectiveGroupClassRec& row : kept) others.push_back(row.classCode);
    // Fewer rows go back than are taken out, so the list cannot overflow.
    ReplaceElectiveGroupClasses(groupCode, others.data(), static_cast<int>(others.size()));
    // A group whose last class is gone is removed with its members.
    if (others.empty()) {
        TableDeleteBlock(groups, head + 1, IsElectiveGroupContRow);
    }
    g_electiveGroupsModified = 1;
    g_electiveGroupClassesModified = 1;
    return 0;
}

int TestBit(int mask, int bit) {
    // Unsigned arithmetic keeps the shift defined for a negative mask, and the remainder wraps the
    // bit number, so bit 32 reads bit 0.
    return (static_cast<unsigned>(mask) >> (static_cast<unsigned>(bit) % 32u)) & 1u;
}

// Counts the lowest n bits: mask 11 with n 3 gives 2. Above 32 the bit numbers wrap and low bits
// count twice.
int CountBits(int mask, int n) {
    int count = 0;
    for (int bit = 0; bit < n; ++bit) count += TestBit(mask, bit);
    return count;
}

// Mask 5 with bit 1 switched on gives 7; switching bit 0 off then gives 6.
int SetBit(int mask, int bit, int on) {
    const unsigned value = 1u << (static_cast<unsigned>(bit) % 32u);
    const unsigned bits = static_cast<unsigned>(mask);
    return static_cast<int>(on != 0 ? bits | value : bits & ~value);
}

}  // namespace kvr
