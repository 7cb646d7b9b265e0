// The subject-name table: the none row stays last, new codes, names made
// from typed text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/code.h"
#include "data/span_sync.h"
#include "data/subject_name_rec.h"
#include "data/subject_names.h"
#include "data/tables.h"
#include "model_fixture.h"

namespace kvr {
namespace {

class SubjectNamesTest : public test::ModelTest {
  protected:
    // Joins the last three characters of each code in row order, so one comparison checks both the
    // order and the number of rows. L000000002 gives 002, and the none row gives 999.
    std::string Codes() const {
        std::string out;
        for (int n = 1; n <= g_subjectNameCount; ++n) {
            out += (n > 1 ? " " : "") + std::string(g_subjectNames[n - 1].code + 7, 3);
        }
        return out;
    }
    std::string NewCode(int n) {
        // The code fills all ten bytes and has no ending zero, hence the explicit length when the
        // string is made.
        char code[10] = {'L'};
        if (MakeNewSubjectNameCode(code, n) != 0) return "fail";
        return std::string(code, 10);
    }
};

// Moving the none row must carry whole records, not just codes. Each subject therefore has its own
// teachers and units, such as 3 and 5 for 002, and these are checked after the move.
TEST_F(SubjectNamesTest, AppendKeepsTheNoneRowLastWithEveryRowWhole) {
    AppendSubjectName("L000000001", "国語", "国", 2, 4);
    EnsureNoneSubjectName();
    AppendSubjectName("L000000002", "数学", "数", 3, 5);
    // A none row in the middle, as an old file may leave it.
    std::swap(g_subjectNames[1], g_subjectNames[2]);
    // The rows stand as 001, 999, 002 at this point. Appending 005 also has to bring the none row
    // back to the end.
    AppendSubjectName("L000000005", "英語", "英", 1, 6);
    ASSERT_EQ(Codes(), "001 002 005 999");
    const SubjectNameRec& maths = g_subjectNames[1];
    EXPECT_EQ(std::string(maths.name, 4), "数学");
    EXPECT_EQ(maths.teachers, 3);
    EXPECT_EQ(maths.units, 5);
    const SubjectNameRec& english = g_subjectNames[2];
    EXPECT_EQ(english.teachers, 1);
    EXPECT_EQ(english.units, 6);
    const SubjectNameRec& none = g_subjectNames[3];
    EXPECT_EQ(std::string(none.name, 20), "         ＊         ");
    EXPECT_EQ(std::string(none.abbreviation, 5), "     ");
    EXPECT_EQ(none.teachers, 0);
    EXPECT_EQ(none.units, 0);
    // Four rows are in the table; the none row is not counted.
    EXPECT_EQ(CountRealSubjectNames(), 3);
}

TEST_F(SubjectNamesTest, NewCodeFollowsTheRowBeforeTheNoneRow) {
    // With no rows the numbering starts at 1, and a negative row count is refused.
    EXPECT_EQ(NewCode(0), "L000000001");
    EXPECT_EQ(NewCode(-1), "fail");
    AppendSubjectName("L000000009", "a", "a", 1, 1);
    AppendSubjectName("L000000004", "b", "b", 1, 1);
    EnsureNoneSubjectName();
    // The user's order: the last real row gives the number, not the highest.
    EXPECT_EQ(NewCode(g_subjectNameCount), "L000000005");
    AppendSubjectName("L000000005", "c", "c", 1, 1);
    // 6 would follow, and is free.
    EXPECT_EQ(NewCode(g_subjectNameCount), "L000000006");
}

TEST_F(SubjectNamesTest, NoneRowFirstGivesTheFirstFreeNumber) {
    EnsureNoneSubjectName();
    AppendSubjectName("L000000001", "a", "a", 1, 1);
    std::swap(g_subjectNames[0], g_subjectNames[1]);  // none row first
    // No real row stands before the none row, so there is nothing to count on from. Number 1 is
    // taken, which leaves 2 as the first free one.
    EXPECT_EQ(NewCode(g_subjectNameCount), "L000000002");
}

TEST_F(SubjectNamesTest, CreateFromTextResults) {
    struct Case {
        const char* typed;
        int teachers;
        int result;
    };
    // Double-byte blanks, plain blanks and no text at all count as empty. A name with zero
    // teachers is refused with a result of its own.
    const Case cases[] = {
        {"　　　", 1, kSubjectNameEmpty}, {"   ", 1, kSubjectNameEmpty},
        {"", 1, kSubjectNameEmpty},       {"理科", 0, kSubjectNameNoTeachers},
        {"理科", 2, kSubjectNameMade},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SubjectNameRec out{};
        EXPECT_EQ(CreateSubjectNameFromText(c.typed, c.teachers, 0, &out), c.result);
    }
    // Only the last case adds a row, so the refused ones have neither filled the table nor used up
    // a code.
    ASSERT_EQ(g_subjectNameCount, 1);
    EXPECT_EQ(std::string(g_subjectNames[0].code, 10), "L000000001");
    EXPECT_EQ(g_subjectNames[0].units, 1);
    EXPECT_EQ(g_subjectNames[0].teachers, 2);
    EXPECT_EQ(g_subjectNamesModified, 1);
}

// The name is cut to 20 bytes and the abbreviation to 5, never through a
// double-byte character.
TEST_F(SubjectNamesTest, CreateFromTextCutsWholeCharacters) {
    SubjectNameRec out{};
    ASSERT_EQ(CreateSubjectNameFromText("a総合的な学習の時間です", 1, 0, &out), kSubjectNameMade);
    // One single byte and nine double-byte characters make 19 bytes. The next character would need
    // bytes 20 and 21, so it is left out and a blank fills the place.
    EXPECT_EQ(std::string(out.name, 20), "a総合的な学習の時間 ");
    EXPECT_EQ(std::string(out.abbreviation, 5), "a総合");
    ASSERT_EQ(CreateSubjectNameFromText("総合的な学習", 1, 0, &out), kSubjectNameMade);
    // Two characters take four bytes; a third would be split at the fifth, which becomes a blank.
    EXPECT_EQ(std::string(out.abbreviation, 5), "総合 ");
}

// Whatever screen paints last, the code is noted for the subject names.
TEST_F(SubjectNamesTest, CreateFromTextNotesTheCodeForTheSpans) {
    // The notes are global. Clearing them first makes the size of 1 below count this call alone,
    // and clearing them at the end leaves nothing for other tests.
    g_spanSyncNotes.clear();
    g_currentScreenType = 0;
    SubjectNameRec out{};
    ASSERT_EQ(CreateSubjectNameFromText("音楽", 1, 0, &out), kSubjectNameMade);
    const std::vector<std::string>& added = g_spanSyncNotes[101].added;
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0], "L000000001");
    g_spanSyncNotes.clear();
}

TEST_F(SubjectNamesTest, FullTableGivesFour) {
    // The first name fills the table. The second is refused, and the row count must stay as it
    // was.
    g_maxSubjectNames = 1;
    SubjectNameRec out{};
    EXPECT_EQ(CreateSubjectNameFromText("a", 1, 0, &out), kSubjectNameMade);
    EXPECT_EQ(CreateSubjectNameFromText("b", 1, 0, &out), kSubjectNameTableFull);
    EXPECT_EQ(g_subjectNameCount, 1);
}

TEST_F(SubjectNamesTest, SortLeavesTheNoneRowInPlace) {
    AppendSubjectName("L000000001", "c", "c", 1, 1);
    AppendSubjectName("L000000002", "a", "a", 3, 1);
    AppendSubjectName("L000000003", "b", "b", 2, 1);
    EnsureNoneSubjectName();
    EXPECT_EQ(SortSubjectNames(0, 0), 0);
    // By name the order is a, b, c, which are the codes 002, 003 and 001. The none row takes no
    // part in the sorting.
    EXPECT_EQ(Codes(), "002 003 001 999");
    EXPECT_EQ(SortSubjectNames(2, 1), 0);
    // The teachers of these rows are 3, 2 and 1, so from high to low the order is the same as by
    // name.
    EXPECT_EQ(Codes(), "002 003 001 999");
    EXPECT_EQ(SortSubjectNames(7, 0), 0);
    // A sort key of 7 still returns 0 and leaves the order as it was.
    EXPECT_EQ(Codes(), "002 003 001 999");
    SortSubjectNamesByCode();
    EXPECT_EQ(Codes(), "001 002 003 999");
}

TEST_F(SubjectNamesTest, LookupsAndRowOperations) {
    AppendSubjectName("L000000001", "物理", "物", 1, 2);
    AppendSubjectName("L000000002", "化学", "化", 1, 2);
    char name[20];
    // The result is a row number counted from 1, while FindCodeInSubjectNameArray below gives an
    // index counted from 0: the same row is 2 here and 1 there.
    EXPECT_EQ(GetSubjectNameText("L000000002", name), 2);
    EXPECT_EQ(GetSubjectNameText("L000000003", name), -1);
    // A code that is not found still fills the buffer, with twenty blanks, so no old text is left
    // in it.
    EXPECT_EQ(std::string(name, 20), std::string(20, ' '));
    EXPECT_EQ(FindSubjectNameByCode("L000000002", 1), -1);
    EXPECT_EQ(FindCodeInSubjectNameArray("L000000002", g_subjectNames, 2), 1);
    g_subjectNamesModified = 0;
    // Counts rows from 1 and keeps the code of the row. Unlike creating a name from text, it does
    // not raise the modified flag.
    EXPECT_EQ(SetSubjectNameRec(1, "生物", "生", 4, 3), 0);
    EXPECT_EQ(g_subjectNamesModified, 0);  // left to the caller
    EXPECT_EQ(std::string(g_subjectNames[0].code, 10), "L000000001");
    // Takes indexes from 0, so with two rows the 2 tried below is out of range.
    EXPECT_EQ(SwapSubjectNames(0, 1), 0);
    EXPECT_EQ(Codes(), "002 001");
    EXPECT_EQ(SwapSubjectNames(0, 2), -1);
    // Counts from 1 again: the first row, 002, goes and 001 stays.
    EXPECT_EQ(DeleteSubjectName(1), 0);
    EXPECT_EQ(Codes(), "001");
    // There is no none row to move, and that gives -1.
    EXPECT_EQ(MoveNoneSubjectNameLast(), -1);
}

}  // namespace
}  // namespace kvr
