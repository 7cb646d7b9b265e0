/*
 * Checks how the template chosen for a sheet kind is stored in a small selection file and read
 * back, which template is used when that choice cannot be followed, and the default layouts and
 * page setups by kind. The tests that touch files each use a temporary folder of their own, so
 * they see only what they wrote there. Which selection file is used depends on the sheet kind and
 * on the global g_prinaltoMode, which a test may switch between a write and a read.
 */
#include "sheet/template_selection.h"

#include <gtest/gtest.h>

#include "data/grids.h"
#include "data/model_fixture.h"
#include "data/native_path.h"
#include "sheet/template_kinds.h"

namespace kvr {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

class TemplateSelectionTest : public ::testing::Test {
  protected:
    void SetUp() override { test::ResetModelSettings(); }
    // The mode and the armed file failure are global state, so they are cleared here, where it
    // also happens after an ASSERT has ended a test early.
    void TearDown() override {
        g_prinaltoMode = 0;
        FailFileOperationAt(0);
    }
};

TEST_F(TemplateSelectionTest, PrinaltoModeChoosesItsOwnGroup) {
    TempFolder folder;
    g_prinaltoMode = 1;
    ASSERT_EQ(WriteSelectedTemplateName(folder.path(), "KVRPRN11-003.DAT", 502), 0);
    EXPECT_EQ(ReadBytes(folder.File("KVRPRN-SEL-11.DAT")),
              "* KAVELO/2-DATA-FILE-TYPE=G\r\nKVRPRN11-003.DAT");
    g_prinaltoMode = 0;
    // The write under mode 1 was for kind 502 as well, so this shows that it left the group 2 file
    // alone.
    EXPECT_FALSE(test::Exists(folder.File("KVRPRN-SEL-2.DAT")));
    ASSERT_EQ(WriteSelectedTemplateName(folder.path(), "KVRPRN2-001.DAT", 502), 0);
    EXPECT_TRUE(test::Exists(folder.File("KVRPRN-SEL-2.DAT")));

    std::string name;
    EXPECT_EQ(ReadSelectedTemplateName(folder.path(), 502, &name), 0);
    EXPECT_EQ(name, "KVRPRN2-001.DAT");
    // Both selections now lie side by side, and the mode alone decides which one kind 502 reads.
    g_prinaltoMode = 1;
    EXPECT_EQ(ReadSelectedTemplateName(folder.path(), 502, &name), 0);
    EXPECT_EQ(name, "KVRPRN11-003.DAT");
}

TEST_F(TemplateSelectionTest, ResultsOfReadAndWrite) {
    TempFolder folder;
    std::string name = "unchanged";
    EXPECT_EQ(ReadSelectedTemplateName(folder.path(), 507, &name), 1);
    EXPECT_EQ(ReadSelectedTemplateName(folder.path(), 558, &name), 2);
    EXPECT_EQ(ReadSelectedTemplateName(folder.path(), 501, &name), 2);
    WriteBytes(folder.File("KVRPRN-SEL-1.DAT"), "");
    EXPECT_EQ(ReadSelectedTemplateName(folder.path(), 501, &name), 3);
    // A header without a name: read, the name as it was.
    WriteBytes(folder.File("KVRPRN-SEL-1.DAT"), "* KAVELO/2-DATA-FILE-TYPE=G\r\n");
    EXPECT_EQ(ReadSelectedTemplateName(folder.path(), 501, &name), 0);
    EXPECT_EQ(name, "unchanged");

    // An empty name and one of 513 characters are refused; the third name is well formed, so there
    // the refusal comes from kind 599.
    EXPECT_EQ(WriteSelectedTemplateName(folder.path(), "", 501), 1);
    EXPECT_EQ(WriteSelectedTemplateName(folder.path(), std::string(513, 'A'), 501), 1);
    EXPECT_EQ(WriteSelectedTemplateName(folder.path(), "KVRPRN1-001.DAT", 599), 1);

    // A failed commit keeps the previous selection.
    ASSERT_EQ(WriteSelectedTemplateName(folder.path(), "KVRPRN1-001.DAT", 501), 0);
    FailFileOperationAt(1);
    EXPECT_EQ(WriteSelectedTemplateName(folder.path(), "KVRPRN1-002.DAT", 501), 4);
    // Disarmed before the read, which would otherwise risk failing itself instead of showing the
    // kept name.
    FailFileOperationAt(0);
    EXPECT_EQ(ReadSelectedTemplateName(folder.path(), 501, &name), 0);
    EXPECT_EQ(name, "KVRPRN1-001.DAT");
}

// The same stored choice gives KVRPRN3-000 until KVRPRN3-004.DAT exists and KVRPRN3-004
// afterwards, without the ending.
TEST_F(TemplateSelectionTest, ASelectionNamingNoFileMeansTheStandardTemplate) {
    TempFolder folder;
    EXPECT_EQ(ChooseSheetTemplate(folder.path(), 503), "KVRPRN3-000");
    ASSERT_EQ(WriteSelectedTemplateName(folder.path(), "KVRPRN3-004.DAT", 503), 0);
    EXPECT_EQ(ChooseSheetTemplate(folder.path(), 503), "KVRPRN3-000");
    WriteBytes(folder.File("KVRPRN3-004.DAT"), "* KAVELO/2-DATA-FILE-TYPE=G\r\n");
    EXPECT_EQ(ChooseSheetTemplate(folder.path(), 503), "KVRPRN3-004");
    EXPECT_EQ(ChooseSheetTemplate(folder.path(), 561), "");
}

TEST_F(TemplateSelectionTest, KindsAndGroups) {
    EXPECT_EQ(TemplateSheetKinds().size(), 20u);
    EXPECT_EQ(TemplateSheetKinds().front(), 501);
    EXPECT_EQ(TemplateSheetKinds().back(), 558);
    EXPECT_EQ(TemplateGroupOfKind(561), 0);
    EXPECT_EQ(MapTemplateSheetKind(504, 1), 517);
    EXPECT_EQ(MapTemplateSheetKind(504, 0), 504);
    // Mode 1 first maps 502 to another kind, and the group of that kind names the file.
    EXPECT_EQ(SelectionFileName(TemplateGroupOfKind(MapTemplateSheetKind(502, 1))),
              "KVRPRN-SEL-11.DAT");

    const SheetLayoutRec allTeachers = DefaultSheetLayout(503, 5, 6);
    EXPECT_EQ(allTeachers.mch, 11);
    EXPECT_EQ(allTeachers.mcf, 29);
    EXPECT_EQ(allTeachers.prn, 31);
    const SheetLayoutRec oneTeacher = DefaultSheetLayout(504, 5, 6);
    const int expected[9] = {3, 4, 4, 3, 0, 0, 0, 1, 2};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(oneTeacher.Kei(i), expected[i]) << i;
    EXPECT_EQ(oneTeacher.kno3, 0);
    EXPECT_EQ(oneTeacher.xx, 5);
    EXPECT_EQ(oneTeacher.yy, 6);
    EXPECT_EQ(DefaultSheetLayout(562, 5, 6).ty, 2);
    EXPECT_EQ(DefaultSheetLayout(511, 5, 6).ty, 2);
    EXPECT_EQ(DefaultPageSetup(502, "F", 15).lin, 50);
    EXPECT_EQ(DefaultPageSetup(501, "F", 15).lin, 52);
}

}  // namespace
}  // namespace kvr
