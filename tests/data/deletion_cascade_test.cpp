// What a delete takes with it: no table keeps a reference to the deleted
// record, the other records keep their own links, and the flags and the
// rebuild level tell the rest of the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "data/classes.h"
#include "data/data_model.h"
#include "data/deletion_cascade.h"
#include "data/event_file.h"
#include "data/event_rec.h"
#include "data/grade_rec.h"
#include "data/piece_links.h"
#include "data/piece_rec.h"
#include "data/pieces.h"
#include "data/rooms.h"
#include "data/school_class_rec.h"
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

class DeletionCascade : public ModelTest {
  protected:
    // Three classes, three teachers, two rooms; a joint piece of C2 and C3,
    // a special subject with two members, a two-teacher subject.
    void SetUp() override {
        ModelTest::SetUp();
        AddGrade("G000000001");
        AddMeeting("M000000001");
        for (const char* c : {"C000000001", "C000000002", "C000000003"}) AddClass(c, "G000000001");
        for (const char* t : {"T000000001", "T000000002", "T000000003"}) AddTeacher(t);
        std::memcpy(g_teachers[1].homeroomClassCode, "C000000002", 10);
        std::memcpy(g_teachers[2].meetingCodes[1], "M000000001", 10);
        AddRoom("R000000001");
        AddRoom("R000000002");
        AddSubject("L100000001", {{"T000000001", "R000000001"}});
        AddSubject("L100000002", {{"T000000002", "R000000002"}, {"T000000003", "R000000001"}});
        AddSubject("L100000003", {{"T000000003", "R999999999"}}, 1, 3);
        AddSubject("L100000004", {{"T000000001", "R999999999"}});
        AddSpecialSubject("J000000001", {"L100000003", "L100000004"});
        AddPiece("P000000001", "L100000001", {"C000000001"});
        AddPiece("P000000002", "L100000003", {"C000000002", "C000000003"});
        AddPiece("P000000003", "L100000002", {"C000000003"});
        AddPiece("P000000004", "J000000001", {"C000000002"});
        for (int n = 0; n < g_classCount; ++n) g_classes[n].assignedHours = 20;
        for (int* flag : {&g_piecesModified, &g_subjectsModified, &g_teachersModified,
                          &g_specialSubjectsModified, &g_classesModified, &g_attributesModified,
                          &g_relinkNeeded, &g_rebuildNeeded}) {
            *flag = 0;
        }
    }

    // Every remaining piece and subject row still points at its own records.
    void ExpectLinksHold() {
        for (int n = 0; n < g_pieceCount; ++n) {
            const PieceRec& p = g_pieces[n];
            ASSERT_GT(p.classIndex, 0);
            EXPECT_EQ(std::memcmp(g_classes[p.classIndex - 1].code, p.classCode, 10), 0);
            if (p.code[0] != 'P') continue;
            ASSERT_GT(p.subjectIndex, 0);
            const char* code = p.subjectCode[0] == 'J' ? g_specialSubjects[p.subjectIndex - 1].code
                                                       : g_subjects[p.subjectIndex - 1].code;
            EXPECT_EQ(std::memcmp(code, p.subjectCode, 10), 0);
        }
        for (int n = 0; n < g_subjectCount; ++n) {
            const SubjectRec& s = g_subjects[n];
            if (s.teacherIndex > 0) {
                EXPECT_EQ(std::memcmp(g_teachers[s.teacherIndex - 1].code, s.teacherCode, 10), 0);
            }
        }
    }
};

TEST_F(DeletionCascade, ClassTakesItsPiecesAndHomerooms) {
    ASSERT_EQ(DeleteClassWithRefs(FindClassByCode("C000000002")), 0);
    EXPECT_FALSE(IsReferencedAnywhere("C000000002"));
    EXPECT_EQ(g_classCount, 2);
    // The joint piece headed by C2 and the special-subject piece went whole.
    EXPECT_EQ(FindPieceByCode("P000000002"), 0);
    EXPECT_EQ(FindPieceByCode("P000000004"), 0);
    EXPECT_EQ(g_pieceCount, 2);
    EXPECT_EQ(g_piecesModified, 1);
    EXPECT_EQ(g_teachersModified, 1);
    EXPECT_EQ(g_rebuildNeeded, 3);
    EXPECT_EQ(g_attributesModified, 1);
    // C3 gave back the hours of the joint piece it shared.
    EXPECT_EQ(g_classes[FindClassByCode("C000000003") - 1].assignedHours, 17);
    ExpectLinksHold();
}

TEST_F(DeletionCascade, ClassInAFurtherClassRowLeavesTheRestOfThePiece) {
    const int three =
        AddPiece("P000000005", "L100000001", {"C000000001", "C000000003", "C000000002"});
    ASSERT_EQ(g_pieces[three - 1].kind, 5);
    ASSERT_EQ(DeleteClassWithRefs(FindClassByCode("C000000003")), 0);
    EXPECT_FALSE(IsReferencedAnywhere("C000000003"));
    const int head = FindPieceByCode("P000000002");
    ASSERT_GT(head, 0);
    const PieceRec& p = g_pieces[head - 1];
    EXPECT_EQ(p.classRows, 1);
    EXPECT_EQ(p.kind, 1);  // no longer a joint-class piece
    // The next piece follows directly: nothing of it was removed.
    EXPECT_EQ(head + 1, FindPieceByCode("P000000004"));
    EXPECT_EQ(FindPieceByCode("P000000003"), 0);  // C3's own piece went
    // Only the middle class row of the three-class piece went.
    const int p5 = FindPieceByCode("P000000005");
    ASSERT_GT(p5, 0);
    EXPECT_EQ(g_pieces[p5 - 1].classRows, 2);
    EXPECT_EQ(g_pieces[p5 - 1].kind, 5);
    EXPECT_EQ(std::memcmp(g_pieces[p5].classCode, "C000000002", 10), 0);
    EXPECT_EQ(p5 + 1, g_pieceCount);
    EXPECT_EQ(g_classes[FindClassByCode("C000000002") - 1].assignedHours, 20);
    ExpectLinksHold();
}

// The pieces made from an elective group are made anew from the group's
// classes whenever the data are saved: a class leaves them as it leaves a
// further class row, even where it stands in the head row, so the group's
// other classes keep them and their places on the board.
TEST_F(DeletionCascade, ClassLeavesTheElectiveGroupsPiecesToTheOtherClasses) {
    AddSpecialSubject("JX00000100", {"L100000003", "L100000004"});
    AddPiece("PX00000100", "JX00000100", {"C000000002", "C000000001", "C000000003"});
    const int alone = AddPiece("PX00000101", "JX00000100", {"C000000002"});
    // The hours the teacher of both special subjects gives back with the
    // class's own pieces of them.
    int given = 0;
    for (const int piece : {alone, FindPieceByCode("P000000004")}) {
        int length = 0, hours = 0, week2 = 0;
        GetPieceHours(piece, &length, &hours, &week2);
        ASSERT_GT(hours, 0);
        given += hours;
    }
    g_teachers[0].assignedHours = 10;
    ASSERT_EQ(DeleteClassWithRefs(FindClassByCode("C000000002")), 0);
    EXPECT_FALSE(IsReferencedAnywhere("C000000002"));
    const int head = FindPieceByCode("PX00000100");
    ASSERT_GT(head, 0);
    EXPECT_EQ(g_pieces[head - 1].classRows, 2);
    EXPECT_EQ(std::memcmp(g_pieces[head - 1].classCode, "C000000001", 10), 0);
    EXPECT_EQ(std::memcmp(g_pieces[head].code, "CONT      ", 10), 0);
    EXPECT_EQ(std::memcmp(g_pieces[head].classCode, "C000000003", 10), 0);
    EXPECT_EQ(head + 1, g_pieceCount);
    // A piece of the class alone goes, as does a joint piece it heads.
    EXPECT_EQ(FindPieceByCode("PX00000101"), 0);
    EXPECT_EQ(FindPieceByCode("P000000002"), 0);
    // The other classes and the teachers keep the hours of the group's piece.
    EXPECT_EQ(g_classes[FindClassByCode("C000000001") - 1].assignedHours, 20);
    EXPECT_EQ(g_classes[FindClassByCode("C000000003") - 1].assignedHours, 17);
    EXPECT_EQ(g_teachers[0].assignedHours, 10 - given);
    ExpectLinksHold();
}

TEST_F(DeletionCascade, TeacherTakesEverySubjectWithARowOfTheirs) {
    ASSERT_EQ(DeleteTeacherWithRefs(FindTeacherByCode("T000000003")), 0);
    EXPECT_FALSE(IsReferencedAnywhere("T000000003"));
    // L2 (a further row) and L3 (the head) went with their pieces.
    EXPECT_EQ(FindSubjectByCode("L100000002"), -1);
    EXPECT_EQ(FindSubjectByCode("L100000003"), -1);
    EXPECT_EQ(FindPieceByCode("P000000002"), 0);
    EXPECT_EQ(FindPieceByCode("P000000003"), 0);
    // The special subject lost L3 as a member and kept L4.
    EXPECT_EQ(g_specialSubjects[0].memberCount, 1);
    EXPECT_EQ(std::memcmp(g_specialSubjects[1].memberSubjectCode, "L100000004", 10), 0);
    EXPECT_EQ(g_specialSubjects[1].memberSubject, FindSubjectByCode("L100000004"));
    EXPECT_EQ(g_teacherCount, 2);
    EXPECT_EQ(g_rebuildNeeded, 3);
    EXPECT_EQ(g_relinkNeeded, 1);
    for (int* flag : {&g_subjectsModified, &g_piecesModified, &g_specialSubjectsModified,
                      &g_teachersModified, &g_attributesModified}) {
        EXPECT_EQ(*flag, 1);
    }
    EXPECT_EQ(g_eventsReloadPending, 0);
    ExpectLinksHold();
}

TEST_F(DeletionCascade, RoomBecomesTheNoneRoomInEverySubjectRow) {
    ASSERT_EQ(DeleteRoomWithRefs(FindRoomByCode("R000000001")), 0);
    EXPECT_FALSE(IsReferencedAnywhere("R000000001"));
    EXPECT_EQ(std::memcmp(g_subjects[0].roomCode, "R999999999", 10), 0);
    EXPECT_EQ(g_subjects[0].roomIndex, -2);
    EXPECT_EQ(g_subjects[2].roomIndex, -2);  // the further row of L2
    EXPECT_EQ(g_subjects[1].roomIndex, 1);   // R2 moved up to row 1
    EXPECT_EQ(g_subjectsModified, 1);
    EXPECT_EQ(g_rebuildNeeded, 3);
}

TEST_F(DeletionCascade, SubjectTakesItsPiecesAndMemberships) {
    ASSERT_EQ(DeleteSubjectWithRefs(FindSubjectByCode("L100000003")), 0);
    EXPECT_FALSE(IsReferencedAnywhere("L100000003"));
    EXPECT_EQ(FindPieceByCode("P000000002"), 0);
    EXPECT_EQ(g_specialSubjects[0].memberCount, 1);
    EXPECT_EQ(g_rebuildNeeded, 3);
    EXPECT_EQ(g_relinkNeeded, 1);
    EXPECT_EQ(g_subjectsModified, 1);
    EXPECT_EQ(g_piecesModified, 1);
    EXPECT_EQ(g_specialSubjectsModified, 1);
    EXPECT_EQ(g_teachersModified, 0);  // the teachers keep their records
    ExpectLinksHold();
}

TEST_F(DeletionCascade, ElectiveSpecialSubjectsKeepTheirMembers) {
    AddSpecialSubject("JX00000100", {"L100000003"});
    ASSERT_EQ(RemoveSubjectFromSpecialSubjects("L100000003"), 0);
    EXPECT_EQ(g_specialSubjects[0].memberCount, 1);
    const int jx = FindSpecialSubjectByCode("JX00000100");
    EXPECT_EQ(g_specialSubjects[jx - 1].memberCount, 1);
    EXPECT_EQ(std::memcmp(g_specialSubjects[jx].memberSubjectCode, "L100000003", 10), 0);
}

TEST_F(DeletionCascade, ReferenceClearsWriteNoneCodes) {
    ClearGradeRefs("G000000001");
    for (int n = 0; n < g_classCount; ++n) {
        EXPECT_EQ(std::memcmp(g_classes[n].gradeCode, "G999999999", 10), 0);
    }
    EXPECT_EQ(g_classesModified, 1);
    ClearMeetingRefs("M000000001");
    EXPECT_EQ(std::memcmp(g_teachers[2].meetingCodes[1], "M999999999", 10), 0);
    EXPECT_EQ(g_teachersModified, 1);
    std::memcpy(g_teachers[0].subjectAreaCode, "S000000004", 10);
    std::memcpy(g_subjects[0].subjectAreaCode, "S000000004", 10);
    ClearSubjectAreaRefs("S000000004");
    EXPECT_FALSE(IsReferencedAnywhere("S000000004"));
    EXPECT_EQ(std::memcmp(g_teachers[0].subjectAreaCode, "S999999999", 10), 0);
    EXPECT_EQ(std::memcmp(g_subjects[0].subjectAreaCode, "S999999999", 10), 0);
    EXPECT_EQ(g_subjectsModified, 1);
}

TEST_F(DeletionCascade, PieceDeleteGivesBackTheHoursOfEveryClassAndTeacher) {
    const int head =
        AddPiece("P000000009", "L100000003", {"C000000001", "C000000002", "C000000003"});
    g_teachers[2].assignedHours = 10;
    const int rows = g_pieceCount;
    ASSERT_EQ(DeletePiece(head), 0);
    EXPECT_EQ(g_pieceCount, rows - 3);
    for (int n = 0; n < 3; ++n) EXPECT_EQ(g_classes[n].assignedHours, 17) << n;
    EXPECT_EQ(g_teachers[2].assignedHours, 7);
}

// Events name their classes and grades by table position. A delete moves
// every later record up one place; each event must still name the records
// it named, and must agree with what the event file (which names them by
// code) reads back once the event screens reload it.
class EventMarks : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        // Room for a class beyond the last one an event can name.
        FreeDataModel();
        g_maxClasses = kEventClassLimit + 1;
        ASSERT_EQ(AllocDataModel(), 0);
        for (const char* g : {"G000000001", "G000000002", "G000000003"}) AddGrade(g);
    }

    void AddClasses(int count) {
        for (int n = 1; n <= count; ++n) {
            char code[16];
            std::snprintf(code, sizeof code, "C%09d", n);
            AddClass(code, n == 1 ? "G000000002" : "G000000001");
        }
    }

    // Classes by position, grades by position (0: the whole school).
    void AddEvent(const std::vector<int>& classes, const std::vector<int>& grades) {
        EventRec& e = g_events[g_eventCount++];
        e = EventRec{};
        std::memset(e.name, ' ', sizeof e.name);
        for (int n : classes) {
            if (n <= 30) {
                e.classMarks[0] |= 1u << (n - 1);
            } else {
                e.classMarks[1] |= 1u << (n - 31);
            }
        }
        for (int g : grades) e.gradeMarks |= 1 << g;
    }

    // What an event names, read straight from its marks: "A" for the whole
    // school, then class codes, then grade codes.
    static std::vector<std::string> Targets(const EventRec& e) {
        std::vector<std::string> codes;
        if ((e.gradeMarks & 1) != 0) codes.emplace_back("A");
        for (int n = 1; n <= g_classCount && n <= kEventClassLimit; ++n) {
            const std::uint32_t bit =
                n <= 30 ? e.classMarks[0] >> (n - 1) : e.classMarks[1] >> (n - 31);
            if ((bit & 1u) != 0) codes.emplace_back(g_classes[n - 1].code, 10);
        }
        for (int g = 1; g <= g_gradeCount; ++g) {
            if ((e.gradeMarks >> g & 1) != 0) codes.emplace_back(g_grades[g - 1].code, 10);
        }
        return codes;
    }

    // Runs the delete of the record with the code and checks every event.
    template <class Delete>
    void ExpectEventsKeepTheirTargets(const std::string& code, Delete doDelete) {
        TempFolder folder;
        ASSERT_EQ(WriteEventFile(folder.path(), "KVREVTB0"), 0);
        std::vector<std::vector<std::string>> expected;
        bool named = false;
        for (int e = 0; e < g_eventCount; ++e) {
            std::vector<std::string> left;
            for (const std::string& c : Targets(g_events[e])) {
                if (c == code) {
                    named = true;
                } else {
                    left.push_back(c);
                }
            }
            expected.push_back(left);
        }
        g_eventsModified = g_eventsReloadPending = 0;

        ASSERT_EQ(doDelete(), 0);
        for (int e = 0; e < g_eventCount; ++e) EXPECT_EQ(Targets(g_events[e]), expected[e]) << e;
        EXPECT_EQ(g_eventsModified, named ? 1 : 0);
        EXPECT_EQ(g_eventsReloadPending, 1);

        std::vector<EventRec> kept(g_events, g_events + g_eventCount);
        ASSERT_EQ(ReadEventFile(folder.path(), "KVREVTB0"), 0);
        ASSERT_EQ(g_eventCount, static_cast<int>(kept.size()));
        for (int e = 0; e < g_eventCount; ++e) {
            EXPECT_EQ(g_events[e].classMarks[0], kept[e].classMarks[0]) << e;
            EXPECT_EQ(g_events[e].classMarks[1], kept[e].classMarks[1]) << e;
            EXPECT_EQ(g_events[e].gradeMarks, kept[e].gradeMarks) << e;
        }
    }
};

TEST_F(EventMarks, ClassDeleteKeepsEveryEventOnItsClasses) {
    struct Case {
        int classes;
        int deleted;
        std::vector<std::vector<int>> events;  // class positions of each event
    };
    const std::vector<std::vector<int>> aroundThree = {{1}, {2}, {3}, {1, 3}, {1, 2, 3}};
    const Case cases[] = {
        {3, 1, aroundThree},
        {3, 2, aroundThree},
        {3, 3, aroundThree},
        {3, 2, {{1}, {3}, {}}},  // no event names the class
        // Classes 31 and on cross from the second mask into the first.
        {40, 5, {{30, 31}, {31}, {4, 33, 40}, {5}}},
        {40, 31, {{30, 31, 32}, {1, 40}}},
        {40, 30, {{29, 30, 31}}},
        // The class after the last nameable one moves into a nameable place
        // without becoming named.
        {kEventClassLimit + 1, 1, {{1, kEventClassLimit}, {2, 31}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.classes << " classes, delete " << c.deleted);
        g_classCount = g_eventCount = 0;
        AddClasses(c.classes);
        for (const auto& classes : c.events) AddEvent(classes, {2});  // grades stay as they are
        AddEvent({}, {0});
        const std::string code(g_classes[c.deleted - 1].code, 10);
        ExpectEventsKeepTheirTargets(code, [&c] { return DeleteClassWithRefs(c.deleted); });
        EXPECT_EQ(g_classCount, c.classes - 1);
    }
}

TEST_F(EventMarks, GradeDeleteKeepsEveryEventOnItsGrades) {
    // Grade positions of each event; 0 is the whole school.
    const std::vector<std::vector<int>> events = {{0}, {1}, {2}, {3}, {1, 3}, {1, 2, 3}};
    for (int deleted = 1; deleted <= 3; ++deleted) {
        SCOPED_TRACE(testing::Message() << "delete grade " << deleted);
        g_gradeCount = g_classCount = g_eventCount = 0;
        for (const char* g : {"G000000001", "G000000002", "G000000003"}) AddGrade(g);
        AddClasses(3);
        std::memcpy(g_classes[2].gradeCode, "G000000003", 10);
        // A whole-school line names nothing else, so only the others carry a
        // class, which must stay as it is.
        for (const auto& grades : events) {
            AddEvent(grades[0] == 0 ? std::vector<int>{} : std::vector<int>{3}, grades);
        }
        g_classesModified = 0;
        const std::string code(g_grades[deleted - 1].code, 10);
        ExpectEventsKeepTheirTargets(code, [deleted] { return DeleteGradeWithRefs(deleted); });
        EXPECT_FALSE(IsReferencedAnywhere(code.c_str()));
        EXPECT_EQ(g_classesModified, 1);  // every grade has a class here
        // An event of the deleted grade alone names nothing now, and in
        // particular not the whole school.
        EXPECT_EQ(g_events[deleted].gradeMarks, 0);
    }
}

// Reorders move the records and their grid rows; the events' marks, held by
// position too, must go with them, in memory and in the file written after a
// later delete.
TEST_F(EventMarks, ReordersCarryEveryEventWithItsClassesAndGrades) {
    const struct {
        const char* what;
        std::function<int()> reorder;
    } cases[] = {
        {"classes sorted by name, last first", [] { return SortClasses(0, 1); }},
        {"classes 1 and 3 swapped", [] { return SwapClasses(0, 2); }},
        {"class 3 moved to 1", [] { return MoveClass(3, 1); }},
        {"swapped, then sorted by code",
         [] {
             SwapClasses(0, 1);
             return SortClassesByCode(1);
         }},
        {"grades sorted by name, last first", [] { return SortGrades(0, 1); }},
        {"grades 1 and 3 swapped", [] { return SwapGrades(0, 2); }},
    };
    const auto sorted = [](std::vector<std::string> codes) {
        std::sort(codes.begin(), codes.end());
        return codes;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_gradeCount = g_classCount = g_eventCount = g_nameDictCount = 0;
        for (const char* g : {"G000000001", "G000000002", "G000000003"}) AddGrade(g);
        AddClasses(3);
        const char* const names[] = {"A", "B", "C"};
        for (int n = 0; n < 3; ++n) {
            AddName(std::string(g_classes[n].code, 10).c_str(), names[n]);
            AddName(std::string(g_grades[n].code, 10).c_str(), names[n]);
        }
        for (const auto& classes : std::vector<std::vector<int>>{{1}, {2}, {3}, {1, 3}, {}})
            AddEvent(classes, classes.empty() ? std::vector<int>{0} : classes);
        std::vector<std::vector<std::string>> expected;
        for (int e = 0; e < g_eventCount; ++e) expected.push_back(sorted(Targets(g_events[e])));
        g_eventsModified = 0;

        ASSERT_EQ(c.reorder(), 0);
        for (int e = 0; e < g_eventCount; ++e)
            EXPECT_EQ(sorted(Targets(g_events[e])), expected[e]) << e;
        EXPECT_EQ(g_eventsModified, 1);

        // The class now second goes; what is left is written and read back.
        const std::string gone(g_classes[1].code, 10);
        for (auto& targets : expected) std::erase(targets, gone);
        ASSERT_EQ(DeleteClassWithRefs(2), 0);
        TempFolder folder;
        ASSERT_EQ(WriteEventFile(folder.path(), "KVREVTB0"), 0);
        ASSERT_EQ(ReadEventFile(folder.path(), "KVREVTB0"), 0);
        for (int e = 0; e < g_eventCount; ++e)
            EXPECT_EQ(sorted(Targets(g_events[e])), expected[e]) << e;
    }
}

TEST_F(EventMarks, AGradeDeletedFromItsListKeepsEveryEventOnItsGrades) {
    AddEvent({}, {1});
    AddEvent({}, {3});
    AddEvent({}, {0});
    ASSERT_EQ(DeleteGrade(1), 0);
    EXPECT_EQ(g_events[0].gradeMarks, 0);
    EXPECT_EQ(g_events[1].gradeMarks, 1 << 2);  // the third grade is second now
    EXPECT_EQ(g_events[2].gradeMarks, 1);
    EXPECT_EQ(g_eventsModified, 1);
}

}  // namespace
}  // namespace kvr::test
