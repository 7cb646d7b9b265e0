// In the high-school edition, saving after the elective groups changed
// remakes the special subjects and pieces made from them.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "app_rules/save_all_master_data.h"
#include "data/data_paths.h"
#include "data/piece_rec.h"
#include "data/pieces.h"
#include "data/settings.h"
#include "data/special_subject_rec.h"
#include "data/tables.h"
#include "high_school_builder.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

namespace fs = std::filesystem;

int CountCodes(const char* prefix, bool pieces) {
    int count = 0;
    if (pieces) {
        for (int n = 0; n < g_pieceCount; ++n)
            count += std::strncmp(g_pieces[n].code, prefix, 2) == 0 ? 1 : 0;
    } else {
        for (int n = 0; n < g_specialSubjectCount; ++n)
            count += std::strncmp(g_specialSubjects[n].code, prefix, 2) == 0 ? 1 : 0;
    }
    return count;
}

// Every head followed by exactly its class rows.
bool RowsFollowTheirHeads() {
    for (int n = 1; n <= g_pieceCount; ++n) {
        if (!IsPieceHeadRow(g_pieces[n - 1])) {
            if (n == 1) return false;
            continue;
        }
        int rows = 1;
        while (n + rows <= g_pieceCount && !IsPieceHeadRow(g_pieces[n + rows - 1])) ++rows;
        if (rows != g_pieces[n - 1].classRows) return false;
    }
    return true;
}

class ElectiveGroupSave : public ModelTest {};

TEST_F(ElectiveGroupSave, RemakesTheGroupsSubjectsAndPiecesEvenFromAHeadWithoutRows) {
    TempFolder data;
    for (const auto& entry : fs::directory_iterator(HighSchoolSampleFolder()))
        fs::copy_file(entry.path(), fs::path(data.path()) / entry.path().filename());
    ASSERT_EQ(LoadHighSchoolDataSet(data.path()), 0);
    g_baseDir = data.path();
    g_spanDir = data.path();
    g_dataSetDir = data.path();
    const int subjects = CountCodes("JX", false);
    const int pieces = CountCodes("PX", true);
    ASSERT_GT(subjects, 0);
    ASSERT_GT(pieces, 0);
    ASSERT_TRUE(RowsFollowTheirHeads());
    // A damaged head that names no class row must not stop the clean-up.
    for (int n = 0; n < g_pieceCount; ++n) {
        if (std::strncmp(g_pieces[n].code, "PX", 2) == 0) {
            g_pieces[n].classRows = 0;
            break;
        }
    }

    g_electiveGroupsModified = 1;
    EXPECT_EQ(SaveAllMasterData(), 0);
    EXPECT_EQ(g_rebuildNeeded, 3);
    // Made again from the groups as they stand.
    EXPECT_GE(CountCodes("JX", false), subjects);
    EXPECT_GT(CountCodes("PX", true), 0);
    EXPECT_TRUE(RowsFollowTheirHeads());
    EXPECT_TRUE(Exists(data.File("KVRSPEB0.BAK")));
    EXPECT_TRUE(Exists(data.File("KVRPIEB0.BAK")));
    EXPECT_TRUE(Exists(data.File("KVRSLLB0.BAK")));
    EXPECT_EQ(g_baseDir, data.path());
    EXPECT_TRUE(host.shown.empty());
}

}  // namespace
}  // namespace kvr::test
