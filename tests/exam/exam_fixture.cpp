/*
 * Builds the small school in global tables that outlive a test, so set-up and clean-up must stay
 * paired. SetUp swaps the base fixture's data model for one with a larger name dictionary, enters
 * the records with their names, sorts the dictionary and only then opens the board. AddSlots works
 * on that open board, and TearDown empties the slot count before the base class cleans up.
 */
#include "exam_fixture.h"

#include <string>

#include "data/data_model.h"
#include "data/exam_timetable.h"
#include "data/name_dictionary.h"
#include "data/settings.h"
#include "data/subject_names.h"
#include "data/tables.h"
#include "exam/exam_slots.h"
#include "master_model_builder.h"

namespace kvr::test {

void ExamTest::SetUp() {
    ModelTest::SetUp();
    // Room in the dictionary for a full row of slots besides the names.
    FreeDataModel();
    g_maxNameDictEntries = 120;
    ASSERT_EQ(AllocDataModel(), 0);
    for (const char* c : {"C000000001", "C000000002", "C000000003"}) {
        AddClass(c);
        AddName(c, (std::string("組") + c[9]).c_str(), "ｸﾐ");
    }
    for (const char* t : {"T000000001", "T000000002", "T000000003", "T000000004"}) {
        AddTeacher(t);
        AddName(t, (std::string("先生") + t[9]).c_str(), "ｾﾝ");
    }
    AppendSubjectName("L000000001", "国語", "国", 1, 1);
    AppendSubjectName("L000000002", "数学", "数", 1, 1);
    EnsureNoneNameEntries();
    SortNameDict();
    board.Open(8);
    g_teachersModified = 0;
}

void ExamTest::TearDown() {
    g_examSlotCount = 0;
    g_examModified = 0;
    ModelTest::TearDown();
}

void ExamTest::AddSlots(int n) {
    // Labels restart at "S0" on each call. A failed assertion here returns from AddSlots only, and
    // the calling test runs on.
    for (int s = 0; s < n; ++s) ASSERT_TRUE(exam::AppendSlot("S" + std::to_string(s)));
}

}  // namespace kvr::test
