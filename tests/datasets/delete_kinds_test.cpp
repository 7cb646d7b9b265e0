// Every kind of delete, made through its screen's own delete command on a
// sample with the timetable on the board, a comparison loaded, a selection,
// exam cells and a one-entity sheet of each kind open: afterwards every
// holder of rows names by code what it named before, or nothing where that
// went with the delete, and the screens hear once.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app_rules/data_set_session.h"
#include "base/host.h"
#include "base/screen_types.h"
#include "construction/piece_lists.h"
#include "data/code.h"
#include "data/data_model.h"
#include "data/grade_rec.h"
#include "data/row_delete_watch.h"
#include "data/settings.h"
#include "data/special_subject_rec.h"
#include "data/special_subjects.h"
#include "data/tables.h"
#include "display/entity_sheet.h"
#include "display/timetable_compare.h"
#include "held_rows.h"
#include "master/master_list_commands.h"
#include "master/piece_detail.h"
#include "master/special_subject_list.h"

namespace kvr::test {
namespace {

namespace fs = std::filesystem;

// The first special subject the list's own delete takes (not an elective
// group's) that has members; 0 when there is none.
int FirstDeletableSpecialSubject() {
    for (int row = 1; row <= g_specialSubjectCount; ++row) {
        const SpecialSubjectRec& s = g_specialSubjects[row - 1];
        if (!IsSpecialSubjectContRow(s) && IsElectiveSpecialSubject(row) == 0 && s.memberCount > 0)
            return row;
    }
    return 0;
}

struct DeleteKind {
    const char* what;
    bool highSchoolOnly;
    // Whether rows that something holds move (the subject areas are held
    // by code only).
    bool tellsScreens;
    // The screen's delete command on its first row; false when the sample
    // holds nothing of the kind to delete.
    std::function<bool()> remove;
};

bool ListDelete(int screen) {
    return DeleteMasterRecord(screen, 1);
}

const DeleteKind kDeleteKinds[] = {
    {"subject", false, true, [] { return ListDelete(SCREEN_REGULAR_SUBJECT_INFO); }},
    {"subject name", false, true, [] { return ListDelete(SCREEN_SUBJECT_NAMES); }},
    {"special subject", false, true,
     [] {
         const int row = FirstDeletableSpecialSubject();
         return row > 0 && DeleteMasterRecord(kSpecialSubjectScreen, row);
     }},
    {"special subject's member", false, true,
     [] {
         const int row = FirstDeletableSpecialSubject();
         return row > 0 && DeleteSpecialSubjectMemberAt(row, 0);
     }},
    {"grade", false, true, [] { return ListDelete(SCREEN_GRADE_INFO); }},
    {"meeting", false, true, [] { return ListDelete(SCREEN_MEETING_INFO); }},
    {"subject area", false, false, [] { return ListDelete(SCREEN_SUBJECT_AREA_INFO); }},
    {"class", false, true, [] { return ListDelete(SCREEN_CLASS_INFO); }},
    {"teacher", false, true, [] { return ListDelete(SCREEN_TEACHER_INFO); }},
    {"room", false, true, [] { return ListDelete(SCREEN_ROOM_INFO); }},
    {"piece", false, true,
     [] {
         g_pieceDetailRow = 1;
         return CollectDetailPieces(kPieceDetailOfTeacher) > 0 &&
                DeleteListedPiece(g_pieceLists[0], 0, false) == 0;
     }},
    {"course", true, true, [] { return ListDelete(SCREEN_COURSE_INFO); }},
    {"student", true, true, [] { return ListDelete(SCREEN_STUDENT_INFO); }},
    {"elective group", true, true, [] { return ListDelete(SCREEN_ELECTIVE_GROUP_INFO); }},
};

class DeleteKinds : public testing::TestWithParam<SampleSet> {
  protected:
    void TearDown() override { FreeDataModel(); }
    RecordingHost host_;
    ScopedHost scoped_{host_};
};

TEST_P(DeleteKinds, EveryHolderOfRowsNamesWhatItNamedBefore) {
    const SampleSet& set = GetParam();
    for (const DeleteKind& kind : kDeleteKinds) {
        if (kind.highSchoolOnly && set.schoolKind != kHighSchoolEdition) continue;
        SCOPED_TRACE(kind.what);
        MemoryFolder data;
        for (const auto& entry : fs::directory_iterator(SampleSetFolder(set)))
            fs::copy_file(entry.path(), fs::path(data.path()) / entry.path().filename());
        ASSERT_EQ(StartProgram(data.path(), set.schoolKind), 1);
        PutSampleOnTheBoard(data.path());
        ASSERT_EQ(LoadComparedTimetable("SAMPLE", ""), CompareLoad::kLoaded);
        ChooseAndSupervise();
        const std::vector<std::unique_ptr<EntitySheet>> sheets = OpenLastEntitySheets();
        const std::vector<const EntitySheet*> open = Opened(sheets);
        int told = 0;
        const RowDeleteFollower follower([&](const RowMoves& moves) {
            ++told;
            for (auto& sheet : sheets) sheet->Follow(moves);
        });
        const HeldRows before = ReadHeldRows(open);
        ASSERT_FALSE(before.board.empty());
        ASSERT_FALSE(before.compared.empty());

        host_.answers.assign(4, true);
        if (!kind.remove()) {
            ADD_FAILURE() << "nothing deleted";
            continue;
        }
        EXPECT_EQ(told, kind.tellsScreens ? 1 : 0);
        EXPECT_EQ(HeldDifferences(ReadHeldRows(open), WithoutGone(before)), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, DeleteKinds, testing::ValuesIn(SampleSets()),
                         [](const auto& info) {
                             return std::string(info.param.name) == "junior-high" ? "JuniorHigh"
                                                                                  : "HighSchool";
                         });

}  // namespace
}  // namespace kvr::test
