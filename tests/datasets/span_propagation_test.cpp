// Whole-year edits of the shared kinds reach every span's own tables and
// files; the span's other values, its untouched files and the whole year's
// board stay as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app_rules/calendar_data.h"
#include "app_rules/data_set_session.h"
#include "app_rules/master_save_guard.h"
#include "app_rules/save_all_master_data.h"
#include "app_rules/startup_loader.h"
#include "base/screen_types.h"
#include "construction/board_state.h"
#include "construction/front_screen.h"
#include "construction/rescore.h"
#include "construction/timetable_files.h"
#include "data/classes.h"
#include "data/code.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/deletion_cascade.h"
#include "data/exam_timetable.h"
#include "data/grids.h"
#include "data/name_dict_entry.h"
#include "data/name_dictionary.h"
#include "data/piece_rec.h"
#include "data/room_rec.h"
#include "data/rooms.h"
#include "data/row_delete_watch.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/span_sync.h"
#include "data/subject_name_rec.h"
#include "data/subject_rec.h"
#include "data/table_snapshot.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/teachers.h"
#include "data/work_areas.h"
#include "datasets/span_dates.h"
#include "datasets/span_propagation.h"
#include "datasets/span_select.h"
#include "display/entity_sheet.h"
#include "display/timetable_compare.h"
#include "failing_operation.h"
#include "held_rows.h"
#include "master/master_cell_edit.h"
#include "master/master_list_commands.h"
#include "master/span_edit_rules.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

namespace fs = std::filesystem;

void Propagate(int screenType, const CTableSnapshot& before) {
    PropagateToSpans(screenType, before);
}

std::map<std::string, std::string> Files(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".DAT")
            files[entry.path().filename().string()] = ReadBytes(entry.path().string());
    return files;
}

// Names of the files whose bytes differ between two states of one folder.
std::set<std::string> Changed(const std::map<std::string, std::string>& before,
                              const std::map<std::string, std::string>& after) {
    std::set<std::string> changed;
    for (const auto& [name, bytes] : after) {
        auto it = before.find(name);
        if (it == before.end() || it->second != bytes) changed.insert(name);
    }
    return changed;
}

// The junior-high sample with two spans, 0401-0731 and 0901-1231, each
// holding a copy of the data set's files.
class SpanPropagation : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        FreeDataModel();
        g_baseDir = g_spanDir = g_dataSetDir = data.path();
        if (schoolKind_ == kJuniorHighEdition) {
            CopySampleTo(data.path());
        } else {
            CopyDataFiles(std::string(KVR_SAMPLES_DIR) + "/high-school", data.path());
        }
        for (const char* span : {"04010731", "09011231"}) {
            const std::string folder = data.File(span);
            fs::create_directory(folder);
            for (const auto& entry : fs::directory_iterator(data.path()))
                if (entry.is_regular_file())
                    fs::copy_file(entry.path(), fs::path(folder) / entry.path().filename());
        }
        WriteBytes(data.File("kvrkik00.dat"),
                   "01,0401,0331,\r\n02,0401,0731,\r\n03,0901,1231,\r\n");
        g_schoolKind = schoolKind_;
        ASSERT_EQ(LoadStartupDataSet(), 1);
        ASSERT_EQ(LoadCalendarData(), 1);
        ASSERT_EQ(SpanCount(), 3);
        SetSpanPropagator(&Propagate);
    }
    void TearDown() override {
        SetSpanPropagator(nullptr);
        g_spanSyncNotes.clear();
        g_currentScreenType = 0;
        FreeDataModel();
        FreeYearLists();
        ClearMasterDataSaveBlocks();
        ModelTest::TearDown();
    }
    std::string Span(int n) const { return data.File(n == 1 ? "04010731" : "09011231"); }
    void CarryDeletesIntoTheSpans();
    void KillTheCarrying();

    int schoolKind_ = kJuniorHighEdition;

    TempFolder data;
};

std::string RoomUsedBySubjects() {
    for (int n = 0; n < g_subjectCount; ++n) {
        const char* code = g_subjects[n].roomCode;
        if (code[0] == 'R' && !IsNoneReference(code)) return std::string(CodeText(code));
    }
    return {};
}

int SubjectRowsWithRoom(const std::string& code) {
    int rows = 0;
    for (int n = 0; n < g_subjectCount; ++n)
        if (CodeText(g_subjects[n].roomCode) == code) ++rows;
    return rows;
}

TEST_F(SpanPropagation, ARoomDeletedInTheWholeYearGoesFromEverySpanAndItsRowsHoldTheNoneRoom) {
    const std::string room = RoomUsedBySubjects();
    ASSERT_FALSE(room.empty());
    const int rowsBefore = SubjectRowsWithRoom(room);
    const auto span1 = Files(Span(1)), span2 = Files(Span(2));

    g_currentScreenType = SCREEN_ROOM_INFO;
    ASSERT_EQ(DeleteRoomWithRefs(FindRoomByCode(room.c_str())), 0);
    // The screen deletes the room's name with it.
    ASSERT_EQ(DeleteNameDictEntry(FindNameDictEntry(room.c_str(), g_nameDictCount) + 1), 0);
    g_nameDictModified = 1;
    NoteSpanSyncDeleted(room.c_str());
    SaveOnScreenClosed(SCREEN_ROOM_INFO);

    EXPECT_TRUE(g_spanSyncNotes.empty());
    EXPECT_FALSE(fs::exists(data.File(SpanSyncNotesFile(SCREEN_ROOM_INFO))));
    EXPECT_EQ(g_currentSpan, g_spanList);
    ASSERT_FALSE(host.progressTexts.empty());
    EXPECT_EQ(host.progressTexts.back(),
              "期間内のデータを更新しています。\nしばらくお待ちください");
    for (int n : {1, 2}) {
        ASSERT_EQ(SelectSpan(n), 1);
        EXPECT_LT(FindRoomByCode(room.c_str()), 1) << n;
        EXPECT_EQ(SubjectRowsWithRoom(room), 0) << n;
        EXPECT_GE(SubjectRowsWithRoom("R999999999"), rowsBefore) << n;
        EXPECT_LT(FindNameDictEntry(room.c_str(), g_nameDictCount), 0) << n;
    }
    // Only the files of the kinds the delete touched are written again.
    for (const auto& [folder, before] : {std::pair{Span(1), span1}, std::pair{Span(2), span2}}) {
        const std::set<std::string> changed = Changed(before, Files(folder));
        EXPECT_TRUE(changed.count("KVRROMB0.DAT") == 1 && changed.count("KVRLESB0.DAT") == 1 &&
                    changed.count("KVRCODB0.DAT") == 1);
        for (const std::string& name : changed)
            EXPECT_TRUE(name == "KVRROMB0.DAT" || name == "KVRLESB0.DAT" ||
                        name == "KVRATRB0.DAT" || name == "KVRCODB0.DAT")
                << folder << " " << name;
    }
}

std::string CodeOfKindAt(int entityKind, int row) {
    const char* code = entityKind == 0   ? g_classes[row - 1].code
                       : entityKind == 1 ? g_teachers[row - 1].code
                                         : g_rooms[row - 1].code;
    return std::string(CodeText(code));
}

// A teacher, a class and a room deleted in the whole year's list and carried
// into both spans as the screen closes: the compared timetable, the board,
// the print selections and the exam supervisors name by code what they named
// before, and a screen's follower hears once, of the whole year's moves.
void SpanPropagation::CarryDeletesIntoTheSpans() {
    struct Case {
        int screen;
        int entityKind;  // 0 class, 1 teacher, 2 room
    };
    const Case cases[] = {{SCREEN_TEACHER_INFO, 1}, {SCREEN_CLASS_INFO, 0}, {SCREEN_ROOM_INFO, 2}};
    fs::copy_file(std::string(KVR_SAMPLES_DIR) +
                      (schoolKind_ == kJuniorHighEdition ? "/junior-high" : "/high-school") +
                      "/SAMPLE.KVR",
                  data.File("SAMPLE.KVR"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        PutSampleOnTheBoard(data.path());
        ASSERT_EQ(LoadComparedTimetable("SAMPLE", ""), CompareLoad::kLoaded);
        const int counts[] = {g_classCount, g_teacherCount, g_roomCount};
        const int rows = counts[c.entityKind];
        ASSERT_GE(rows, 3);
        // The second row goes.
        ChooseAndSupervise();
        const std::string deleted = CodeOfKindAt(c.entityKind, 2);
        // A one-entity sheet of each kind open on its last entity.
        EntitySheet sheets[3];
        const int screens[] = {SCREEN_CLASS_TIMETABLE, SCREEN_TEACHER_TIMETABLE,
                               SCREEN_ROOM_TIMETABLE};
        for (int k = 0; k < 3; ++k) {
            sheets[k].Open(screens[k], "", "VL Gothic", 12);
            sheets[k].Choose(static_cast<int>(sheets[k].List().size()) - 1);
        }
        const std::vector<const EntitySheet*> open = {&sheets[0], &sheets[1], &sheets[2]};
        const HeldRows before = ReadHeldRows(open);
        ASSERT_FALSE(before.compared.empty());

        int told = 0;
        RowMoves heard;
        const RowDeleteFollower follower([&](const RowMoves& moves) {
            ++told;
            heard = moves;
            for (EntitySheet& sheet : sheets) sheet.Follow(moves);
        });
        g_currentScreenType = c.screen;
        host.answers = {true};
        ASSERT_TRUE(DeleteMasterRecord(c.screen, 2));
        const HeldRows expected = WithoutGone(before);
        SaveOnScreenClosed(c.screen);

        EXPECT_EQ(told, 1);
        const RowMap* maps[] = {&heard.classes, &heard.teachers, &heard.rooms};
        EXPECT_EQ(maps[c.entityKind]->oldCount(), rows);
        EXPECT_EQ((*maps[c.entityKind])(2), 0);
        EXPECT_EQ((*maps[c.entityKind])(rows), rows - 1);
        EXPECT_EQ(g_currentSpan, g_spanList);
        EXPECT_EQ(HeldDifferences(ReadHeldRows(open), expected), "");
        for (int n : {1, 2}) {
            ASSERT_EQ(SelectSpan(n), 1);
            int (*const find[])(const char*) = {FindClassByCode, FindTeacherByCode, FindRoomByCode};
            EXPECT_LT(find[c.entityKind](deleted.c_str()), 1) << n;
        }
        ASSERT_EQ(SelectSpan(0), 1);
    }
}

TEST_F(SpanPropagation, ADeleteCarriedIntoTheSpansMovesTheWholeYearsRowsOnce) {
    CarryDeletesIntoTheSpans();
}

class HighSchoolSpanPropagation : public SpanPropagation {
  protected:
    HighSchoolSpanPropagation() { schoolKind_ = kHighSchoolEdition; }
};

TEST_F(HighSchoolSpanPropagation, ADeleteCarriedIntoTheSpansMovesTheWholeYearsRowsOnce) {
    CarryDeletesIntoTheSpans();
}

TEST_F(SpanPropagation, AnAddedTeacherReachesEverySpanWhileAChangedOneKeepsTheSpansOwnValues) {
    // The span has its own daily limit for the first teacher.
    const std::string kept(CodeText(g_teachers[0].code));
    ASSERT_EQ(SelectSpan(1), 1);
    g_teachers[0].dailyMax = 3;
    g_teachersModified = 1;
    SaveAllMasterData();
    ASSERT_EQ(SelectSpan(0), 1);
    ASSERT_NE(g_teachers[0].dailyMax, 3);

    g_currentScreenType = SCREEN_TEACHER_INFO;
    TeacherRec added{};
    const char code[] = "T999000001";
    ASSERT_LT(FindTeacherByCode(code), 1);
    AppendTeacherWithCode(code, &added);
    // The screen names the teacher in the dictionary, which every span shares.
    InsertNameDictEntry(code, "新任", "新");
    g_nameDictModified = 1;
    g_teachersModified = 1;
    NoteSpanSyncAdded(code);
    g_teachers[0].weeklyLoad = 7;
    NoteSpanSyncAdded(g_teachers[0].code);
    SaveOnScreenClosed(SCREEN_TEACHER_INFO);

    for (int n : {1, 2}) {
        ASSERT_EQ(SelectSpan(n), 1);
        const int at = FindTeacherByCode(code);
        ASSERT_GE(at, 1) << n;
        EXPECT_EQ(CodeText(g_teachers[at - 1].subjectAreaCode), "S999999999");
        EXPECT_EQ(CodeText(g_teachers[at - 1].homeroomClassCode), "C999999999");
        EXPECT_EQ(g_teachers[at - 1].dailyMax, g_defaultTeacherDailyMax);
        const int first = FindTeacherByCode(kept.c_str());
        ASSERT_GE(first, 1);
        if (n == 1) {
            EXPECT_EQ(g_teachers[first - 1].dailyMax, 3);
        }
    }
}

// A span's dictionary of its own: its names stay whatever the whole year
// saves, and it takes only the names of the records carried into it.
TEST_F(SpanPropagation, ASpanKeepsItsOwnDictionaryAndTakesOnlyTheCarriedNames) {
    auto nameOf = [](const char* code) {
        const int at = FindNameDictEntry(code, g_nameDictCount);
        return at < 0 ? std::string("(none)") : std::string(g_nameDict[at].name, 10);
    };
    const std::string renamed(CodeText(g_teachers[0].code));
    const std::string kept(CodeText(g_teachers[1].code));
    const std::string gone(CodeText(g_teachers[2].code));
    // The first span names a teacher its own way and keeps a name of its own.
    ASSERT_EQ(SelectSpan(1), 1);
    SetNameDictEntry(FindNameDictEntry(kept.c_str(), g_nameDictCount) + 1, "期間名    ", "期間 ");
    ASSERT_GE(InsertNameDictEntry("Z999000001", "期間だけ  ", "期   "), 0);
    SaveAllMasterData();
    ASSERT_EQ(SelectSpan(0), 1);
    const std::string wholeKept = nameOf(kept.c_str());
    ASSERT_NE(wholeKept, "期間名    ");

    // In the whole year a teacher is added, one renamed and one deleted.
    g_currentScreenType = SCREEN_TEACHER_INFO;
    TeacherRec added{};
    const char code[] = "T999000001";
    AppendTeacherWithCode(code, &added);
    InsertNameDictEntry(code, "新任", "新");
    g_teachersModified = 1;
    NoteSpanSyncAdded(code);
    ASSERT_TRUE(StoreMasterCellText(SCREEN_TEACHER_INFO, 1, 1, "改名先生"));
    const int goneAt = FindTeacherByCode(gone.c_str());
    ASSERT_GE(goneAt, 1);
    DeleteTeacher(goneAt);
    DeleteNameDictEntry(FindNameDictEntry(gone.c_str(), g_nameDictCount) + 1);
    g_nameDictModified = g_teachersModified = 1;
    NoteSpanSyncDeleted(gone.c_str());
    SaveOnScreenClosed(SCREEN_TEACHER_INFO);

    EXPECT_EQ(nameOf(kept.c_str()), wholeKept);
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        ASSERT_EQ(SelectSpan(n), 1);
        EXPECT_EQ(nameOf(code), "新任      ");
        EXPECT_EQ(nameOf(renamed.c_str()), "改名先生  ");
        EXPECT_EQ(nameOf(gone.c_str()), "(none)");
        EXPECT_EQ(nameOf(kept.c_str()), n == 1 ? "期間名    " : wholeKept);
        EXPECT_EQ(nameOf("Z999000001"), n == 1 ? "期間だけ  " : "(none)");
    }
}

TEST_F(SpanPropagation, ARenamedSubjectNameChangesInEverySpanAndNothingIsDeleted) {
    g_currentScreenType = SCREEN_SUBJECT_NAMES;
    const std::string code(CodeText(g_subjectNames[0].code));
    std::memcpy(g_subjectNames[0].name, "改名科目            ", 20);
    std::memcpy(g_subjectNames[0].abbreviation, "改名 ", 5);
    g_subjectNamesModified = 1;
    const int names = g_subjectNameCount, subjects = g_subjectCount;
    SaveOnScreenClosed(SCREEN_SUBJECT_NAMES);

    for (int n : {1, 2}) {
        ASSERT_EQ(SelectSpan(n), 1);
        EXPECT_EQ(g_subjectNameCount, names);
        EXPECT_EQ(g_subjectCount, subjects);
        EXPECT_EQ(CodeText(g_subjectNames[0].code), code);
        EXPECT_EQ(std::string(g_subjectNames[0].name, 20), "改名科目            ");
        EXPECT_EQ(std::string(g_subjectNames[0].abbreviation, 5), "改名 ");
    }
}

TEST_F(SpanPropagation, ClosingAScreenInsideASpanChangesNoSpanAndForgetsTheNotes) {
    const auto span1 = Files(Span(1)), span2 = Files(Span(2)), whole = Files(data.path());
    ASSERT_EQ(SelectSpan(1), 1);
    g_currentScreenType = SCREEN_ROOM_INFO;
    // Nothing is noted inside a span; notes of before are forgotten there.
    NoteSpanSyncDeleted(g_rooms[0].code);
    EXPECT_TRUE(g_spanSyncNotes.empty());
    g_spanSyncNotes[SCREEN_ROOM_INFO].deleted.emplace_back(CodeText(g_rooms[0].code));
    CTableSnapshot before;
    before.TakeSubjectNames();
    EXPECT_EQ(PropagateToSpans(SCREEN_ROOM_INFO, before), 1);
    EXPECT_TRUE(g_spanSyncNotes.empty());
    EXPECT_EQ(g_currentSpan, g_spanList->next);
    EXPECT_TRUE(Changed(span1, Files(Span(1))).empty());
    EXPECT_TRUE(Changed(span2, Files(Span(2))).empty());
    EXPECT_EQ(host.openProgress, 0);
}

TEST_F(SpanPropagation, TheWholeYearsBoardAndUnsavedTimetableSurviveThePropagation) {
    fs::copy_file(std::string(KVR_SAMPLES_DIR) + "/junior-high/TEMP9999.KVR",
                  data.File("TEMP9999.KVR"));
    ASSERT_EQ(ReadTimetableFile(JoinFolder(data.path(), ""), "TEMP9999", 0), 0);
    RescoreBoard();
    const std::size_t cells = static_cast<std::size_t>(g_classCount) * g_cellsPerCycle;
    const std::vector<int> board(g_classGrid, g_classGrid + cells);
    ASSERT_NE(std::count_if(board.begin(), board.end(), [](int p) { return p > 0; }), 0);
    g_timetableUnsaved = 1;
    g_timetableBuilt = 1;

    g_currentScreenType = SCREEN_TEACHER_INFO;
    NoteSpanSyncAdded(g_teachers[0].code);
    SaveOnScreenClosed(SCREEN_TEACHER_INFO);

    EXPECT_EQ(std::vector<int>(g_classGrid, g_classGrid + cells), board);
    EXPECT_EQ(g_timetableUnsaved, 1);
    EXPECT_EQ(g_timetableBuilt, 1);
}

TEST_F(SpanPropagation, ASpanKindThatDidNotLoadWholeIsToldAndNotWritten) {
    const std::string damaged = "* KAVELO/2-DATA-FILE-TYPE=?\r\nT000000001\r\n";
    WriteBytes(Span(1) + "/KVRTEAB0.DAT", damaged);
    g_currentScreenType = SCREEN_TEACHER_INFO;
    TeacherRec added{};
    const char code[] = "T999000002";
    AppendTeacherWithCode(code, &added);
    InsertNameDictEntry(code, "新任", "新");
    g_teachersModified = g_nameDictModified = 1;
    NoteSpanSyncAdded(code);
    SaveOnScreenClosed(SCREEN_TEACHER_INFO);
    EXPECT_EQ(ReadBytes(Span(1) + "/KVRTEAB0.DAT"), damaged);
    bool told = false;
    for (const auto& shown : host.shown)
        told = told || shown.text.find("KVRTEAB0.DAT") != std::string::npos;
    EXPECT_TRUE(told);
    // The other span still gets the teacher.
    ASSERT_EQ(SelectSpan(2), 1);
    EXPECT_GE(FindTeacherByCode(code), 1);
}

// The start-up's own conversion closes no screen of a carried kind: notes
// of an open screen wait for it.
TEST_F(SpanPropagation, TheStartUpConversionCarriesNothing) {
    const auto span1 = Files(Span(1));
    g_spanSyncNotes[SCREEN_TEACHER_INFO].added.push_back("T000000001");
    g_currentScreenType = 0;
    CarryEditsIntoSpans(g_currentScreenType);
    EXPECT_EQ(g_spanSyncNotes[SCREEN_TEACHER_INFO].added.size(), 1u);
    EXPECT_TRUE(Changed(span1, Files(Span(1))).empty());
}

int FindOfScreen(int screen, const std::string& code) {
    switch (screen) {
        case SCREEN_TEACHER_INFO:
            return FindTeacherByCode(code.c_str());
        case SCREEN_CLASS_INFO:
            return FindClassByCode(code.c_str());
        default:
            return FindRoomByCode(code.c_str());
    }
}

int CountOfScreen(int screen) {
    return screen == SCREEN_TEACHER_INFO ? g_teacherCount
           : screen == SCREEN_CLASS_INFO ? g_classCount
                                         : g_roomCount;
}

// A teacher, a class and a room deleted on their list screens while another
// screen is open behind: the sheets, comparisons and boards make themselves
// the current screen as they paint (under the delete's question), and they
// may close before the list or after it. Every delete reaches both spans.
void CarryWithAnotherScreenOpen(RecordingHost& host, const std::function<std::string(int)>& span) {
    const int lists[] = {SCREEN_TEACHER_INFO, SCREEN_CLASS_INFO, SCREEN_ROOM_INFO};
    const int others[] = {SCREEN_ALL_CLASSES_TIMETABLE, SCREEN_COMPARE_ALL_TEACHERS,
                          SCREEN_TEACHER_TIMETABLE, SCREEN_SWAP_BOARD};
    for (const int list : lists) {
        for (std::size_t at = 0; at < std::size(others); ++at) {
            const int other = others[at];
            const bool otherClosesFirst = at % 2 == 1;
            {
                SCOPED_TRACE(std::to_string(list) + " " + std::to_string(other) +
                             (otherClosesFirst ? " closed first" : " closed after"));
                ASSERT_GE(CountOfScreen(list), 2);
                std::string code;
                {
                    const int row = 1;
                    const char* stored = list == SCREEN_TEACHER_INFO ? g_teachers[row - 1].code
                                         : list == SCREEN_CLASS_INFO ? g_classes[row - 1].code
                                                                     : g_rooms[row - 1].code;
                    code = std::string(CodeText(stored));
                }
                g_currentScreenType = list;
                if (other != 0) BringScreenToFront(other);
                host.answers = {true};
                ASSERT_TRUE(DeleteMasterRecord(list, 1));
                // Whatever screen is current, the note is on disk at once.
                EXPECT_NE(ReadBytes(JoinFolder(g_dataSetDir, SpanSyncNotesFile(list))).find(code),
                          std::string::npos);
                if (other != 0 && otherClosesFirst) SaveOnScreenClosed(other);
                SaveOnScreenClosed(list);
                if (other != 0 && !otherClosesFirst) SaveOnScreenClosed(other);
                EXPECT_LT(FindOfScreen(list, code), 1);
                for (int n : {1, 2}) {
                    ASSERT_EQ(SelectSpan(n), 1);
                    EXPECT_LT(FindOfScreen(list, code), 1) << n;
                    for (const auto& [name, bytes] : Files(span(n)))
                        EXPECT_EQ(bytes.find(code), std::string::npos) << n << " " << name;
                }
                ASSERT_EQ(SelectSpan(0), 1);
                EXPECT_TRUE(g_spanSyncNotes.empty());
                EXPECT_FALSE(fs::exists(JoinFolder(g_dataSetDir, SpanSyncNotesFile(list))));
            }
        }
    }
}

TEST_F(SpanPropagation, ADeleteWithAnotherScreenOpenReachesEverySpan) {
    CarryWithAnotherScreenOpen(host, [this](int n) { return Span(n); });
}

TEST_F(HighSchoolSpanPropagation, ADeleteWithAnotherScreenOpenReachesEverySpan) {
    CarryWithAnotherScreenOpen(host, [this](int n) { return Span(n); });
}

// The teacher screen still open keeps its notes while the room screen's are
// carried, and carries them as it closes.
TEST_F(SpanPropagation, AnOpenScreensNotesWaitForItsOwnClose) {
    const std::string teacher(CodeText(g_teachers[1].code)), room(CodeText(g_rooms[1].code));
    host.answers = {true, true};
    g_currentScreenType = SCREEN_TEACHER_INFO;
    ASSERT_TRUE(DeleteMasterRecord(SCREEN_TEACHER_INFO, 2));
    g_currentScreenType = SCREEN_ROOM_INFO;
    ASSERT_TRUE(DeleteMasterRecord(SCREEN_ROOM_INFO, 2));
    SaveOnScreenClosed(SCREEN_ROOM_INFO);
    ASSERT_EQ(g_spanSyncNotes.size(), 1u);
    EXPECT_EQ(g_spanSyncNotes[SCREEN_TEACHER_INFO].deleted, std::vector<std::string>{teacher});
    EXPECT_NE(ReadBytes(data.File(SpanSyncNotesFile(SCREEN_TEACHER_INFO))).find(teacher),
              std::string::npos);
    EXPECT_FALSE(fs::exists(data.File(SpanSyncNotesFile(SCREEN_ROOM_INFO))));
    for (int n : {1, 2}) {
        ASSERT_EQ(SelectSpan(n), 1);
        EXPECT_LT(FindRoomByCode(room.c_str()), 1);
        EXPECT_GE(FindTeacherByCode(teacher.c_str()), 1);
    }
    ASSERT_EQ(SelectSpan(0), 1);
    SaveOnScreenClosed(SCREEN_TEACHER_INFO);
    for (int n : {1, 2}) {
        ASSERT_EQ(SelectSpan(n), 1);
        EXPECT_LT(FindTeacherByCode(teacher.c_str()), 1);
    }
    EXPECT_FALSE(fs::exists(data.File(SpanSyncNotesFile(SCREEN_TEACHER_INFO))));
}

// The notes' file cannot be written (a full disk, a file another program
// holds): the teacher is told once for the failing writes, the notes are
// still carried as the screen closes, and notes written anew after the
// carrying are told again when their write fails.
bool FailNotesWrites(FileOp op, std::string_view path) {
    return op != FileOp::kOpenWrite || path.find("SPANS") == std::string_view::npos;
}

void CarryNotesNotWritten(RecordingHost& host, const std::function<std::string(int)>& span) {
    const std::string told =
        "期間内に反映するための変更の記録を保存できませんでした。\n"
        "この変更は、この画面を閉じるときに期間内に反映します。\n"
        "それまでにプログラムが終了すると、期間内には反映されません。";
    // The teacher's a second time: the notes carried, a failing write of
    // new ones is a failure of its own.
    for (const int list : {SCREEN_TEACHER_INFO, SCREEN_ROOM_INFO, SCREEN_TEACHER_INFO}) {
        SCOPED_TRACE(list);
        const std::string first(
            CodeText(list == SCREEN_TEACHER_INFO ? g_teachers[0].code : g_rooms[0].code));
        const std::string second(
            CodeText(list == SCREEN_TEACHER_INFO ? g_teachers[1].code : g_rooms[1].code));
        host.shown.clear();
        host.answers = {true, true};
        g_currentScreenType = list;
        SetFileOpHook(FailNotesWrites);
        const bool deleted = DeleteMasterRecord(list, 1) && DeleteMasterRecord(list, 1);
        SetFileOpHook(nullptr);
        ASSERT_TRUE(deleted);
        EXPECT_FALSE(fs::exists(JoinFolder(g_dataSetDir, SpanSyncNotesFile(list))));
        int times = 0;
        for (const auto& shown : host.shown) {
            if (shown.text != told) continue;
            ++times;
            EXPECT_EQ(shown.caption, "期間");
            EXPECT_EQ(shown.icon, MessageIcon::kWarning);
        }
        EXPECT_EQ(times, 1);
        SaveOnScreenClosed(list);
        for (int n : {1, 2}) {
            ASSERT_EQ(SelectSpan(n), 1);
            for (const std::string& code : {first, second}) {
                EXPECT_LT(FindOfScreen(list, code), 1) << n << " " << code;
                for (const auto& [name, bytes] : Files(span(n)))
                    EXPECT_EQ(bytes.find(code), std::string::npos) << n << " " << name;
            }
        }
        ASSERT_EQ(SelectSpan(0), 1);
        EXPECT_TRUE(g_spanSyncNotes.empty());
    }
}

TEST_F(SpanPropagation, NotesThatCannotBeWrittenAreToldOnceAndStillCarriedAtTheClose) {
    CarryNotesNotWritten(host, [this](int n) { return Span(n); });
}

TEST_F(HighSchoolSpanPropagation, NotesThatCannotBeWrittenAreToldOnceAndStillCarriedAtTheClose) {
    CarryNotesNotWritten(host, [this](int n) { return Span(n); });
}

// A program ended after the whole year's save and before the carrying
// leaves the notes on disk: the next start carries them and says so. One
// ended before the save leaves notes the whole year does not bear out,
// which the next start drops: nothing changes anywhere.
TEST_F(SpanPropagation, NotesLeftByAProgramEndedBeforeTheCarryingAreCarriedByTheNextStart) {
    for (const bool saved : {true, false}) {
        SCOPED_TRACE(saved ? "saved" : "not saved");
        const std::string room(CodeText(g_rooms[1].code));
        const auto span1 = Files(Span(1));
        g_currentScreenType = SCREEN_ROOM_INFO;
        host.answers = {true};
        ASSERT_TRUE(DeleteMasterRecord(SCREEN_ROOM_INFO, 2));
        if (saved) SaveAllMasterData();
        // The program ends: nothing of memory is left.
        g_spanSyncNotes.clear();
        FreeDataModel();
        FreeYearLists();
        host.shown.clear();
        ASSERT_EQ(LoadStartupDataSet(), 1);
        ASSERT_EQ(LoadCalendarData(), 1);
        EXPECT_EQ(CarryNotesLeftBehind(), 1);
        EXPECT_FALSE(fs::exists(data.File(SpanSyncNotesFile(SCREEN_ROOM_INFO))));
        EXPECT_EQ(FindRoomByCode(room.c_str()) >= 1, !saved);
        bool told = false;
        for (const auto& shown : host.shown)
            told = told || shown.text.find("期間への反映") != std::string::npos;
        EXPECT_EQ(told, saved);
        if (!saved) {
            EXPECT_TRUE(Changed(span1, Files(Span(1))).empty());
        }
        for (int n : {1, 2}) {
            ASSERT_EQ(SelectSpan(n), 1);
            EXPECT_EQ(FindRoomByCode(room.c_str()) >= 1, !saved) << n;
        }
        ASSERT_EQ(SelectSpan(0), 1);
    }
}

// The carrying of a teacher's, a class's and a room's deletes killed, or
// failing, at its file operations (the whole year's save included; every
// seventeenth here, each of them in the kill harness):
// after the next start every span names each code as the whole year does.
void SpanPropagation::KillTheCarrying() {
    const std::vector<std::pair<int, const char*>> kinds = {{SCREEN_TEACHER_INFO, "KVRTEAB0.DAT"},
                                                            {SCREEN_CLASS_INFO, "KVRCLAB0.DAT"},
                                                            {SCREEN_ROOM_INFO, "KVRROMB0.DAT"}};
    std::vector<std::string> codes;
    auto step = [&] {
        codes = {std::string(CodeText(g_teachers[0].code)),
                 std::string(CodeText(g_classes[0].code)), std::string(CodeText(g_rooms[0].code))};
        host.answers = {true, true, true};
        for (const auto& [screen, file] : kinds) {
            g_currentScreenType = screen;
            BringScreenToFront(SCREEN_ALL_CLASSES_TIMETABLE);
            ASSERT_TRUE(DeleteMasterRecord(screen, 1));
        }
        for (const auto& [screen, file] : kinds) SaveOnScreenClosed(screen);
    };
    const std::string saved = data.path() + "-before";
    fs::remove_all(saved);
    fs::copy(data.path(), saved, fs::copy_options::recursive);
    auto restart = [&] {
        g_spanSyncNotes.clear();
        FreeDataModel();
        FreeYearLists();
        ClearMasterDataSaveBlocks();
        ASSERT_EQ(LoadStartupDataSet(), 1);
        ASSERT_EQ(LoadCalendarData(), 1);
        CarryNotesLeftBehind();
    };
    auto refill = [&] {
        fs::remove_all(data.path());
        fs::copy(saved, data.path(), fs::copy_options::recursive);
        restart();
    };
    const int operations = CountFileOperations(step);
    ASSERT_GT(operations, 20);
    int disagreeing = 0;
    // Some thirty operations spread over the step, the last among them:
    // each try is a start of the data set with its spans, and the kill
    // harness tries every operation.
    const int stride = std::max(1, operations / 30);
    for (int n = operations % stride + stride; n <= operations; n += stride) {
        for (const bool kill : {true, false}) {
            refill();
            ASSERT_TRUE(RunFailingAt(n, kill, step)) << n;
            restart();
            for (std::size_t k = 0; k < kinds.size(); ++k) {
                const bool whole =
                    ReadBytes(data.File(kinds[k].second)).find(codes[k]) != std::string::npos;
                for (int span : {1, 2}) {
                    const bool there =
                        ReadBytes(Span(span) + "/" + kinds[k].second).find(codes[k]) !=
                        std::string::npos;
                    if (there == whole) continue;
                    ++disagreeing;
                    ADD_FAILURE() << (kill ? "killed" : "failing") << " at " << n << ": span "
                                  << span << " " << kinds[k].second
                                  << (there ? " names " : " lacks ") << codes[k];
                }
            }
        }
    }
    EXPECT_EQ(disagreeing, 0);
    fs::remove_all(saved);
}

TEST_F(SpanPropagation, TheCarryingEndedAnywhereLeavesTheSpansAsTheWholeYear) {
    KillTheCarrying();
}

TEST_F(HighSchoolSpanPropagation, TheCarryingEndedAnywhereLeavesTheSpansAsTheWholeYear) {
    KillTheCarrying();
}

}  // namespace
}  // namespace kvr::test
