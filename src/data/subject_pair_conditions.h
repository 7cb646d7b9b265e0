// The inter-subject conditions: pairs of subject names for the engine.
#pragma once

namespace kvr {

struct SubjectPairConditionRec;

int GetSubjectPairConditionRec(int n, SubjectPairConditionRec* out);
int SetSubjectPairConditionRec(int n, const SubjectPairConditionRec& rec);
int AppendSubjectPairCondition(const SubjectPairConditionRec& rec);
int DeleteSubjectPairCondition(int n);
void CopySubjectPairConditionRec(SubjectPairConditionRec* to, const SubjectPairConditionRec& from);

}  // namespace kvr
