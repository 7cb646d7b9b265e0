/*
 * Checks that print templates survive the trip between the layout and page records and a .DAT
 * file. The tests fill or read the two records, write them into a temporary folder and compare
 * records as well as raw bytes, so changed padding or line ends show up along with a lost field.
 * The saving test also depends on two global switches, g_envUpdate and the injected file failure,
 * which the fixture puts back afterwards.
 */
#include "sheet/print_template_file.h"

#include <gtest/gtest.h>

#include "data/model_fixture.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "sheet/template_kinds.h"

namespace kvr {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

class PrintTemplateFileTest : public ::testing::Test {
  protected:
    void SetUp() override { test::ResetModelSettings(); }
    // Both switches are globals. Resetting them here, and not at the end of a test, also covers an
    // ASSERT that leaves the test early.
    void TearDown() override {
        g_envUpdate = 1;
        FailFileOperationAt(0);
    }
};

// Indexed by the group number less one, and the order is not numeric: group 7 is kind 560 and
// group 8 is kind 557.
const char* const kGroupKinds[17] = {"501", "502", "503", "504", "505", "506", "560", "557", "510",
                                     "511", "516", "512", "513", "517", "514", "515", "518"};

// The standard templates shipped with the samples are the built-in
// templates of their kinds, and the program writes them back byte for byte.
TEST_F(PrintTemplateFileTest, ShippedTemplatesAreTheBuiltInOnesAndRoundTrip) {
    for (const char* sample : {"junior-high", "high-school"}) {
        const std::string folder = std::string(KVR_SAMPLES_DIR) + "/" + sample;
        for (int group = 1; group <= 17; ++group) {
            const int kind = std::atoi(kGroupKinds[group - 1]);
            ASSERT_EQ(TemplateGroupOfKind(kind), group);
            const std::string base = StandardTemplateBaseName(group);
            SheetLayoutRec layout;
            PageSetupRec page;
            ASSERT_EQ(ReadPrintTemplate(folder, base, layout, page), kTemplateRead) << base;
            EXPECT_EQ(layout, DefaultSheetLayout(kind, 6, 6)) << base;
            PageSetupRec expected = DefaultPageSetup(kind, "ＭＳ ゴシック", 15);
            // Title and type are the two page fields in which a standard template departs from
            // DefaultPageSetup. The whole record is compared, so a difference in another field
            // fails too.
            expected.title = std::string(kStandardTemplateTitle);
            expected.type = TEMPLATE_TYPE_STANDARD;
            EXPECT_EQ(page, expected) << base;

            TempFolder out;
            ASSERT_EQ(WritePrintTemplate(out.path(), base, layout, page), 0);
            EXPECT_EQ(ReadBytes(out.File(base + ".DAT")), ReadBytes(folder + "/" + base + ".DAT"))
                << sample << " " << base;
        }
    }
}

TEST_F(PrintTemplateFileTest, LongJapaneseTitleAndSignedValuesRoundTrip) {
    SheetLayoutRec layout = DefaultSheetLayout(504, 5, 6);
    PageSetupRec page = DefaultPageSetup(504, "ＭＳ 明朝", 16);
    layout.dy = -5;
    layout.prn = 1000;  // wider than three characters: written whole
    std::string title;
    // 128 two-byte characters make 256 bytes, the longest title the reader keeps. A second byte of
    // 0x5C is a backslash when taken alone, so code that scans bytes instead of characters would
    // damage this text.
    for (int i = 0; i < 128; ++i) title += i % 2 ? "表" : "ソ";  // "ソ", "表" end in 0x5C
    page.title = title;
    page.ctl = "title 時間割";
    TempFolder folder;
    ASSERT_EQ(WritePrintTemplate(folder.path(), "KVRPRN4-001", layout, page), 0);
    const std::string bytes = ReadBytes(folder.File("KVRPRN4-001.DAT"));
    // In these three lines the field name is padded to five characters and the number to at least
    // three, so 22 follows three blanks, -5 follows four and 1000 follows two.
    EXPECT_NE(bytes.find("\r\npat   22\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\ndy    -5\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\nprn  1000\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\nlfCharSet 128\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\ntype 2\r\n"), std::string::npos);

    SheetLayoutRec readLayout;
    PageSetupRec readPage;
    ASSERT_EQ(ReadPrintTemplate(folder.path(), "KVRPRN4-001", readLayout, readPage), 0);
    EXPECT_EQ(readLayout, layout);
    EXPECT_EQ(readPage, page);
    ASSERT_EQ(WritePrintTemplate(folder.path(), "KVRPRN4-002", readLayout, readPage), 0);
    EXPECT_EQ(ReadBytes(folder.File("KVRPRN4-002.DAT")), bytes);
}

// Lines read whole: a title longer than any line buffer is cut at its
// 128th character, and nothing of its rest is taken for a field.
TEST_F(PrintTemplateFileTest, OverlongTextsAreCutAtCharacters) {
    TempFolder folder;
    std::string title;
    for (int i = 0; i < 130; ++i) title += "表";
    title += "type 1";
    std::string face = "ＭＳ  Ｐゴシック０１２３４５６７８９";  // over 31 bytes
    WriteBytes(folder.File("T.DAT"), "* KAVELO/2-DATA-FILE-TYPE=G\r\ntitle " + title + "\r\nFonN " +
                                         face + "\r\nctl  " + std::string(60, 'x') + "\r\n");
    SheetLayoutRec layout;
    PageSetupRec page;
    // Set beforehand so that a leak shows: if the rest of the long title line were read as a
    // field, its "type 1" would turn this 2 into 1.
    page.type = 2;
    ASSERT_EQ(ReadPrintTemplate(folder.path(), "T", layout, page), 0);
    EXPECT_EQ(page.title.size(), 256u);
    EXPECT_EQ(page.type, 2);
    // The name is 4 bytes, two blanks, 10 bytes and then two-byte digits, so 30 bytes end exactly
    // after the seventh digit.
    EXPECT_EQ(page.lfFaceName, face.substr(0, 30));  // the 31st byte would split a character
    EXPECT_EQ(page.ctl, std::string(50, 'x'));
}

TEST_F(PrintTemplateFileTest, ReadResultsAndBadFields) {
    TempFolder folder;
    const SheetLayoutRec before = DefaultSheetLayout(501, 5, 6);
    const PageSetupRec pageBefore = DefaultPageSetup(501, "ＭＳ ゴシック", 15);
    struct Case {
        const char* name;
        const char* bytes;
        int result;
    } cases[] = {
        {"header only", "* KAVELO/2-DATA-FILE-TYPE=G\r\n", 0},
        {"empty", "", 1},
        {"bad version", "* KAVELO/2-DATA-FILE-TYPE=#\r\nmm    12\r\n", 2},
        {"out of range", "* KAVELO/2-DATA-FILE-TYPE=G\nmm     0\nksu    9\nkei4   7\nty     3\n",
         0},
        {"no number", "* KAVELO/2-DATA-FILE-TYPE=G\r\nmm    ab\r\n\r\nunknown 5\r\n", 0},
    };
    for (const Case& c : cases) {
        WriteBytes(folder.File("X.DAT"), c.bytes);
        // Fresh copies for each case, so a field changed by one file cannot carry into the next.
        // In the case with result 2 the valid mm line must not arrive either.
        SheetLayoutRec layout = before;
        PageSetupRec page = pageBefore;
        EXPECT_EQ(ReadPrintTemplate(folder.path(), "X", layout, page), c.result) << c.name;
        EXPECT_EQ(layout, before) << c.name;
        EXPECT_EQ(page, pageBefore) << c.name;
    }
    SheetLayoutRec layout = before;
    PageSetupRec page = pageBefore;
    EXPECT_EQ(ReadPrintTemplate(folder.path(), "NONE", layout, page), -1);

    // A first line without the header is skipped like one; style 0 is valid;
    // CR LF reads as LF; an empty title line empties the title.
    page.title = "old";
    WriteBytes(folder.File("Y.DAT"), "mm    12\r\nmm    10\r\nkei4   0\r\ntitle \r\n");
    ASSERT_EQ(ReadPrintTemplate(folder.path(), "Y", layout, page), 0);
    EXPECT_EQ(layout.mm, 10);
    EXPECT_EQ(layout.kei4, 0);
    EXPECT_EQ(page.title, "");
}

// SavePrintTemplateChecked answers 1 for the automatic type and 2 when the write fails, while
// WritePrintTemplate answers 1 for a read-only set. The same 1 therefore means different things in
// the two functions.
TEST_F(PrintTemplateFileTest, SavesRefuseAutomaticTemplatesAndReadOnlySets) {
    TempFolder folder;
    SheetLayoutRec layout = DefaultSheetLayout(503, 5, 6);
    PageSetupRec page = DefaultPageSetup(503, "ＭＳ ゴシック", 15);
    page.type = TEMPLATE_TYPE_AUTO;
    EXPECT_EQ(SavePrintTemplateChecked(folder.path(), "KVRPRN3-001", layout, page), 1);
    EXPECT_FALSE(test::Exists(folder.File("KVRPRN3-001.DAT")));
    page.type = TEMPLATE_TYPE_USER;
    EXPECT_EQ(SavePrintTemplateChecked(folder.path(), "KVRPRN3-001", layout, page), 0);
    const std::string saved = ReadBytes(folder.File("KVRPRN3-001.DAT"));

    // A failed commit keeps the previous template.
    layout.mm = 5;
    // layout.mm has just been changed, so the bytes would differ from the saved ones if the
    // failing call had replaced the file.
    FailFileOperationAt(1);
    EXPECT_EQ(SavePrintTemplateChecked(folder.path(), "KVRPRN3-001", layout, page), 2);
    EXPECT_EQ(ReadBytes(folder.File("KVRPRN3-001.DAT")), saved);
    // Disarmed before the read-only part, since the 2 expected there could otherwise come from the
    // injected failure.
    FailFileOperationAt(0);

    g_envUpdate = kReadOnlyUpdate;
    EXPECT_EQ(WritePrintTemplate(folder.path(), "KVRPRN3-001", layout, page), 1);
    EXPECT_EQ(SavePrintTemplateChecked(folder.path(), "KVRPRN3-001", layout, page), 2);
    EXPECT_EQ(ReadBytes(folder.File("KVRPRN3-001.DAT")), saved);
}

}  // namespace
}  // namespace kvr
