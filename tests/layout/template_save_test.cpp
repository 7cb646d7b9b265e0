/*
 * Exercises listing and saving of print templates against a real temporary folder. The tests seed
 * files through the template writer, read them back as entries, and hand that listing to the save
 * together with a page in printer units. The save answers with either the base name of a new file
 * or a message, and the folder is then searched to see whether a file appeared. A global update
 * flag decides whether anything may be written, so it is put back after each test.
 */
#include "layout/template_save.h"

#include <gtest/gtest.h>

#include "data/model_fixture.h"
#include "data/settings.h"
#include "layout/template_list.h"
#include "sheet/print_template_file.h"
#include "sheet/template_kinds.h"

namespace kvr {
namespace {

using test::TempFolder;

class TemplateSaveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::ResetModelSettings();
        defaults.face = "ＭＳ 明朝";
    }
    void TearDown() override { g_envUpdate = 1; }

    // A template of group 2 (one-class sheets) under its file name.
    void Write(std::string_view fileName, std::string_view title) {
        TemplateEntry e = DefaultTemplateEntry(502, defaults);
        e.page.title = std::string(title);
        // The last four characters, the dot and the extension, are cut off because the writer
        // takes a base name and adds .DAT itself. That is why a file given here as .dat is listed
        // with .DAT.
        ASSERT_EQ(WritePrintTemplate(folder.path(), fileName.substr(0, fileName.size() - 4),
                                     e.layout, e.page),
                  0);
    }
    std::vector<TemplateEntry> List() {
        std::vector<TemplateEntry> entries;
        EXPECT_EQ(LoadTemplateEntries(folder.path(), 502, defaults, {}, &entries), 0);
        return entries;
    }
    // Saves with everything but the title and the font height at the defaults. The listing is read
    // anew on each call, so files written since the last save count.
    TemplateSaveOutcome Save(std::string_view title) {
        const TemplateEntry e = DefaultTemplateEntry(502, defaults);
        PageSetupRec page = e.page;
        page.lfHeight = 100;  // printer units while the format is edited
        return SaveNewTemplate(folder.path(), 502, 0, title, e.layout, page, 600, List());
    }

    TempFolder folder;
    TemplateDefaults defaults;
};

TEST_F(TemplateSaveTest, ListingMatchesTheGroupInAnyCaseSortedByName) {
    Write("KVRPRN2-005.DAT", "e");
    Write("kvrprn2-001.dat", "b");
    Write("KVRPRN2-000.DAT", "デフォルトテンプレート");
    // Group 21 begins with the same characters as group 2; a match on KVRPRN2 alone would let this
    // file in.
    Write("KVRPRN21-001.DAT", "other group");
    test::WriteBytes(folder.File("KVRPRN2-002.BAK"), "x");
    const std::vector<TemplateEntry> entries = List();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].fileName, "KVRPRN2-000.DAT");
    EXPECT_EQ(entries[1].fileName, "kvrprn2-001.DAT");
    EXPECT_EQ(entries[2].page.title, "e");
    EXPECT_EQ(entries[2].date.size(), 10u);
    EXPECT_EQ(entries[2].time.size(), 8u);
    // The lookup takes a name without its extension and ignores case, so it finds the lower-case
    // file. No match gives -1.
    EXPECT_EQ(FindTemplateEntry(entries, "KVRPRN2-001"), 1);
    EXPECT_EQ(FindTemplateEntry(entries, "KVRPRN2-009"), -1);

    // Twenty more files make 23, but a listing stops at 16. After 000, 001 and 005 there is room
    // for thirteen more, 010 to 022.
    for (int i = 10; i < 30; ++i) Write("KVRPRN2-0" + std::to_string(i) + ".DAT", "t");
    const std::vector<TemplateEntry> full = List();
    ASSERT_EQ(full.size(), 16u);
    EXPECT_EQ(full[15].fileName, "KVRPRN2-022.DAT");

    std::vector<TemplateEntry> none;
    EXPECT_EQ(LoadTemplateEntries(folder.path(), 999, defaults, {}, &none), 1);
    EXPECT_TRUE(none.empty());
}

TEST_F(TemplateSaveTest, EntriesHoldMarginsFromThePaperEdgeAndUnreadableFilesTheDefaults) {
    Write("KVRPRN2-000.DAT", "std");
    test::WriteBytes(folder.File("KVRPRN2-003.DAT"), "garbage\r\n");
    std::vector<TemplateEntry> entries;
    ASSERT_EQ(LoadTemplateEntries(folder.path(), 502, defaults, {5, 6, 7, 8}, &entries), 0);
    ASSERT_EQ(entries.size(), 2u);
    const TemplateEntry plain = DefaultTemplateEntry(502, defaults);
    EXPECT_EQ(entries[0].page.uma, plain.page.uma + 5);
    EXPECT_EQ(entries[0].page.rma, plain.page.rma + 8);
    // The unreadable file is listed with default values, yet its margins were shifted like those
    // of the others. Taking the shift off again with -1 makes the page equal to the defaults.
    ShiftMargins(entries[1].page, {5, 6, 7, 8}, -1);
    EXPECT_EQ(entries[1].page, plain.page);
    EXPECT_EQ(entries[1].layout, plain.layout);

    FakePrinter printer;
    printer.edgePx = 118;  // 5 mm at 600 dpi
    PrinterMargins m;
    ASSERT_TRUE(ReadPrinterMargins(printer, &m));
    // 118 x 25.4 / 600 is 4.995 mm, so the margin has to be rounded; cutting it off would give 4.
    EXPECT_EQ(m.left, 5);
    EXPECT_EQ(m.top, 5);
    EXPECT_EQ(m.right, 5);
    EXPECT_EQ(m.bottom, 5);
    printer.present = false;
    EXPECT_FALSE(ReadPrinterMargins(printer, &m));
}

TEST_F(TemplateSaveTest, NewTemplateTakesTheNumberAfterTheHighest) {
    Write("KVRPRN2-000.DAT", "デフォルトテンプレート");
    Write("KVRPRN2-001.DAT", "one");
    Write("KVRPRN2-005.DAT", "five");
    const TemplateSaveOutcome saved = Save("  週の時間割 ");
    EXPECT_EQ(saved.message, "");
    // The gap from 002 to 004 is not filled: the number is the highest one, 5, plus 1.
    EXPECT_EQ(saved.baseName, "KVRPRN2-006");
    SheetLayoutRec layout;
    PageSetupRec page;
    ASSERT_EQ(ReadPrintTemplate(folder.path(), "KVRPRN2-006", layout, page), kTemplateRead);
    EXPECT_EQ(page.title, "週の時間割");
    EXPECT_EQ(page.type, TEMPLATE_TYPE_USER);
    // The 100 printer units passed by the helper are stored as screen pixels: 100 x 96 / 600 = 16.
    EXPECT_EQ(page.lfHeight, 16);
}

TEST_F(TemplateSaveTest, TitlesAreRefusedWithTheirReason) {
    std::string longest;
    for (int i = 0; i < 128; ++i) longest += "字";
    Write("KVRPRN2-000.DAT", "デフォルトテンプレート");
    Write("KVRPRN2-001.DAT", longest);
    // Blanks come off before any other check. Three blanks therefore count as no title, and the
    // longest title with two blanks behind it is a duplicate rather than too long, although it has
    // 130 characters untrimmed.
    struct Case {
        std::string title, message;
    } cases[] = {
        {"   ", "タイトルを入力してください。"},
        {longest + "a", "129文字以上は指定できません。"},
        {longest + "  ", "タイトルが重複しています。"},
        {" デフォルトテンプレート", "タイトルが重複しています。"},
    };
    for (const Case& c : cases) {
        const TemplateSaveOutcome out = Save(c.title);
        EXPECT_EQ(out.message, c.message) << c.title;
        EXPECT_TRUE(out.keepOpen);
        EXPECT_TRUE(out.baseName.empty());
    }
    // 128 double-byte characters are read back whole.
    EXPECT_EQ(List()[1].page.title, longest);
    EXPECT_FALSE(test::Exists(folder.File("KVRPRN2-002.DAT")));
}

TEST_F(TemplateSaveTest, NumbersAndCountRunOut) {
    Write("KVRPRN2-000.DAT", "s");
    Write("KVRPRN2-999.DAT", "last");
    // 999 leaves no number after it. The free numbers from 001 to 998 do not help, since only the
    // highest one counts.
    EXPECT_EQ(Save("new").message, "これ以上テンプレートファイルを作成することはできません。");
    // Fourteen more files, 111 to 124, bring the total to 16. 999 is still among them, so the
    // message below shows that the count is tested before the number.
    for (int i = 1; i < 15; ++i) Write("KVRPRN2-1" + std::to_string(10 + i) + ".DAT", "t");
    EXPECT_EQ(
        Save("new").message,
        "テンプレートは17個以上作成することができません。\n不要なテンプレートを削除してください。");
}

TEST_F(TemplateSaveTest, ReadOnlyDataSetWritesNothing) {
    Write("KVRPRN2-000.DAT", "s");
    g_envUpdate = kReadOnlyUpdate;
    const TemplateSaveOutcome out = Save("new");
    EXPECT_EQ(out.message, "テンプレートの保存に失敗しました。");
    // A refused title sets keepOpen, a failed write does not.
    EXPECT_FALSE(out.keepOpen);
    EXPECT_TRUE(out.baseName.empty());
    EXPECT_FALSE(test::Exists(folder.File("KVRPRN2-001.DAT")));

    // Updates are allowed again, so the refusal that follows comes from the resolution of 0, at
    // which no font height can be converted.
    g_envUpdate = 1;
    const TemplateEntry e = DefaultTemplateEntry(502, defaults);
    const TemplateSaveOutcome noPrinter =
        SaveNewTemplate(folder.path(), 502, 0, "new", e.layout, e.page, 0, List());
    EXPECT_EQ(noPrinter.message, "プリンタが利用できません。");
    EXPECT_FALSE(test::Exists(folder.File("KVRPRN2-001.DAT")));
}

}  // namespace
}  // namespace kvr
