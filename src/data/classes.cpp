/*
 * Edits the class table together with the grids and event marks that refer to classes by row
 * position. Row changes go through kClasses, which ties the table to its three grids. Swapping,
 * moving and sorting record the class order first and pass it to FollowClassOrder afterwards,
 * while a deletion removes the class from the events directly. These operations open a
 * RowOrderScope before touching any row.
 */
#include "data/classes.h"

#include <cstring>
#include <string>
#include <vector>

#include "data/code.h"
#include "data/entity_rows.h"
#include "data/event_file.h"
#include "data/gridded_table.h"
#include "data/rebuild_requests.h"
#include "data/row_delete_watch.h"
#include "data/school_class_rec.h"
#include "data/structure_kinds.h"
#include "data/table_ops.h"
#include "data/tables.h"

namespace kvr {

namespace {

// Row n of each grid belongs to class n, so rows must be exchanged through this object; moving
// records alone would leave the cells with the wrong class.
constexpr GriddedTable<SchoolClassRec> kClasses{
    ClassTable, {&g_classGrid, &g_classCellState, &g_classCellFlags}};

// Works from the record's address, so rec must be an element of g_classes and not a copy: the
// element at g_classes + 4 is row 5.
int ClassRowOf(const SchoolClassRec& rec) {
    return static_cast<int>(&rec - g_classes) + 1;
}

}  // namespace

int GetClassRec(int n, SchoolClassRec* out) {
    return kClasses.Get(n, out);
}
int SetClassRec(int n, const SchoolClassRec& rec) {
    return kClasses.Set(n, rec);
}
void CopyClassRec(SchoolClassRec* to, const SchoolClassRec& from) {
    *to = from;
}
int AppendClass(const SchoolClassRec& rec) {
    return kClasses.Append(rec);
}
int DeleteClass(int n) {
    const RowOrderScope scope;
    // A refused deletion returns here, before any flag, rebuild request or event mark is touched.
    if (kClasses.DeleteClearing(n) != 0) return -1;
    g_attributesModified = 1;
    RequestFullRebuild();
    // Events hold their classes by position, like the grids: their marks
    // follow the rows. The event screens still read the file again, which
    // names classes by code and so agrees.
    RemoveClassFromEvents(n);
    g_eventsReloadPending = 1;
    return 0;
}
int FindClassByCode(const char* code) {
    return kClasses.FindByCode(code);
}
int IsClassCodeUsed(const char* code) {
    return kClasses.IsCodeUsed(code);
}
int SwapClasses(int a, int b) {
    const RowOrderScope scope;
    // Taken before the swap, since the table no longer shows the old order afterwards.
    const std::vector<std::string> before = ClassOrder();
    const int result = kClasses.Swap(a, b);
    FollowClassOrder(before);
    return result;
}
int MoveClass(int from, int to) {
    const RowOrderScope scope;
    const std::vector<std::string> before = ClassOrder();
    const int result = kClasses.Move(from, to);
    FollowClassOrder(before);
    return result;
}

int SortClasses(int key, int order) {
    const RowOrderScope scope;
    if (key < 0 || key > 3) return -1;
    const std::vector<std::string> before = ClassOrder();
    const int result =
        kClasses.Sort(order, [key](const SchoolClassRec& a, const SchoolClassRec& b) {
            switch (key) {
                case 0:
                    return CompareByDictName(a.code, b.code, 8);
                case 1:
                    return CompareByDictAbbrev(a.code, b.code, 3);
                case 2:
                    return CompareByDictName(a.gradeCode, b.gradeCode, 3);
                default: {
                    // Key 3 reduces each class to 1 if its cell-state row holds -20 or -9, else 0.
                    // A class with such a cell against one without gives 1 - 0 = 1, so it compares
                    // as the greater; two alike tie.
                    const int ka = RowHoldsAny(g_classCellState, ClassRowOf(a), {-20, -9}) ? 1 : 0;
                    const int kb = RowHoldsAny(g_classCellState, ClassRowOf(b), {-20, -9}) ? 1 : 0;
                    return ka - kb;
                }
            }
        });
    FollowClassOrder(before);
    return result;
}

int SortClassesByCodeField(int field) {
    const RowOrderScope scope;
    // An unknown field is ignored with 0, unlike the bad key in SortClasses, which gives -1.
    if (field != 1 && field != 2) return 0;
    const std::vector<std::string> before = ClassOrder();
    const auto t = ClassTable();
    // After pass i, row i holds the smallest remaining code. The codes are fetched again for every
    // k because a swap changes what row i holds. Classes with equal codes may change places:
    // grades G2 (first), G2 (second), G1 become G1, G2 (second), G2 (first).
    for (int i = 1; i < t.count; ++i) {
        for (int k = i + 1; k <= t.count; ++k) {
            const char* a = field == 1 ? t.At(i).code : t.At(i).gradeCode;
            const char* b = field == 1 ? t.At(k).code : t.At(k).gradeCode;
            if (CompareCodes(a, b) > 0) kClasses.SwapRows(i, k);
        }
    }
    FollowClassOrder(before);
    return 0;
}

int SortClassesByCode(int field) {
    if (field != 1 && field != 2) return 0;
    // The helper only reorders rows and event marks; the requests and flags below tell the rest
    // that positions have shifted.
    SortClassesByCodeField(field);
    RequestRelink();
    RaiseRebuildNeeded(2);
    g_classesModified = 1;
    g_eventsReloadPending = 1;
    return 0;
}

int AppendClassWithCode(const char* code, SchoolClassRec* buffer) {
    // Copies ten bytes whatever they are, so code must be a full blank-padded field, not a shorter
    // terminated string.
    std::memcpy(buffer->code, code, kCodeLength);
    SetNoneCode(buffer->gradeCode, 'G');
    AppendClass(*buffer);
    return 0;
}

}  // namespace kvr
