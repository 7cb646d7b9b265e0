// The record tables of the data model: for each kind a block of fixed-width
// records (allocated by the model's lifecycle), the number in use, the
// capacity and the modified flag that decides whether the kind is saved.
// Records are addressed by 1-based position: record n is element n - 1.
#pragma once

#include "data/settings.h"
#include "data/table_view.h"

namespace kvr {

struct PieceRec;
struct SubjectRec;
struct SchoolClassRec;
struct SpecialSubjectRec;
struct NameDictEntry;
struct TeacherRec;
struct SubjectNameRec;
struct RoomRec;
struct GradeRec;
struct DutyRec;
struct MeetingRec;
struct SubjectPairConditionRec;
struct EventRec;
struct CourseRec;
struct StudentRec;
struct ElectiveGroupRec;
struct ElectiveGroupClassRec;
struct SubjectAreaRec;

extern PieceRec* g_pieces;
extern int g_pieceCount, g_pieceCapacity, g_piecesModified;
extern SubjectRec* g_subjects;
extern int g_subjectCount, g_subjectsModified;
extern SubjectRec* g_teacherPickList;
extern int g_teacherPickCount;
extern SchoolClassRec* g_classes;
extern int g_classCount, g_classesModified;
extern SpecialSubjectRec* g_specialSubjects;
extern int g_specialSubjectCount, g_specialSubjectsModified;
extern NameDictEntry* g_nameDict;
extern int g_nameDictCount, g_nameDictModified;
extern TeacherRec* g_teachers;
extern int g_teacherCount, g_teachersModified;
extern SubjectNameRec* g_subjectNames;
extern int g_subjectNameCount, g_subjectNamesModified;
extern RoomRec* g_rooms;
extern int g_roomCount, g_roomsModified;
extern GradeRec* g_grades;
extern int g_gradeCount, g_gradesModified;
extern SubjectAreaRec* g_subjectAreas;
extern int g_subjectAreaCount, g_subjectAreasModified;
extern DutyRec* g_duties;
extern int g_dutyCount, g_dutiesModified;
extern MeetingRec* g_meetings;
extern int g_meetingCount, g_meetingsModified;
extern SubjectPairConditionRec* g_subjectPairConditions;
extern int g_subjectPairConditionCount, g_rulesModified;
extern EventRec* g_events;
extern int g_eventCount, g_eventsModified;
extern CourseRec* g_courses;
extern int g_courseCount, g_coursesModified;
extern StudentRec* g_students;
extern int g_studentCount, g_studentsModified;
extern ElectiveGroupRec* g_electiveGroups;
extern int g_electiveGroupCount, g_electiveGroupsModified;
extern ElectiveGroupClassRec* g_electiveGroupClasses;
extern int g_electiveGroupClassCount, g_electiveGroupClassesModified;

// A change of an attribute grid or of the row order of a table that owns
// grid rows.
extern int g_attributesModified;

// What the timetable side must redo before its screens open (0-3), and
// whether the next save of all master data must resolve the code links.
extern int g_rebuildNeeded;
extern int g_relinkNeeded;
// The event and unit screens read the event file again when they open.
extern int g_eventsReloadPending;

// Views of the tables for the shared operations of table_ops.h.
inline TableView<PieceRec> PieceTable() {
    return {g_pieces, g_pieceCount, g_pieceCapacity, &g_piecesModified};
}
inline TableView<SubjectRec> SubjectTable() {
    return {g_subjects, g_subjectCount, g_maxSubjects, &g_subjectsModified};
}
inline TableView<SchoolClassRec> ClassTable() {
    return {g_classes, g_classCount, g_maxClasses, &g_classesModified};
}
inline TableView<SpecialSubjectRec> SpecialSubjectTable() {
    return {g_specialSubjects, g_specialSubjectCount, g_maxSpecialSubjects,
            &g_specialSubjectsModified};
}
inline TableView<NameDictEntry> NameDictTable() {
    return {g_nameDict, g_nameDictCount, g_maxNameDictEntries, &g_nameDictModified};
}
inline TableView<TeacherRec> TeacherTable() {
    return {g_teachers, g_teacherCount, g_maxTeachers, &g_teachersModified};
}
inline TableView<SubjectNameRec> SubjectNameTable() {
    return {g_subjectNames, g_subjectNameCount, g_maxSubjectNames, &g_subjectNamesModified};
}
inline TableView<RoomRec> RoomTable() {
    return {g_rooms, g_roomCount, g_maxRooms, &g_roomsModified};
}
inline TableView<GradeRec> GradeTable() {
    return {g_grades, g_gradeCount, g_maxGrades, &g_gradesModified};
}
inline TableView<SubjectAreaRec> SubjectAreaTable() {
    return {g_subjectAreas, g_subjectAreaCount, g_maxSubjectAreas, &g_subjectAreasModified};
}
inline TableView<DutyRec> DutyTable() {
    return {g_duties, g_dutyCount, g_maxDuties, &g_dutiesModified};
}
inline TableView<MeetingRec> MeetingTable() {
    return {g_meetings, g_meetingCount, g_maxMeetings, &g_meetingsModified};
}
inline TableView<SubjectPairConditionRec> SubjectPairConditionTable() {
    return {g_subjectPairConditions, g_subjectPairConditionCount, g_maxSubjectPairConditions,
            &g_rulesModified};
}
inline TableView<EventRec> EventTable() {
    return {g_events, g_eventCount, g_maxEvents, &g_eventsModified};
}
inline TableView<CourseRec> CourseTable() {
    return {g_courses, g_courseCount, g_maxCourses, &g_coursesModified};
}
inline TableView<StudentRec> StudentTable() {
    return {g_students, g_studentCount, g_maxStudents, &g_studentsModified};
}
inline TableView<ElectiveGroupRec> ElectiveGroupTable() {
    return {g_electiveGroups, g_electiveGroupCount, g_maxElectiveGroups, &g_electiveGroupsModified};
}
inline TableView<ElectiveGroupClassRec> ElectiveGroupClassTable() {
    return {g_electiveGroupClasses, g_electiveGroupClassCount, g_maxElectiveGroupClasses,
            &g_electiveGroupClassesModified};
}

}  // namespace kvr
