/*
 * Checks how a candidate position for a piece is scored: -1 when it is refused, otherwise a
 * penalty, with the broken conditions left as bits in g_violationFlags. The table tests allocate
 * the board, build the same school, apply one setup and then evaluate one piece, because the
 * result depends on global grids, priorities and thresholds. One table sets priorities in memory
 * while another sends them through a condition file first. The remaining tests call the single
 * checks directly or score pieces that already stand on the board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "construction/board_state.h"
#include "construction/penalty.h"
#include "construction/penalty_checks.h"
#include "construction/placement.h"
#include "construction/relink.h"
#include "data/code.h"
#include "data/condition_file.h"
#include "data/file_header.h"
#include "data/grids.h"
#include "data/piece_rec.h"
#include "data/settings.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/work_areas.h"
#include "engine_fixture.h"
#include "labels/engine_settings.h"

namespace kvr {
namespace {

// One school for every condition: classes C1, C2 of grade 1 and C3 of
// grade 2; subjects named N1..N9 in areas S1..S4.
class PenaltyTest : public EngineTest {
  protected:
    // The pieces are chosen in pairs that share just what a case needs: P01 and P04 share teacher
    // 1 but not a class, P10 and P21 share room 2 across grades, and P16 and P24 share a class and
    // the area code S999999999. Changing a teacher, room or area here can add a second violation
    // to a case that expects one bit.
    void MakeSchool() {
        g_maxTeachers = 8;
        AddSmallSchool();
        // The table is zero-based while teacher numbers start at 1, so index 1 is teacher 2, who
        // gives P06, P07 and P08. With both limits at 2, a third lesson is enough to break them.
        g_teachers[1].dailyMax = 2;  // short day and runs
        g_teachers[1].consecutiveMax = 2;
        AddTeacher("T000000003", 6, 6, 0x1000);  // part-time
        AddTeacher("TGP000001 ");                // a group of two
        // This is the fourth teacher, the group just added. A number of 2 lets two of its lessons
        // stand at the same time; the third counts as a double booking.
        g_teachers[3].number = 2;
        AddTeacher("T000000005");
        AddTeacher("T999999999");
        // Room 1 takes one lesson in all. Room 2 takes two but only one per grade, so P10 and P21
        // fit together while P10 and P11, both of grade 1, do not.
        AddRoom("R000000001", 1, 1);
        AddRoom("R000000002", 2, 1);
        // name, area, teacher, room, length, units, attribute
        Subject("L01", "N1", "S1", "T000000001", "R000000001");
        Subject("L02", "N1", "S1", "T000000005", "");        // same name as L01
        Subject("L03", "N2", "S1", "T000000005", "");        // same area as L01
        Subject("L04", "N3", "S2", "T000000001", "");        // teacher of L01
        Subject("L05", "N4", "S3", "T000000005", "", 2, 2);  // two periods
        Subject("L06", "N5", "S4", "T000000002", "");
        Subject("L07", "N6", "S4", "T000000002", "");
        Subject("L08", "N7", "S4", "T000000002", "");
        Subject("L09", "N8", "S4", "T000000003", "");
        Subject("L10", "N9", "S4", "T999999999", "R000000002");
        Subject("L11", "NA", "S4", "T999999999", "R000000002");
        Subject("L12", "NB", "S4", "T000000005", "", 1, 2);  // two hours
        Subject("L13", "NC", "S4", "TGP000001 ", "");
        Subject("L14", "ND", "S4", "TGP000001 ", "");
        Subject("L15", "NE", "S4", "TGP000001 ", "");
        Subject("L16", "NF", "S999999999", "T999999999", "");
        Subject("L17", "NG", "S999999999", "T999999999", "");
        Subject("L18", "NH", "S4", "T000000005", "", 1, 3, 1);
        Subject("L19", "NI", "S4", "T000000005", "", 1, 3, 21);
        Subject("L20", "NJ", "S4", "T000000001", "");
        Subject("L21", "NK", "S5", "T000000003", "");
        Subject("L22", "NL", "S4", "T999999999", "R000000001");
        Piece("P01", "L01", "C000000001");
        Piece("P02", "L02", "C000000001");
        Piece("P03", "L03", "C000000001");
        Piece("P04", "L04", "C000000002");
        Piece("P05", "L05", "C000000001");
        Piece("P06", "L06", "C000000001");
        Piece("P07", "L07", "C000000002");
        Piece("P08", "L08", "C000000003");
        Piece("P09", "L09", "C000000003");
        Piece("P10", "L10", "C000000001");
        Piece("P11", "L11", "C000000002");
        Piece("P12", "L12", "C000000003");
        Piece("P13", "L13", "C000000001");
        Piece("P14", "L14", "C000000002");
        Piece("P15", "L15", "C000000003");
        Piece("P16", "L16", "C000000002");
        Piece("P17", "L17", "C000000003");
        Piece("P18", "L18", "C000000003");
        Piece("P19", "L19", "C000000003");
        Piece("P20", "L20", "C000000001");
        Piece("P21", "L10", "C000000003");
        Piece("P22", "L21", "C000000003");
        Piece("P23", "L22", "C000000002");
        Piece("P24", "L17", "C000000002");
        Build();
    }
    void Subject(const std::string& code, const std::string& name, const std::string& area,
                 const std::string& teacher, const std::string& room, int length = 1, int units = 3,
                 int attribute = 0) {
        AddSubject(Long(code), Long(name), Long(area), {{teacher, room}}, length, units, attribute);
    }
    void Piece(const std::string& code, const std::string& subject, const std::string& cls) {
        AddPiece(Long(code), Long(subject), {cls});
    }
    // "L01" stands for "L000000001", "N1" for the subject name "L100000001".
    static std::string Long(const std::string& s) {
        // Codes that already have ten characters pass through, which keeps special ones such as
        // the group teacher and S999999999 intact.
        if (s.size() == 10) return s;
        const char kind = s[0] == 'N' ? 'L' : s[0];
        const std::string prefix = s[0] == 'N' ? "1" : "";
        // The zeros are put in front of the whole digit string, with the inserted 1 included, so
        // N5 gives L000000015 and NA gives L00000001A. A plain S1 gives S000000001.
        std::string digits = prefix + s.substr(1);
        return kind + std::string(9 - digits.size(), '0') + digits;
    }
    static int P(const std::string& code) {
        char field[kCodeLength];
        CopyCode(field, Long(code));
        // The result is a one-based piece number, so callers subtract 1 before they index g_pieces
        // or g_remainingCounts.
        return FindPiecePosition(field);
    }
    static void Put(const std::string& code, int day, int period) {
        // The penalty stored is a plain 0 and nothing is evaluated first, so a setup can put
        // lessons that break conditions among themselves without affecting the score under test.
        ASSERT_EQ(PutPiece(P(code), day, period, 0, 0), 0) << code;
    }
    static void TeacherAttr(int teacher, int day, int period, int value) {
        // GridIndex counts from 1 and the grid from 0, hence the subtraction. The value goes
        // straight into the grid, bypassing any placement.
        g_teacherAttrGrid[GridIndex(teacher, day, period) - 1] = value;
    }
    static void RoomAttr(int room, int day, int period, int value) {
        g_roomAttrGrid[GridIndex(room, day, period) - 1] = value;
    }
};

// One row of the table: setup runs on a freshly built school, then the piece is evaluated at the
// day and period. The expected bits are compared only if the penalty is not negative, so the 0 in
// rows that expect -1 is just a filler.
struct PenaltyCase {
    const char* what;
    std::function<void()> setup;
    const char* piece;
    int day, period;
    int penalty;
    int bits;
};

// The penalty is the highest priority among the broken conditions, while their bits are combined.
// A piece repeated on a day also repeats its subject and area, so it sets 0x380 and scores 6, not
// 6 + 5 + 4. The expected numbers rest on the initial priorities and on thresholds of 2 for
// consider and 5 for absolute.
TEST_F(PenaltyTest, EachConditionFoldsItsPriorityAndBit) {
    using T = PenaltyTest;
    const PenaltyCase cases[] = {
        {"nothing in the way", [] {}, "P01", 1, 1, 0, 0},
        {"teacher double booking", [] { T::Put("P04", 1, 1); }, "P01", 1, 1, 9, 0x1},
        {"teacher unavailable", [] { T::TeacherAttr(1, 1, 2, -9); }, "P01", 1, 2, 6, 0x2},
        {"teacher in a meeting", [] { T::TeacherAttr(1, 1, 2, 3); }, "P01", 1, 2, 6, 0x2},
        {"teacher rather not", [] { T::TeacherAttr(1, 1, 2, -5); }, "P01", 1, 2, 3, 0x4},
        {"teacher's run too long",
         [] {
             // Teacher 2 has periods 1 and 2, so P08 at period 3 makes three in a row and three in
             // the day. Both limits of 2 break, each with priority 2, and the penalty stays 2.
             T::Put("P06", 2, 1);
             T::Put("P07", 2, 2);
         },
         "P08", 2, 3, 2, 0x8 | 0x10},
        {"teacher's day too long alone",
         [] {
             // At period 6 the lesson does not touch periods 1 and 2, so the day has three lessons
             // but the run is only one long.
             T::Put("P06", 2, 1);
             T::Put("P07", 2, 2);
         },
         "P08", 2, 6, 2, 0x10},
        {"lunch break ends the teacher's run",
         [] {
             // Lunch lies between periods 4 and 5. Lessons at 3, 4 and 5 are therefore a run of
             // two and a run of one, and only the day limit breaks.
             T::Put("P06", 2, 3);
             T::Put("P07", 2, 4);
         },
         "P08", 2, 5, 2, 0x10},
        {"lunch break joins the run when the option is off",
         [] {
             g_optLunchBreaksRun = 0;
             T::Put("P06", 2, 3);
             T::Put("P07", 2, 4);
         },
         "P08", 2, 5, 2, 0x8 | 0x10},
        {"a meeting counts in the teacher's day",
         [] {
             // Two meetings, P06 and the new lesson make four in the day against a limit of 2. The
             // lesson at period 6 stands apart from periods 1 to 3, so no run is reported.
             T::TeacherAttr(2, 2, 1, 1);
             T::TeacherAttr(2, 2, 2, 1);
             T::Put("P06", 2, 3);
         },
         "P07", 2, 6, 2, 0x10},
        {"a meeting does not count when the option is off",
         [] {
             // Without the meetings the day holds just P06 and P07, which equals the limit of 2
             // and is still allowed.
             g_optMeetingsCount = 0;
             T::TeacherAttr(2, 2, 1, 1);
             T::TeacherAttr(2, 2, 2, 1);
             T::Put("P06", 2, 3);
         },
         "P07", 2, 6, 0, 0},
        {"part-time teacher with a gap", [] { T::Put("P09", 3, 1); }, "P22", 3, 3, 4, 0x1000},
        {"part-time teacher without a gap", [] { T::Put("P09", 3, 2); }, "P22", 3, 3, 0, 0},
        {"room shared by two grades", [] { T::Put("P10", 1, 1); }, "P21", 1, 1, 0, 0},
        {"room of one taken", [] { T::Put("P23", 1, 3); }, "P01", 1, 3, 6, 0x20},
        {"room unavailable", [] { T::RoomAttr(1, 1, 2, -9); }, "P01", 1, 2, 6, 0x40},
        {"room's grade share taken", [] { T::Put("P11", 1, 1); }, "P10", 1, 1, 6, 0x20},
        {"same piece twice on a day", [] { T::Put("P01", 1, 1); }, "P01", 1, 3, 6, 0x380},
        {"same subject twice on a day", [] { T::Put("P02", 1, 1); }, "P01", 1, 3, 5, 0x300},
        {"same area twice on a day", [] { T::Put("P03", 1, 1); }, "P01", 1, 3, 4, 0x200},
        {"no area is no repeat", [] { T::Put("P16", 1, 1); }, "P24", 1, 3, 0, 0},
        {"same teacher twice in a class below consider", [] { T::Put("P20", 1, 1); }, "P01", 1, 3,
         0, 0},
        {"same teacher twice in a class considered",
         [] {
             // Priority 15 starts below the consider threshold, so the same placement scored 0 in
             // the row before. At 3 it counts and returns that priority.
             g_conditionPriority[15] = 3;
             T::Put("P20", 1, 1);
         },
         "P01", 1, 3, 3, 0x8000},
        {"two periods across lunch", [] {}, "P05", 1, 4, 5, 0x400},
        {"two periods in periods 2-3", [] {}, "P05", 1, 2, 2, 0x400},
        {"periods 2-3 not considered", [] { g_conditionPriority[14] = 1; }, "P05", 1, 2, 0, 0},
        {"same period on another day", [] { T::Put("P01", 1, 2); }, "P01", 3, 2, 2, 0x800},
        {"two-hour piece on the next day", [] { T::Put("P12", 1, 1); }, "P12", 2, 4, 2, 0x800},
        {"two-hour piece two days apart", [] { T::Put("P12", 1, 1); }, "P12", 3, 4, 0, 0},
        {"morning subject after lunch", [] {}, "P18", 1, 5, 2, 0x2000},
        {"morning subject, absolute", [] {}, "P19", 1, 5, 5, 0x2000},
        {"morning subject in the morning", [] {}, "P19", 1, 3, 0, 0},
        {"inter-subject condition",
         [this] {
             // The first subject named is the one that must not come right before the second. P06
             // and P01 are both in class 1, and level 2 scores the absolute threshold, 5.
             AddPairCondition(2, Long("N5"), Long("N1"));
             T::Put("P06", 1, 1);
         },
         "P01", 1, 2, 5, 0x4000},
        {"inter-subject condition in another class",
         [this] {
             AddPairCondition(2, Long("N3"), Long("N1"));
             T::Put("P04", 1, 1);
         },
         "P02", 1, 2, 0, 0},
        {"group teacher below its number", [] { T::Put("P13", 1, 1); }, "P14", 1, 1, 0, 0},
        {"group teacher at its number",
         [] {
             // Two lessons already fill the group's number of 2, so P15 is the third and gets the
             // double booking priority, 9.
             T::Put("P13", 1, 1);
             T::Put("P14", 1, 1);
         },
         "P15", 1, 1, 9, 0x1},
        {"no teacher is never busy", [] { T::Put("P16", 1, 1); }, "P17", 1, 1, 0, 0},
        {"blocked class cell", [] { g_classCellState[GridIndex(1, 1, 1) - 1] = -9; }, "P01", 1, 1,
         -1, 0},
        {"no lessons for the school",
         [] { g_classCellState[GridIndex(1, 1, 1) - 1] = kClosedForSchool; }, "P01", 1, 1, -1, 0},
        {"run past the day", [] {}, "P05", 1, 6, -1, 0},
    };
    for (const PenaltyCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The board is allocated again for each row, as the expected values assume that row's
        // setup alone and not the lessons of the row before.
        Reallocate(0, 5, 6);
        MakeSchool();
        c.setup();
        const int penalty = EvaluatePlacement(P(c.piece), c.day, c.period);
        EXPECT_EQ(penalty, c.penalty);
        // A refused position has no meaningful bits to compare, so the flags are looked at only
        // for a real penalty.
        if (penalty >= 0) {
            EXPECT_EQ(g_violationFlags, c.bits);
        }
    }
}

// A creation-condition file in the layout the conditions screen saves:
// the fifteen priorities and the options in four-number lines, the two
// thresholds, then the inter-subject conditions.
std::string ConditionFileText(const int (&priority)[kConditionLimit + 1], int consider,
                              int absolute, const std::string& pairLine) {
    auto four = [](int a, int b, int c, int d) {
        char line[32];
        std::snprintf(line, sizeof line, "%3d,%3d,%3d,%3d\r\n", a, b, c, d);
        return std::string(line);
    };
    // Priorities are numbered from 1 and entry 0 is never written, which is why the array needs
    // kConditionLimit + 1 entries.
    const int* q = priority;
    std::string text = MakeDataFileHeader() + "\r\n";
    text += four(q[1], q[2], q[3], q[4]) + four(q[5], q[6], q[7], q[8]);
    // The fifteenth priority shares its line with the first option. That 1 and the four on the
    // next line switch all five options on.
    text += four(q[9], q[10], q[11], q[12]) + four(q[13], q[14], q[15], 1);
    text += four(1, 1, 1, 1);
    char thresholds[16];
    std::snprintf(thresholds, sizeof thresholds, "%3d,%3d\r\n", consider, absolute);
    text += thresholds;
    // With no pair the line is left out entirely, so the file ends after the thresholds.
    if (!pairLine.empty()) text += pairLine + "\r\n";
    return text;
}

// One row of the file-driven table. The grade is the statistics counter the penalty must fall in:
// below consider is good, from consider up to just under absolute is consider, and from absolute
// upwards is absolute. The last row expects -1, so its bits and grade are not compared.
struct ThresholdCase {
    const char* what;
    const char* priorities;  // "condition=priority ..." over the initial ones
    int consider, absolute;
    int pairLevel;  // of "N5 must not come right before N1"; 0 writes no such line
    void (*setup)();
    const char* piece;
    int day, period;
    int penalty, bits, grade;
};

TEST_F(PenaltyTest, ConditionFileSettingsSwitchAndGradeConditions) {
    using T = PenaltyTest;
    constexpr int kGood = kStatGood, kConsider = kStatConsider, kAbsolute = kStatAbsolute;
    const auto nothing = [] {};
    // With these two lessons P08 at period 3 breaks the run limit, condition 4, and the day limit,
    // condition 5, together. The priorities in each row then decide which of them is reported:
    // "4=3" with consider 3 leaves only 0x8, because condition 5 stays at 2.
    const auto longRun = [] {
        T::Put("P06", 2, 1);
        T::Put("P07", 2, 2);
    };
    const auto partTimeGap = [] { T::Put("P09", 3, 1); };
    // Room checks differ from the day limits: when either condition 6 or 7 is considered, both are
    // scored. With "6=3 7=1" and consider 2, the blocked room still gives its own priority 1 and
    // bit 0x40, graded good.
    const auto roomBlocked = [] { T::RoomAttr(1, 1, 2, -9); };
    const auto roomTaken = [] { T::Put("P23", 1, 3); };
    const auto sameTeacher = [] { T::Put("P20", 1, 1); };
    const auto teacherBusy = [] { T::Put("P04", 1, 1); };
    // This condition is scored whatever its priority. With consider at 4 it still returns 3 and
    // sets 0x4, but the grade is good.
    const auto ratherNot = [] { T::TeacherAttr(1, 1, 2, -5); };
    const auto sameSubject = [] { T::Put("P02", 1, 1); };
    const auto n5First = [] { T::Put("P06", 1, 1); };
    const auto classBlocked = [] { g_classCellState[GridIndex(1, 1, 1) - 1] = -9; };
    const ThresholdCase cases[] = {
        // Teacher's day limits: the group is looked at when one of them is
        // considered, each limit only when its own priority is.
        {"day limits off when none is considered", "4=1 5=1 13=1", 2, 5, 0, longRun, "P08", 2, 3, 0,
         0, kGood},
        {"only the considered day limit counts", "4=3", 3, 6, 0, longRun, "P08", 2, 3, 3, 0x8,
         kConsider},
        {"a day limit at an absolute priority", "5=7", 3, 6, 0, longRun, "P08", 2, 3, 7, 0x10,
         kAbsolute},
        {"part-time ignored while another limit is considered", "4=5", 5, 6, 0, partTimeGap, "P22",
         3, 3, 0, 0, kGood},
        {"part-time gap at the absolute threshold", "", 3, 4, 0, partTimeGap, "P22", 3, 3, 4,
         0x1000, kAbsolute},
        // Rooms: both checks run when capacity or availability is considered.
        {"room checks off when neither is considered", "6=1 7=1", 2, 5, 0, roomBlocked, "P01", 1, 2,
         0, 0, kGood},
        {"room unavailable checked along with capacity", "6=3 7=1", 2, 5, 0, roomBlocked, "P01", 1,
         2, 1, 0x40, kGood},
        {"room full checked along with availability", "6=1 7=3", 2, 5, 0, roomTaken, "P01", 1, 3, 1,
         0x20, kGood},
        {"room full at the consider threshold", "", 6, 7, 0, roomTaken, "P01", 1, 3, 6, 0x20,
         kConsider},
        {"room full below the consider threshold", "", 7, 9, 0, roomTaken, "P01", 1, 3, 0, 0,
         kGood},
        {"periods 2-3 below the consider threshold", "", 3, 6, 0, nothing, "P05", 1, 2, 0, 0,
         kGood},
        {"periods 2-3 at an absolute priority", "14=5", 2, 5, 0, nothing, "P05", 1, 2, 5, 0x400,
         kAbsolute},
        {"same teacher in a class at a lowered consider", "", 1, 5, 0, sameTeacher, "P01", 1, 3, 1,
         0x8000, kConsider},
        // Conditions always checked keep their bit whatever their grade.
        {"lunch break below the consider threshold", "11=1", 2, 5, 0, nothing, "P05", 1, 4, 1,
         0x400, kGood},
        {"teacher double booking below absolute", "1=4", 2, 5, 0, teacherBusy, "P01", 1, 1, 4, 0x1,
         kConsider},
        {"teacher rather not below consider", "", 4, 8, 0, ratherNot, "P01", 1, 2, 3, 0x4, kGood},
        {"same subject below a raised absolute", "", 2, 6, 0, sameSubject, "P01", 1, 3, 5, 0x300,
         kConsider},
        // Attributes and inter-subject conditions score the thresholds.
        {"subject attribute of consider level", "", 3, 8, 0, nothing, "P18", 1, 5, 3, 0x2000,
         kConsider},
        {"subject attribute of absolute level", "", 3, 8, 0, nothing, "P19", 1, 5, 8, 0x2000,
         kAbsolute},
        {"inter-subject condition of consider level", "", 3, 8, 1, n5First, "P01", 1, 2, 3, 0x4000,
         kConsider},
        {"inter-subject condition of absolute level", "", 3, 8, 2, n5First, "P01", 1, 2, 8, 0x4000,
         kAbsolute},
        {"a blocked class cell stays refused", "", 1, 2, 0, classBlocked, "P01", 1, 1, -1, 0, 0},
    };
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "kvr-penalty-condition-file";
    std::filesystem::create_directories(folder);
    for (const ThresholdCase& c : cases) {
        SCOPED_TRACE(c.what);
        Reallocate(0, 5, 6);
        MakeSchool();
        int priority[kConditionLimit + 1];
        // The overrides go on top of the initial priorities, so a row lists only what it changes.
        // The whole set is then written to the file, and the engine gets its values by reading
        // that file.
        std::copy(std::begin(g_conditionPriority), std::end(g_conditionPriority), priority);
        std::istringstream overrides(c.priorities);
        int condition = 0, value = 0;
        // The single character takes the equals sign, so "4=1 5=1" is read as 4 and 1, then 5 and
        // 1. An empty string fails at the first read and leaves the priorities as they were.
        char equals = 0;
        while (overrides >> condition >> equals >> value) priority[condition] = value;
        std::string pairLine;
        if (c.pairLevel != 0) {
            char level[4];
            std::snprintf(level, sizeof level, "%3d", c.pairLevel);
            pairLine = Long("N5") + "," + Long("N1") + "," + level;
        }
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the file is read. Opening it also empties the file left by the previous row.
        std::ofstream(folder / "KVRRULB0.DAT", std::ios::binary)
            << ConditionFileText(priority, c.consider, c.absolute, pairLine);
        BindConditionSettings();
        ASSERT_EQ(ReadConditionFile(folder.string(), "KVRRULB0"), 0);
        // If the file had not reached the globals, the penalties below would be judged against the
        // wrong thresholds, so the test stops here.
        ASSERT_EQ(g_considerThreshold, c.consider);
        ASSERT_EQ(g_absoluteThreshold, c.absolute);
        // The setup has to follow MakeSchool, since it finds pieces by code and writes to the
        // grids of the current board.
        c.setup();
        const int penalty = EvaluatePlacement(P(c.piece), c.day, c.period);
        EXPECT_EQ(penalty, c.penalty);
        if (penalty >= 0) {
            EXPECT_EQ(g_violationFlags, c.bits);
            EXPECT_EQ(StatCounterOfState(penalty), c.grade);
        }
    }
    std::filesystem::remove_all(folder);
}

// Rules for the same pair are tried in the order they were added, and the first with a level other
// than 0 decides. Levels 1 and 2 give the consider score 2, the reverse order gives 5, and 0 is
// passed over. Level 3 scores like level 1.
TEST_F(PenaltyTest, InterSubjectConditionFollowsTheFirstActiveRuleInOrder) {
    struct Case {
        int levels[2];
        int penalty;
    } cases[] = {{{1, 2}, 2}, {{2, 1}, 5}, {{0, 2}, 5}, {{0, 0}, 0}, {{3, 0}, 2}};
    for (const Case& c : cases) {
        Reallocate(0, 5, 6);
        MakeSchool();
        // N3 (L04, teacher 1) before N1 (L02).
        AddPairCondition(c.levels[0], Long("N3"), Long("N1"));
        AddPairCondition(c.levels[1], Long("N3"), Long("N1"));
        // The reversed pair must not match here, because N3 comes first on the board. The row with
        // levels 0 and 0 expects 0 although this rule is active.
        AddPairCondition(2, Long("N1"), Long("N3"));
        // Class 2 has no lesson named N1 in the shared school, so one is added to follow P04 in
        // the same class.
        Piece("P99", "L02", "C000000002");
        RelinkPieces();
        // The piece was added after Build, so its copies are set by hand. With none left, the
        // evaluation would return -1 instead of a score. As the last piece, its number equals
        // g_pieceCount.
        g_remainingCounts[g_pieceCount - 1] = 3;
        Remember();
        ASSERT_EQ(PutPiece(P("P04"), 1, 1, 0, 0), 0);
        // The rule looks at the piece's own class only.
        EXPECT_EQ(EvaluatePlacement(P("P07"), 1, 2), 0);
        EXPECT_EQ(EvaluatePlacement(g_pieceCount, 1, 2), c.penalty)
            << c.levels[0] << " " << c.levels[1];
        EXPECT_EQ(g_violationFlags & VIOLATION_SUBJECT_PAIR,
                  c.penalty > 0 ? VIOLATION_SUBJECT_PAIR : 0);
        EXPECT_EQ(EvaluatePlacement(g_pieceCount, 1, 3), 0) << "not right after";
    }
}

TEST_F(PenaltyTest, SubjectAttributesByCode) {
    MakeSchool();
    const int piece = P("P18");
    // The lesson's position is tested against each code without placing it. Code 5 accepts periods
    // 3 and 4 as a double but not period 3 alone, since the lesson must end at period 4; code 6
    // rejects both a single at 4 and a double that reaches it. Code 21 applies the rule of code 1
    // at the absolute level, and codes 0 and 11 ask for nothing in these rows.
    struct Case {
        int attribute, day, period, length;
        bool violated;
    } cases[] = {
        {1, 1, 4, 1, false}, {1, 1, 5, 1, true},   {2, 1, 4, 1, true},   {2, 1, 5, 1, false},
        {3, 1, 1, 1, false}, {3, 1, 2, 1, true},   {4, 1, 1, 1, true},   {4, 1, 2, 1, false},
        {5, 1, 3, 2, false}, {5, 1, 3, 1, true},   {6, 1, 4, 1, true},   {6, 1, 3, 2, true},
        {6, 1, 5, 1, false}, {7, 1, 5, 1, false},  {7, 1, 4, 1, true},   {8, 1, 5, 1, true},
        {8, 1, 6, 1, false}, {9, 5, 1, 1, false},  {9, 4, 1, 1, true},   {10, 5, 1, 1, false},
        {21, 1, 5, 1, true}, {30, 5, 1, 1, false}, {11, 1, 1, 1, false}, {0, 1, 1, 1, false},
    };
    for (const Case& c : cases) {
        // The subject index is one-based like the piece number, hence the two subtractions. The
        // attribute belongs to the subject, so it applies to each piece of that subject.
        g_subjects[g_pieces[piece - 1].subjectIndex - 1].attribute = c.attribute;
        const int level = c.attribute > 20 ? g_absoluteThreshold : g_considerThreshold;
        EXPECT_EQ(CheckSubjectAttribute(piece, c.day, c.period, c.length), c.violated ? level : 0)
            << "attribute " << c.attribute << " day " << c.day << " period " << c.period;
    }
    // "No Saturday" needs a Saturday: the sixth day of a six-day week.
    Reallocate(0, 6, 6, 1);
    MakeSchool();
    // The piece number found earlier still fits, because MakeSchool adds the same pieces in the
    // same order.
    g_subjects[g_pieces[piece - 1].subjectIndex - 1].attribute = 10;
    EXPECT_EQ(CheckSubjectAttribute(piece, 6, 1, 1), g_considerThreshold);
    EXPECT_EQ(CheckSubjectAttribute(piece, 5, 1, 1), 0);
}

TEST_F(PenaltyTest, PlacedPieceDoesNotCountItsOwnBookings) {
    MakeSchool();
    Put("P01", 1, 1);
    EXPECT_EQ(EvaluatePlacedPiece(P("P01"), 1, 1, 0), -1) << "its cell holds a piece";
    g_classGrid[GridIndex(1, 1, 1) - 1] = -1;  // the placeholder of a rescore
    // P01 is still booked for teacher 1 at this time and still stands on this day. Counting itself
    // would give 9 for the double booking, so 0 shows that its own entries are left out.
    EXPECT_EQ(EvaluatePlacedPiece(P("P01"), 1, 1, 0), 0);
    // A second booking of teacher 1 by another piece does count.
    Put("P04", 1, 1);
    EXPECT_EQ(EvaluatePlacedPiece(P("P01"), 1, 1, 0), 9);
    // P01 was never taken off the board, so its cell must name it again before the fixture
    // finishes.
    g_classGrid[GridIndex(1, 1, 1) - 1] = P("P01");
}

TEST_F(PenaltyTest, NoLessonCellsOpenOnlyForPlacedPieces) {
    MakeSchool();
    g_classCellState[GridIndex(1, 2, 2) - 1] = kClosedForSchool;
    EXPECT_EQ(EvaluatePlacement(P("P01"), 2, 2), -1);
    EXPECT_EQ(EvaluatePlacedPiece(P("P01"), 2, 2, 0), -1);
    // The last argument of 1 lets a lesson that already stands in a closed cell be scored; with 0
    // it is refused like a new placement.
    EXPECT_EQ(EvaluatePlacedPiece(P("P01"), 2, 2, 1), 0);
}

TEST_F(PenaltyTest, EvaluationRefusesWhatCannotBePut) {
    MakeSchool();
    const int piece = P("P01");
    // The board has five days and six periods, so day 0, day 6 and period 7 lie just outside it. A
    // piece number one past the last is refused in the same way.
    EXPECT_EQ(EvaluatePlacement(piece, 0, 1), -1);
    EXPECT_EQ(EvaluatePlacement(piece, 6, 1), -1);
    EXPECT_EQ(EvaluatePlacement(piece, 1, 7), -1);
    EXPECT_EQ(EvaluatePlacement(g_pieceCount + 1, 1, 1), -1);
    const int copies = g_remainingCounts[piece - 1];
    // A piece with no copies left to place is refused even at a free position. The count is put
    // back afterwards so that it matches the board again.
    g_remainingCounts[piece - 1] = 0;
    EXPECT_EQ(EvaluatePlacement(piece, 1, 1), -1);
    g_remainingCounts[piece - 1] = copies;
}

TEST_F(PenaltyTest, TeacherDayLimitsReportEachLimit) {
    MakeSchool();
    // Teacher 2 teaches at most 2 a day and 2 in a row.
    Put("P06", 1, 1);
    Put("P07", 1, 2);
    int daily = 0, consecutive = 0, partTime = 0;
    // Lessons at 1 and 2 plus one at 4 make three in the day, over the limit of 2, but period 3 is
    // free and breaks the run. The results are flags of 0 or 1, not counts.
    CheckTeacherDayLimits(2, 1, 4, 1, 1, 0, &daily, &consecutive, &partTime);
    EXPECT_EQ(daily, 1);
    EXPECT_EQ(consecutive, 0);
    CheckTeacherDayLimits(2, 1, 3, 1, 1, 0, &daily, &consecutive, &partTime);
    EXPECT_EQ(consecutive, 1);
    EXPECT_EQ(partTime, 0) << "not a part-time teacher";
    // Evaluated where it stands, the day ends with the run: what follows
    // period 2 is not seen from there.
    Put("P08", 1, 5);
    // The fifth argument of 2 says the lesson is already placed. From period 2 only periods 1 and
    // 2 are counted, which is within both limits; from period 5 all three lessons are. The flags
    // left at 1 by earlier calls are overwritten with 0.
    CheckTeacherDayLimits(2, 1, 2, 1, 2, 0, &daily, &consecutive, &partTime);
    EXPECT_EQ(daily, 0);
    EXPECT_EQ(consecutive, 0);
    CheckTeacherDayLimits(2, 1, 5, 1, 2, 0, &daily, &consecutive, &partTime);
    EXPECT_EQ(daily, 1);
}

TEST_F(PenaltyTest, RoomPiecesOfAGradeAreCountedOnce) {
    MakeSchool();
    const int piece = P("P10");
    // Room 2 is asked about for grade 1. With a last argument of 1 the piece is still to be put
    // and is not counted itself, so an empty room gives 0.
    EXPECT_EQ(CountRoomPiecesInGrade(2, 1, 1, 1, piece, 1), 0);
    Put("P11", 1, 1);  // class 2, grade 1, room 2
    EXPECT_EQ(CountRoomPiecesInGrade(2, 1, 1, 1, piece, 1), 1);
    Put("P21", 1, 1);  // class 3 is grade 2: not counted
    EXPECT_EQ(CountRoomPiecesInGrade(2, 1, 1, 1, piece, 1), 1);
    // With 2 the piece counts as standing there, so it adds class 1 to the lesson of class 2. The
    // lesson of class 3 stays out because of its grade.
    EXPECT_EQ(CountRoomPiecesInGrade(2, 1, 1, 1, piece, 2), 2) << "the piece stands for class 1";
}

}  // namespace
}  // namespace kvr
