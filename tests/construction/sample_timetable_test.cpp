/*
 * Loads each bundled sample data set and checks two round trips through files: a timetable that is
 * read, relinked and rescored must be written back unchanged, and a broken member link must mark
 * pieces without altering the special-subject file. Both tests fill the global tables with
 * LoadDataSet and write to a temporary directory named after the sample, which is emptied first
 * and removed afterwards. The timetable is read after Build, and the board is relinked and
 * rescored before it is checked.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "construction/piece_shape.h"
#include "construction/relink.h"
#include "construction/rescore.h"
#include "construction/timetable_files.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/master_data_files.h"
#include "data/piece_rec.h"
#include "data/settings.h"
#include "data/special_subject_rec.h"
#include "data/subject_files.h"
#include "data/tables.h"
#include "engine_fixture.h"
#include "labels/engine_settings.h"
#include "sample_params.h"

namespace kvr {
namespace {

// Binary mode keeps line ends and other bytes untranslated, which a byte-for-byte comparison
// depends on. A file that cannot be opened yields an empty string.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The timetables shipped with the samples were placed by the engine: they
// load onto a sound board with every kind of piece of the data set on it,
// and are written back byte for byte.
class SampleTimetableTest : public EngineTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SampleTimetableTest, LoadsSoundlyWithEveryKindAndWritesBackTheSameBytes) {
    const std::filesystem::path sample = std::filesystem::path(KVR_SAMPLES_DIR) / GetParam();
    LoadDataSet(sample.string() + "/");
    Build();
    ASSERT_EQ(ReadTimetableFile(sample.string() + "/", kWorkTimetableName, 0), 0);
    RelinkAndRescoreBoard();
    ExpectConsistent();

    std::set<int> kinds, placed;
    for (int piece = 1; piece <= g_pieceCount; ++piece) {
        // Pieces without copies are left out, since they could not be on the board and their kind
        // would be missed without cause.
        if (IsPieceHead(piece) && initialCopies_[piece - 1] != 0) kinds.insert(PieceKind(piece));
    }
    // The class grid is one flat array with g_cellsPerCycle cells for each class; a value above 0
    // is a piece number.
    for (int i = 0; i < g_classCount * g_cellsPerCycle; ++i) {
        if (g_classGrid[i] > 0) placed.insert(PieceKind(g_classGrid[i]));
    }
    EXPECT_EQ(placed, kinds);
    // Guards the comparison above against a data set with a single kind, or none, where it would
    // prove little.
    EXPECT_GT(kinds.size(), 1u);

    const std::filesystem::path out = std::filesystem::temp_directory_path() /
                                      ("kvr_sample_timetable_" + std::string(GetParam()));
    // Clears what an interrupted run may have left, so the bytes compared below come from this
    // write.
    std::filesystem::remove_all(out);
    std::filesystem::create_directories(out);
    ASSERT_EQ(WriteTimetableFile(out.string() + "/", kWorkTimetableName, 0), 0);
    EXPECT_EQ(ReadBytes(out / "TEMP9999.KVR"), ReadBytes(sample / "TEMP9999.KVR"));
    std::filesystem::remove_all(out);
}

// A member of a special subject whose subject is gone marks the pieces of
// the special subject, but the mark is the relink's own: the member's line
// in the special-subject file is written as it was.
TEST_P(SampleTimetableTest, BrokenMemberLinkMarksThePiecesAndIsNotWritten) {
    const std::filesystem::path sample = std::filesystem::path(KVR_SAMPLES_DIR) / GetParam();
    LoadDataSet(sample.string() + "/");
    int member = 0;
    // Stops at the first row whose code begins with JCONT, the mark of a member row; member counts
    // from 1 and stays 0 if there is none.
    for (int row = 1; row <= g_specialSubjectCount && member == 0; ++row) {
        if (std::memcmp(g_specialSubjects[row - 1].code, "JCONT", 5) == 0) member = row;
    }
    if (member == 0) GTEST_SKIP() << "no special subject with members";
    // The row just above the first member row is the special subject it belongs to. If member is
    // 5, head is row 4, stored at index 3.
    int head = member - 1;
    std::memcpy(g_specialSubjects[member - 1].memberSubjectCode, "L999999999", 10);

    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / ("kvr_sample_members_" + std::string(GetParam()));
    std::filesystem::remove_all(out);
    std::filesystem::create_directories(out);
    g_specialSubjectsModified = 1;
    ASSERT_EQ(WriteSpecialSubjectFile(out.string() + "/", "KVRSPEB0"), 0);
    // Taken after the code was altered but before the relink, so any difference found later is the
    // relink's doing.
    const std::string before = ReadBytes(out / "KVRSPEB0.DAT");
    RelinkPieces();
    bool marked = false;
    for (int piece = 1; piece <= g_pieceCount; ++piece) {
        const PieceRec& rec = g_pieces[piece - 1];
        // For these pieces subjectIndex holds the row of the special subject, so a match with head
        // picks out its lessons. One with the subject error bit is enough.
        if (rec.code[0] == 'P' && rec.subjectIndex == head)
            marked = marked || (rec.errorWord & kPieceErrorSubject) != 0;
    }
    g_specialSubjectsModified = 1;
    ASSERT_EQ(WriteSpecialSubjectFile(out.string() + "/", "KVRSPEB0"), 0);
    EXPECT_EQ(ReadBytes(out / "KVRSPEB0.DAT"), before);
    std::filesystem::remove_all(out);
    EXPECT_TRUE(marked);
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleTimetableTest, test::SampleDataSets(),
                         test::SampleTestName);

}  // namespace
}  // namespace kvr
