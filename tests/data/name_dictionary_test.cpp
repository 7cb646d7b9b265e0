// The name dictionary: sorted by code, binary search, new codes, the none
// entries and the reserved label entries.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/code.h"
#include "data/default_names.h"
#include "data/name_dict_entry.h"
#include "data/name_dictionary.h"
#include "data/settings.h"
#include "data/subject_names.h"
#include "data/tables.h"
#include "model_fixture.h"

namespace kvr {
namespace {

// Exercises the global dictionary table through its insert, lookup, new-code and sync functions,
// mostly filling it with Add and then checking positions, padded text and the count. GetNameByCode
// and GetAbbrevByCode give positions counted from 1, while g_nameDict itself is indexed from 0,
// hence the n - 1 in CodeAt. Some tests set g_nameDictCount to 0 to empty the table, or clear
// g_nameDictModified so that a later check speaks only for the calls after it.
class NameDictionaryTest : public test::ModelTest {
  protected:
    // A failing ASSERT here returns from Add alone; the calling test goes on with the entry
    // missing.
    void Add(const char* code, const char* name = "名前", const char* abbreviation = "略") {
        ASSERT_GT(InsertNameDictEntry(code, name, abbreviation), 0);
    }
    std::string CodeAt(int n) const { return std::string(g_nameDict[n - 1].code, 10); }
    // Only the kind letter is set beforehand and the other nine bytes are zero; MakeNewCode fills
    // in the number. The n passed on is how many entries it considers.
    std::string NewCode(char kind, int n) {
        char code[10] = {kind};
        if (MakeNewCode(code, n) != 0) return "fail";
        return std::string(code, 10);
    }
};

TEST_F(NameDictionaryTest, InsertKeepsCodeOrderAndLookupsUseIt) {
    Add("T000000003", "佐藤", "佐");
    Add("C000000001", "１年１組", "1-1");
    Add("T000000001", "鈴木", "鈴");
    ASSERT_EQ(g_nameDictCount, 3);
    EXPECT_EQ(CodeAt(1), "C000000001");
    EXPECT_EQ(CodeAt(3), "T000000003");
    EXPECT_EQ(g_nameDictModified, 1);

    char name[10];
    // Inserted first but found third, since the position follows code order and C sorts before T.
    EXPECT_EQ(GetNameByCode("T000000003", name), 3);
    EXPECT_EQ(std::string(name, 10), "佐藤      ");
    // One byte longer than the five of the abbreviation, because GetAbbrevByCode also writes a
    // terminator.
    char abbreviation[6];
    EXPECT_EQ(GetAbbrevByCode("C000000001", abbreviation), 1);
    EXPECT_EQ(std::string(abbreviation, 5), "1-1  ");
    EXPECT_EQ(abbreviation[5], '\0');
}

// Entries appended without sorting (as a reader does before its own sort)
// leave the table out of order: the next insert still ends with every code
// in place, the new one among them.
TEST_F(NameDictionaryTest, InsertIntoATableOutOfOrderSortsItWhole) {
    ASSERT_GT(AppendNameDictEntry("T000000005", "五", "五"), 0);
    ASSERT_GT(AppendNameDictEntry("C000000002", "二", "二"), 0);
    ASSERT_GT(AppendNameDictEntry("T000000001", "一", "一"), 0);
    Add("R000000001");
    Add("T000000003");
    const char* expected[] = {"C000000002", "R000000001", "T000000001", "T000000003", "T000000005"};
    ASSERT_EQ(g_nameDictCount, 5);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(CodeAt(n), expected[n - 1]) << n;
}

TEST_F(NameDictionaryTest, AbsentCodesGiveBlanks) {
    char name[10];
    EXPECT_EQ(GetNameByCode("T000000001", name), -1);  // empty dictionary
    EXPECT_EQ(std::string(name, 10), std::string(10, ' '));
    Add("T000000002");
    // One code below the only entry and one above it, so the search runs off either end of the
    // table.
    EXPECT_EQ(GetNameByCode("T000000001", name), -1);
    EXPECT_EQ(GetNameByCode("T000000003", name), -1);
    char abbreviation[6];
    EXPECT_EQ(GetAbbrevByCode("A000000001", abbreviation), -1);
    EXPECT_EQ(std::string(abbreviation, 5), "     ");
}

// Binary search finds every entry of a dictionary of many sizes.
TEST_F(NameDictionaryTest, BinarySearchFindsEveryEntry) {
    for (int size = 1; size <= 17; ++size) {
        g_nameDictCount = 0;
        // Going down from the highest code makes each new entry belong in front of all those
        // already there.
        for (int i = size; i >= 1; --i) {
            char code[16];
            // Multiples of 3 leave gaps for the misses tested below: with size 2 the codes are 3
            // and 6, and 2 and 5 must not be found.
            std::snprintf(code, sizeof code, "R%09d", i * 3);
            Add(code);
        }
        for (int i = 1; i <= size; ++i) {
            char code[16], name[10];
            std::snprintf(code, sizeof code, "R%09d", i * 3);
            EXPECT_EQ(GetNameByCode(code, name), i) << size;
            std::snprintf(code, sizeof code, "R%09d", i * 3 - 1);
            EXPECT_EQ(GetNameByCode(code, name), -1) << size;
        }
    }
}

TEST_F(NameDictionaryTest, SubjectCodesAreLookedUpInTheSubjectNames) {
    AppendSubjectName("L000000001", "数学Ⅰ", "数Ⅰ", 1, 3);
    // Subject names are 20 bytes, not 10, so a lookup with an L code needs the larger buffer.
    char name[20];
    EXPECT_EQ(GetNameByCode("L000000001", name), 1);
    EXPECT_EQ(std::string(name, 20), "数学Ⅰ" + std::string(14, ' '));
    char abbreviation[6];
    EXPECT_EQ(GetAbbrevByCode("L000000001", abbreviation), 1);
    EXPECT_EQ(std::string(abbreviation, 5), "数Ⅰ ");
}

TEST_F(NameDictionaryTest, MakeNewCodeFollowsTheHighestOrTakesTheFirstFree) {
    Add("T000000007");
    Add("T000000003");
    EnsureNoneNameEntries();
    // The none entry T999999999 does not count as the highest; 7 does, so the next is 8.
    EXPECT_EQ(NewCode('T', g_nameDictCount), "T000000008");
    // No code of the kind but the none entry: the first free number.
    EXPECT_EQ(NewCode('C', g_nameDictCount), "C000000001");
    // Without a none entry the highest is taken as 0.
    g_nameDictCount = 0;
    Add("D000000001");
    EXPECT_EQ(NewCode('D', g_nameDictCount), "D000000002");
    EXPECT_EQ(NewCode('T', 0), "fail");
}

// The number after 999999998 is the none entry's own, so the search starts again from the bottom:
// 1 is taken and 2 is free.
TEST_F(NameDictionaryTest, MakeNewCodeAfterTheLastNumberTakesTheFirstFree) {
    Add("T000000001");
    Add("T999999998");
    EnsureNoneNameEntries();
    EXPECT_EQ(NewCode('T', g_nameDictCount), "T000000002");
}

TEST_F(NameDictionaryTest, EnsureNoneEntriesAddsEachKindOnce) {
    EnsureNoneNameEntries();
    EnsureNoneNameEntries();
    EXPECT_EQ(g_nameDictCount, 8);
    char name[10];
    const int n = GetNameByCode("T999999999", name);
    ASSERT_GT(n, 0);
    EXPECT_EQ(std::string(name, 10), "   ＊     ");
    EXPECT_EQ(std::string(g_nameDict[n - 1].abbreviation, 5), "     ");
}

TEST_F(NameDictionaryTest, FullDictionaryRefusesAndStaysUnchanged) {
    for (int i = 1; i <= g_maxNameDictEntries; ++i) {
        char code[16];
        std::snprintf(code, sizeof code, "T%09d", i);
        ASSERT_EQ(AppendNameDictEntry(code, "x", "x"), i);
    }
    g_nameDictModified = 0;
    // This code would sort to the very front, so finding T000000001 still first shows that no
    // entry was shifted before the refusal.
    EXPECT_EQ(InsertNameDictEntry("A000000001", "x", "x"), -1);
    EXPECT_EQ(g_nameDictCount, g_maxNameDictEntries);
    EXPECT_EQ(g_nameDictModified, 0);
    EXPECT_EQ(CodeAt(1), "T000000001");
}

TEST_F(NameDictionaryTest, SetAndDeleteEntries) {
    Add("G000000001", "１年", "1");
    Add("G000000002", "２年", "2");
    g_nameDictModified = 0;
    EXPECT_EQ(SetNameDictEntry(2, "二年生", "二"), 0);
    EXPECT_EQ(g_nameDictModified, 1);
    EXPECT_EQ(std::string(g_nameDict[1].name, 10), "二年生    ");
    EXPECT_EQ(SetNameDictEntry(3, "x", "x"), -1);
    // The entries behind a deleted one move up, so G000000002 becomes entry 1. Position 0 is
    // refused because counting starts at 1.
    EXPECT_EQ(DeleteNameDictEntry(1), 0);
    EXPECT_EQ(CodeAt(1), "G000000002");
    EXPECT_EQ(DeleteNameDictEntry(0), -1);
}

TEST_F(NameDictionaryTest, NthEntryOfKind) {
    Add("C000000001");
    Add("T000000001");
    Add("T000000005");
    NameDictEntry entry;
    EXPECT_EQ(GetNthNameDictEntryOfKind('T', 2, &entry), 2);
    EXPECT_EQ(std::string(entry.code, 10), "T000000005");
    EXPECT_EQ(GetNthNameDictEntryOfKind('T', 3, &entry), -1);
    EXPECT_EQ(FindNameDictEntry("T000000005", 2), -1);  // searches the first n only
    // The result is an index from 0: the third entry gives 2, where GetNameByCode would give 3.
    EXPECT_EQ(FindNameDictEntry("T000000005", 3), 2);
}

TEST_F(NameDictionaryTest, SyncReservedNamesAddsLabelsAndFollowsTheDictionary) {
    Add("ZC00200000", "Tuesday", "");  // the label is the first two bytes
    Add("ZN0HR00000", "ホーム    ", "ホ");
    g_periodsPerDay = 4;
    // The two entries added above are kept and counted among the 18 expected below; only the
    // labels still lacking are added.
    EXPECT_EQ(SyncReservedNames(), 0);
    EXPECT_EQ(g_dayLabels[2], "Tu");
    EXPECT_EQ(g_dayLabels[1], "月");
    EXPECT_EQ(g_blockedTimeNames[0], "ホーム    ");
    EXPECT_EQ(g_blockedTimeAbbrevs[0], "ホ   ");
    // 7 weekdays, periods 1-4 only, 7 blocked times; still sorted.
    EXPECT_EQ(g_nameDictCount, 7 + 4 + 7);
    char name[10];
    EXPECT_GT(GetNameByCode("ZJ00400000", name), 0);
    EXPECT_EQ(std::string(name, 10), "４        ");
    EXPECT_EQ(GetNameByCode("ZJ00500000", name), -1);
    EXPECT_GT(GetNameByCode("ZN0FL00000", name), 0);
    EXPECT_EQ(std::string(name, 10), "裁量      ");
    // Strictly less, so a code stored twice fails here as well as one out of order.
    for (int n = 2; n <= g_nameDictCount; ++n) EXPECT_LT(CodeAt(n - 1), CodeAt(n));
}

TEST_F(NameDictionaryTest, SyncReservedNamesCopiesWeekOneLabelsInTwoWeekModes) {
    g_weekMode = 1;
    SyncReservedNames();
    // The second week starts at index 7 with Monday, so a weekday's copy sits six places after its
    // week-one label: 1 goes to 7 and 5 to 11.
    EXPECT_EQ(g_dayLabels[7], "月");
    EXPECT_EQ(g_dayLabels[11], "金");
    g_weekMode = 0;
    // Index 7 still holds the copy made above, so the defaults are put back before the sync in
    // mode 0 is checked.
    SetDefaultNames();
    SyncReservedNames();
    EXPECT_EQ(g_dayLabels[7], "日");
}

}  // namespace
}  // namespace kvr
