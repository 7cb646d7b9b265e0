// Every sequence of adds, deletes and renames made in one visit of a list of
// a kind the spans keep, in the whole year with two spans and a sheet open:
// after the list closes every span still loads whole, names the same
// records as the whole year, and keeps nothing of a deleted record (no
// line naming it, no lesson passed to a new record under its code); a
// teacher deleted afterwards still reaches every span, and the next start
// says nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app_rules/calendar_data.h"
#include "app_rules/data_set_session.h"
#include "app_rules/master_save_guard.h"
#include "app_rules/save_all_master_data.h"
#include "app_rules/startup_loader.h"
#include "base/screen_types.h"
#include "construction/front_screen.h"
#include "data/code.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/grade_rec.h"
#include "data/master_data_files.h"
#include "data/meeting_rec.h"
#include "data/name_dict_entry.h"
#include "data/name_dictionary.h"
#include "data/native_path.h"
#include "data/room_rec.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "data/span_sync.h"
#include "data/subject_area_rec.h"
#include "data/subject_name_rec.h"
#include "data/subject_names.h"
#include "data/table_snapshot.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/teachers.h"
#include "datasets/span_dates.h"
#include "datasets/span_propagation.h"
#include "datasets/span_select.h"
#include "master/master_cell_edit.h"
#include "master/master_list_commands.h"
#include "master/master_list_kind.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

namespace fs = std::filesystem;

const char* const kSpans[] = {"04010731", "09011231"};

// The codes of the records of the kind a synchronised screen lists, in
// table order.
std::vector<std::string> CodesOfKind(int screen) {
    std::vector<std::string> codes;
    auto take = [&codes](const auto* rows, int count) {
        for (int i = 0; rows != nullptr && i < count; ++i)
            codes.emplace_back(CodeText(rows[i].code));
    };
    switch (screen) {
        case SCREEN_SUBJECT_NAMES:
            take(g_subjectNames, g_subjectNameCount);
            break;
        case SCREEN_SUBJECT_AREA_INFO:
            take(g_subjectAreas, g_subjectAreaCount);
            break;
        case SCREEN_MEETING_INFO:
            take(g_meetings, g_meetingCount);
            break;
        case SCREEN_GRADE_INFO:
            take(g_grades, g_gradeCount);
            break;
        case SCREEN_CLASS_INFO:
            take(g_classes, g_classCount);
            break;
        case SCREEN_ROOM_INFO:
            take(g_rooms, g_roomCount);
            break;
        case SCREEN_TEACHER_INFO:
            take(g_teachers, g_teacherCount);
            break;
        default:
            ADD_FAILURE() << "no table for screen " << screen;
    }
    return codes;
}

// The 1-based row of a code on its list, 0 when it is not there.
int RowOf(int screen, const std::string& code) {
    const std::vector<std::string> codes = CodesOfKind(screen);
    const auto at = std::find(codes.begin(), codes.end(), code);
    return at == codes.end() ? 0 : static_cast<int>(at - codes.begin()) + 1;
}

bool IsNone(const std::string& code) {
    return code.size() == 10 && code.compare(1, 4, "9999") == 0;
}

// The record of the kind a delete is tried on: the one with the highest
// code, which the list would give again to the next record it makes if it
// were free, so that a delete followed by an add may meet its code again.
std::string HighestCode(int screen) {
    std::string highest;
    for (const std::string& code : CodesOfKind(screen))
        if (!IsNone(code) && code > highest) highest = code;
    return highest;
}

// Every record code of every kept kind, by screen type, as sets.
std::map<int, std::set<std::string>> KeptRecords() {
    std::map<int, std::set<std::string>> records;
    for (const int type : SpanSyncTypes()) {
        const std::vector<std::string> codes = CodesOfKind(type);
        records[type] = std::set<std::string>(codes.begin(), codes.end());
    }
    return records;
}

// The name a record goes by: a subject name's own, else its dictionary entry's.
std::string NameOf(const std::string& code) {
    if (code[0] == 'L') {
        const int row = FindSubjectNameByCode(code.c_str(), g_subjectNameCount);
        return row < 1
                   ? std::string("(none)")
                   : std::string(g_subjectNames[row - 1].name, sizeof g_subjectNames[row - 1].name);
    }
    const int at = FindNameDictEntry(code.c_str(), g_nameDictCount);
    return at < 0 ? std::string("(none)")
                  : std::string(g_nameDict[at].name, sizeof g_nameDict[at].name);
}

struct ListEdit {
    enum What { kAdd, kDelete, kRename } what;
    // kDelete: which record. "old" the highest code at the start, "new1" or
    // "new2" the first or second record added, "first" the first row.
    const char* which = "";
};

struct Sequence {
    const char* name;
    std::vector<ListEdit> edits;
};

const std::vector<Sequence>& Sequences() {
    static const std::vector<Sequence> sequences = {
        {"add", {{ListEdit::kAdd}}},
        {"delete", {{ListEdit::kDelete, "old"}}},
        {"rename", {{ListEdit::kRename}}},
        {"delete then add", {{ListEdit::kDelete, "old"}, {ListEdit::kAdd}}},
        {"add then delete", {{ListEdit::kAdd}, {ListEdit::kDelete, "new1"}}},
        {"delete, add, delete",
         {{ListEdit::kDelete, "old"}, {ListEdit::kAdd}, {ListEdit::kDelete, "new1"}}},
        {"two adds and a delete", {{ListEdit::kAdd}, {ListEdit::kAdd}, {ListEdit::kDelete, "old"}}},
    };
    return sequences;
}

// What the open screens were told as each carrying ended: how many times,
// and whether the whole year's tables and board were back by then.
int g_carriedTold = 0;
bool g_toldOfAnotherSpan = false;

class SpanCarriedSequences : public ModelTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        SetSpanPropagator([](int screenType, const CTableSnapshot& before) {
            PropagateToSpans(screenType, before);
        });
        g_carriedTold = 0;
        g_toldOfAnotherSpan = false;
        g_spansCarried = [] {
            ++g_carriedTold;
            g_toldOfAnotherSpan = g_toldOfAnotherSpan || g_currentSpan != g_spanList ||
                                  g_baseDir != g_dataSetDir || g_spanDir != g_dataSetDir;
        };
    }
    void TearDown() override {
        g_spansCarried = nullptr;
        SetSpanPropagator(nullptr);
        g_spanSyncNotes.clear();
        g_currentScreenType = 0;
        FreeDataModel();
        FreeYearLists();
        ClearMasterDataSaveBlocks();
        ModelTest::TearDown();
    }
    // The program started on a fresh copy of the sample with two spans,
    // each a copy of the whole year's files.
    void StartFresh(const std::string& folder) {
        FreeDataModel();
        FreeYearLists();
        ClearMasterDataSaveBlocks();
        g_spanSyncNotes.clear();
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (const SampleSet& set : SampleSets())
            if (set.schoolKind == GetParam()) CopyDataFiles(SampleSetFolder(set), folder);
        // Room for the grades added: the sample holds as many as it may.
        const std::string settings = folder + "/KVRBAS00.DAT";
        std::vector<std::string> lines = CrLfLines(ReadBytes(settings));
        ASSERT_GT(lines.size(), 4u);
        lines[3] = "  10";
        std::string bytes;
        for (const std::string& line : lines) bytes += line + "\r\n";
        WriteBytes(settings, bytes);
        for (const char* span : kSpans) {
            fs::create_directory(fs::path(folder) / span);
            CopyDataFiles(folder, (fs::path(folder) / span).string());
        }
        WriteBytes(folder + "/kvrkik00.dat", "01,0401,0331,\r\n02,0401,0731,\r\n03,0901,1231,\r\n");
        Start(folder);
    }
    void Start(const std::string& folder) {
        FreeDataModel();
        FreeYearLists();
        ClearMasterDataSaveBlocks();
        g_spanSyncNotes.clear();
        g_baseDir = g_spanDir = g_dataSetDir = folder;
        g_schoolKind = GetParam();
        // The program's own capacity, which the fixture makes small.
        g_maxSubjectAreas = 999;
        ASSERT_EQ(LoadStartupDataSet(), 1);
        ASSERT_EQ(LoadCalendarData(), 1);
        ASSERT_EQ(SpanCount(), 3);
        CarryNotesLeftBehind();
    }
    std::string Shown() const {
        std::string text;
        for (const auto& shown : host.shown) {
            // The delete's own question is the list's, not a message.
            if (shown.text.find("削除してよろしいですか") != std::string::npos) continue;
            text += "[" + shown.text + "] ";
        }
        return text;
    }
    // The sequence made on the list of the screen, a sheet painting in
    // front between the edits, and the list closed. The codes deleted and
    // added (those still in the whole year after the close).
    void RunSequence(int screen, const Sequence& sequence, std::set<std::string>* deleted,
                     std::set<std::string>* added);
    // What a span must be after the close, against the whole year's
    // records: the span loads whole and silently, names every record the
    // whole year names, each by the whole year's name, and no file of it
    // names a deleted record or gives a new one a lesson.
    void CheckSpans(const std::string& folder, const std::set<std::string>& deleted,
                    const std::set<std::string>& added);
};

void SpanCarriedSequences::RunSequence(int screen, const Sequence& sequence,
                                       std::set<std::string>* deleted,
                                       std::set<std::string>* added) {
    const std::string old = HighestCode(screen);
    ASSERT_FALSE(old.empty());
    std::vector<std::string> made;
    int renamed = 0;
    for (const ListEdit& edit : sequence.edits) {
        g_currentScreenType = screen;
        if (edit.what == ListEdit::kAdd) {
            const std::set<std::string> before = KeptRecords()[screen];
            const std::string name = "新" + std::to_string(made.size() + 1);
            ASSERT_TRUE(CreateMasterRecord(screen, name)) << Shown();
            for (const std::string& code : CodesOfKind(screen))
                if (before.count(code) == 0) made.push_back(code);
            ASSERT_FALSE(made.empty());
        } else if (edit.what == ListEdit::kRename) {
            const int column = screen == SCREEN_SUBJECT_NAMES ? 0 : MasterNameColumn(screen);
            ASSERT_TRUE(StoreMasterCellText(screen, RowOf(screen, old), column,
                                            "改名" + std::to_string(++renamed)));
        } else {
            const std::string which = edit.which;
            const std::string code = which == "old"    ? old
                                     : which == "new1" ? made.at(0)
                                                       : made.at(1);
            host.answers = {true};
            ASSERT_TRUE(DeleteMasterRecord(screen, RowOf(screen, code))) << Shown();
            deleted->insert(code);
        }
        // A sheet in front repaints between the edits.
        BringScreenToFront(SCREEN_ALL_CLASSES_TIMETABLE);
    }
    for (const std::string& code : made) added->insert(code);
    SaveOnScreenClosed(screen);
    for (const std::string& code : *added) deleted->erase(code);
    for (const std::string& code : std::set<std::string>(*added))
        if (RowOf(screen, code) == 0) added->erase(code);
}

void SpanCarriedSequences::CheckSpans(const std::string& folder,
                                      const std::set<std::string>& deleted,
                                      const std::set<std::string>& added) {
    const auto whole = KeptRecords();
    std::map<std::string, std::string> wholeNames;
    for (const auto& [type, codes] : whole)
        for (const std::string& code : codes) wholeNames[code] = NameOf(code);
    const std::string areas = MasterDataBaseName(16);
    const std::string wholeAreas = ReadBytes(folder + "/" + areas + ".DAT");
    const std::vector<std::string> lessonFiles = {MasterDataBaseName(7), MasterDataBaseName(8),
                                                  MasterDataBaseName(9)};
    for (int n : {1, 2}) {
        SCOPED_TRACE(std::string("span ") + kSpans[n - 1]);
        host.shown.clear();
        std::string notLoaded;
        ASSERT_EQ(SelectSpan(n, &notLoaded), 1);
        EXPECT_EQ(notLoaded, "");
        EXPECT_EQ(Shown(), "");
        const auto records = KeptRecords();
        for (const auto& [type, codes] : whole) {
            EXPECT_EQ(records.at(type), codes) << "kind of screen " << type;
            for (const std::string& code : codes) {
                if (!IsNone(code)) {
                    EXPECT_EQ(NameOf(code), wholeNames[code]) << code;
                }
            }
        }
        const std::string spanFolder = folder + "/" + kSpans[n - 1];
        EXPECT_EQ(ReadBytes(spanFolder + "/" + areas + ".DAT"), wholeAreas);
        for (const auto& entry : fs::directory_iterator(spanFolder)) {
            const std::string file = entry.path().filename().string();
            if (entry.path().extension() != ".DAT") continue;
            const std::string bytes = ReadBytes(entry.path().string());
            for (const std::string& code : deleted) {
                EXPECT_EQ(bytes.find(code), std::string::npos) << file << " names " << code;
            }
            const std::string stem = entry.path().stem().string();
            if (std::find(lessonFiles.begin(), lessonFiles.end(), stem) == lessonFiles.end())
                continue;
            for (const std::string& code : added) {
                EXPECT_EQ(bytes.find(code), std::string::npos)
                    << file << " gives the new " << code << " a lesson";
            }
        }
    }
    ASSERT_EQ(SelectSpan(0), 1);
}

TEST_P(SpanCarriedSequences, EverySequenceOfEditsOfEveryKeptKindLeavesTheSpansAsTheWholeYear) {
    TempFolder scratch;
    const std::string folder = scratch.File("set");
    for (const int screen : SpanSyncTypes()) {
        for (const Sequence& sequence : Sequences()) {
            SCOPED_TRACE(std::to_string(screen) + " " + sequence.name);
            StartFresh(folder);
            if (HasFatalFailure()) return;
            host.shown.clear();
            std::set<std::string> deleted, added;
            g_carriedTold = 0;
            RunSequence(screen, sequence, &deleted, &added);
            if (HasFatalFailure()) return;
            EXPECT_EQ(Shown(), "");
            // The screens left open are told once, with the whole year back.
            EXPECT_EQ(g_carriedTold, 1);
            EXPECT_FALSE(g_toldOfAnotherSpan);
            EXPECT_TRUE(g_spanSyncNotes.empty());
            CheckSpans(folder, deleted, added);
            if (HasFatalFailure()) return;

            // The carrying still works for the next list closed.
            const std::string teacher = HighestCode(SCREEN_TEACHER_INFO);
            g_currentScreenType = SCREEN_TEACHER_INFO;
            host.answers = {true};
            host.shown.clear();
            ASSERT_TRUE(
                DeleteMasterRecord(SCREEN_TEACHER_INFO, RowOf(SCREEN_TEACHER_INFO, teacher)));
            SaveOnScreenClosed(SCREEN_TEACHER_INFO);
            EXPECT_EQ(Shown(), "");
            for (int n : {1, 2}) {
                ASSERT_EQ(SelectSpan(n), 1);
                EXPECT_LT(FindTeacherByCode(teacher.c_str()), 1) << kSpans[n - 1];
            }
            ASSERT_EQ(SelectSpan(0), 1);

            // The next start has nothing to say.
            host.shown.clear();
            Start(folder);
            if (HasFatalFailure()) return;
            EXPECT_EQ(Shown(), "");
        }
    }
}

// The subjects of the span naming a teacher (his lessons there).
int LessonsOfTeacherInSpan(const std::string& folder, const std::string& code) {
    const std::string bytes = ReadBytes(folder + "/" + MasterDataBaseName(7) + ".DAT");
    int lessons = 0;
    for (std::size_t at = bytes.find(code); at != std::string::npos; at = bytes.find(code, at + 1))
        ++lessons;
    return lessons;
}

// A code the spans still name for a record deleted in the whole year is
// not given to the next record made there; without spans the rule of the
// codes is as ever, and the deleted code comes back.
TEST_P(SpanCarriedSequences, ACodeDeletedIsNotGivenAgainBeforeTheSpansTookTheDelete) {
    TempFolder scratch;
    const std::string folder = scratch.File("set");
    for (const bool spans : {true, false}) {
        SCOPED_TRACE(spans ? "two spans" : "no span");
        StartFresh(folder);
        if (HasFatalFailure()) return;
        if (!spans) {
            WriteBytes(folder + "/kvrkik00.dat", "01,0401,0331,\r\n");
            FreeYearLists();
            ASSERT_EQ(LoadCalendarData(), 1);
        }
        const std::string old = HighestCode(SCREEN_TEACHER_INFO);
        g_currentScreenType = SCREEN_TEACHER_INFO;
        host.answers = {true};
        ASSERT_TRUE(DeleteMasterRecord(SCREEN_TEACHER_INFO, RowOf(SCREEN_TEACHER_INFO, old)));
        const std::set<std::string> before = KeptRecords()[SCREEN_TEACHER_INFO];
        ASSERT_TRUE(CreateMasterRecord(SCREEN_TEACHER_INFO, "森本"));
        std::string made;
        for (const std::string& code : CodesOfKind(SCREEN_TEACHER_INFO))
            if (before.count(code) == 0) made = code;
        EXPECT_EQ(made == old, !spans) << made;
        SaveOnScreenClosed(SCREEN_TEACHER_INFO);
    }
}

// Notes that hold a code deleted and then added again (a record deleted
// and another given its code) carry the delete with everything naming the
// deleted record, then make the new record: the new one teaches nothing in
// any span, whatever the one deleted taught there.
TEST_P(SpanCarriedSequences, ACodeDeletedAndGivenAgainIsCarriedAsADeleteThenAnAdd) {
    TempFolder scratch;
    const std::string folder = scratch.File("set");
    StartFresh(folder);
    if (HasFatalFailure()) return;
    // A teacher with lessons in both spans.
    std::string old;
    for (const std::string& code : CodesOfKind(SCREEN_TEACHER_INFO)) {
        if (LessonsOfTeacherInSpan(folder + "/" + kSpans[0], code) > 0 &&
            LessonsOfTeacherInSpan(folder + "/" + kSpans[1], code) > 0)
            old = code;
    }
    ASSERT_FALSE(old.empty());
    g_currentScreenType = SCREEN_TEACHER_INFO;
    host.answers = {true};
    ASSERT_TRUE(DeleteMasterRecord(SCREEN_TEACHER_INFO, RowOf(SCREEN_TEACHER_INFO, old)));
    TeacherRec rec{};
    AppendTeacherWithCode(old.c_str(), &rec);
    ASSERT_GE(InsertNameDictEntry(old.c_str(), "森本健太  ", "森本 "), 0);
    g_teachersModified = g_nameDictModified = 1;
    NoteSpanSyncAdded(old.c_str());
    host.shown.clear();
    SaveOnScreenClosed(SCREEN_TEACHER_INFO);
    EXPECT_EQ(Shown(), "");
    for (int n : {1, 2}) {
        SCOPED_TRACE(kSpans[n - 1]);
        std::string notLoaded;
        ASSERT_EQ(SelectSpan(n, &notLoaded), 1);
        EXPECT_EQ(notLoaded, "");
        EXPECT_GE(FindTeacherByCode(old.c_str()), 1);
        EXPECT_EQ(NameOf(old), "森本健太  ");
        EXPECT_EQ(LessonsOfTeacherInSpan(folder + "/" + kSpans[n - 1], old), 0);
    }
    ASSERT_EQ(SelectSpan(0), 1);
}

bool FailSpanListRead(FileOp op, std::string_view path) {
    return op != FileOp::kOpenRead || path.find("kvrkik00.dat") == std::string_view::npos;
}

// A run that could not read the span list (another program held it at the
// start) keeps the whole year's edits of the kept kinds for the spans and
// says so as the list closes; the first start that reads the list carries
// them into every span and says what it did, once.
TEST_P(SpanCarriedSequences, EditsOfARunWithoutTheSpanListReachTheSpansAtTheNextStart) {
    TempFolder scratch;
    const std::string folder = scratch.File("set");
    StartFresh(folder);
    if (HasFatalFailure()) return;
    FreeDataModel();
    FreeYearLists();
    host.shown.clear();
    SetFileOpHook(FailSpanListRead);
    const int loaded = LoadStartupDataSet();
    const int calendar = LoadCalendarData();
    SetFileOpHook(nullptr);
    ASSERT_EQ(loaded, 1);
    ASSERT_EQ(calendar, 1);
    ASSERT_TRUE(g_spanListUnread);
    ASSERT_EQ(SpanCount(), 1);
    EXPECT_EQ(CarryNotesLeftBehind(), 1);

    const std::string teacher = HighestCode(SCREEN_TEACHER_INFO);
    const std::string room = HighestCode(SCREEN_ROOM_INFO);
    host.shown.clear();
    host.answers = {true, true};
    g_currentScreenType = SCREEN_TEACHER_INFO;
    ASSERT_TRUE(DeleteMasterRecord(SCREEN_TEACHER_INFO, RowOf(SCREEN_TEACHER_INFO, teacher)));
    ASSERT_TRUE(CreateMasterRecord(SCREEN_TEACHER_INFO, "森本"));
    SaveOnScreenClosed(SCREEN_TEACHER_INFO);
    g_currentScreenType = SCREEN_ROOM_INFO;
    ASSERT_TRUE(DeleteMasterRecord(SCREEN_ROOM_INFO, RowOf(SCREEN_ROOM_INFO, room)));
    SaveOnScreenClosed(SCREEN_ROOM_INFO);
    const std::string notYet =
        "[実施期間情報ファイル(kvrkik00.dat)を起動時に読み込めなかったため、"
        "この変更は各期間にまだ反映していません。\n"
        "次に実施期間情報ファイルを読み込めた起動時に反映します。] ";
    EXPECT_EQ(Shown(), notYet + notYet);
    // The spans' files are their own until then.
    for (const char* span : kSpans) {
        EXPECT_NE(ReadBytes(folder + "/" + span + "/KVRTEAB0.DAT").find(teacher),
                  std::string::npos);
    }

    host.shown.clear();
    Start(folder);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Shown(),
              "[実施期間情報ファイル(kvrkik00.dat)を読み込めなかった起動のときに通年で変更した"
              "内容を、各期間に反映しました。\r\n内容を確認してください。] ");
    CheckSpans(folder, {teacher, room}, {});
    if (HasFatalFailure()) return;
    host.shown.clear();
    Start(folder);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Shown(), "");
}

INSTANTIATE_TEST_SUITE_P(BothEditions, SpanCarriedSequences,
                         ::testing::Values(kJuniorHighEdition, kHighSchoolEdition),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == kJuniorHighEdition ? "JuniorHigh"
                                                                                 : "HighSchool");
                         });

}  // namespace
}  // namespace kvr::test
