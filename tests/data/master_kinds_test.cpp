// The per-kind operations of the master records: grid rows that travel
// with their records, defaults of new records, the sorts and the queries
// the engine and the screens rely on.
#include <gtest/gtest.h>

#include <cstring>

#include "data/classes.h"
#include "data/entity_rows.h"
#include "data/grade_rec.h"
#include "data/grids.h"
#include "data/piece_links.h"
#include "data/piece_rec.h"
#include "data/pieces.h"
#include "data/room_rec.h"
#include "data/rooms.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/special_subject_rec.h"
#include "data/special_subjects.h"
#include "data/structure_kinds.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/teachers.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

using MasterKinds = ModelTest;

// The three grids get different values in different cells, so a row moved in the wrong grid or
// from the wrong class shows. Classes 2 and 3 move up to rows 1 and 2 and must bring their cells
// along.
TEST_F(MasterKinds, DeletingAClassMovesItsGridRowsAndZeroesTheLast) {
    for (const char* c : {"C000000001", "C000000002", "C000000003"}) AddClass(c);
    for (int row = 1; row <= 3; ++row) {
        CellsOfRow(g_classGrid, row)[0] = row;
        CellsOfRow(g_classCellState, row)[1] = -row;
        CellsOfRow(g_classCellFlags, row)[2] = 10 * row;
    }
    ASSERT_EQ(DeleteClass(1), 0);
    EXPECT_EQ(g_classCount, 2);
    EXPECT_EQ(std::memcmp(g_classes[0].code, "C000000002", 10), 0);
    EXPECT_EQ(CellsOfRow(g_classGrid, 1)[0], 2);
    EXPECT_EQ(CellsOfRow(g_classCellState, 2)[1], -3);
    EXPECT_EQ(CellsOfRow(g_classCellFlags, 2)[2], 30);
    // Row 3 belongs to no class any more and must be blank, or a class appended there later could
    // start with old cells.
    EXPECT_EQ(CellsOfRow(g_classGrid, 3)[0], 0);
    EXPECT_EQ(CellsOfRow(g_classCellState, 3)[1], 0);
    EXPECT_EQ(g_rebuildNeeded, 3);
    EXPECT_EQ(g_attributesModified, 1);
    EXPECT_EQ(DeleteClass(3), -1);
}

TEST_F(MasterKinds, NewRecordsTakeTheirDefaults) {
    // The fixture sets 5; a different value shows that the append reads the setting instead of
    // using a fixed number.
    g_defaultTeacherDailyMax = 6;
    AddTeacher("T000000001");
    const TeacherRec& t = g_teachers[0];
    EXPECT_EQ(t.dailyMax, 6);
    EXPECT_EQ(t.consecutiveMax, g_defaultTeacherConsecutiveMax);
    EXPECT_EQ(std::memcmp(t.subjectAreaCode, "S999999999", 10), 0);
    EXPECT_EQ(std::memcmp(t.meetingCodes[4], "M999999999", 10), 0);
    EXPECT_EQ(std::memcmp(t.homeroomClassCode, "C999999999", 10), 0);
    RoomRec room{};
    // Called directly because AddRoom writes a capacity itself after the append and would cover
    // the default.
    AppendRoomWithCode("R000000001", &room);
    EXPECT_EQ(g_rooms[0].capacity, 1);
    EXPECT_EQ(g_rooms[0].gradeCapacity, 1);
    AddClass("C000000001");
    EXPECT_EQ(std::memcmp(g_classes[0].gradeCode, "G999999999", 10), 0);
}

TEST_F(MasterKinds, NoneRoomsAreNotFound) {
    AddRoom("R000000001");
    AddRoom("R999999999");
    // The none code stands in the table and still gives -2, as does R999900001, which does not. An
    // ordinary code gives its 1-based row, or -1 when it is missing.
    EXPECT_EQ(FindRoomByCode("R999999999"), -2);
    EXPECT_EQ(FindRoomByCode("R999900001"), -2);
    EXPECT_EQ(FindRoomByCode("R000000001"), 1);
    EXPECT_EQ(FindRoomByCode("R000000002"), -1);
}

TEST_F(MasterKinds, TeacherSortsCarryGridRowsAndRequests) {
    for (const char* t : {"T000000003", "T000000001", "T000000002"}) AddTeacher(t);
    g_teachers[0].flags = kPartTimeTeacher;
    CellsOfRow(g_teacherAttrGrid, 1)[0] = -9;
    // The part-time teacher T000000003 starts in row 1 and ends in row 3, and the cell set for row
    // 1 has to be found there too.
    ASSERT_EQ(SortTeachers(13, 0), 0);
    // Full-time first; the part-time teacher's blocked cell went with them.
    EXPECT_EQ(std::memcmp(g_teachers[2].code, "T000000003", 10), 0);
    EXPECT_EQ(CellsOfRow(g_teacherAttrGrid, 3)[0], -9);
    EXPECT_EQ(SortTeachers(15, 0), -1);

    // Cleared because the sort above may have set them; what is checked next must come from
    // SortTeachersByCode alone.
    g_rebuildNeeded = g_relinkNeeded = g_teachersModified = 0;
    SortTeachersByCode(2);  // a field that exchanges nothing
    EXPECT_EQ(std::memcmp(g_teachers[0].code, "T000000001", 10), 0);
    EXPECT_EQ(g_relinkNeeded, 1);
    EXPECT_EQ(g_teachersModified, 1);
    EXPECT_EQ(g_rebuildNeeded, 2);
    // A code sort raises the request to 2 but does not lower a higher one: 3, the level
    // DeleteClass sets, has to stand.
    g_rebuildNeeded = 3;
    SortTeachersByCode(1);
    EXPECT_EQ(g_rebuildNeeded, 3);
    EXPECT_EQ(std::memcmp(g_teachers[2].code, "T000000003", 10), 0);
}

TEST_F(MasterKinds, ClassAndRoomCodeSorts) {
    for (const char* c : {"C000000002", "C000000001"}) AddClass(c);
    CellsOfRow(g_classCellState, 1)[0] = -20;
    g_rebuildNeeded = g_relinkNeeded = 0;
    SortClassesByCode(1);
    EXPECT_EQ(g_rebuildNeeded, 2);
    EXPECT_EQ(g_relinkNeeded, 1);
    EXPECT_EQ(std::memcmp(g_classes[0].code, "C000000001", 10), 0);
    EXPECT_EQ(CellsOfRow(g_classCellState, 2)[0], -20);
    EXPECT_EQ(g_eventsReloadPending, 1);
    for (const char* r : {"R000000003", "R000000001", "R000000002"}) AddRoom(r);
    g_rebuildNeeded = 0;
    SortRoomsByCode();
    EXPECT_EQ(std::memcmp(g_rooms[2].code, "R000000003", 10), 0);
    EXPECT_EQ(g_rebuildNeeded, 2);
}

TEST_F(MasterKinds, SubjectBlocks) {
    AddSubject("L100000002", {{"T000000001", "R999999999"}, {"T000000002", "R999999999"}});
    AddSubject("L100000001", {{"T000000003", "R999999999"}});
    SubjectRec rec{};
    // With the last argument 1 the number counts heads, not rows: the second head is row 3, since
    // L100000002 takes rows 1 and 2.
    ASSERT_EQ(GetSubjectRec(2, &rec, 1), 0);
    EXPECT_EQ(std::memcmp(rec.code, "L100000001", 10), 0);
    std::memset(&rec, 0, sizeof rec);
    EXPECT_EQ(GetSubjectRec(3, &rec, 1), 0);  // only two heads: nothing copied
    EXPECT_EQ(rec.code[0], 0);
    EXPECT_EQ(GetSubjectRec(4, &rec, 0), -1);
    // A sort by teacher code carries the two-row block whole.
    SortSubjectsByCodeField(3);
    EXPECT_EQ(std::memcmp(g_subjects[0].code, "L100000002", 10), 0);
    std::memcpy(g_subjects[0].teacherCode, "T000000009", 10);
    // The head's teacher is now T000000009 while its further row still has T000000002. Sorted row
    // by row, that further row would come before T000000003; as a block it stays behind its head,
    // at index 2.
    SortSubjectsByCodeField(3);
    EXPECT_EQ(std::memcmp(g_subjects[0].code, "L100000001", 10), 0);
    EXPECT_TRUE(IsSubjectContRow(g_subjects[2]));
    // A head whose row count is 0 removes one row.
    g_subjects[0].rowCount = 0;
    EXPECT_EQ(DeleteSubject(1), 1);
    EXPECT_EQ(g_subjectCount, 2);
    EXPECT_EQ(GetNthSubjectOfTeacher(2, 0), 0);
}

TEST_F(MasterKinds, SubjectsGatherBySubjectArea) {
    AddSubject("L100000001", {{"T000000001", "R999999999"}});
    AddSubject("L100000002", {{"T000000001", "R999999999"}, {"T000000002", "R999999999"}});
    AddSubject("L100000003", {{"T000000001", "R999999999"}});
    // Empties the table so that the two areas appended next become rows 1 and 2, the order the
    // sort follows.
    g_subjectAreaCount = 0;
    AppendSubjectArea("S000000001");
    AppendSubjectArea("S000000002");
    std::memcpy(g_subjects[0].subjectAreaCode, "S000000002", 10);
    std::memcpy(g_subjects[1].subjectAreaCode, "S000000001", 10);
    std::memcpy(g_subjects[3].subjectAreaCode, "S000000002", 10);
    ASSERT_EQ(SortSubjects(2, 0), 0);
    EXPECT_EQ(std::memcmp(g_subjects[0].code, "L100000002", 10), 0);
    EXPECT_TRUE(IsSubjectContRow(g_subjects[1]));
    EXPECT_EQ(std::memcmp(g_subjects[2].code, "L100000001", 10), 0);
    // Only the areas turn round. L100000001 and L100000003 share an area and stand in front
    // together, so the two-row block of L100000002 starts at index 2.
    ASSERT_EQ(SortSubjects(2, 1), 0);
    // Descending leaves the first area's blocks behind the others.
    EXPECT_EQ(std::memcmp(g_subjects[0].code, "L100000001", 10), 0);
    EXPECT_EQ(std::memcmp(g_subjects[2].code, "L100000002", 10), 0);
    EXPECT_EQ(SortSubjects(9, 0), -1);
}

TEST_F(MasterKinds, SpecialSubjectMembers) {
    AddSubject("L100000001", {{"T000000001", "R999999999"}});
    AddSubject("L100000002", {{"T000000002", "R999999999"}});
    const int head = AddSpecialSubject("J000000001", {"L100000001"});
    // The 2 is a row of the subject table, that of L100000002, not a position among the members.
    ASSERT_EQ(InsertSpecialSubjectMember(head, 2), 0);
    // Directly below the head, before the member that was there.
    EXPECT_EQ(std::memcmp(g_specialSubjects[1].memberSubjectCode, "L100000002", 10), 0);
    EXPECT_EQ(g_specialSubjects[0].memberCount, 2);
    EXPECT_EQ(CountSpecialSubjectMembers(head), 2);
    EXPECT_EQ(g_relinkNeeded, 1);
    EXPECT_EQ(IsElectiveSpecialSubject(0), 0);
    // Set by hand, as no teachers were added. The query goes from a member code to its subject's
    // teacher index: teacher 4 is found once, teacher 5 not at all, and 0 means no match.
    g_subjects[1].teacherIndex = 4;
    EXPECT_EQ(GetNthSpecialSubjectOfTeacher(1, 4), head);
    EXPECT_EQ(GetNthSpecialSubjectOfTeacher(2, 4), 0);
    EXPECT_EQ(GetNthSpecialSubjectOfTeacher(1, 5), 0);
    EXPECT_EQ(DeleteSpecialSubjectMember(head, head), -1);
    EXPECT_EQ(DeleteSpecialSubject(head), 3);
    EXPECT_EQ(g_specialSubjectCount, 0);
}

TEST_F(MasterKinds, PieceKinds) {
    for (const char* c : {"C000000001", "C000000002"}) AddClass(c);
    // The subjects differ in two respects: L100000001 has length 2 and one teacher, L100000002
    // length 1 and two teachers. Combined with one or two classes they give the four kinds below.
    AddSubject("L100000001", {{"T000000001", "R999999999"}}, 2);
    AddSubject("L100000002", {{"T000000001", "R999999999"}, {"T000000002", "R999999999"}});
    struct Case {
        const char* subject;
        std::initializer_list<const char*> classes;
        int kind;
    };
    const Case cases[] = {
        {"L100000001", {"C000000001"}, 2},
        {"L100000001", {"C000000001", "C000000002"}, 6},
        {"L100000002", {"C000000001"}, 3},
        {"L100000002", {"C000000001", "C000000002"}, 7},
    };
    int n = 0;
    for (const Case& c : cases) {
        char code[11];
        std::snprintf(code, sizeof code, "P%09d", ++n);
        const int row = AddPiece(code, c.subject, c.classes);
        // AddPiece leaves the kind at 0, so the value found here was set during AppendPiece.
        EXPECT_EQ(g_pieces[row - 1].kind, c.kind) << n;
    }
    EXPECT_EQ(FindPieceByCode("P000000099"), 0);
    g_pieces[0].kind = 12;
    g_pieces[1].kind = 9;
    RefreshPieceKinds();
    EXPECT_EQ(g_pieces[0].kind, 12);
    // Index 1 is the head of the second piece, with two classes and length 2, so 9 is recomputed
    // to 6.
    EXPECT_EQ(g_pieces[1].kind, 6);
}

TEST_F(MasterKinds, SpecialSubjectPieceWalksItsMembersTeachers) {
    AddClass("C000000001");
    // The teachers come first so that they are in the table when AddSubject refreshes the code
    // indexes.
    for (const char* t : {"T000000001", "T000000002", "T000000003"}) AddTeacher(t);
    AddSubject("L100000001", {{"T000000001", "R999999999"}, {"T000000002", "R999999999"}});
    AddSubject("L100000002", {{"T000000003", "R999999999"}});
    AddSpecialSubject("J000000001", {"L100000001", "L100000002"});
    const int row = AddPiece("P000000001", "J000000001", {"C000000001"});
    // Counted over both members in order: L100000001 brings teachers 1 and 2, L100000002 brings
    // teacher 3, so asking for a fourth gives -1.
    EXPECT_EQ(CountPieceTeachers(row), 3);
    int teacher = 0;
    ASSERT_EQ(GetPieceTeacher(3, row, &teacher), 0);
    EXPECT_EQ(teacher, 3);
    EXPECT_EQ(GetPieceTeacher(4, row, &teacher), -1);
}

TEST_F(MasterKinds, KindsOfStandardPieces) {
    struct Case {
        int classes, teachers, length, kind;
    };
    // The kinds fit this sum: 1, plus 1 for a length above 1, plus 2 for more than one teacher,
    // plus 4 for more than one class. Three classes, two teachers and length 3 give 8; without a
    // class the kind is 0.
    const Case cases[] = {{1, 1, 1, 1}, {1, 2, 1, 3}, {1, 1, 2, 2}, {1, 3, 2, 4}, {2, 1, 1, 5},
                          {2, 2, 1, 7}, {2, 1, 2, 6}, {3, 2, 3, 8}, {0, 1, 1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(PieceKindOf(c.classes, c.teachers, c.length), c.kind)
            << c.classes << " " << c.teachers << " " << c.length;
    }
}

TEST_F(MasterKinds, CodeOnlyKindsKeepTheirRows) {
    AddGrade("G000000001");
    AddGrade("G000000002");
    CellsOfRow(g_gradeAttrGrid, 2)[0] = -21;
    // No class was added, so nothing refers to the grade; -1 is the answer for an unused code.
    EXPECT_EQ(IsGradeCodeUsed("G000000002"), -1);
    ASSERT_EQ(SortGrades(2, 1), 0);  // grades with blocked times first
    EXPECT_EQ(std::memcmp(g_grades[0].code, "G000000002", 10), 0);
    EXPECT_EQ(CellsOfRow(g_gradeAttrGrid, 1)[0], -21);
    // Removes the blocked grade now in row 1; G000000001 moves up with its empty cells, which is
    // why the cell reads 0 afterwards.
    ASSERT_EQ(DeleteGrade(1), 0);
    EXPECT_EQ(CellsOfRow(g_gradeAttrGrid, 1)[0], 0);
    EXPECT_EQ(g_attributesModified, 1);
    EXPECT_EQ(SortGrades(3, 0), -1);
    EXPECT_EQ(SwapGrades(0, 1), -1);
}

}  // namespace
}  // namespace kvr::test
