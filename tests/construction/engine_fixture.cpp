/*
 * Builds school tables in memory for engine tests, or loads a sample data set, and recounts the
 * board from the class grid to check the engine's own bookkeeping. The work runs in a fixed order:
 * allocate the model, append rows that refer to each other by code, then Build, which resolves
 * those codes to row indices and records the starting copies and counters. Tests then move pieces,
 * and ExpectConsistent compares the global grids and counts with that recorded start, at the
 * latest in TearDown. The tables are globals shared with the engine, so each test frees them at
 * its end. Row numbers are 1-based throughout, hence the "- 1" at each array access.
 */
#include "engine_fixture.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "construction/board_state.h"
#include "construction/kept_placements.h"
#include "construction/placement.h"
#include "construction/rescore.h"
#include "construction/timetable_files.h"
#include "construction/week_cells.h"
#include "data/code.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/grade_rec.h"
#include "data/grids.h"
#include "data/master_data_files.h"
#include "data/meeting_rec.h"
#include "data/piece_rec.h"
#include "data/room_rec.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/special_subject_rec.h"
#include "data/subject_pair_condition_rec.h"
#include "data/subject_rec.h"
#include "data/table_ops.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/work_areas.h"
#include "labels/engine_settings.h"

namespace kvr {

namespace {

void FixtureCode(char* field, const std::string& text) {
    CopyCode(field, text);
}

int SubjectRowByCode(const char* code) {
    return TableFindByCode(SubjectTable(), code);
}

// Bookings of a standing piece, worked out from the records alone.
std::vector<std::pair<int, int>> BookingsOf(int q) {
    std::vector<std::pair<int, int>> bookings;
    const PieceRec& piece = g_pieces[q - 1];
    if (piece.subjectIndex < 1) return bookings;
    // The limit applies to the whole list, not to one block, because it is tested against
    // bookings.size(). With a teacherCount of 4 and two member subjects of 2 and 3 rows, the first
    // gives 2 pairs and the second only 2 more.
    auto block = [&](int head, int limit) {
        for (int k = 0;
             k < g_subjects[head - 1].rowCount && static_cast<int>(bookings.size()) < limit; ++k) {
            const SubjectRec& row = g_subjects[head - 1 + k];
            bookings.emplace_back(row.teacherIndex, row.roomIndex);
        }
    };
    int length = 0;
    if (piece.subjectCode[0] == 'J') {
        const int head = piece.subjectIndex;
        length = g_specialSubjects[head - 1].consecutiveLength;
        // Members of a special subject are the JCONT rows directly behind its head, so the first
        // row without that marker ends the group. A member whose link was not resolved books
        // nothing.
        for (int m = head + 1;
             m <= g_specialSubjectCount && HasMarker(g_specialSubjects[m - 1].code, "JCONT"); ++m) {
            if (g_specialSubjects[m - 1].memberSubject > 0) {
                block(g_specialSubjects[m - 1].memberSubject, piece.teacherCount);
            }
        }
        return bookings;
    }
    const int head = piece.subjectIndex;
    length = g_subjects[head - 1].consecutiveLength;
    // A single lesson of kind 1 books its head row alone, whatever teacherCount says; the other
    // kinds book the rows of the block up to teacherCount.
    if (piece.kind == 1 && length <= 1) {
        bookings.emplace_back(g_subjects[head - 1].teacherIndex, g_subjects[head - 1].roomIndex);
        return bookings;
    }
    block(head, piece.teacherCount);
    return bookings;
}

// Gives 0 for a piece without a subject, and passes on whatever length the subject row holds; a
// caller that divides by it has to raise it to 1 first.
int LengthOf(int q) {
    const PieceRec& piece = g_pieces[q - 1];
    if (piece.subjectIndex < 1) return 0;
    return piece.subjectCode[0] == 'J' ? g_specialSubjects[piece.subjectIndex - 1].consecutiveLength
                                       : g_subjects[piece.subjectIndex - 1].consecutiveLength;
}

// The range test comes first because r is used as an index. Comparing five characters also rules
// out the "R999999999" that AddSubject writes for no room, should such a row stand in the room
// table; no occupancy is expected for it.
bool IsRealRoom(int r) {
    return r >= 1 && r <= g_roomCount && std::memcmp(g_rooms[r - 1].code, "R9999", 5) != 0;
}

// Days whose cells are placements of their own (week-2 mirrors of the fixed
// two-week mode are not).
bool IsOwnDay(int day) {
    return g_weekMode != 2 || day <= g_firstWeekDays;
}

}  // namespace

// Every test starts with a one-week cycle of 5 days and 6 periods. A test that wants another cycle
// calls Reallocate before adding rows, since that starts again from fresh tables.
void EngineTest::SetUp() {
    scopedHost_ = new ScopedHost(host_);
    Reallocate(0, 5, 6);
}

void EngineTest::TearDown() {
    // The check runs only once Remember has recorded a start to compare with, and is skipped after
    // a fatal failure, when the board may have been left half built. It has to come before
    // FreeDataModel because it reads the grids.
    if (built_ && checkAtEnd_ && !HasFatalFailure()) {
        SCOPED_TRACE("the board at the end of the test");
        ExpectConsistent(checkStatsAtEnd_);
    }
    WatchCells(nullptr);
    FreeDataModel();
    delete scopedHost_;
    scopedHost_ = nullptr;
}

// Sets the limits and the shape of the cycle before AllocDataModel, then clears the counts and
// grids that allocation does not reset, so nothing carries over from an earlier test in the same
// process.
void EngineTest::Reallocate(int weekMode, int days, int periods, int sixDayWeeks) {
    FreeDataModel();
    g_schoolKind = kHighSchoolEdition;
    g_maxClasses = 6;
    g_maxStudents = 6;
    g_maxTeachers = 8;
    g_maxRooms = 6;
    g_maxSubjects = 40;
    g_maxSpecialSubjects = 20;
    g_maxGrades = 4;
    g_maxDuties = 4;
    g_maxMeetings = 4;
    g_maxSubjectPairConditions = 8;
    g_maxEvents = 2;
    g_maxCourses = 2;
    g_maxElectiveGroups = 10;
    g_maxElectiveGroupClasses = 10;
    g_maxNameDictEntries = 20;
    g_maxSubjectNames = 20;
    g_pieceCountChanged = 0;
    g_weekMode = weekMode;
    g_sixDayWeeks = sixDayWeeks;
    g_firstWeekDays = sixDayWeeks != 0 ? 6 : 5;
    // The days argument counts only in one-week mode. A two-week cycle is the first week plus five
    // days: 10 with five-day weeks, 11 when sixDayWeeks is set.
    g_daysPerCycle = weekMode == 0 ? days : g_firstWeekDays + 5;
    g_periodsPerDay = periods;
    g_lunchAfterPeriod = 4;
    std::fill(std::begin(g_periodWeekValues), std::end(g_periodWeekValues), 0);
    ResetConditionSettings();
    g_timetableModified = 0;
    g_rebuildNeeded = 0;
    ASSERT_EQ(AllocDataModel(), 0);
    // As the program's start-up does where it makes the grids.
    KeepBoardAcrossRowDeletes();
    // Kinds the model's clear leaves alone.
    g_subjectPairConditionCount = g_courseCount = g_studentCount = 0;
    g_electiveGroupCount = g_electiveGroupClassCount = g_subjectAreaCount = 0;
    std::fill_n(g_teacherAttrGrid, g_cellsPerCycle * g_maxTeachers, 0);
    std::fill_n(g_roomAttrGrid, g_cellsPerCycle * g_maxRooms, 0);
    std::fill_n(g_roomGrid, g_cellsPerCycle * g_maxRooms, 0);
    std::fill_n(g_meetingAttrGrid, g_cellsPerCycle * g_maxMeetings, 0);
    std::fill_n(g_remainingCounts, g_pieceCapacity, 0);
    std::fill(&g_placementStats[0][0][0], &g_placementStats[0][0][0] + 24, 0);
}

// Like the other Add methods for single rows, returns the table's new count, which is the 1-based
// row of the record just appended. Only codes are stored here; links wait for Build.
int EngineTest::AddGrade(const std::string& code) {
    GradeRec rec{};
    FixtureCode(rec.code, code);
    TableAppend(GradeTable(), rec);
    return g_gradeCount;
}

int EngineTest::AddClass(const std::string& code, const std::string& grade) {
    SchoolClassRec rec{};
    FixtureCode(rec.code, code);
    FixtureCode(rec.gradeCode, grade);
    TableAppend(ClassTable(), rec);
    return g_classCount;
}

int EngineTest::AddTeacher(const std::string& code, int dailyMax, int consecutiveMax, int flags) {
    TeacherRec rec{};
    FixtureCode(rec.code, code);
    // References a teacher does not have are filled with a letter and nines, the same form used
    // for no teacher and no room, instead of being left as zero bytes.
    FixtureCode(rec.subjectAreaCode, "S999999999");
    for (auto& meeting : rec.meetingCodes) FixtureCode(meeting, "M999999999");
    FixtureCode(rec.homeroomClassCode, "C999999999");
    for (auto& duty : rec.dutyCodes) FixtureCode(duty, "A999999999");
    rec.dailyMax = dailyMax;
    rec.consecutiveMax = consecutiveMax;
    rec.flags = flags;
    TableAppend(TeacherTable(), rec);
    return g_teacherCount;
}

void EngineTest::AddSmallSchool() {
    AddGrade("G000000001");
    AddGrade("G000000002");
    AddClass("C000000001", "G000000001");
    AddClass("C000000002", "G000000001");
    AddClass("C000000003", "G000000002");
    AddTeacher("T000000001");
    AddTeacher("T000000002");
}

int EngineTest::AddRoom(const std::string& code, int capacity, int gradeCapacity) {
    RoomRec rec{};
    FixtureCode(rec.code, code);
    rec.capacity = capacity;
    rec.gradeCapacity = gradeCapacity;
    TableAppend(RoomTable(), rec);
    return g_roomCount;
}

int EngineTest::AddMeeting(const std::string& code) {
    MeetingRec rec{};
    FixtureCode(rec.code, code);
    TableAppend(MeetingTable(), rec);
    return g_meetingCount;
}

// The first row is the head and carries the codes; the rest are marked LCONT and must follow it
// without a gap, as readers step from the head by rowCount. With 3 subject rows present, adding a
// block of two teachers fills rows 4 and 5 and returns 4.
int EngineTest::AddSubject(const std::string& code, const std::string& nameCode,
                           const std::string& areaCode, std::vector<TeacherRoom> rows, int length,
                           int units, int attribute) {
    // A subject without any teacher or room still needs its head row, so an empty list becomes one
    // row with both placeholders.
    if (rows.empty()) rows.push_back({});
    const int head = g_subjectCount + 1;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        SubjectRec rec{};
        FixtureCode(rec.code, k == 0 ? code : "LCONT");
        FixtureCode(rec.subjectNameCode, k == 0 ? nameCode : "");
        FixtureCode(rec.subjectAreaCode, k == 0 ? areaCode : "");
        FixtureCode(rec.teacherCode, rows[k].teacher.empty() ? "T999999999" : rows[k].teacher);
        FixtureCode(rec.roomCode, rows[k].room.empty() ? "R999999999" : rows[k].room);
        rec.rowCount = static_cast<int>(rows.size());
        // Only the head counts a class, while rowCount, length, units and attribute are repeated
        // in every row of the block.
        rec.classCount = k == 0 ? 1 : 0;
        rec.consecutiveLength = length;
        rec.units = units;
        rec.attribute = attribute;
        TableAppend(SubjectTable(), rec);
    }
    return head;
}

int EngineTest::AddSpecialSubject(const std::string& code, std::vector<std::string> members,
                                  int length, int hours, int attribute) {
    SpecialSubjectRec head{};
    FixtureCode(head.code, code);
    // The name fields are filled to their full width with spaces, without a terminating zero.
    std::memset(head.name, ' ', sizeof head.name);
    std::memset(head.abbreviation, ' ', sizeof head.abbreviation);
    FixtureCode(head.memberSubjectCode, "");
    head.classCount = 1;
    head.memberCount = static_cast<int>(members.size());
    head.consecutiveLength = length;
    head.hours = hours;
    head.attribute = attribute;
    TableAppend(SpecialSubjectTable(), head);
    // The head's row is saved now because appending the members below moves the count on. The
    // members must follow directly, as searches for them stop at the first row that is not JCONT.
    const int row = g_specialSubjectCount;
    for (const std::string& member : members) {
        SpecialSubjectRec rec{};
        FixtureCode(rec.code, "JCONT");
        std::memset(rec.name, ' ', sizeof rec.name);
        std::memset(rec.abbreviation, ' ', sizeof rec.abbreviation);
        FixtureCode(rec.memberSubjectCode, member);
        TableAppend(SpecialSubjectTable(), rec);
    }
    return row;
}

// Subjects must be added before the pieces that use them, since teacher count and length are read
// from their rows here. The lookups go by code because the index links do not exist until Build.
int EngineTest::AddPiece(const std::string& code, const std::string& subject,
                         std::vector<std::string> classes, int kind) {
    const int head = g_pieceCount + 1;
    char subjectCode[kCodeLength];
    FixtureCode(subjectCode, subject);
    int teachers = 0;
    int length = 0;
    if (subject[0] == 'J') {
        const int row = TableFindByCode(SpecialSubjectTable(), subjectCode);
        length = g_specialSubjects[row - 1].consecutiveLength;
        for (int m = row + 1;
             m <= g_specialSubjectCount && HasMarker(g_specialSubjects[m - 1].code, "JCONT"); ++m) {
            const int s = SubjectRowByCode(g_specialSubjects[m - 1].memberSubjectCode);
            // Adds up subject rows, not distinct teachers: a row without a teacher counts, and a
            // teacher named in two rows counts twice.
            if (s > 0) teachers += g_subjects[s - 1].rowCount;
        }
    } else {
        const int row = SubjectRowByCode(subjectCode);
        if (row > 0) {
            teachers = g_subjects[row - 1].rowCount;
            length = g_subjects[row - 1].consecutiveLength;
        }
    }
    // Kinds 1 to 4 follow from teachers and length, and several classes add 4. One teacher with
    // length 2 gives 2; two teachers with length 1 give 3; two teachers with length 2 and three
    // classes give 4 + 4 = 8. A kind passed in by the test is stored as it is, without the 4.
    if (kind == 0) {
        if (teachers <= 1) {
            kind = teachers == 1 && length > 1 ? 2 : 1;
        } else {
            kind = length <= 0 ? 1 : length == 1 ? 3 : 4;
        }
        if (classes.size() > 1) kind += 4;
    }
    for (std::size_t k = 0; k < classes.size(); ++k) {
        PieceRec rec{};
        FixtureCode(rec.code, k == 0 ? code : "CONT");
        FixtureCode(rec.subjectCode, k == 0 ? subject : "");
        FixtureCode(rec.classCode, classes[k]);
        // Kind, classRows and teacherCount stand in the head row only, so code that meets a CONT
        // row must not read them there.
        if (k == 0) {
            rec.kind = kind;
            rec.classRows = static_cast<int>(classes.size());
            rec.teacherCount = teachers;
        }
        TableAppend(PieceTable(), rec);
    }
    return head;
}

// The codes are those of subject names, not of subjects, so one condition reaches every subject
// that shares the name.
void EngineTest::AddPairCondition(int level, const std::string& a, const std::string& b) {
    SubjectPairConditionRec rec{};
    rec.level = level;
    FixtureCode(rec.subjectNameCodeA, a);
    FixtureCode(rec.subjectNameCodeB, b);
    TableAppend(SubjectPairConditionTable(), rec);
}

void EngineTest::LoadDataSet(const std::string& folder) {
    FreeDataModel();
    SetDefaultNames();
    ResetConditionSettings();
    BindConditionSettings();
    g_dataSetDir = g_baseDir = g_spanDir = folder;
    // Table 1 is loaded ahead of the allocation because the week mode it brings decides the number
    // of days the grids are made for. The other tables are read into the allocated model
    // afterwards.
    ASSERT_EQ(LoadMasterData(1), 0);
    // A two-week cycle holds the days of both weeks, as the program's
    // start-up makes it from the file's week mode.
    if (g_weekMode != 0) {
        g_firstWeekDays = g_sixDayWeeks != 0 ? 6 : 5;
        g_daysPerCycle = g_firstWeekDays + 5;
    }
    ASSERT_EQ(AllocDataModel(), 0);
    KeepBoardAcrossRowDeletes();
    for (int n = 2; n <= 20; ++n) {
        const int result = LoadMasterData(n);
        // Both 0 and 1 are accepted as results for these tables, while the first load above must
        // give 0. A failed assertion leaves only this method, so a caller that goes on must check
        // for it, as LoadBoard does.
        ASSERT_TRUE(result == 0 || result == 1) << "load " << n << ": " << result;
    }
}

void EngineTest::Build() {
    ResetTimetableBuild();
    Remember();
}

void EngineTest::LoadBoard(const std::string& folder) {
    ASSERT_NO_FATAL_FAILURE(LoadDataSet(folder));
    Build();
    // Build comes first so that the recorded copies are those of an empty board; the lessons read
    // from the timetable then count as taken from them.
    ASSERT_EQ(ReadTimetableFile(folder, kWorkTimetableName, 0), 0);
    RelinkAndRescoreBoard();
}

// Call this while the board is empty. The check subtracts every standing run from the copies saved
// here, so pieces already placed would be subtracted twice. Setting built_ also turns on the check
// in TearDown.
void EngineTest::Remember() {
    built_ = true;
    initialCopies_.assign(g_remainingCounts, g_remainingCounts + g_pieceCount);
    for (int w = 0; w < 2; ++w) {
        for (int g = 0; g < 2; ++g)
            initialUndecided_[w][g] = g_placementStats[w][g][kStatUndecided];
    }
    g_timetableModified = 0;
}

void EngineTest::RememberCopiesOfTheTables() {
    // The placements are taken aside first because the reset empties the board. Remember must run
    // between the reset and the rebuild, when the remaining counts are again the full copies of
    // the tables.
    const KeptPlacements kept = KeptPlacements::Take();
    ResetTimetableBuild();
    Remember();
    kept.RebuildBoard();
}

// Rows are copied up to the current counts, so snapshots from before and after adding a class,
// teacher, room or piece differ in length and never compare equal. The attribute grids are not
// included.
std::vector<int> EngineTest::BoardSnapshot() const {
    std::vector<int> all;
    auto add = [&](const int* grid, int rows) {
        all.insert(all.end(), grid, grid + static_cast<std::size_t>(rows) * g_cellsPerCycle);
    };
    add(g_classGrid, g_classCount);
    add(g_classCellState, g_classCount);
    add(g_classCellFlags, g_classCount);
    add(g_teacherGrid, g_teacherCount);
    add(g_teacherCellCount, g_teacherCount);
    add(g_roomGrid, g_roomCount);
    add(g_roomCellCount, g_roomCount);
    all.insert(all.end(), g_remainingCounts, g_remainingCounts + g_pieceCount);
    all.insert(all.end(), &g_placementStats[0][0][0], &g_placementStats[0][0][0] + 24);
    return all;
}

// Uses EXPECT throughout, so one run reports every cell and counter that disagrees. The class grid
// is taken as the truth; withStats false leaves out only the placement counters at the end.
void EngineTest::ExpectConsistent(bool withStats) {
    const int days = g_daysPerCycle;
    const int periods = g_periodsPerDay;
    // Every class row of a piece holds it in the same cells.
    for (int q = 1; q <= g_pieceCount; ++q) {
        // Only head rows have a code starting with P. The continuation rows are reached from their
        // head through classRows.
        if (g_pieces[q - 1].code[0] != 'P') continue;
        const int rows = g_pieces[q - 1].classRows;
        for (int d = 1; d <= days; ++d) {
            for (int p = 1; p <= periods; ++p) {
                const bool first = GetClassCellPiece(g_pieces[q - 1].classIndex, d, p) == q;
                for (int k = 1; k < rows; ++k) {
                    const int cls = g_pieces[q - 1 + k].classIndex;
                    EXPECT_EQ(GetClassCellPiece(cls, d, p) == q, first)
                        << "piece " << q << " class row " << k + 1 << " day " << d << " period "
                        << p;
                }
            }
        }
    }
    // Teacher and room occupancy.
    for (int d = 1; d <= days; ++d) {
        for (int p = 1; p <= periods; ++p) {
            // A set, because a piece for three classes stands in three class rows at this hour but
            // books its teachers and rooms once.
            std::set<int> standing;
            for (int c = 1; c <= g_classCount; ++c) {
                if (GetClassCellPiece(c, d, p) > 0) standing.insert(GetClassCellPiece(c, d, p));
            }
            std::map<int, int> teacherCount, roomCount;
            std::map<int, std::set<int>> teacherPieces, roomPieces;
            for (int q : standing) {
                for (auto [t, r] : BookingsOf(q)) {
                    if (t >= 1 && t <= g_teacherCount) {
                        // Counts bookings, not pieces: two pieces sharing a teacher give 2, and so
                        // does one piece whose block names the teacher in two rows.
                        ++teacherCount[t];
                        teacherPieces[t].insert(q);
                    }
                    if (IsRealRoom(r)) {
                        ++roomCount[r];
                        roomPieces[r].insert(q);
                    }
                }
            }
            for (int t = 1; t <= g_teacherCount; ++t) {
                const int expected = teacherCount.count(t) ? teacherCount[t] : 0;
                EXPECT_EQ(GetTeacherCellCount(t, d, p), expected)
                    << "teacher " << t << " day " << d << " period " << p;
                const int piece = GetTeacherCellPiece(t, d, p);
                if (expected == 0) {
                    EXPECT_EQ(piece, 0) << "teacher " << t << " day " << d << " period " << p;
                } else {
                    // When several pieces share the cell, the grid can show only one of them, and
                    // any of those that book the teacher is accepted.
                    EXPECT_TRUE(teacherPieces[t].count(piece))
                        << "teacher " << t << " day " << d << " period " << p << " shows " << piece;
                }
            }
            for (int r = 1; r <= g_roomCount; ++r) {
                const int expected = roomCount.count(r) ? roomCount[r] : 0;
                EXPECT_EQ(GetRoomCellCount(r, d, p), expected)
                    << "room " << r << " day " << d << " period " << p;
                const int piece = GetRoomCellPiece(r, d, p);
                if (expected == 0) {
                    EXPECT_EQ(piece, 0) << "room " << r << " day " << d << " period " << p;
                } else {
                    EXPECT_TRUE(roomPieces[r].count(piece))
                        << "room " << r << " day " << d << " period " << p << " shows " << piece;
                }
            }
        }
    }
    // Remaining copies: what was there at the start less the runs standing.
    for (int q = 1; q <= g_pieceCount; ++q) {
        if (g_pieces[q - 1].code[0] != 'P') continue;
        // A copy fills as many cells as its length, and the minimum of 1 keeps the division below
        // valid for subjects with length 0.
        const int length = std::max(LengthOf(q), 1);
        int cells[2] = {0, 0};
        for (int d = 1; d <= days; ++d) {
            if (!IsOwnDay(d)) continue;
            for (int p = 1; p <= periods; ++p) {
                // Looking at the head's class is enough, since the first check compares the other
                // class rows with it. Mirrored days are left out because they use up no copies of
                // their own.
                if (GetClassCellPiece(g_pieces[q - 1].classIndex, d, p) == q) ++cells[WeekOfDay(d)];
            }
        }
        // Each count packs two weeks: the low byte for week 1, the next byte for week 2. With
        // 0x0203 at the start, length 2 and 4 cells standing in week 1, the low byte must now be 3
        // - 4 / 2 = 1 and the next still 2. A piece added after Remember starts from 0.
        const int initial =
            q - 1 < static_cast<int>(initialCopies_.size()) ? initialCopies_[q - 1] : 0;
        EXPECT_EQ(g_remainingCounts[q - 1] & 0xFF, (initial & 0xFF) - cells[0] / length)
            << "week-1 copies of piece " << q;
        EXPECT_EQ((g_remainingCounts[q - 1] >> 8) & 0xFF,
                  ((initial >> 8) & 0xFF) - cells[1] / length)
            << "week-2 copies of piece " << q;
    }
    if (!withStats) return;
    int counted[2][2][kStatCounters] = {};
    for (int c = 1; c <= g_classCount; ++c) {
        for (int d = 1; d <= days; ++d) {
            if (!IsOwnDay(d)) continue;
            for (int p = 1; p <= periods; ++p) {
                const int q = GetClassCellPiece(c, d, p);
                if (q <= 0) continue;
                // The statistics count class cells, not copies: a piece of length 2 for two
                // classes adds 4. Unlike the occupancy check, this one therefore goes through
                // every class row without removing duplicates.
                ++counted[WeekOfDay(d)][StatGroupOfPiece(q)]
                         [StatCounterOfState(GetClassCellState(c, d, p))];
            }
        }
    }
    for (int w = 0; w < 2; ++w) {
        for (int g = 0; g < 2; ++g) {
            int placed = 0;
            for (int k = kStatGood; k <= kStatConfirmed; ++k) {
                EXPECT_EQ(g_placementStats[w][g][k], counted[w][g][k])
                    << "week " << w << " group " << g << " counter " << k;
                placed += counted[w][g][k];
            }
            // A copy no cell would take counts as impossible instead of
            // undecided; together they are what is not on the board.
            EXPECT_EQ(
                g_placementStats[w][g][kStatUndecided] + g_placementStats[w][g][kStatImpossible],
                initialUndecided_[w][g] - placed)
                << "undecided and impossible, week " << w << " group " << g;
        }
    }
}

bool TakePlacedPieceAt(int cls, int day, int period) {
    // The tests run in order: an empty cell or a negative state returns false before TakePiece is
    // called, leaving the board as it was. True means that TakePiece reported success with 0.
    const int piece = GetClassCellPiece(cls, day, period);
    return piece > 0 && GetClassCellState(cls, day, period) >= 0 &&
           TakePiece(piece, day, period, 0) == 0;
}

}  // namespace kvr
