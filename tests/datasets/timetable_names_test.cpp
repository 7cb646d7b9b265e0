// The names typed into the timetable file manager.
#include <gtest/gtest.h>

#include <string>

#include "calendar/actual_results.h"
#include "calendar/curriculum_format.h"
#include "calendar/unit_list.h"
#include "data/data_paths.h"
#include "datasets/annual_credits.h"
#include "datasets/span_list_file.h"
#include "datasets/timetable_names.h"
#include "model_fixture.h"
#include "sheet/template_kinds.h"

namespace kvr::test {
namespace {

// IsDataFileName takes a folder as well as a name, so these checks need a fixture; googletest
// builds a new fixture object for each test, so no files carry over between tests.
class DataFileNames : public ModelTest {
  protected:
    TempFolder folder;
};

// The dot decides how blanks are treated. After it they are dropped wherever they stand, so "a. k
// v r" becomes "a.kvr"; before it they stay, as in "前期 案.kvr". With no dot the name is cut at its
// first blank, so "A B" gives "A".
TEST(TypedName, BlanksAfterTheExtensionGoAndANameWithoutOneEndsAtItsBlank) {
    EXPECT_EQ(TrimTypedName("a.kvr  "), "a.kvr");
    EXPECT_EQ(TrimTypedName("a. k v r"), "a.kvr");
    EXPECT_EQ(TrimTypedName("A B"), "A");
    EXPECT_EQ(TrimTypedName("前期 案.kvr"), "前期 案.kvr");
}

TEST(TypedName, EachKindTakesItsOwnExtension) {
    struct Case {
        const char* name;
        NamedFileKind kind;
        const char* base;
        // Zero means the name is accepted; in the rows below, a refused name also has an empty
        // base.
        int message;
    };
    // For a timetable only a closing ".kvr" is taken off: "a.b.kvr" keeps "a.b", and "a.kvrx"
    // passes whole as a base name. "...kvr" would leave "..", the parent folder, and is refused
    // like the names with separators.
    const Case cases[] = {
        {"a.b.kvr", NamedFileKind::kTimetable, "a.b", 0},
        {"A.KVR", NamedFileKind::kTimetable, "A", 0},
        {"a.kvrx", NamedFileKind::kTimetable, "a.kvrx", 0},
        {"plain", NamedFileKind::kTimetable, "plain", 0},
        {"x.txt", NamedFileKind::kTimetable, "", 69},
        {"x.txt", NamedFileKind::kSheetChanges, "", 116},
        {"a.b.spu", NamedFileKind::kSheetChanges, "", 116},  // the first "." decides
        {"set.SPU", NamedFileKind::kSheetChanges, "set", 0},
        {"exam.skn", NamedFileKind::kExamTimetable, "exam", 0},
        {"exam.kvr", NamedFileKind::kExamTimetable, "", 117},
        // "表" ends in the byte of "\": a character, not a separator.
        {"表.kvr", NamedFileKind::kTimetable, "表", 0},
        {"..\\x.kvr", NamedFileKind::kTimetable, "", kBadCharacterMessage},
        {"c:x.kvr", NamedFileKind::kTimetable, "", kBadCharacterMessage},
        {"a/b.kvr", NamedFileKind::kTimetable, "", kBadCharacterMessage},
        {"a?.kvr", NamedFileKind::kTimetable, "", kBadCharacterMessage},
        {"...kvr", NamedFileKind::kTimetable, "", kBadCharacterMessage},
    };
    // EXPECT lets the loop go on after a failed row, and the streamed name tells which row it was.
    for (const Case& c : cases) {
        const ParsedFileName parsed = ParseTypedFileName(c.name, c.kind, 252);
        EXPECT_EQ(parsed.message, c.message) << c.name;
        EXPECT_EQ(parsed.base, c.base) << c.name;
    }
}

// Folder and base name share 252 bytes: a folder of 200 leaves 52. The extension is not counted,
// so 52 letters plus ".kvr" pass while 53 letters without one give message 70.
TEST(TypedName, TheBaseNameLeavesRoomForTheRootFolder) {
    g_dataSetDir = std::string(200, 'd');
    EXPECT_EQ(BaseNameLimit(), 52u);
    EXPECT_EQ(ParseTypedFileName(std::string(52, 'n') + ".kvr", NamedFileKind::kTimetable,
                                 BaseNameLimit())
                  .message,
              0);
    EXPECT_EQ(ParseTypedFileName(std::string(53, 'n'), NamedFileKind::kTimetable, BaseNameLimit())
                  .message,
              70);
    // A folder longer than the whole allowance must give 0; an unsigned 252 - 300 would wrap to a
    // huge limit.
    g_dataSetDir = std::string(300, 'd');
    EXPECT_EQ(BaseNameLimit(), 0u);
    // The folder is a global and no fixture resets it here, so the long path would otherwise stay
    // set for later tests.
    g_dataSetDir.clear();
}

// The work copy is matched by its beginning, so "TEMP9999x" counts too, whereas a span's timetable
// must match the whole stem. An empty span name matches no file.
TEST(TypedName, TheWorkCopyAndTheSpansTimetableAreKnownInAnyCase) {
    EXPECT_TRUE(IsWorkCopyName("Temp9999"));
    EXPECT_TRUE(IsWorkCopyName("TEMP9999x"));
    EXPECT_FALSE(IsWorkCopyName("TEMP999"));
    EXPECT_EQ(ListedFileStem("a.b.KVR"), "a.b");
    EXPECT_EQ(ListedFileStem("a.kvrx.KVR"), "a.kvrx");
    EXPECT_TRUE(IsSpanTimetableFile("Zenki.KVR", "zenki"));
    EXPECT_FALSE(IsSpanTimetableFile("Zenki2.KVR", "zenki"));
    EXPECT_FALSE(IsSpanTimetableFile("Zenki.KVR", ""));
}

// A timetable takes the backup NAME.BAK: every name the program gives a
// data file is refused, whether that file stands in the folder yet or not
// (the folder here holds nothing), in letters of any case; a name that only
// begins or ends as one is a name of its own.
TEST_F(DataFileNames, EveryNameTheProgramGivesADataFileIsRefused) {
    // Cuts at the first dot; without one, find returns npos and substr keeps the whole name.
    auto stem = [](std::string_view file) { return std::string(file.substr(0, file.find('.'))); };
    struct Case {
        std::string name;
        bool refused;
    };
    // Names built from the program's own constants and functions follow any change made there. The
    // refused-false rows are near misses: one character added, one dropped, or a prefix put in
    // front.
    const Case cases[] = {
        {"KVRCLAB0", true},
        {"kvrlesb0", true},
        {"KVRATRB2", true},
        {"KVRBAS00", true},
        {"KVRPRN1-001", true},
        {"kvrprn17-123", true},
        {StandardTemplateBaseName(3), true},
        {stem(SelectionFileName(2)), true},
        {"KVRPRNEY", true},
        {"KVRPRNEM", true},
        {"KVRPRN1C", true},
        {"gakibo", true},
        {"GAKIBO", true},
        {stem(kUnitFileName), true},
        {stem(kActualFileName), true},
        {"Jiseki", true},
        {stem(kPlanFormatFile), true},
        {stem(kResultsFormatFile), true},
        {stem(kSpanListFileName), true},
        {stem(kAnnualCreditFileName), true},
        {"KVRDEFS8", true},
        {"jiseki2", false},
        {"gakib", false},
        {"tangen-1", false},
        {"KVRPR", false},
        {"XKVRPRN1-001", false},
        {"前期案", false},
        {"print", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsDataFileName(folder.path(), c.name), c.refused) << c.name;
}

}  // namespace
}  // namespace kvr::test
