/*
 * Runs TemplateManager and the two set-up helpers, PrepareTemplateForPrinting and
 * SetUpManagerForSheet, mostly on template files written to a temporary folder. The manager needs
 * its folder and sheet kind first, then a listing, then a selection; Refresh comes before the page
 * count is read. User-facing outcomes come back as message strings, where an empty one means
 * success.
 */
#include "layout/template_manager.h"

#include <gtest/gtest.h>

#include "data/model_fixture.h"
#include "layout/template_fixture.h"
#include "sheet/print_template_file.h"
#include "sheet/template_kinds.h"

namespace kvr {
namespace {

// GoogleTest builds a new fixture for every test, so no selection, page or margin carries over
// from one to the next.
class TemplateManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::ResetModelSettings();
        manager.folder = folder.path();
        manager.defaults.face = "ＭＳ 明朝";
        ASSERT_EQ(manager.SetSheetKind(501, 0), 0);
        sheet.context.days = 5;
        sheet.context.periods = 6;
        sheet.selected = 7;
        sheet.registered = 7;
    }
    void Write(const std::string& base, int type, const std::string& title, int xsu = 2) {
        test::WriteAllClassesTemplate(folder.path(), base, type, title, xsu);
    }

    test::TempFolder folder;
    TemplateManager manager;
    ManagedSheet sheet;
    FakePrinter printer;
};

TEST_F(TemplateManagerTest, CountsPagesAndRefusesPagesOutOfRange) {
    Write("KVRPRN1-000", TEMPLATE_TYPE_STANDARD, "std");
    Write("KVRPRN1-001", TEMPLATE_TYPE_USER, "mine");
    // The wanted name is given before the listing and without an extension; selecting by name
    // afterwards still finds the entry, at index 1 behind the standard one.
    manager.SetTemplateFileName("KVRPRN1-001");
    ASSERT_EQ(manager.EnumerateTemplates(), 0);
    manager.SelectTemplateByFileName();
    EXPECT_EQ(manager.SelectedIndex(), 1);
    EXPECT_EQ(manager.Refresh(sheet, printer), "");
    // Seven classes at 3 a page take 3 pages, five days at 2 a page take 3 more across: 3 x 3 = 9.
    EXPECT_EQ(manager.PageCount(), 9);
    EXPECT_EQ(manager.Page(), 1);
    EXPECT_EQ(manager.GoToPage(0), "ページ番号は、1～9の値を指定してください。");
    EXPECT_EQ(manager.GoToPage(10), "ページ番号は、1～9の値を指定してください。");
    // A refused page number leaves the current page as it was.
    EXPECT_EQ(manager.Page(), 1);
    EXPECT_EQ(manager.GoToPage(9), "");
    EXPECT_EQ(manager.Page(), 9);
}

TEST_F(TemplateManagerTest, OnlyUserTemplatesAreDeletedAndTheStandardOneTakesOver) {
    Write("KVRPRN1-000", TEMPLATE_TYPE_STANDARD, "std");
    // The title ends in two spaces, which the deletion question below must drop before quoting it.
    Write("KVRPRN1-004", TEMPLATE_TYPE_USER, "週案  ");
    manager.EnumerateTemplates();
    manager.SelectIndex(0);
    EXPECT_EQ(manager.AskDelete().message, "本テンプレートは削除できません。");
    manager.SelectIndex(1);
    EXPECT_EQ(manager.TemplateFileName(), "KVRPRN1-004.DAT");
    // AskDelete hands back either a refusal or a question; the file goes only with the Delete call
    // after it.
    const TemplateManager::Deletion ask = manager.AskDelete();
    EXPECT_EQ(ask.message, "");
    EXPECT_EQ(ask.question, "「週案」を削除してもよろしいですか？");
    EXPECT_EQ(manager.Delete(), "");
    EXPECT_FALSE(test::Exists(folder.File("KVRPRN1-004.DAT")));
    EXPECT_EQ(manager.Entries().size(), 1u);
    EXPECT_EQ(manager.SelectedIndex(), 0);
    EXPECT_EQ(manager.TemplateFileName(), "KVRPRN1-000.DAT");
}

TEST_F(TemplateManagerTest, ClosingGivesTheEntryTheFilesMarginsAgain) {
    Write("KVRPRN1-000", TEMPLATE_TYPE_STANDARD, "std");
    manager.margins = {3, 4, 5, 6};
    manager.EnumerateTemplates();
    manager.SelectTemplateByFileName();
    // The file's 20 plus the manager's 3 gives 23 while the entry is in use; Close brings back 20.
    EXPECT_EQ(manager.Current()->page.uma, 23);
    manager.Close();
    EXPECT_EQ(manager.Current()->page.uma, 20);
    EXPECT_EQ(manager.Current()->page.lma, DefaultPageSetup(501, "", 16).lma);
}

TEST_F(TemplateManagerTest, PrintingSetUpSaysWhyASheetCannotPrint) {
    Write("KVRPRN1-000", TEMPLATE_TYPE_STANDARD, "std", 0);
    // No listing or selection comes first here: the helper does both itself. With xsu 0 no days
    // fit a page, so it answers with a message and 0 pages.
    const PreparedTemplate none = PrepareTemplateForPrinting(manager, sheet, printer);
    EXPECT_EQ(none.message, "1ページに印刷するクラス数、もしくは曜日数の設定が0になっています。");
    EXPECT_EQ(none.pages, 0);

    TemplateManager noGroup;
    noGroup.folder = folder.path();
    EXPECT_EQ(noGroup.SetSheetKind(999, 0), 1);
    EXPECT_EQ(PrepareTemplateForPrinting(noGroup, sheet, printer).message,
              "メニュー番号が不正です。");
}

// A sheet screen's command stops at a kind without templates or a week
// outside the three; set up, the manager holds the screen's template.
TEST_F(TemplateManagerTest, ASheetScreensSetUpRefusesAnUnknownKindOrWeek) {
    // Weeks 0 to 2 are accepted, so 3 and -1 test both sides of the range.
    struct Case {
        int kind, prinalto, week;
        const char* message;
    };
    const Case cases[] = {
        {999, 0, 0, "不正なメニュー番号が指定されました。"},
        {501, 0, 3, "不正な週番号が指定されました。"},
        {501, 0, -1, "不正な週番号が指定されました。"},
        {502, 1, 2, ""},
    };
    for (const Case& c : cases) {
        TemplateManager m;
        EXPECT_EQ(SetUpManagerForSheet(m, c.kind, c.prinalto, "KVRPRN11-002.DAT", c.week),
                  c.message)
            << c.kind << " " << c.week;
    }
    TemplateManager m;
    ASSERT_EQ(SetUpManagerForSheet(m, 502, 1, "KVRPRN11-002.DAT", 2), "");
    // In Prinalto mode kind 502 takes the templates of 516, so the manager reports the mapped
    // kind.
    EXPECT_EQ(m.SheetKind(), 516);
    EXPECT_EQ(m.Week(), 2);
    EXPECT_EQ(m.TemplateFileName(), "KVRPRN11-002.DAT");
}

TEST_F(TemplateManagerTest, AutomaticTemplateThatCannotFitIsFittedAndFlagged) {
    TemplateEntry e = DefaultTemplateEntry(501, manager.defaults);
    e.layout.ty = 1;
    e.layout.mm = 8;
    e.layout.ml = 1;
    e.layout.mc = 8;
    e.layout.ksu = 2;
    e.page.uma = e.page.dma = e.page.lma = e.page.rma = 10;
    e.page.lfHeight = 16;
    e.page.type = TEMPLATE_TYPE_AUTO;
    ASSERT_EQ(WritePrintTemplate(folder.path(), "KVRPRN1-000", e.layout, e.page), 0);
    sheet.selected = sheet.registered = 20;
    const PreparedTemplate prepared = PrepareTemplateForPrinting(manager, sheet, printer);
    EXPECT_EQ(prepared.message, "");
    // Not fitting is a flag beside an empty message, so the sheet can still print with the fitted
    // layout, here with mm down from 8 to 5.
    EXPECT_TRUE(prepared.didNotFit);
    EXPECT_EQ(prepared.entry.layout.mm, 5);
    EXPECT_EQ(prepared.entry.layout.xsu, 2);
    // All 20 classes share one page and five days at 2 a page need 3 pages: 1 x 3 = 3.
    EXPECT_EQ(prepared.pages, 3);  // 20 classes a page, 2 of 5 days
}

}  // namespace
}  // namespace kvr
