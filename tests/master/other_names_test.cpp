/*
 * Loads a copy of the sample data set and checks how the reserved dictionary entries are listed,
 * renamed, offered for editing and saved. SetUp has to load the data before SyncReservedNames
 * works on the dictionary. RenameOtherName then changes g_nameDict at a position found by code,
 * and SaveMasterData carries the change to the file in the temporary folder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/code.h"
#include "data/data_model.h"
#include "data/default_names.h"
#include "data/master_data_files.h"
#include "data/name_dict_entry.h"
#include "data/name_dictionary.h"
#include "data/span_list.h"
#include "data/tables.h"
#include "master/attribute_rules.h"
#include "master/other_names.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr {
namespace {

class OtherNamesTest : public test::ModelTest {
  protected:
    void SetUp() override {
        test::ModelTest::SetUp();
        test::CopySampleTo(folder.path());
        ASSERT_EQ(test::LoadDataSet(folder.path()), 0);
        SyncReservedNames();
        // Messages from loading are dropped, so host.shown holds what the test itself caused.
        host.shown.clear();
    }
    void TearDown() override {
        // The span test points these globals at nodes on its own stack, which are gone by now, so
        // they are reset before anything is freed.
        g_spanList = nullptr;
        g_currentSpan = nullptr;
        FreeDataModel();
        test::ModelTest::TearDown();
    }
    int PositionOf(const char* code) { return FindNameDictEntry(code, g_nameDictCount); }

    test::TempFolder folder;
};

TEST_F(OtherNamesTest, TwentyReservedEntriesAreListed) {
    const std::vector<int> entries = OtherNameEntries();
    ASSERT_EQ(entries.size(), 20u);
    EXPECT_EQ(CodeText(g_nameDict[entries[0]].code), "ZC00100000");
}

TEST_F(OtherNamesTest, RenamingMondayChangesItsHeadingAndOneLineOfTheFile) {
    // Read before the save, which writes to this same file.
    const std::string before = test::ReadBytes(folder.File("KVRCODB0.DAT"));
    const int monday = PositionOf("ZC00100000");
    ASSERT_GE(monday, 0);
    ASSERT_TRUE(RenameOtherName(monday, "Ｍ", ""));
    EXPECT_EQ(AttrDayLabel(1), "Ｍ");
    EXPECT_EQ(g_nameDictModified, 1);
    ASSERT_EQ(SaveMasterData(2), 0);
    const std::vector<std::string> was = test::CrLfLines(before);
    const std::vector<std::string> now =
        test::CrLfLines(test::ReadBytes(folder.File("KVRCODB0.DAT")));
    ASSERT_EQ(was.size(), now.size());
    int changed = 0;
    for (std::size_t i = 0; i < was.size(); ++i) {
        if (was[i] == now[i]) continue;
        ++changed;
        // The name is padded to ten bytes, here two for the wide letter and eight blanks, and the
        // empty abbreviation becomes five blanks.
        EXPECT_EQ(now[i], "ZC00100000,Ｍ        ,     ");
    }
    EXPECT_EQ(changed, 1);
}

TEST_F(OtherNamesTest, ATenByteNameIsOfferedWholeAndKeptWhenRegisteredUnchanged) {
    const int club = PositionOf("ZN0CB00000");
    // Three kanji of two bytes and four half-width characters of one fill the ten bytes exactly.
    // No blank or zero ends the name, so the offer must stop at the field's width and not run on
    // into the abbreviation.
    ASSERT_TRUE(RenameOtherName(club, "全参加ｸﾗﾌﾞ", "保体"));
    const OtherNameOffer offer = OfferOtherName(club);
    EXPECT_EQ(offer.name, "全参加ｸﾗﾌﾞ");
    EXPECT_EQ(offer.abbreviation, "保体");
    ASSERT_TRUE(RenameOtherName(club, offer.name, offer.abbreviation));
    EXPECT_EQ(std::string(g_nameDict[club].name, 10), "全参加ｸﾗﾌﾞ");
    EXPECT_EQ(std::string(g_nameDict[club].abbreviation, 5), "保体 ");
    // A text longer than the field is cut between characters.
    ASSERT_TRUE(RenameOtherName(club, "一二三四五六", ""));
    EXPECT_EQ(std::string(g_nameDict[club].name, 10), "一二三四五");
    EXPECT_FALSE(RenameOtherName(PositionOf("T000000001"), "x", ""));
}

TEST_F(OtherNamesTest, InsideASpanNothingIsRenamed) {
    SpanNode whole{};
    SpanNode span{};
    // The head of the list stands for the whole year. Renaming is allowed while it is the current
    // span and refused with a message when a later node is.
    whole.next = &span;
    g_spanList = &whole;
    g_currentSpan = &span;
    EXPECT_FALSE(MayRenameOtherNames());
    EXPECT_EQ(host.shown.back().text, "期間内では変更できません。通年で変更してください。");
    g_currentSpan = &whole;
    EXPECT_TRUE(MayRenameOtherNames());
}

}  // namespace
}  // namespace kvr
