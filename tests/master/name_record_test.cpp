// Storing a name typed into the name-record dialog over a dictionary entry.
#include "master/name_record.h"

#include <gtest/gtest.h>

#include <string>

#include "data/name_dict_entry.h"
#include "data/name_dictionary.h"
#include "data/settings.h"
#include "data/tables.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr {
namespace {

// SetUp runs the base fixture first, then adds the entry that the tests overwrite and keeps its
// dictionary position, which StoreNameRecord takes instead of a code.
class NameRecord : public test::ModelTest {
  protected:
    void SetUp() override {
        test::ModelTest::SetUp();
        test::AddName("E000000001", "小松湊", "小松");
        // Cleared after AddName, so a later value of 1 can only come from StoreNameRecord.
        g_nameDictModified = 0;
        position = FindNameDictEntry("E000000001", g_nameDictCount);
        ASSERT_GE(position, 0);
    }
    // The fields are fixed width and blank padded, so the length is given instead of looking for a
    // terminating zero.
    std::string Name() const { return std::string(g_nameDict[position].name, 10); }
    std::string Abbreviation() const { return std::string(g_nameDict[position].abbreviation, 5); }

    int position = -1;
};

TEST_F(NameRecord, NamesAreCutBetweenCharactersAndBlankPadded) {
    struct Case {
        const char* name;
        const char* abbreviation;
        const char* storedName;
        const char* storedAbbreviation;
    };
    // Widths are bytes, two for a kanji. "abcdefghi山" needs 11, so the kanji that would straddle
    // the tenth byte is dropped whole and a blank fills its place. A leading wide blank is kept,
    // and an empty abbreviation is accepted.
    const Case cases[] = {
        {"abcdefgh", "ab", "abcdefgh  ", "ab   "},
        {"小松湊太", "小", "小松湊太  ", "小   "},
        {"abcdefghi山", "abcd山", "abcdefghi ", "abcd "},
        {"　湊", "", "　湊      ", "     "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StoreNameRecord(position, c.name, c.abbreviation), NameRecordResult::kStored);
        EXPECT_EQ(Name(), c.storedName);
        EXPECT_EQ(Abbreviation(), c.storedAbbreviation);
    }
    EXPECT_EQ(g_nameDictModified, 1);
    EXPECT_TRUE(host.shown.empty());
}

TEST_F(NameRecord, ANameOfBlanksIsRefusedAndChangesNothing) {
    // Wide blanks, mixed blanks and a tab count as empty too, and the abbreviation "x" does not
    // make up for the missing name.
    for (const char* blank : {"", "　　", " 　 ", "\t"}) {
        host.shown.clear();
        EXPECT_EQ(StoreNameRecord(position, blank, "x"), NameRecordResult::kRefused);
        ASSERT_EQ(host.shown.size(), 1u);
        EXPECT_EQ(host.shown[0].text, "名称の作成に失敗しました。");
        EXPECT_EQ(host.shown[0].caption, "Kavelo");
    }
    EXPECT_EQ(Name(), "小松湊    ");
    EXPECT_EQ(g_nameDictModified, 0);
}

TEST_F(NameRecord, AFullDictionaryClosesTheDialogAfterARefusal) {
    // Lowering the limit to the present count makes the dictionary full without adding entries.
    g_maxNameDictEntries = g_nameDictCount;
    EXPECT_EQ(StoreNameRecord(position, "　", ""), NameRecordResult::kRefusedFull);
    ASSERT_EQ(host.shown.size(), 2u);
    EXPECT_EQ(host.shown[1].number, 97);
    EXPECT_EQ(Name(), "小松湊    ");
}

}  // namespace
}  // namespace kvr
