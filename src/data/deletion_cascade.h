// What goes with a deleted record: the references other tables hold to it
// become none codes, or the records that cannot stand without it go too.
// The master screens call these before the delete itself.
#pragma once

namespace kvr {

// Classes with the grade get "G999999999".
int ClearGradeRefs(const char* code);
// Teacher meeting fields 1-5 holding it get "M999999999".
int ClearMeetingRefs(const char* code);
// Subject rows and teachers holding it get "S999999999".
int ClearSubjectAreaRefs(const char* code);
// Subject rows holding it get "R999999999".
int ClearRoomRefs(const char* code);
// Pieces of the class go (a class standing in a further class row of a
// joint piece loses only that row, and an elective group's piece stays for
// the group's other classes); homerooms and students' classes become
// "C999999999"; elective groups lose the class.
int DeleteClassRefs(const char* code);
// Every subject with a row naming the teacher goes, after its references.
int DeleteSubjectsOfTeacher(const char* code);
// Pieces of the subject go; special subjects, courses, students and elective
// groups lose it as a member.
int DeleteSubjectRefs(const char* code);
int RemoveSubjectFromSpecialSubjects(const char* code);
int DeleteSubjectsOfSubjectName(const char* code);
// Pieces whose subject code equals the code.
int DeletePiecesOfCode(const char* code);

// The whole delete of one record, cascade first: what the master screens do.
int DeleteClassWithRefs(int n);
// The classes of the grade keep no grade; events lose the grade.
int DeleteGradeWithRefs(int n);
int DeleteTeacherWithRefs(int n);
int DeleteRoomWithRefs(int n);
int DeleteSubjectWithRefs(int n);

}  // namespace kvr
