// School duties become meetings at start-up: the teachers move to the new
// meetings, the busy times follow, and the dictionary stays in code order.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "data/duty_conversion.h"
#include "data/entity_rows.h"
#include "data/grids.h"
#include "data/meeting_rec.h"
#include "data/name_dict_entry.h"
#include "data/name_dictionary.h"
#include "data/structure_kinds.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

class DutyConversion : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        AddName("A000000001", "教務");
        AddName("A000000002", "生徒指導");
        AddName("M000000001", "職員会議");
        AddName("T000000001");
        AddName("T000000002");
        AddName("T000000003");
        EnsureNoneNameEntries();
        AddDuty("A000000001");
        AddDuty("A000000002");
        AddMeeting("M000000001");
        for (const char* t : {"T000000001", "T000000002", "T000000003"}) AddTeacher(t);
        std::memcpy(g_teachers[0].dutyCodes[0], "A000000001", 10);
        std::memcpy(g_teachers[1].dutyCodes[1], "A000000002", 10);
        std::memcpy(g_teachers[1].meetingCodes[2], "A000000002", 10);
        std::memcpy(g_teachers[2].meetingCodes[3], "M000000001", 10);
        std::memset(g_teachers[2].meetingCodes[4], ' ', 10);
        CellsOfRow(g_dutyAttrGrid, 2)[7] = -10;
        CellsOfRow(g_dutyAttrGrid, 2)[8] = -5;
    }

    bool DictionaryInCodeOrder() {
        for (int n = 1; n < g_nameDictCount; ++n) {
            if (std::memcmp(g_nameDict[n - 1].code, g_nameDict[n].code, 10) >= 0) return false;
        }
        return true;
    }
};

TEST_F(DutyConversion, DutiesBecomeMeetingsOfTheirTeachers) {
    ASSERT_EQ(ConvertDutiesToMeetings(), 0);
    ASSERT_EQ(g_meetingCount, 3);
    const char* first = g_meetings[1].code;
    const char* second = g_meetings[2].code;
    EXPECT_EQ(std::memcmp(first, "M000000002", 10), 0);
    EXPECT_EQ(std::memcmp(second, "M000000003", 10), 0);
    EXPECT_EQ(std::memcmp(g_teachers[0].meetingCodes[3], first, 10), 0);
    EXPECT_EQ(std::memcmp(g_teachers[1].meetingCodes[4], second, 10), 0);
    EXPECT_EQ(std::memcmp(g_teachers[1].meetingCodes[2], "M999999999", 10), 0);
    // A teacher without duties keeps meeting 4; blank fields become none.
    EXPECT_EQ(std::memcmp(g_teachers[2].meetingCodes[3], "M000000001", 10), 0);
    EXPECT_EQ(std::memcmp(g_teachers[2].meetingCodes[4], "M999999999", 10), 0);
    // The duty's busy cell is attended time of its meeting; other values are not.
    EXPECT_EQ(CellsOfRow(g_meetingAttrGrid, 3)[7], 1);
    EXPECT_EQ(CellsOfRow(g_meetingAttrGrid, 3)[8], 0);
    EXPECT_EQ(g_attributesModified, 1);
    EXPECT_EQ(g_teachersModified + g_nameDictModified + g_meetingsModified, 3);
}

TEST_F(DutyConversion, DictionaryStaysSortedAndSearchable) {
    ASSERT_EQ(ConvertDutiesToMeetings(), 0);
    EXPECT_TRUE(DictionaryInCodeOrder());
    char name[20];
    // The names moved to the new codes and are found by binary search.
    EXPECT_GT(GetNameByCode("M000000003", name), 0);
    EXPECT_EQ(std::memcmp(name, "生徒指導", 8), 0);
    EXPECT_EQ(GetNameByCode("A000000001", name), -1);
    // A second run finds nothing left to convert.
    ASSERT_EQ(ConvertDutiesToMeetings(), 0);
    EXPECT_EQ(g_meetingCount, 3);
}

TEST_F(DutyConversion, NewMeetingCodesAvoidEveryCodeInUse) {
    AddName("M999999998");
    ASSERT_EQ(ConvertDutiesToMeetings(), 0);
    // Above the highest code there is no room: the first free codes are used.
    EXPECT_TRUE(DictionaryInCodeOrder());
    ASSERT_EQ(g_meetingCount, 3);
    EXPECT_EQ(std::memcmp(g_meetings[1].code, "M000000002", 10), 0);
    EXPECT_EQ(std::memcmp(g_meetings[2].code, "M000000003", 10), 0);
}

TEST_F(DutyConversion, NoRoomForAMeetingStopsBeforeTheDutyIsTouched) {
    // Room for one more meeting: the first duty converts, the second cannot.
    while (g_meetingCount < g_maxMeetings - 1) {
        char code[16];
        std::snprintf(code, sizeof code, "M%09d", 100 + g_meetingCount);
        AddName(code);
        AddMeeting(code);
    }
    const int meetingsBefore = g_meetingCount;
    EXPECT_EQ(ConvertDutiesToMeetings(), -1);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text, "コードの作成に失敗しました。");
    EXPECT_EQ(host.shown[0].caption, "Kavelo");
    EXPECT_EQ(host.shown[0].icon, MessageIcon::kError);
    ASSERT_EQ(g_meetingCount, meetingsBefore + 1);
    EXPECT_EQ(std::memcmp(g_teachers[0].meetingCodes[3], g_meetings[g_meetingCount - 1].code, 10),
              0);
    // The second duty keeps its name, its teachers and its busy time.
    char name[20];
    EXPECT_GT(GetNameByCode("A000000002", name), 0);
    EXPECT_EQ(std::memcmp(name, "生徒指導", 8), 0);
    EXPECT_EQ(std::memcmp(g_teachers[1].meetingCodes[4], "M999999999", 10), 0);
    EXPECT_EQ(std::memcmp(g_teachers[1].meetingCodes[2], "A000000002", 10), 0);
    EXPECT_EQ(CellsOfRow(g_dutyAttrGrid, 2)[7], -10);
    for (int m = 1; m <= g_meetingCount; ++m) EXPECT_EQ(CellsOfRow(g_meetingAttrGrid, m)[7], 0);
    EXPECT_TRUE(DictionaryInCodeOrder());
}

}  // namespace
}  // namespace kvr::test
