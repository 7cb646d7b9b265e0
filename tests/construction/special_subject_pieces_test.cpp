/*
 * Checks how an elective group's frames become special subjects and pieces, and that a group too
 * large for the tables leaves them untouched. Group appends the rows of an elective group, a
 * relink or a direct build expands them, and the tests read the resulting global tables by index.
 * The rows must be in place before the expansion runs, and a test that lowers the table limits
 * puts them back.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "construction/relink.h"
#include "construction/special_subject_pieces.h"
#include "data/code.h"
#include "data/data_paths.h"
#include "data/elective_group_class_rec.h"
#include "data/elective_group_rec.h"
#include "data/piece_rec.h"
#include "data/settings.h"
#include "data/special_subject_rec.h"
#include "data/table_ops.h"
#include "data/tables.h"
#include "engine_fixture.h"

namespace kvr {
namespace {

// An elective group of three frames for classes C1 and C2; the generated
// kinds are saved in a read-only data set in a folder of the test's own.
class SpecialSubjectPiecesTest : public EngineTest {
  protected:
    // The span directory is remembered before it is replaced, so that TearDown can hand it back.
    // The folder's name holds the run's seed, which stays the same from test to test, so its
    // removal in TearDown is what gives the next test an empty folder.
    void SetUp() override {
        EngineTest::SetUp();
        folder_ =
            std::filesystem::temp_directory_path() /
            ("kvr-engine-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::create_directories(folder_);
        savedSpanDir_ = g_spanDir;
        g_spanDir = folder_.string();
        g_envUpdate = kReadOnlyUpdate;
        AddClass("C000000001");
        AddClass("C000000002");
        AddTeacher("T000000001");
        AddTeacher("T000000002");
        // Both teachers go to each subject, so a piece counts two teachers per member: 2 for one
        // member, 4 for two.
        for (const char* code : {"L000000001", "L000000002", "L000000003"}) {
            AddSubject(code, "L100000001", "S000000001", {{"T000000001", ""}, {"T000000002", ""}});
        }
    }
    void TearDown() override {
        g_envUpdate = 1;
        g_spanDir = savedSpanDir_;
        std::filesystem::remove_all(folder_);
        EngineTest::TearDown();
    }
    // Writes one head row, then a row per member marked XCONT. Bit n of a mask is frame n, counted
    // from 0; a set bit in headMask joins that frame to the next. The name literal must fill its
    // field, because memcpy reads sizeof head.name bytes unchecked.
    void Group(int frames, int headMask,
               std::initializer_list<std::pair<const char*, int>> members) {
        ElectiveGroupRec head{};
        CopyCode(head.code, "XX00000100");
        std::memcpy(head.name, "選択Ａ              ", sizeof head.name);
        head.frames = frames;
        head.memberCount = static_cast<int>(members.size());
        head.frameMask = headMask;
        TableAppend(ElectiveGroupTable(), head);
        for (auto [code, mask] : members) {
            ElectiveGroupRec row{};
            CopyCode(row.code, "XCONT");
            CopyCode(row.memberSubjectCode, code);
            row.frameMask = mask;
            TableAppend(ElectiveGroupTable(), row);
        }
        for (const char* cls : {"C000000001", "C000000002"}) {
            ElectiveGroupClassRec row{};
            CopyCode(row.groupCode, "XX00000100");
            CopyCode(row.classCode, cls);
            row.number = 2;
            TableAppend(ElectiveGroupClassTable(), row);
        }
    }
    static std::string Code(const char* field) { return std::string(field, kCodeLength); }

    std::filesystem::path folder_;
    std::string savedSpanDir_;
};

TEST_F(SpecialSubjectPiecesTest, EachRunOfFramesBecomesASpecialSubjectWithItsPiece) {
    // Frame 1 runs on into frame 2.
    Group(3, 0b010, {{"L000000001", 0b001}, {"L000000002", 0b110}, {"L000000003", 0b100}});
    RelinkPieces();
    // Two heads plus three members: row 0 heads frame 0 with L000000001 behind it, row 2 heads
    // frames 1-2 with L000000002 and L000000003.
    ASSERT_EQ(g_specialSubjectCount, 2 + 3);
    EXPECT_EQ(Code(g_specialSubjects[0].code), "JX00000100");
    EXPECT_EQ(g_specialSubjects[0].memberCount, 1);
    EXPECT_EQ(g_specialSubjects[0].hours, 1);
    EXPECT_EQ(g_specialSubjects[0].classCount, 2);
    EXPECT_EQ(std::string(g_specialSubjects[0].abbreviation, 2), "選");
    EXPECT_EQ(std::string(g_specialSubjects[0].name, 8), "選択Ａ  ");
    EXPECT_EQ(Code(g_specialSubjects[1].memberSubjectCode), "L000000001");
    EXPECT_EQ(Code(g_specialSubjects[2].code), "JX00000101");
    EXPECT_EQ(g_specialSubjects[2].consecutiveLength, 2);
    EXPECT_EQ(g_specialSubjects[2].hours, 2);
    EXPECT_EQ(g_specialSubjects[2].memberCount, 2);
    // Two pieces with a row for each of the two classes; row 1 continues the first piece, so the
    // second starts at row 2.
    ASSERT_EQ(g_pieceCount, 4);
    EXPECT_EQ(Code(g_pieces[0].code), "PX00000100");
    EXPECT_EQ(g_pieces[0].kind, 8);
    EXPECT_EQ(g_pieces[0].classRows, 2);
    EXPECT_EQ(g_pieces[0].teacherCount, 2);
    EXPECT_EQ(g_pieces[0].errorWord, 0);
    EXPECT_EQ(Code(g_pieces[1].code).substr(0, 4), "CONT");
    EXPECT_EQ(g_pieces[1].classIndex, 2);
    EXPECT_EQ(Code(g_pieces[2].code), "PX00000101");
    EXPECT_EQ(g_pieces[2].teacherCount, 4);
    EXPECT_EQ(g_electiveGroups[0].expanded, 1);
    EXPECT_EQ(g_rebuildNeeded, 3);
    // Expanded once: a second relink adds nothing.
    RelinkPieces();
    EXPECT_EQ(g_pieceCount, 4);
}

// Frames 0 and 1 hold the same member and are not joined, so they share one special subject of two
// hours whose length stays 1.
TEST_F(SpecialSubjectPiecesTest, RepeatedSingleFrameAddsAnHour) {
    Group(2, 0, {{"L000000001", 0b11}});
    RelinkPieces();
    ASSERT_EQ(g_specialSubjectCount, 2);
    EXPECT_EQ(g_specialSubjects[0].hours, 2);
    EXPECT_EQ(g_specialSubjects[0].consecutiveLength, 1);
    EXPECT_EQ(g_pieceCount, 2);
}

// The group needs 5 special subject rows and 4 piece rows. With room for 4 or for 3, the first
// special subject would fit and the second would not, so nothing of the first may stay behind. The
// group remains unexpanded, which lets the second case use it again.
TEST_F(SpecialSubjectPiecesTest, GroupThatDoesNotFitChangesNothing) {
    Group(3, 0b010, {{"L000000001", 0b001}, {"L000000002", 0b110}, {"L000000003", 0b100}});
    struct Case {
        const char* what;
        int specialRoom, pieceRoom;
        const char* message;
    } cases[] = {
        {"special subjects", 4, 10, "特別科目情報の制限を越えます"},
        {"piece rows of both special subjects", 20, 3, "コマ情報の制限を越えます"},
    };
    const int specialCapacity = g_maxSpecialSubjects;
    const int pieceCapacity = g_pieceCapacity;
    for (const Case& c : cases) {
        host_.shown.clear();
        g_maxSpecialSubjects = c.specialRoom;
        g_pieceCapacity = c.pieceRoom;
        BuildSpecialSubjectPieces();
        EXPECT_EQ(g_specialSubjectCount, 0) << c.what;
        EXPECT_EQ(g_pieceCount, 0) << c.what;
        EXPECT_EQ(g_electiveGroups[0].expanded, 0) << c.what;
        ASSERT_EQ(host_.shown.size(), 1u) << c.what;
        EXPECT_EQ(host_.shown[0].text.rfind(c.message, 0), 0u) << c.what;
        EXPECT_EQ(host_.shown[0].caption, "Kavelo高等学校");
    }
    g_maxSpecialSubjects = specialCapacity;
    g_pieceCapacity = pieceCapacity;
}

}  // namespace
}  // namespace kvr
