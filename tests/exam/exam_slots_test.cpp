// Slots: inserting and deleting move codes, labels and cells together and
// undo each other to the byte; a full row or dictionary refuses a slot.
#include <gtest/gtest.h>

#include <string>

#include "data/exam_files.h"
#include "data/exam_timetable.h"
#include "data/settings.h"
#include "data/tables.h"
#include "exam/exam_cells.h"
#include "exam/exam_slots.h"
#include "exam_fixture.h"

namespace kvr::test {
namespace {

using exam::SubjectAt;
using exam::SupervisorAt;
using ExamSlots = ExamTest;

// Takes exactly ten bytes, so the padding blanks are compared too. A slot without a code gives an
// empty string.
std::string Code(int slot) {
    const char* code = ExamSlotCode(slot);
    return code != nullptr ? std::string(code, 10) : std::string();
}

TEST_F(ExamSlots, InsertingAtTwoOfFiveMovesLaterSlotsRightAndDeletingRestoresTheFiles) {
    AddSlots(5);
    // Neighbouring slots get different values, subjects 1, 2, 1, 2, 1 and supervisors 1, 2, 3, 4,
    // 1, so a cell moved by the wrong distance shows up.
    for (int s = 0; s < 5; ++s) {
        SubjectAt(0, s) = 1 + s % 2;
        SupervisorAt(1, s) = 1 + s % 4;
    }
    TempFolder before;
    TempFolder after;
    ASSERT_EQ(WriteExamTimetableFile(before.path(), "T1"), 0);

    ASSERT_TRUE(exam::InsertSlot(2, "新"));
    EXPECT_EQ(g_examSlotCount, 6);
    EXPECT_EQ(Code(2), "D0002     ");
    EXPECT_EQ(exam::SlotLabel(2), "新        ");
    // Here s is the slot's place before the insertion. Old slot 2 now stands at 3 with its label
    // "S2", subject 1 and supervisor 3, while its code is renumbered for the new place.
    for (int s = 2; s <= 4; ++s) {
        EXPECT_EQ(Code(s + 1), exam::SlotCode(s + 1));
        EXPECT_EQ(exam::SlotLabel(s + 1), "S" + std::to_string(s) + "        ");
        EXPECT_EQ(SubjectAt(0, s + 1), 1 + s % 2);
        EXPECT_EQ(SupervisorAt(1, s + 1), 1 + s % 4);
    }
    EXPECT_EQ(SubjectAt(0, 2), 0);
    EXPECT_EQ(SupervisorAt(1, 2), 0);
    EXPECT_EQ(g_examModified, 1);

    // Both files are written under the same name in separate folders, so only a difference in the
    // timetable itself could make their bytes differ.
    ASSERT_TRUE(exam::DeleteSlot(2));
    EXPECT_EQ(g_examSlotCount, 5);
    ASSERT_EQ(WriteExamTimetableFile(after.path(), "T1"), 0);
    EXPECT_EQ(ReadBytes(after.File("T1.SKN")), ReadBytes(before.File("T1.SKN")));
    EXPECT_EQ(ReadBytes(after.File("T1.SKD")), ReadBytes(before.File("T1.SKD")));
}

TEST_F(ExamSlots, DeletingTheLastOfAFullRowLeavesTheNextClassAlone) {
    AddSlots(kMaxExamSlots);
    // The last slot has no later one to move left. These two values in the next class's first slot
    // would reveal a shift running past the end of the first class's row.
    SubjectAt(1, 0) = 2;
    SupervisorAt(1, 0) = 3;
    ASSERT_TRUE(exam::DeleteSlot(kMaxExamSlots - 1));
    EXPECT_EQ(SubjectAt(1, 0), 2);
    EXPECT_EQ(SupervisorAt(1, 0), 3);
}

TEST_F(ExamSlots, AFullRowOrAFullDictionaryRefusesAnotherSlot) {
    struct Case {
        const char* what;
        int slots;
        bool fillDictionary;
    };
    for (const Case& c :
         {Case{"full row", kMaxExamSlots, false}, Case{"full dictionary", 2, true}}) {
        SCOPED_TRACE(c.what);
        board.Open(8);
        AddSlots(c.slots);
        // Lowering the limit to the present count fills the dictionary without adding names. Two
        // slots leave the row far from full, so the dictionary alone causes the refusal.
        if (c.fillDictionary) g_maxNameDictEntries = g_nameDictCount;
        host.shown.clear();
        const int dictionary = g_nameDictCount;
        EXPECT_FALSE(exam::AppendSlot("x"));
        EXPECT_FALSE(exam::InsertSlot(0, "x"));
        EXPECT_EQ(g_examSlotCount, c.slots);
        EXPECT_EQ(g_nameDictCount, dictionary);
        EXPECT_EQ(Code(0), "D0000     ");
        // One message for each of the two refused calls.
        ASSERT_EQ(host.shown.size(), 2u);
        EXPECT_EQ(host.shown[0].text, "これ以上は設定できません｡");
        EXPECT_EQ(host.shown[0].caption, "試験時間割");
        g_maxNameDictEntries = 120;
    }
}

TEST_F(ExamSlots, ALabelKeepsEightBytesCutBetweenCharacters) {
    EXPECT_EQ(exam::SlotLabelField("中間1"), "中間1     ");
    EXPECT_EQ(exam::SlotLabelField("あいうえお"), "あいうえ  ");
    // Seven letters and a two-byte character make nine bytes. Byte eight would split the
    // character, so it is dropped whole and three blanks fill the ten-byte field.
    EXPECT_EQ(exam::SlotLabelField("abcdefgあ"), "abcdefg   ");
}

TEST_F(ExamSlots, OpeningEmptiesTheTimetableAndItsSlots) {
    AddSlots(3);
    SupervisorAt(0, 1) = 2;
    board.Open(8);
    EXPECT_EQ(g_examSlotCount, 0);
    EXPECT_EQ(g_examModified, 0);
    EXPECT_EQ(ExamSlotCode(0), nullptr);
    // The cell is read directly, since a slot count of 0 would not show whether its contents were
    // cleared.
    EXPECT_EQ(SupervisorAt(0, 1), 0);
    EXPECT_EQ(board.currentSlot, -1);
}

}  // namespace
}  // namespace kvr::test
