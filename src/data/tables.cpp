/*
 * Defines the global storage behind the record tables. Each block starts as null with a zero
 * count, so no position is valid until a table is allocated and counted. The TableView helpers
 * bind references to these variables, so the shared operations change them in place.
 */
#include "data/tables.h"

namespace kvr {

PieceRec* g_pieces = nullptr;
// Pieces carry their own capacity variable; the views of the other kinds take theirs from a g_max
// setting.
int g_pieceCount = 0, g_pieceCapacity = 0, g_piecesModified = 0;
SubjectRec* g_subjects = nullptr;
int g_subjectCount = 0, g_subjectsModified = 0;
// Holds SubjectRec rows like g_subjects, but has no modified flag of its own.
SubjectRec* g_teacherPickList = nullptr;
int g_teacherPickCount = 0;
SchoolClassRec* g_classes = nullptr;
int g_classCount = 0, g_classesModified = 0;
SpecialSubjectRec* g_specialSubjects = nullptr;
int g_specialSubjectCount = 0, g_specialSubjectsModified = 0;
NameDictEntry* g_nameDict = nullptr;
int g_nameDictCount = 0, g_nameDictModified = 0;
TeacherRec* g_teachers = nullptr;
int g_teacherCount = 0, g_teachersModified = 0;
SubjectNameRec* g_subjectNames = nullptr;
int g_subjectNameCount = 0, g_subjectNamesModified = 0;
RoomRec* g_rooms = nullptr;
int g_roomCount = 0, g_roomsModified = 0;
GradeRec* g_grades = nullptr;
int g_gradeCount = 0, g_gradesModified = 0;
SubjectAreaRec* g_subjectAreas = nullptr;
int g_subjectAreaCount = 0, g_subjectAreasModified = 0;
DutyRec* g_duties = nullptr;
int g_dutyCount = 0, g_dutiesModified = 0;
MeetingRec* g_meetings = nullptr;
int g_meetingCount = 0, g_meetingsModified = 0;
SubjectPairConditionRec* g_subjectPairConditions = nullptr;
// The modified flag of the pair conditions is g_rulesModified, which is what
// SubjectPairConditionTable hands to the view.
int g_subjectPairConditionCount = 0, g_rulesModified = 0;
EventRec* g_events = nullptr;
int g_eventCount = 0, g_eventsModified = 0;
CourseRec* g_courses = nullptr;
int g_courseCount = 0, g_coursesModified = 0;
StudentRec* g_students = nullptr;
int g_studentCount = 0, g_studentsModified = 0;
ElectiveGroupRec* g_electiveGroups = nullptr;
int g_electiveGroupCount = 0, g_electiveGroupsModified = 0;
ElectiveGroupClassRec* g_electiveGroupClasses = nullptr;
int g_electiveGroupClassCount = 0, g_electiveGroupClassesModified = 0;

int g_attributesModified = 0;
int g_rebuildNeeded = 0;
int g_relinkNeeded = 0;
int g_eventsReloadPending = 0;

}  // namespace kvr
