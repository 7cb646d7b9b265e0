// The names typed into the timetable file manager.
#include <gtest/gtest.h>

#include <string>

#include "data/data_paths.h"
#include "datasets/timetable_names.h"

namespace kvr::test {
namespace {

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
        int message;
    };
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
    for (const Case& c : cases) {
        const ParsedFileName parsed = ParseTypedFileName(c.name, c.kind, 252);
        EXPECT_EQ(parsed.message, c.message) << c.name;
        EXPECT_EQ(parsed.base, c.base) << c.name;
    }
}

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
    g_dataSetDir = std::string(300, 'd');
    EXPECT_EQ(BaseNameLimit(), 0u);
    g_dataSetDir.clear();
}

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

}  // namespace
}  // namespace kvr::test
