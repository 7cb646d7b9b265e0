// The print-content editor opened by a click into a cell of the Prinalto
// all-classes sheet: its panel, typing a line, borders, copy and removal,
// driven through the dialog's own window messages.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/screen_views.h"
#include "app_rules/screen_entry.h"
#include "base/canvas.h"
#include "base/screen_types.h"
#include "board_fixture.h"
#include "construction/piece_shape.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/tables.h"
#include "display/ui/display_sheet_view.h"
#include "framework/window_text.h"
#include "layout/print_content_editor.h"
#include "modal_script.h"
#include "print_content_ids.h"
#include "recorded_help.h"
#include "sheet/print_content_store.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

constexpr int kPrinaltoAllClassesCommand = 32820;
constexpr const char* kEditorCaption = "印字内容修正";

// Positions are 1-based, so the default cls of 0 means that no cell was found.
struct Cell {
    int cls = 0, day = 0, period = 0;
};

// Opens the all-classes sheet on a board and drives the editor through window messages. The edits
// live in global tables and in PrintContentStore, so both SetUp and TearDown clear them; an entry
// left behind would change the index and the count that the tests expect.
class PrintContentEditScreen : public BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        app::RegisterScreenViews({SCREEN_PRINALTO_ALL_CLASSES_H});
        g_prinaltoMode = 1;
        PrintContentStore::Clear();
        for (int& flag : g_sheetChanged) flag = 0;
        // The view has to be registered before the board is opened. If no view comes back, the
        // fatal failure here keeps the test body from running with a null view_.
        view_ = OpenBoard<display::DisplaySheetView>(kPrinaltoAllClassesCommand);
        ASSERT_NE(view_, nullptr);
    }
    void TearDown() override {
        g_prinaltoMode = 0;
        for (int& flag : g_sheetChanged) flag = 0;
        PrintContentStore::Clear();
        BoardTest::TearDown();
    }
    // A point of the view inside the cell, or (-1, -1).
    POINT PointOf(const Cell& cell) const {
        const RECT client = fw::WindowRef(view_->hwnd()).ClientRect();
        // Probes the client area every third pixel and asks the sheet which cell lies there. The
        // extra pixel moves the point off the cell's edge: for a cell that begins at x = 100 the
        // first hit is 102 and the result 103.
        for (int y = 0; y < client.bottom; y += 3)
            for (int x = 0; x < client.right; x += 3) {
                int e = 0, d = 0, p = 0;
                if (view_->Sheet().CellAt(x, y, &e, &d, &p) && e == cell.cls && d == cell.day &&
                    p == cell.period)
                    return {x + 1, y + 1};
            }
        return {-1, -1};
    }
    // The first shown cell whose piece answers want, at the start of its run.
    template <typename Want>
    Cell FindShownCell(Want want) const {
        const SheetLayoutRec& l = view_->Sheet().Layout();
        // Looks at the classes down to l.sy + l.yy and at the first two days only. PointOf then
        // decides whether the cell is really on screen.
        for (int c = 1; c <= std::min(g_classCount, l.sy + l.yy); ++c)
            for (int d = 1; d <= 2; ++d)
                for (int p = 1; p <= g_periodsPerDay; ++p) {
                    // Requiring a different piece in the period before finds the start of a run.
                    // For period 1 the test is cut short, so period 0 is never looked up. PointOf
                    // comes last because it scans the window.
                    const int piece = GetClassCellPiece(c, d, p);
                    if (piece > 0 && want(piece) &&
                        (p == 1 || GetClassCellPiece(c, d, p - 1) != piece) &&
                        PointOf({c, d, p}).x >= 0)
                        return {c, d, p};
                }
        return {};
    }
    // Clicks the cell; the steps run inside the editor's modal loop.
    void ClickCell(const Cell& cell, std::vector<ModalScript::Step> steps) {
        const POINT at = PointOf(cell);
        // A fatal assertion leaves only this helper, not the test that called it; the expectations
        // after the call still run.
        ASSERT_GE(at.x, 0);
        // The script must be waiting before the click, since the editor's modal loop runs inside
        // it.
        ModalScript script(std::move(steps));
        Click(view_->hwnd(), at.x, at.y);
        DrainMessages();
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    // The texts the view's sheet paints.
    std::vector<std::string> PaintedTexts() const {
        // Paints into a recording canvas, so the text can be checked without reading pixels.
        RecordingCanvas canvas;
        view_->Sheet().Paint(canvas);
        std::vector<std::string> texts;
        for (const auto& op : canvas.ops)
            if (op.kind == RecordingCanvas::Op::Kind::kText) texts.push_back(op.text);
        return texts;
    }
    // The window does not exist when the steps are listed. This one writes its handle through the
    // pointer once it appears, and the later steps read it as they run.
    static ModalScript::Step Editor(HWND* dialog) {
        return [dialog] {
            *dialog = FindDialog(kEditorCaption);
            return *dialog != nullptr;
        };
    }
    static ModalScript::Step Post(HWND* dialog, int id) {
        return [dialog, id] {
            // Posted, not sent, so the step returns at once. A button that opens a message box
            // would otherwise hold up the script, and the next step could not answer the box.
            PostMessageW(*dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
            return true;
        };
    }
    static LPARAM At(int x, int y) { return MAKELPARAM(x, y); }
    // The block line the open line's edit control stands on, -1 when hidden.
    static int OpenLineOf(HWND dialog, const PrintEditorArea& area) {
        // Works out the line from where the edit control stands: its screen rectangle is mapped to
        // the dialog, and a point one pixel inside is looked up in the area.
        HWND edit = GetDlgItem(dialog, IDC_PCE_LINE_EDIT);
        if (!IsWindowVisible(edit)) return -1;
        RECT r{};
        GetWindowRect(edit, &r);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
        return area.LineAt(r.left + 1, r.top + 1);
    }

    display::DisplaySheetView* view_ = nullptr;
};

TEST_F(PrintContentEditScreen, TypedLineAndRegisterChangeWhatTheCellPrints) {
    const Cell cell = FindShownCell([](int) { return true; });
    ASSERT_GT(cell.cls, 0);
    HWND dialog = nullptr;
    std::vector<std::string> statics;
    // Four pixels below the top of the block, so the click falls on its first line.
    const int lineY = PrintEditorArea::kTop + 4;
    ClickCell(cell, {Editor(&dialog),
                     [&] {
                         statics = StaticTexts(dialog);
                         Click(dialog, PrintEditorArea::kLeft + 4, lineY);
                         return true;
                     },
                     [&] {
                         HWND edit = GetDlgItem(dialog, IDC_PCE_LINE_EDIT);
                         // The click opens the line's edit control; returning false repeats the
                         // step until it is visible.
                         if (!IsWindowVisible(edit)) return false;
                         SetText(edit, "特別講座");
                         return true;
                     },
                     Post(&dialog, IDC_PCE_REGISTER)});
    std::string panel;
    for (const std::string& s : statics) panel += s + "|";
    EXPECT_NE(panel.find("対象クラス"), std::string::npos) << panel;
    EXPECT_NE(panel.find("曜日"), std::string::npos) << panel;
    EXPECT_NE(panel.find(std::to_string(cell.period) + "限目"), std::string::npos) << panel;
    EXPECT_NE(panel.find("変更：新規"), std::string::npos) << panel;
    EXPECT_EQ(g_sheetChanged[1], 1);
    // GridIndex counts from 1, hence the - 1. The value 1 points to the first entry of the store,
    // which SetUp emptied.
    EXPECT_EQ(g_printEditIndex[GridIndex(cell.cls, cell.day, cell.period) - 1], 1);
    const std::vector<std::string> texts = PaintedTexts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
        return t.find("特別講座") != std::string::npos;
    }));

    // Reopened: a single edit; 解除 asks first and brings the standard
    // text back.
    SeenBox asked;
    std::vector<std::string> again;
    ClickCell(cell, {Editor(&dialog),
                     [&] {
                         again = StaticTexts(dialog);
                         return true;
                     },
                     Post(&dialog, IDC_PCE_RESET), AnswerBox("Prinalto", IDYES, &asked)});
    std::string reopened;
    for (const std::string& s : again) reopened += s + "|";
    EXPECT_NE(reopened.find("変更：単独"), std::string::npos) << reopened;
    EXPECT_EQ(asked.text, "標準のコマ表示に戻します、よろしいですか。");
    // 0 means that the cell has no edit and prints its standard text again. The entry keeps its
    // place in the store, marked with the letter X.
    EXPECT_EQ(g_printEditIndex[GridIndex(cell.cls, cell.day, cell.period) - 1], 0);
    EXPECT_EQ(PrintContentStore::Entry(1).letter, 'X');
}

TEST_F(PrintContentEditScreen, ABorderMarkerSetsTheBorderDoubleAndCopyNeedsALine) {
    // A border inside the piece needs two periods, so a piece of length 2 is looked for.
    const Cell cell = FindShownCell([](int piece) { return PieceLength(piece) == 2; });
    ASSERT_GT(cell.cls, 0) << "a two-period piece on the first days";
    HWND dialog = nullptr;
    HWND border = nullptr;
    SeenBox copyBox;
    ClickCell(cell,
              {Editor(&dialog),
               // 複写 with no line open.
               Post(&dialog, IDC_PCE_COPY), AnswerBox("Prinalto", IDOK, &copyBox),
               [&] {
                   // The marker above the border between the two periods.
                   const int x = PrintEditorArea::kLeft + 20 * PrintEditorArea::kCharWidth + 3;
                   const int y = PrintEditorArea::kTop - 8;
                   // Both messages are posted so that this step is over before the border dialog
                   // opens, and the next step can find it.
                   PostMessageW(dialog, WM_LBUTTONDOWN, MK_LBUTTON, At(x, y));
                   PostMessageW(dialog, WM_LBUTTONUP, 0, At(x, y));
                   return true;
               },
               [&] {
                   border = FindDialog("罫線");
                   if (border == nullptr) return false;
                   // The border between periods runs vertically here, so only the bulk choice for
                   // vertical borders is shown.
                   EXPECT_TRUE(IsWindowVisible(GetDlgItem(border, IDC_CRL_BULK_V)));
                   EXPECT_FALSE(IsWindowVisible(GetDlgItem(border, IDC_CRL_BULK_H)));
                   ClickButton(GetDlgItem(border, IDC_CRL_DOUBLE));
                   PostMessageW(border, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                   return true;
               },
               [&] { return FindDialog("罫線") == nullptr; }, Post(&dialog, IDC_PCE_REGISTER)});
    EXPECT_EQ(copyBox.text, "複写元を選択してください。");
    // No text was typed: changing a border alone is enough to give the cell an edit.
    ASSERT_NE(g_printEditIndex[GridIndex(cell.cls, cell.day, cell.period) - 1], 0);
    // Days across: a border between periods is kept in the low four bits of
    // the cell after it; 二重線 is code 5.
    EXPECT_EQ(g_printEditStyle[GridIndex(cell.cls, cell.day, cell.period + 1) - 1] & 15, 5);
    // The sheet draws that border as two lines.
    RecordingCanvas canvas;
    view_->Sheet().Paint(canvas);
    const POINT first = PointOf(cell);
    // Both points lie just inside the left edges of their cells, so the count below takes in the
    // border between them and leaves out the one to the left of the first cell.
    const POINT second = PointOf({cell.cls, cell.day, cell.period + 1});
    int vertical = 0;
    // Counts vertical lines that cross the height of the click point. A single border would give
    // 1, the double one gives 2.
    for (const auto& op : canvas.ops)
        if (op.kind == RecordingCanvas::Op::Kind::kLine && op.rect.left == op.rect.right &&
            op.rect.left > first.x && op.rect.left <= second.x && op.rect.top <= first.y &&
            op.rect.bottom >= first.y)
            ++vertical;
    EXPECT_EQ(vertical, 2);
}

TEST_F(PrintContentEditScreen, TabStoresTheLineAndOpensTheNextOneAfterTheLastTheFirst) {
    const Cell cell = FindShownCell([](int) { return true; });
    ASSERT_GT(cell.cls, 0);
    // Where the editor puts its lines: the same block in a fresh model.
    PrintContentEditor block;
    // Opens the same cell in a separate model. The test needs it only to work out where the dialog
    // draws its lines.
    ASSERT_EQ(block.Open(view_->Sheet().Layout(), 4, cell.cls, cell.day, cell.period), 0);
    HWND dialog = nullptr;
    PrintEditorArea area;
    int afterFirst = -1, afterLast = -1;
    std::string copyMark;
    const auto edit = [&] { return GetDlgItem(dialog, IDC_PCE_LINE_EDIT); };
    ClickCell(cell, {Editor(&dialog),
                     [&] {
                         const RECT client = fw::WindowRef(dialog).ClientRect();
                         // Built inside the step because it depends on the dialog's client size.
                         // The later steps and the checks after the script use the same area.
                         area = MakePrintEditorArea(client.right, client.bottom, block, 0, 0);
                         const CanvasRect first = area.LineRect(0);
                         Click(dialog, first.left + 4, first.top + 4);
                         return true;
                     },
                     [&] {
                         // Typing before the first line is open would put the text in a control
                         // that is hidden or on another line.
                         if (OpenLineOf(dialog, area) != 0) return false;
                         SetText(edit(), "一行目");
                         // Tab is held, not just sent, because the editor treats a line that loses
                         // the focus differently while the key is down.
                         PostHeldKey(edit(), VK_TAB);
                         return true;
                     },
                     [&] {
                         afterFirst = OpenLineOf(dialog, area);
                         if (afterFirst == 0) return false;
                         SetText(edit(), "二行目");
                         // The last shown line: Tab goes round to the first.
                         ReleaseHeldKey(VK_TAB);
                         // Lines count from 0, so the last one shown is shownLines - 1. Clicking
                         // it saves tabbing through those between.
                         const CanvasRect last = area.LineRect(area.shownLines - 1);
                         Click(dialog, last.left + 4, last.top + 4);
                         return true;
                     },
                     [&] {
                         if (OpenLineOf(dialog, area) != area.shownLines - 1) return false;
                         SetText(edit(), "末行");
                         PostHeldKey(edit(), VK_TAB);
                         return true;
                     },
                     [&] {
                         afterLast = OpenLineOf(dialog, area);
                         if (afterLast == area.shownLines - 1) return false;
                         ReleaseHeldKey(VK_TAB);
                         // Without Tab the line stays open as the focus leaves it,
                         // so 複写 takes its text.
                         SendMessageW(edit(), EM_SETSEL, 0, -1);
                         ClickButton(GetDlgItem(dialog, IDC_PCE_COPY));
                         return true;
                     },
                     [&] {
                         copyMark = fw::GetWindowTextSjis(GetDlgItem(dialog, IDC_PCE_COPY_MARK));
                         if (copyMark.empty()) return false;
                         // Post only makes the step; the second pair of brackets runs it at once,
                         // inside this one.
                         Post(&dialog, IDC_PCE_COPY_END)();
                         return true;
                     },
                     Post(&dialog, IDC_PCE_REGISTER)});
    // Released once more in case the script stopped early, so that no later test finds Tab still
    // down.
    ReleaseHeldKey(VK_TAB);
    // With three lines or more, the first, the second and the last are different lines, and none
    // of the typed texts overwrites another.
    ASSERT_GE(area.shownLines, 3);
    EXPECT_EQ(afterFirst, 1);
    EXPECT_EQ(afterLast, 0);
    EXPECT_EQ(copyMark, "複写元:一行目");
    ASSERT_EQ(PrintContentStore::Count(), 1);
    // rfind with position 0 asks whether the line begins with the typed text, so anything stored
    // after it does not matter.
    EXPECT_EQ(PrintContentStore::Line(1, 0).rfind("一行目", 0), 0u);
    EXPECT_EQ(PrintContentStore::Line(1, 1).rfind("二行目", 0), 0u);
    EXPECT_EQ(PrintContentStore::Line(1, area.shownLines - 1).rfind("末行", 0), 0u);
}

TEST_F(PrintContentEditScreen, TheHelpKeyInTheEditorOpensItsSheetsTopic) {
    const Cell cell = FindShownCell([](int) { return true; });
    ASSERT_GT(cell.cls, 0);
    RecordedHelp help;
    HWND dialog = nullptr;
    ClickCell(cell, {Editor(&dialog),
                     [&] {
                         // The key goes to the dialog by message while its modal loop runs. The
                         // next step waits until a topic has been recorded before the editor is
                         // cancelled.
                         PostKey(dialog, VK_F1);
                         return true;
                     },
                     [&] { return !help.Topics().empty(); }, Post(&dialog, IDCANCEL)});
    // Compares the whole vector, so the topic must be 4000 and must be opened exactly once.
    EXPECT_EQ(help.Topics(), std::vector<int>{4000});
}

}  // namespace
}  // namespace kvr::uitest
