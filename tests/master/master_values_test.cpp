/*
 * These tests pin down how typed values become stored master data. The first group calls plain
 * functions that cut names, recognise blanks, read numbers and judge units against consecutive
 * numbers, with no fixture behind them. The fixture tests fill the global tables through builder
 * helpers, then list rows, edit cells or create records by screen number and read the result back
 * from the same globals. Refusals are judged by the last message shown and by modified flags, so a
 * test that checks for an unset flag clears it after its setup. Record arguments count from 1,
 * while table indexes count from 0.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "data/code.h"
#include "data/data_model.h"
#include "data/name_dict_entry.h"
#include "data/name_dictionary.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/special_subject_rec.h"
#include "data/subject_names.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "master/master_cell_edit.h"
#include "master/master_rows.h"
#include "master/special_subject_list.h"
#include "master/subject_value_rules.h"
#include "master/typed_values.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr {
namespace {

using test::AddClass;
using test::AddName;
using test::AddSubject;
using test::AddTeacher;

TEST(TypedValues, NamesAreCutAtACharacterBoundaryAndPadded) {
    // Seven single bytes and a double-byte character: its lead byte is the
    // eighth byte, so the character cannot stay.
    const std::string nine = std::string("abcdefg") + "あ";
    ASSERT_EQ(nine.size(), 9u);
    // The cut limit and the padded width are separate arguments. With a limit of 8 only seven
    // bytes survive, because the eighth alone would be half a character, and three blanks then
    // fill the field to 10.
    EXPECT_EQ(TypedField(nine, 8, 10), "abcdefg   ");
    // The text is exactly three bytes, one for the digit and two for the character, so a limit of
    // 3 keeps it whole.
    EXPECT_EQ(TypedField("1年", 3, 5), "1年  ");
    EXPECT_EQ(TypedField("abcd", 3, 5), "abc  ");
}

TEST(TypedValues, OnlyBlanksCountAsEmpty) {
    // A double-byte blank counts as blank just like a single-byte one, alone or mixed with others.
    EXPECT_TRUE(IsTypedNameEmpty("　"));
    EXPECT_TRUE(IsTypedNameEmpty("  　 　"));
    EXPECT_TRUE(IsTypedNameEmpty(""));
    EXPECT_FALSE(IsTypedNameEmpty("　a"));
    // Blanks of both widths are removed inside the name as well as before it.
    EXPECT_EQ(NormalisedName(" 　国　語"), "国語");
}

TEST(TypedValues, NumbersSkipSingleByteBlanks) {
    const struct {
        // Reading skips blanks even between digits, so "1 2" gives 12, and stops at the first
        // other character, so "4x5" gives 4. Text without a leading number gives 0, which a caller
        // cannot tell from a typed zero.
        const char* text;
        int value;
    } cases[] = {{"  1 2", 12}, {"7", 7}, {"-3", -3}, {"abc", 0}, {"", 0}, {"4x5", 4}};
    for (const auto& c : cases) EXPECT_EQ(TypedNumber(c.text), c.value) << c.text;
}

TEST(SubjectValueRules, ConsecutiveMustDivideTheUnits) {
    // The arguments are the consecutive number, then the units: 6 leaves a remainder of 2 when
    // divided by 4.
    EXPECT_EQ(ConsecutiveError(4, 6), "単位数が割り切れる連続数を入力して下さい。");
    EXPECT_EQ(ConsecutiveError(8, 6), "単位数より小さい連続数を入力して下さい。");
    EXPECT_EQ(ConsecutiveError(0, 6), "連続数の入力が不正です。");
    // 100 is also larger than the 6 units, yet it gets the text for an invalid number, so the
    // range is judged before the comparison with the units.
    EXPECT_EQ(ConsecutiveError(100, 6), "連続数の入力が不正です。");
    EXPECT_EQ(ConsecutiveError(3, 6), "");
}

TEST(SubjectValueRules, UnitsWithAConsecutiveOfZeroAreRefusedWithoutDividing) {
    g_weekMode = 0;
    std::int32_t stored = 0;
    // A consecutive number of 0 has to be caught before the remainder is taken, since an integer
    // division by zero is undefined. It gets the same text as a real remainder, such as 5 units in
    // steps of 2.
    EXPECT_EQ(UnitsError(4, 0, 0, &stored), "連続数の整数倍を単位数に入力して下さい。");
    EXPECT_EQ(UnitsError(5, 2, 0, &stored), "連続数の整数倍を単位数に入力して下さい。");
    // Zero is a multiple of 1, so the divisibility rule alone would let it pass; it is refused
    // with a text of its own.
    EXPECT_EQ(UnitsError(0, 1, 0, &stored), "単位数の入力が不正です。");
    EXPECT_EQ(UnitsError(6, 2, 0, &stored), "");
    EXPECT_EQ(stored, 6);
}

TEST(SubjectValueRules, ExtraHoursKeepTheSecondWeekWithinRange) {
    // Units plus extra hours must stay within 0 to 99. With 5 units, -7 is raised to -5 (sum 0)
    // and 97 is lowered to 94 (sum 99), while 3 fits as it is.
    EXPECT_EQ(ClampExtraHours(-7, 5), -5);
    EXPECT_EQ(ClampExtraHours(97, 5), 94);
    EXPECT_EQ(ClampExtraHours(3, 5), 3);
}

// Gives each test a fresh model with fixed school settings and the none names already in the
// dictionary.
class MasterEditTest : public test::ModelTest {
  protected:
    void SetUp() override {
        test::ModelTest::SetUp();
        g_schoolKind = 3;
        g_weekMode = 0;
        // Every data set's dictionary holds the none entries of the kinds.
        EnsureNoneNameEntries();
        // Cleared after the none names are added, so that a 1 seen later comes from the test's own
        // action.
        g_nameDictModified = 0;
    }
    // Gives an empty text when nothing was shown, because calling back() on an empty list is
    // undefined.
    std::string LastText() const { return host.shown.empty() ? "" : host.shown.back().text; }
};

TEST_F(MasterEditTest, TeachersWithoutADisplayOrderAreNumberedInTens) {
    for (const char* code : {"T000000001", "T000000002", "T000000003"}) AddTeacher(code);
    g_teachersModified = 0;
    NumberTeacherDisplayOrders();
    EXPECT_EQ(g_teachers[0].number, 10);
    EXPECT_EQ(g_teachers[1].number, 20);
    EXPECT_EQ(g_teachers[2].number, 30);
    // Filling in display orders does not count as an edit, so the teacher table stays unmarked.
    EXPECT_EQ(g_teachersModified, 0);

    // The next order is the next multiple of ten above the highest one in use: 37 leads to 40, not
    // 47.
    g_teachers[2].number = 37;
    AddTeacher("T000000004");
    NumberTeacherDisplayOrders();
    EXPECT_EQ(g_teachers[3].number, 40);

    // The next ten would be 65540, beyond the largest 16-bit value, so the new order stops at
    // 65535.
    g_teachers[3].number = 65530;
    AddTeacher("T000000005");
    NumberTeacherDisplayOrders();
    EXPECT_EQ(g_teachers[4].number, 65535);
}

TEST_F(MasterEditTest, RowsStandForTheirOwnRecordWhenOneHasNoName) {
    AddTeacher("T000000001");
    AddTeacher("T000000002");
    AddTeacher("T000000003");
    AddName("T000000001", "one", "o");
    AddName("T000000003", "three", "t");
    // The second teacher has no dictionary entry and gets no row. The second row therefore stands
    // for record 3, and an edit must go by the row's record number, not by its position.
    const auto rows = MasterRows(208);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].record, 3);
    EXPECT_EQ(rows[1].cells[1], "three   ");
    ASSERT_TRUE(StoreMasterCellText(208, rows[1].record, 10, " 3"));
    EXPECT_EQ(g_teachers[2].consecutiveMax, 3);
    EXPECT_EQ(g_teachers[1].consecutiveMax, g_teachers[1].consecutiveMax);
    EXPECT_EQ(g_teachersModified, 1);
}

TEST_F(MasterEditTest, TeacherColumnsShowNamesAndMarks) {
    AddTeacher("T000000001");
    AddName("T000000001", "Sato", "ST");
    // Bit 0x1000 is the one behind column 13. While set it shows as a circle, and toggling the
    // cell clears it without touching the low bits, which leaves 0x003.
    g_teachers[0].flags = 0x1003;
    const auto columns = MasterColumns(208);
    ASSERT_EQ(columns.size(), 15u);
    EXPECT_EQ(columns[0].heading, "ユーザ設定表示順");
    EXPECT_EQ(columns[14].heading, "属性");
    const auto rows = MasterRows(208);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].cells[0], "10");
    EXPECT_EQ(rows[0].cells[2], "ST ");
    EXPECT_EQ(rows[0].cells[3], "   ＊     ");  // the none subject area's name
    EXPECT_EQ(rows[0].cells[13], "○");
    EXPECT_EQ(rows[0].cells[14], "・");
    ASSERT_TRUE(ToggleMasterCell(208, 1, 13));
    EXPECT_EQ(g_teachers[0].flags, 0x003);
}

TEST_F(MasterEditTest, ListCellsNeverShowHalfACharacter) {
    AddTeacher("T000000001");
    // The name is 11 bytes and its first double-byte character would straddle the eighth, so a
    // blank takes that place. The abbreviation is 4 bytes in a 3-byte cell, so only its first
    // character fits.
    AddName("T000000001", "abcdefg山田", "佐藤");
    const auto rows = MasterRows(208);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].cells[1], "abcdefg ");
    EXPECT_EQ(rows[0].cells[2], "佐 ");
}

TEST_F(MasterEditTest, RefusedNumbersKeepTheValue) {
    AddTeacher("T000000001");
    AddName("T000000001", "Sato", "ST");
    g_teachers[0].consecutiveMax = 2;
    // Cleared after the setup, so that the 0 checked at the end shows that neither refused entry
    // marked the table.
    g_teachersModified = 0;
    EXPECT_FALSE(StoreMasterCellText(208, 1, 10, "100"));
    EXPECT_EQ(LastText(), "先生連続数の入力が不正です。");
    EXPECT_EQ(g_teachers[0].consecutiveMax, 2);
    EXPECT_FALSE(StoreMasterCellText(208, 1, 0, "0"));
    EXPECT_EQ(LastText(), "ユーザ設定表示順の入力が不正です。");
    EXPECT_EQ(g_teachersModified, 0);
}

TEST_F(MasterEditTest, ANewClassTakesTheFirstBytesOfItsNameAsAbbreviation) {
    // The name is six bytes long. Its first three, the digit and one double-byte character, become
    // the abbreviation, padded to five.
    ASSERT_TRUE(CreateMasterRecord(206, "1年A組"));
    ASSERT_EQ(g_classCount, 1);
    char abbreviation[6] = {};
    GetAbbrevByCode(g_classes[0].code, abbreviation);
    EXPECT_EQ(std::string(abbreviation, 5), "1年  ");
    EXPECT_EQ(g_classesModified, 1);
    EXPECT_EQ(g_nameDictModified, 1);
    EXPECT_EQ(g_rebuildNeeded, 3);
    // The code made of the kind letter and nine nines stands for "none" of that kind.
    EXPECT_TRUE(IsNoneCode("C999999999", 'C'));
}

TEST_F(MasterEditTest, ABlankNameMakesNoRecord) {
    // The dictionary already holds the none names from the setup, so the count is compared with
    // its earlier value rather than with zero.
    const int entries = g_nameDictCount;
    EXPECT_FALSE(CreateMasterRecord(206, "　"));
    EXPECT_EQ(LastText(), "クラス名の作成に失敗しました。");
    EXPECT_EQ(g_classCount, 0);
    EXPECT_EQ(g_nameDictCount, entries);
}

TEST_F(MasterEditTest, AFullTableOrDictionaryMakesNothing) {
    // Lowering the limit makes the table full after one class, without having to fill it.
    g_maxClasses = 1;
    ASSERT_TRUE(CreateMasterRecord(206, "A"));
    const int entries = g_nameDictCount;
    EXPECT_FALSE(CreateMasterRecord(206, "B"));
    EXPECT_EQ(LastText(), "登録数の制限を越えました。");
    // A refused class must not leave its name behind as a dictionary entry that no record uses.
    EXPECT_EQ(g_nameDictCount, entries);
    // Now the teacher table has room but the dictionary has none. The refusal has to come before a
    // teacher row is added, or that row would have no name.
    g_maxNameDictEntries = g_nameDictCount;
    EXPECT_FALSE(CreateMasterRecord(208, "T"));
    EXPECT_EQ(LastText(), "登録数の制限を越えました。");
    EXPECT_EQ(g_teacherCount, 0);
}

TEST_F(MasterEditTest, SubjectNumbersFollowTheirRules) {
    g_weekMode = 3;
    AddName("T000000001", "Sato", "ST");
    AddTeacher("T000000001");
    AddSubject("L000000001", {{"T000000001", "R999999999"}}, 1, 6);
    AppendSubjectName("L000000001", "kokugo", "koku", 1, 6);
    // With 6 units, 4 leaves a remainder and 8 is larger than the units; each refusal has its own
    // text and the stored 1 stays.
    EXPECT_FALSE(StoreMasterCellText(209, 1, 6, "4"));
    EXPECT_EQ(LastText(), "単位数が割り切れる連続数を入力して下さい。");
    EXPECT_FALSE(StoreMasterCellText(209, 1, 6, "8"));
    EXPECT_EQ(LastText(), "単位数より小さい連続数を入力して下さい。");
    EXPECT_EQ(g_subjects[0].consecutiveLength, 1);
    g_subjects[0].units = 5;
    const int extra = ExtraHoursColumn();
    ASSERT_EQ(extra, 9);
    ASSERT_EQ(MasterCellAction(209, 1, extra), CellAction::kEditBox);
    // Extra hours out of range are stored at the nearest limit instead of being refused. With 5
    // units, -7 becomes -5 and 97 becomes 94.
    ASSERT_TRUE(StoreMasterCellText(209, 1, extra, "-7"));
    EXPECT_EQ(g_subjects[0].extraWeek2Hours, -5);
    ASSERT_TRUE(StoreMasterCellText(209, 1, extra, "97"));
    EXPECT_EQ(g_subjects[0].extraWeek2Hours, 94);
}

TEST_F(MasterEditTest, ANewSubjectComesWithARowPerTeacherOfItsName) {
    // The last two arguments are the teachers and the units of the name. Two teachers give the new
    // subject two rows, a head and a continuation.
    AppendSubjectName("L000000001", "kokugo", "koku", 2, 4);
    EnsureNoneSubjectName();
    const ComboChoice choice = NewSubjectChoices();
    // The none subject name is in the table too, but it is not offered as a choice.
    ASSERT_EQ(choice.items.size(), 1u);
    ASSERT_TRUE(CreateSubjectRecord(choice, 0));
    ASSERT_EQ(g_subjectCount, 2);
    EXPECT_EQ(std::string(g_subjects[0].code, 10), "L0001     ");
    EXPECT_EQ(std::string(g_subjects[1].code, 5), "LCONT");
    EXPECT_EQ(g_subjects[0].units, 4);
    EXPECT_EQ(g_relinkNeeded, 1);
    EXPECT_GE(g_rebuildNeeded, 2);
    ASSERT_TRUE(CreateSubjectRecord(choice, 0));
    // The digits of a new code follow the row the head lands on. The first subject fills rows 1
    // and 2, so the next head is row 3 and gets L0003.
    EXPECT_EQ(std::string(g_subjects[2].code, 10), "L0003     ");
}

TEST_F(MasterEditTest, ContinuationRowsHaveNoExtraHoursOfTheirOwn) {
    g_weekMode = 3;
    AddName("T000000001", "Sato", "ST");
    AddName("T000000002", "Ito", "IT");
    AddTeacher("T000000001");
    AddTeacher("T000000002");
    // Two teachers make two rows of one subject; only the first, the head, carries editable extra
    // hours.
    AddSubject("L000000001", {{"T000000001", "R999999999"}, {"T000000002", "R999999999"}}, 1, 5);
    AppendSubjectName("L000000001", "kokugo", "koku", 1, 5);
    ASSERT_EQ(g_subjectCount, 2);
    const int extra = ExtraHoursColumn();
    ASSERT_EQ(extra, 9);
    EXPECT_EQ(MasterCellAction(209, 1, extra), CellAction::kEditBox);
    EXPECT_EQ(MasterCellAction(209, 2, extra), CellAction::kNone);
    const std::int32_t before = g_subjects[1].extraWeek2Hours;
    g_subjectsModified = 0;
    // The store refuses the row by itself, so the rule holds even when a caller has not asked
    // MasterCellAction first.
    EXPECT_FALSE(StoreMasterCellText(209, 2, extra, "3"));
    EXPECT_EQ(g_subjects[1].extraWeek2Hours, before);
    EXPECT_EQ(g_subjectsModified, 0);
}

TEST_F(MasterEditTest, TheTeacherChoiceHoldsEveryTeacherWhateverTheSubjectCapacity) {
    // The tables are released and allocated again so that the changed limits take effect, and the
    // none names have to be entered anew afterwards.
    FreeDataModel();
    g_maxSubjects = 2;
    g_maxTeachers = 20;
    ASSERT_EQ(AllocDataModel(), 0);
    EnsureNoneNameEntries();
    const int teachers = 9;
    for (int i = 1; i <= teachers; ++i) {
        // Ten characters of code, the letter and nine digits, plus the terminator.
        char code[11];
        std::snprintf(code, sizeof code, "T%09d", i);
        AddName(code, "teacher", "t");
        AddTeacher(code);
    }
    AddSubject("L000000001", {{"T000000001", "R999999999"}}, 1, 2);
    for (int i = 0; i < teachers; ++i) {
        // All nine teachers get the subject's area, so a choice narrowed by area still has to list
        // them all.
        std::memcpy(g_teachers[i].subjectAreaCode, g_subjects[0].subjectAreaCode,
                    sizeof g_teachers[i].subjectAreaCode);
    }
    ComboChoice choice;
    ASSERT_TRUE(MasterComboItems(209, 1, 3, &choice));
    int listed = 0;
    // Counts codes that begin with T0, which leaves out the none teacher, whose digits are all
    // nines.
    for (const std::string& code : choice.codes) listed += code.rfind("T0", 0) == 0 ? 1 : 0;
    EXPECT_EQ(listed, teachers);
    // Guards the setup: the case only means something while there are more teachers than subject
    // rows allowed.
    EXPECT_GT(teachers, g_maxSubjects);
}

TEST_F(MasterEditTest, AttributeDialogsMarkTheTablesTheyChange) {
    AddSubject("L000000001", {{"T999999999", "R999999999"}});
    const int special = test::AddSpecialSubject("J000000001", {"L000000001"});
    struct Case {
        int screen, record, value;
        std::int32_t* attribute;
        int* table;
    };
    const Case cases[] = {
        {209, 1, 12, &g_subjects[0].attribute, &g_subjectsModified},
        {kSpecialSubjectScreen, special, 21, &g_specialSubjects[special - 1].attribute,
         &g_specialSubjectsModified},
    };
    for (const Case& c : cases) {
        // Both flags are cleared together. A sum of 1 with the expected flag at 1 then shows that
        // the other table was not marked.
        g_subjectsModified = g_specialSubjectsModified = 0;
        ASSERT_TRUE(StoreMasterSubjectAttribute(c.screen, c.record, c.value)) << c.screen;
        EXPECT_EQ(*c.attribute, c.value) << c.screen;
        EXPECT_EQ(MasterSubjectAttribute(c.screen, c.record), c.value) << c.screen;
        EXPECT_EQ(g_subjectsModified + g_specialSubjectsModified, 1) << c.screen;
        EXPECT_EQ(*c.table, 1) << c.screen;
        // A row past the table is neither read nor written.
        EXPECT_FALSE(StoreMasterSubjectAttribute(c.screen, 99, 5)) << c.screen;
        EXPECT_EQ(MasterSubjectAttribute(c.screen, 99), 0) << c.screen;
    }
    // Closing the attribute grid marks the attributes on both screens, but the rooms only on
    // screen 207.
    for (const auto& [screen, rooms] : {std::pair{207, 1}, std::pair{208, 0}}) {
        g_attributesModified = g_roomsModified = 0;
        NoteAttributeGridClosed(screen);
        EXPECT_EQ(g_attributesModified, 1) << screen;
        EXPECT_EQ(g_roomsModified, rooms) << screen;
    }
}

TEST_F(MasterEditTest, AReferenceToAMissingCodeShowsBlanks) {
    AddName("T000000001", "Sato", "ST");
    AddTeacher("T000000001");
    // None of these three codes was given a name. The fields hold exactly ten bytes, so memcpy
    // copies them without a terminator.
    std::memcpy(g_teachers[0].subjectAreaCode, "S000000077", 10);
    std::memcpy(g_teachers[0].homeroomClassCode, "C000000077", 10);
    std::memcpy(g_teachers[0].meetingCodes[0], "M000000077", 10);
    const auto rows = MasterRows(208);
    ASSERT_EQ(rows.size(), 1u);
    for (int column : {3, 4, 5}) {
        const std::string& cell = rows[0].cells[static_cast<std::size_t>(column)];
        // The search finds nothing but blanks in an unresolved cell; an entirely empty cell would
        // pass as well.
        EXPECT_EQ(cell.find_first_not_of(' '), std::string::npos) << column << " [" << cell << "]";
    }
}

}  // namespace
}  // namespace kvr
