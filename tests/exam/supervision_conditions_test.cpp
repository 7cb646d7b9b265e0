// A supervisor pick through the four conditions, in class rows and in
// teacher rows alike: refusals change nothing, a broken condition asks its
// exact question, and No keeps the cell as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "data/piece_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "exam/exam_cells.h"
#include "exam/supervision_counters.h"
#include "exam_fixture.h"
#include "master_model_builder.h"

namespace kvr::test {
namespace {

using exam::ExamRows;
using exam::SupervisorAt;

// Starts each pick from five empty slots with the four conditions switched off, so a case turns on
// just the one it is about.
class Conditions : public ExamTest {
  protected:
    void SetUp() override {
        ExamTest::SetUp();
        AddSlots(5);
        // Resetting the whole structure first brings back the default limits, which the cases for
        // N1 2 and N2 3 rely on.
        board.conditions = {};
        board.conditions.sameClass = board.conditions.homeroom = false;
        board.conditions.annualCount = board.conditions.ownClassesOnly = false;
        host.shown.clear();
    }
    // Picks the teacher for the class (class rows) or the class for the
    // teacher (teacher rows) in the slot.
    bool Pick(ExamRows rows, int slot, int cls, int teacher) {
        board.rows = rows;
        board.currentSlot = slot;
        // The row holds one side of the pair and the picked line the other, so both row kinds aim
        // at the same cell.
        board.currentRow = rows == ExamRows::kClasses ? cls : teacher;
        return board.PickLowerLine(rows == ExamRows::kClasses ? teacher : cls);
    }
    std::string Question(ExamRows rows, int cls, int teacher, const std::string& lines) {
        // The question names what was picked: the teacher in class rows, the class in teacher
        // rows.
        const std::string name = rows == ExamRows::kClasses ? exam::ExamBoard::TeacherName(teacher)
                                                            : exam::ExamBoard::ClassName(cls);
        return "設定 [ " + name + " ]\n以下の条件に反しています。このまま設定しますか。\n" + lines;
    }
};

// A case has one of three outcomes: refused with a message, asked about with the given lines, or
// set silently when lines is null and refused is false. Class and teacher are indexes from 0, but
// a cell stores the teacher's index plus 1, with 0 for empty.
struct Case {
    const char* what;
    std::function<void(exam::ExamBoard&)> prepare;
    int slot;
    int cls;
    int teacher;
    const char* lines;  // the question's condition lines; nullptr for none
    bool refused;
};

const Case kCases[] = {
    {"teacher busy with another class", [](exam::ExamBoard&) { SupervisorAt(1, 0) = 1; }, 0, 0, 0,
     nullptr, true},
    {"teacher already in this cell", [](exam::ExamBoard&) { SupervisorAt(0, 0) = 1; }, 0, 0, 0,
     nullptr, true},
    {"same class twice at N1 2",
     [](exam::ExamBoard& b) {
         b.conditions.sameClass = true;
         // The teacher already has this class in slot 0, so slot 1 would be the second visit and
         // reaches the limit of 2. Without this cell, as in the next case, the same pick passes.
         SupervisorAt(0, 0) = 1;
     },
     1, 0, 0, "　・同クラスに 2回行かない\n", false},
    {"same class once at N1 2", [](exam::ExamBoard& b) { b.conditions.sameClass = true; }, 1, 0, 0,
     nullptr, false},
    {"non-homeroom teacher in the third slot at N2 3",
     [](exam::ExamBoard& b) { b.conditions.homeroom = true; }, 2, 0, 0,
     "　・3コマめは、担任が受け持つ\n", false},
    {"non-homeroom teacher in the second slot at N2 3",
     [](exam::ExamBoard& b) { b.conditions.homeroom = true; }, 1, 0, 0, nullptr, false},
    {"homeroom teacher in the third slot",
     [](exam::ExamBoard& b) {
         b.conditions.homeroom = true;
         // Slot index 2 is the third slot, where a teacher without this class as homeroom is asked
         // about. Giving the teacher the class's ten-character code lets the same pick pass.
         std::memcpy(g_teachers[0].homeroomClassCode, "C000000001", 10);
     },
     2, 0, 0, nullptr, false},
    {"second cell at results 3, annual 5",
     [](exam::ExamBoard& b) {
         b.conditions.annualCount = true;
         g_teachers[0].supervision[exam::kExamResults] = 3;
         g_teachers[0].supervision[exam::kExamAnnual] = 5;
         // Results 3, this cell and the new one make 5, which reaches the annual 5 and asks.
         // Without this cell, as in the next case, the sum is 4 and nothing is asked.
         SupervisorAt(1, 3) = 1;
     },
     0, 0, 0, "    ・年間監督回数のチェックをする\n", false},
    {"first cell at results 3, annual 5",
     [](exam::ExamBoard& b) {
         b.conditions.annualCount = true;
         g_teachers[0].supervision[exam::kExamResults] = 3;
         g_teachers[0].supervision[exam::kExamAnnual] = 5;
     },
     0, 0, 0, nullptr, false},
    {"no piece of the class names the teacher",
     [](exam::ExamBoard& b) { b.conditions.ownClassesOnly = true; }, 0, 0, 0,
     "    ・受持ち以外のクラスに行かない\n", false},
    {"a piece of the class names the teacher",
     [](exam::ExamBoard& b) {
         b.conditions.ownClassesOnly = true;
         AddRoom("R000000001");
         AddSubject("K000000001", {{"T000000001", "R000000001"}});
         // The picked class comes second in the piece's list, so the check has to look beyond the
         // first class. AddPiece's result counts from 1, hence the minus 1 on the next line.
         const int head = AddPiece("P000000001", "K000000001", {"C000000003", "C000000001"});
         g_pieces[head - 1].teacherCount = 1;
     },
     0, 0, 0, nullptr, false},
    {"all four broken at once but all switched off",
     [](exam::ExamBoard&) {
         // This pick would be a second visit, in the third slot, by a teacher who is not the
         // homeroom teacher, has an annual count of 0 and no piece with the class. It still passes
         // without a question because SetUp left the conditions off.
         SupervisorAt(0, 0) = 1;
         g_teachers[0].supervision[exam::kExamAnnual] = 0;
     },
     2, 0, 0, nullptr, false},
};

TEST_F(Conditions, EachPickAsksExactlyForTheConditionsItBreaksInClassAndTeacherRows) {
    for (ExamRows rows : {ExamRows::kClasses, ExamRows::kTeachers}) {
        for (const Case& c : kCases) {
            for (bool yes : {false, true}) {
                SCOPED_TRACE(std::string(c.what) +
                             (rows == ExamRows::kClasses ? ", class rows" : ", teacher rows") +
                             (yes ? ", Yes" : ", No"));
                // Each combination needs a fresh school, as picks and prepare functions change
                // global tables. Tearing down first keeps the calls paired with the framework's
                // own SetUp before the test and TearDown after it.
                TearDown();
                SetUp();
                c.prepare(board);
                const int before = SupervisorAt(c.cls, c.slot);
                // Yes and No are both tried even where no question is due, so a refusal or a
                // silent assignment is shown not to depend on the answer.
                host.answers = {yes};
                const bool assigned = Pick(rows, c.slot, c.cls, c.teacher);
                if (c.refused) {
                    ASSERT_EQ(host.shown.size(), 1u);
                    EXPECT_EQ(host.shown[0].text, "設定できません。");
                    EXPECT_FALSE(assigned);
                    EXPECT_EQ(SupervisorAt(c.cls, c.slot), before);
                    continue;
                }
                if (c.lines == nullptr) {
                    EXPECT_TRUE(host.shown.empty());
                    EXPECT_TRUE(assigned);
                    EXPECT_EQ(SupervisorAt(c.cls, c.slot), c.teacher + 1);
                    continue;
                }
                ASSERT_EQ(host.shown.size(), 1u);
                EXPECT_EQ(host.shown[0].text, Question(rows, c.cls, c.teacher, c.lines));
                EXPECT_EQ(host.shown[0].caption, "試験時間割");
                EXPECT_EQ(assigned, yes);
                EXPECT_EQ(SupervisorAt(c.cls, c.slot), yes ? c.teacher + 1 : before);
            }
        }
    }
}

TEST_F(Conditions, NoKeepsTheOldSupervisorOfTheCell) {
    board.conditions.ownClassesOnly = true;
    SupervisorAt(0, 1) = 3;
    host.answers = {false};
    // No piece exists, so teacher index 1 breaks the own-classes condition and the question comes
    // up. Answering No must leave the stored 3, not empty the cell.
    EXPECT_FALSE(Pick(ExamRows::kClasses, 1, 0, 1));
    EXPECT_EQ(SupervisorAt(0, 1), 3);
    EXPECT_EQ(SupervisorAt(0, 1), 3);
}

TEST_F(Conditions, ATeacherRowWithAClassInTheSlotTakesNoSecond) {
    // The stored 2 is teacher index 1, the row picked below. That teacher already has class index
    // 1 in this slot, so class index 0 is refused and its cell stays empty.
    SupervisorAt(1, 2) = 2;
    EXPECT_FALSE(Pick(ExamRows::kTeachers, 2, 0, 1));
    EXPECT_EQ(SupervisorAt(0, 2), 0);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text, "設定できません。");
}

}  // namespace
}  // namespace kvr::test
