/*
 * Ties the shared table helpers to the subject-pair condition table. Handling of positions and of
 * a full table is that of TableGet, TableSet, TableAppend and TableDelete; neither the level nor
 * the two codes of a record are checked here.
 */
#include "data/subject_pair_conditions.h"

#include "data/subject_pair_condition_rec.h"
#include "data/table_ops.h"
#include "data/tables.h"

namespace kvr {

int GetSubjectPairConditionRec(int n, SubjectPairConditionRec* out) {
    return TableGet(SubjectPairConditionTable(), n, out);
}
int SetSubjectPairConditionRec(int n, const SubjectPairConditionRec& rec) {
    return TableSet(SubjectPairConditionTable(), n, rec);
}
int AppendSubjectPairCondition(const SubjectPairConditionRec& rec) {
    return TableAppend(SubjectPairConditionTable(), rec);
}
int DeleteSubjectPairCondition(int n) {
    return TableDelete(SubjectPairConditionTable(), n);
}
void CopySubjectPairConditionRec(SubjectPairConditionRec* to, const SubjectPairConditionRec& from) {
    *to = from;
}

}  // namespace kvr
