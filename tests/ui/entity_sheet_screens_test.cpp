#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/display_fonts.h"
#include "app/screen_views.h"
#include "app_rules/calendar_data.h"
#include "app_rules/screen_entry.h"
#include "base/canvas.h"
#include "base/screen_types.h"
#include "board_fixture.h"
#include "construction/board_state.h"
#include "construction/rescore.h"
#include "construction/timetable_files.h"
#include "construction_ids.h"
#include "data/data_paths.h"
#include "data/grids.h"
#include "data/name_dictionary.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "data/tables.h"
#include "data/work_areas.h"
#include "datasets/span_sheet_work.h"
#include "datasets/timetable_file_ops.h"
#include "datasets_ids.h"
#include "default_printer_removed.h"
#include "display/entity_pages.h"
#include "display/ui/display_sheet_view.h"
#include "display/ui/entity_sheet_view.h"
#include "display/ui/print_commands.h"
#include "display_ids.h"
#include "framework/window_ops.h"
#include "layout/print_content_editor.h"
#include "linux_tool.h"
#include "master/ui/master_list_view.h"
#include "modal_script.h"
#include "mouse_drag.h"
#include "painted_text.h"
#include "print_content_ids.h"
#include "print_format_ids.h"
#include "print_pdf.h"
#include "sheet/compare_table.h"
#include "sheet/print_content_store.h"
#include "sheet/print_template_file.h"
#include "sheet/sheet_common.h"
#include "sheet/sheet_table.h"
#include "span_steps.h"
#include "timetable_files_ids.h"
#include "ui_driver.h"
#include "x_screen.h"

#include "../sheet/moved_piece.h"

namespace kvr::uitest {
namespace {

namespace fs = std::filesystem;

constexpr int kEntityClassTimetableCommand = 32791;
constexpr int kClassInfoCommand = 32806;

// The export dialog's two choices as they show: CSV, XML.
std::pair<UINT, UINT> ExportChoices(HWND dialog) {
    return {IsDlgButtonChecked(dialog, IDC_EXPORT_CSV), IsDlgButtonChecked(dialog, IDC_EXPORT_XML)};
}

// The head of an XML export, which names the style sheet copied beside it.
std::string XmlExportHead(const std::string& stem) {
    return "<?xml version=\"1.0\" encoding=\"Shift_JIS\" ?>\r\n"
           "<?xml-stylesheet type=\"text/xsl\" href=\"" +
           stem + ".xsl\" ?>\r\n<table>\r\n";
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

constexpr int kCompareClassCommand = 32838;
constexpr int kCompareTeacherCommand = 32840;
constexpr int kPrinaltoClassCommand = 32827;
constexpr int kTeacherTimetableCommand = 32793;
constexpr int kRoomTimetableCommand = 32795;
constexpr int kPrinaltoTeacherCommand = 32828;
constexpr int kPrinaltoRoomCommand = 32829;

class EntitySheetScreens : public BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        app::RegisterScreenViews(
            {SCREEN_CLASS_TIMETABLE, SCREEN_COMPARE_CLASS, SCREEN_COMPARE_TEACHER});
        g_compareLoaded = 0;
    }
    void TearDown() override {
        g_compareLoaded = 0;
        g_prinaltoMode = 0;
        g_timetableName.clear();
        BoardTest::TearDown();
    }
    display::EntitySheetView* Open(int command) {
        return OpenBoard<display::EntitySheetView>(command);
    }
    static std::vector<std::string> PaintedTexts(display::EntitySheetView* view) {
        RecordingCanvas canvas;
        view->Sheet().Paint(canvas);
        std::vector<std::string> texts;
        for (const auto& op : canvas.ops)
            if (op.kind == RecordingCanvas::Op::Kind::kText &&
                op.text.find_first_not_of(' ') != std::string::npos)
                texts.push_back(op.text);
        return texts;
    }
    // A point of a sheet cell, (-1, -1) for none, and the cell.
    struct SheetCell {
        int x = -1, y = -1, day = 0, period = 0;
    };
    // The first cell shown of the class holding a piece, at the start of
    // its run.
    static SheetCell FindLessonCell(display::EntitySheetView* view, int cls) {
        const RECT client = fw::WindowRef(view->hwnd()).ClientRect();
        for (int y = 0; y < client.bottom; y += 3)
            for (int x = 0; x < client.right; x += 3) {
                int d = 0, p = 0;
                if (!view->Sheet().CellAt(x, y, &d, &p) || GetClassCellPiece(cls, d, p) <= 0)
                    continue;
                if (p > 1 && GetClassCellPiece(cls, d, p - 1) == GetClassCellPiece(cls, d, p))
                    continue;
                return {x + 1, y + 1, d, p};
            }
        return {};
    }
    // A click into the cell opens the print-content editor; the text typed
    // on its first line is registered. The editor's panel goes to panel.
    static void EditCellText(display::EntitySheetView* view, const SheetCell& cell,
                             const std::string& text, std::vector<std::string>* panel) {
        HWND editor = nullptr;
        ModalScript script(
            {[&] { return (editor = FindDialog("印字内容修正")) != nullptr; },
             [&] {
                 *panel = StaticTexts(editor);
                 Click(editor, PrintEditorArea::kLeft + 4, PrintEditorArea::kTop + 4);
                 return true;
             },
             [&] {
                 HWND edit = GetDlgItem(editor, IDC_PCE_LINE_EDIT);
                 if (!IsWindowVisible(edit)) return false;
                 SetText(edit, text);
                 return true;
             },
             [&] {
                 PostMessageW(editor, WM_COMMAND, MAKEWPARAM(IDC_PCE_REGISTER, BN_CLICKED), 0);
                 return true;
             }});
        Click(view->hwnd(), cell.x, cell.y);
        DrainMessages();
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    static bool ShowsText(display::EntitySheetView* view, const std::string& text) {
        for (const std::string& t : PaintedTexts(view))
            if (t.find(text) != std::string::npos) return true;
        return false;
    }
    // The list closed on an entry, as the user leaves it.
    static void ChooseEntry(display::EntitySheetView* view, int position) {
        HWND list = GetDlgItem(view->hwnd(), IDC_ENTITY_LIST);
        SendMessageW(list, CB_SETCURSEL, position, 0);
        SendMessageW(view->hwnd(), WM_COMMAND, MAKEWPARAM(IDC_ENTITY_LIST, CBN_CLOSEUP),
                     reinterpret_cast<LPARAM>(list));
        DrainMessages();
    }
};

TEST_F(EntitySheetScreens, ChoosingAClassDrawsItsWeek) {
    display::EntitySheetView* view = Open(kEntityClassTimetableCommand);
    ASSERT_NE(view, nullptr);
    DrainMessages();
    EXPECT_EQ(Caption(Active()), "クラス別時間割 ");
    EXPECT_EQ(GetText(GetDlgItem(view->hwnd(), IDC_ENTITY_KIND_LABEL)), "クラス");
    ASSERT_EQ(view->List().Count(), 6);
    EXPECT_EQ(view->List().ItemText(2).rfind("2年1組", 0), 0u);
    // Only the headings until a class is chosen.
    const std::size_t headings = PaintedTexts(view).size();
    ChooseEntry(view, 2);
    EXPECT_EQ(view->Sheet().Shown(), 3);
    EXPECT_GT(PaintedTexts(view).size(), headings + 5);
    // Closed with nothing chosen: the class stays.
    ChooseEntry(view, -1);
    EXPECT_EQ(view->Sheet().Shown(), 3);
    SaveWindowPng(Active()->hwnd(), "class_timetable.png");
}

TEST_F(EntitySheetScreens, PreviewAndExportTellWhyNot) {
    display::EntitySheetView* view = Open(kEntityClassTimetableCommand);
    ASSERT_NE(view, nullptr);
    const auto files = std::distance(fs::directory_iterator(folder_), {});
    SeenBox seen = AnswerCommand(view->hwnd(), ID_SHEET_EXPORT, "時間割表示", IDOK);
    EXPECT_EQ(seen.text, "書き出し対象のクラスが選択されていません。");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), {}), files);
    // An export cancelled at its format choice leaves the print selection.
    ChooseEntry(view, 0);
    int* flags = g_rowFlagArrays[EntitySelectionArray(0)];
    flags[1] = 0;
    const std::vector<int> before(flags, flags + g_classCount);
    {
        ModalScript script({[] {
            HWND dialog = FindDialog("ファイル形式選択");
            if (dialog == nullptr) return false;
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            return true;
        }});
        SendCommand(view->hwnd(), ID_SHEET_EXPORT);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(std::vector<int>(flags, flags + g_classCount), before);
    view->Sheet().Layout().xsu = 0;
    seen = AnswerCommand(view->hwnd(), display::kPrintPreviewCommand, "時間割表示", IDOK);
    EXPECT_EQ(seen.text, "横の表数が０になっています。");
    EXPECT_FALSE(view->Preview().IsOpen());
}

// 印刷 prints from the template manager, without its delete button: the
// template's two classes a page.
TEST_F(EntitySheetScreens, TwoClassesAPagePrintEachClassOnce) {
    KVR_NEED_PDF_PRINTER();
    display::EntitySheetView* view = Open(kEntityClassTimetableCommand);
    ASSERT_NE(view, nullptr);
    const std::string file = view->Sheet().TemplateFile();
    ASSERT_GT(file.size(), 4u);
    SheetLayoutRec layout = view->Sheet().Layout();
    layout.xsu = 1;
    layout.ysu = 2;
    ASSERT_EQ(WritePrintTemplate(g_baseDir, file.substr(0, file.size() - 4), layout,
                                 view->Sheet().Page()),
              0);
    RemovePdfs();
    bool deleteShown = true;
    EXPECT_TRUE(PrintFromTemplateManager(view->hwnd(), &deleteShown));
    EXPECT_FALSE(deleteShown);
    const std::string pdf = WaitForPdf();
    ASSERT_FALSE(pdf.empty());
    ASSERT_EQ(PdfPages(pdf), 3);
    std::string third = PdfText(pdf, 3);
    third.erase(std::remove(third.begin(), third.end(), ' '), third.end());
    EXPECT_NE(third.find(Utf8("3年1組")), std::string::npos) << third;
    EXPECT_NE(third.find(Utf8("3年2組")), std::string::npos) << third;
    EXPECT_EQ(third.find(Utf8("1年1組")), std::string::npos) << third;
    SettleQueue();
}

// Prinalto 教室別 with 全部 in a two-week cycle on the default A4 portrait
// template: a table of ten days is wider than the page, so the rooms print
// in blocks of the days that fit. A teacher reckons a room table's width in
// characters (the rule inset, the name column and frame, then each day) and
// counts the pages: each block of days fills pages of xsu x ysu tables. The
// picture of every page stays inside its right margin, and every page holds
// its rooms' names with the headings of its block's days, once a room.
TEST_F(EntitySheetScreens, APrinaltoRoomSheetOfBothWeeksPrintsEveryDayInsideThePage) {
    KVR_NEED_PDF_PRINTER();
    ASSERT_NO_FATAL_FAILURE(SwitchToTwoWeeks());
    ASSERT_EQ(g_daysPerCycle, 10);
    app::RegisterScreenViews({SCREEN_PRINALTO_ROOM});
    g_prinaltoMode = 1;
    display::EntitySheetView* view = Open(kPrinaltoRoomCommand);
    ASSERT_NE(view, nullptr);
    SendCommand(view->hwnd(), ID_SHEET_WEEK_ALL);
    ASSERT_EQ(view->Sheet().Week(), 2);
    const PageSetupRec page = view->Sheet().Page();
    const SheetLayoutRec layout = view->Sheet().Layout();
    ASSERT_EQ(page.siz, 0);
    ASSERT_EQ(page.ang, 0);
    // The sample's rooms, all of them chosen.
    const std::vector<std::string> rooms = {"音楽室", "美術室", "理科室", "体育館", "技術室"};
    ASSERT_EQ(ChosenEntities(2).size(), rooms.size());
    // Both weeks run Monday to Friday.
    const std::vector<std::string> labels = {"月", "火", "水", "木", "金",
                                             "月", "火", "水", "木", "金"};

    // The days a table holds within the page's characters: the rules stand
    // half a character in for each step of the rule width.
    const auto tableCharacters = [&](int days) {
        return layout.ml / 2.0 + layout.ml + 4 + days * (layout.mm + layout.ml);
    };
    int perBlock = 10;
    while (perBlock > 1 && tableCharacters(perBlock) > page.col) --perBlock;
    ASSERT_LT(perBlock, 10) << "ten days fit the page: nothing to split";
    const int blocks = (10 + perBlock - 1) / perBlock;
    const int perPage = layout.xsu * layout.ysu;
    ASSERT_GT(perPage, 0);
    const int pagesPerBlock = (static_cast<int>(rooms.size()) + perPage - 1) / perPage;

    RemovePdfs();
    EXPECT_TRUE(PrintFromTemplateManager(view->hwnd()));
    const std::string pdf = WaitForPdf();
    g_prinaltoMode = 0;
    ASSERT_FALSE(pdf.empty());
    const int pages = PdfPages(pdf);
    EXPECT_EQ(pages, blocks * pagesPerBlock);
    for (int p = 1; p <= pages; ++p) {
        SCOPED_TRACE(p);
        const int block = (p - 1) / pagesPerBlock;
        const int firstRoom = (p - 1) % pagesPerBlock * perPage;
        const int lastRoom = std::min(firstRoom + perPage, static_cast<int>(rooms.size()));
        // The picture at 100 pixels an inch: nothing right of the margin.
        const GreyPage picture = RasterPage(pdf, p);
        ASSERT_GT(picture.width, 0);
        const int margin = static_cast<int>((210 - page.rma) * 100 / 25.4) + 2;
        int outside = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = margin; x < picture.width; ++x) outside += picture.At(x, y) < 128;
        EXPECT_EQ(outside, 0) << "pixels inked right of the margin";

        const std::vector<Word> words = PageWords(pdf, p);
        std::string text;
        for (const Word& word : words) text += word.text;
        for (int r = 0; r < static_cast<int>(rooms.size()); ++r) {
            int shown = 0;
            for (std::size_t at = text.find(Utf8(rooms[r])); at != std::string::npos;
                 at = text.find(Utf8(rooms[r]), at + 1))
                ++shown;
            EXPECT_EQ(shown, r >= firstRoom && r < lastRoom ? 1 : 0) << rooms[r];
        }
        for (const std::string label : {"月", "火", "水", "木", "金"}) {
            int wanted = 0;
            for (int d = block * perBlock; d < std::min(10, (block + 1) * perBlock); ++d)
                wanted += labels[d] == label ? lastRoom - firstRoom : 0;
            int headed = 0;
            for (const Word& word : words) headed += word.text == Utf8(label) ? 1 : 0;
            EXPECT_EQ(headed, wanted) << label;
        }
    }
    SettleQueue();
}

// The printed (Prinalto) class sheet: a click opens the print-content
// editor; the edit closes into the work set, comes back when the screen
// opens again and is printed.
TEST_F(EntitySheetScreens, APrinaltoClassEditIsKeptAndPrinted) {
    KVR_NEED_PDF_PRINTER();
    app::RegisterScreenViews({SCREEN_PRINALTO_CLASS});
    g_prinaltoMode = 1;
    // The timetable on the board, as the file manager names it once loaded.
    g_timetableName = std::string(kWorkTimetableName);
    PrintContentStore::Clear();
    for (int& flag : g_sheetChanged) flag = 0;
    display::EntitySheetView* view = Open(kPrinaltoClassCommand);
    ASSERT_NE(view, nullptr);
    ChooseEntry(view, 2);
    ASSERT_EQ(view->Sheet().Shown(), 3);  // 2年1組
    const SheetCell cell = FindLessonCell(view, 3);
    ASSERT_GE(cell.x, 0);
    const int day = cell.day, period = cell.period;
    std::vector<std::string> panel;
    ASSERT_NO_FATAL_FAILURE(EditCellText(view, cell, "特別講座", &panel));
    std::string joined;
    for (const std::string& t : panel) joined += t + "|";
    EXPECT_NE(joined.find("対象クラス"), std::string::npos) << joined;
    EXPECT_NE(joined.find(std::to_string(period) + "限目"), std::string::npos) << joined;
    EXPECT_EQ(g_sheetChanged[2], 1);
    EXPECT_NE(g_printEditIndex[GridIndex(3, day, period) - 1], 0);
    const auto showsEdit = [](display::EntitySheetView* v) { return ShowsText(v, "特別講座"); };
    EXPECT_TRUE(showsEdit(view));

    CloseActive();
    EXPECT_NE(ReadBytes(folder_ / "TEMP9999.SP2").find("特別講座"), std::string::npos);
    EXPECT_TRUE(fs::exists(folder_ / "TEMP9999.SPU"));
    // Reopened: the edit comes from the work set, not from memory.
    PrintContentStore::Clear();
    std::fill(g_printEditIndex, g_printEditIndex + g_cellsPerCycle * g_classCount, 0);
    view = Open(kPrinaltoClassCommand);
    ASSERT_NE(view, nullptr);
    ChooseEntry(view, 2);
    EXPECT_TRUE(showsEdit(view));

    RemovePdfs();
    EXPECT_TRUE(PrintFromTemplateManager(view->hwnd()));
    const std::string pdf = WaitForPdf();
    ASSERT_FALSE(pdf.empty());
    std::string printed;
    for (int page = 1; page <= PdfPages(pdf); ++page) printed += PdfText(pdf, page);
    printed.erase(std::remove(printed.begin(), printed.end(), ' '), printed.end());
    EXPECT_NE(printed.find(Utf8("特別講座")), std::string::npos) << printed;
    SettleQueue();
    CloseActive();
    g_prinaltoMode = 0;
    for (int& flag : g_sheetChanged) flag = 0;
    PrintContentStore::Clear();
}

// The print edits belong to the span they were made in. An edit (単独) on a
// class cell of a span's one-class sheet, the sheet closed without the set
// saved: the span's work set lies in the span's folder. 通年 taken by the
// span bar and the class sheet opened: it opens without a word and shows
// none of the span's edit. Back in the span the edit shows again.
TEST_F(EntitySheetScreens, APrinaltoEditInASpanStaysWithTheSpan) {
    app::RegisterScreenViews({SCREEN_PRINALTO_CLASS});
    const fs::path span = folder_ / "04010930";
    CopyDataSetIntoSpans(folder_.string(), {"04010930"}, "01,0401,0331,\r\n02,0401,0930,\r\n");
    ASSERT_EQ(LoadCalendarData(), 1);
    g_prinaltoMode = 1;
    g_timetableName = std::string(kWorkTimetableName);
    PrintContentStore::Clear();
    for (int& flag : g_sheetChanged) flag = 0;
    const auto clickTab = [&](int tab) { return ClickSpanTab(*frame, tab, 2); };
    // The sheet opened on 2年1組, whatever the opening tells answered.
    const auto openSheet = [&](SeenBox* told) {
        ModalScript script({AnswerAnyBox(IDOK, told)});
        display::EntitySheetView* view = Open(kPrinaltoClassCommand);
        if (view != nullptr) ChooseEntry(view, 2);
        return view;
    };

    ASSERT_EQ(clickTab(1), "実施期間を変更しますか");
    ASSERT_EQ(g_currentSpan, g_spanList->next);
    SeenBox told;
    display::EntitySheetView* view = openSheet(&told);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(told.found) << told.text;
    const SheetCell cell = FindLessonCell(view, 3);
    ASSERT_GE(cell.x, 0);
    std::vector<std::string> panel;
    ASSERT_NO_FATAL_FAILURE(EditCellText(view, cell, "春の修正", &panel));
    EXPECT_TRUE(ShowsText(view, "春の修正"));
    CloseActive();
    EXPECT_NE(ReadBytes(span / "TEMP9999.SP2").find("春の修正"), std::string::npos);
    EXPECT_EQ(ReadBytes(folder_ / "TEMP9999.SP2").find("春の修正"), std::string::npos);

    ASSERT_EQ(clickTab(0), "実施期間を変更しますか");
    ASSERT_EQ(g_currentSpan, g_spanList);
    told = SeenBox{};
    view = openSheet(&told);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(told.found) << told.text;
    EXPECT_FALSE(ShowsText(view, "春の修正"));
    CloseActive();
    EXPECT_EQ(ReadBytes(folder_ / "TEMP9999.SP2").find("春の修正"), std::string::npos);

    ASSERT_EQ(clickTab(1), "実施期間を変更しますか");
    told = SeenBox{};
    view = openSheet(&told);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(ShowsText(view, "春の修正"));
    CloseActive();

    ASSERT_EQ(clickTab(0), "実施期間を変更しますか");
    g_prinaltoMode = 0;
    for (int& flag : g_sheetChanged) flag = 0;
    ForgetOtherSpansSheetWork();
    PrintContentStore::Clear();
    FreeYearLists();
}

// An edit of a cell of 2年2組 on the printed class sheet, then 1年1組
// deleted in クラス情報設定 while the sheet stays open: the sheet still shows
// the edit in 2年2組, closing it writes the work set naming 2年2組's cell
// (not 3年1組's, the row 2年2組 had before), and the sheet opened again
// prints the text on 2年2組's table.
TEST_F(EntitySheetScreens, APrinaltoEditStaysWithItsClassAcrossAClassDeletedElsewhere) {
    KVR_NEED_PDF_PRINTER();
    app::RegisterScreenViews({SCREEN_PRINALTO_CLASS, SCREEN_CLASS_INFO});
    g_prinaltoMode = 1;
    g_timetableName = std::string(kWorkTimetableName);
    PrintContentStore::Clear();
    for (int& flag : g_sheetChanged) flag = 0;
    const auto classCode = [](int row) { return std::string(g_classes[row - 1].code, 10); };
    const auto className = [](int row) {
        char name[24] = {};
        GetNameByCode(g_classes[row - 1].code, name);
        const std::string text(name);
        return text.substr(0, text.find(' '));
    };
    ASSERT_EQ(className(4), "2年2組");
    ASSERT_EQ(className(5), "3年1組");
    const std::string edited = classCode(4), below = classCode(5);
    display::EntitySheetView* view = Open(kPrinaltoClassCommand);
    ASSERT_NE(view, nullptr);
    ChooseEntry(view, 3);
    ASSERT_EQ(view->Sheet().Shown(), 4);
    const SheetCell cell = FindLessonCell(view, 4);
    ASSERT_GE(cell.x, 0);
    std::vector<std::string> panel;
    ASSERT_NO_FATAL_FAILURE(EditCellText(view, cell, "特別講座", &panel));
    ASSERT_TRUE(ShowsText(view, "特別講座"));
    const auto record = [&cell](const std::string& code) {
        return "7C" + code + static_cast<char>('0' + cell.day) +
               static_cast<char>('0' + cell.period);
    };

    // クラス情報設定: the first class's row clicked, Delete pressed where the
    // focus is, the question answered Yes, the screen closed again.
    Command(kClassInfoCommand);
    auto* classes =
        Active() != nullptr ? dynamic_cast<master_ui::CMasterListView*>(Active()->View()) : nullptr;
    ASSERT_NE(classes, nullptr);
    HWND list = classes->List().hwnd();
    RECT row{};
    row.left = LVIR_LABEL;
    SendMessageW(list, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row));
    Click(list, row.left + 5, (row.top + row.bottom) / 2);
    DrainMessages();
    SeenBox question;
    {
        ModalScript script({AnswerAnyBox(IDYES, &question)});
        PressKey(GetFocus(), VK_DELETE);
        DrainMessages();
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(question.text,
              "他の期間で使用されている可能性がありますが\n削除してよろしいですか。");
    ASSERT_EQ(g_classCount, 5);
    ASSERT_EQ(classCode(3), edited);
    CloseActive();
    ASSERT_EQ(Active() != nullptr ? Active()->View() : nullptr, view) << "back on the sheet";
    EXPECT_EQ(classCode(view->Sheet().Shown()), edited);
    EXPECT_TRUE(ShowsText(view, "特別講座"));

    CloseActive();
    const std::string changes = ReadBytes(folder_ / "TEMP9999.SP2");
    EXPECT_NE(changes.find(record(edited)), std::string::npos) << changes;
    EXPECT_EQ(changes.find(record(below)), std::string::npos) << changes;

    // Opened again from the work set and printed: the text stands on the
    // table headed 2年2組.
    PrintContentStore::Clear();
    std::fill(g_printEditIndex, g_printEditIndex + g_cellsPerCycle * g_classCount, 0);
    view = Open(kPrinaltoClassCommand);
    ASSERT_NE(view, nullptr);
    ChooseEntry(view, 2);
    ASSERT_EQ(classCode(view->Sheet().Shown()), edited);
    EXPECT_TRUE(ShowsText(view, "特別講座"));
    RemovePdfs();
    EXPECT_TRUE(PrintFromTemplateManager(view->hwnd()));
    const std::string pdf = WaitForPdf();
    ASSERT_FALSE(pdf.empty());
    int pages = 0;
    for (int page = 1; page <= PdfPages(pdf); ++page) {
        // The page's lines of words, each by its top, left to right.
        std::map<double, std::vector<Word>> lines;
        for (const Word& word : PageWords(pdf, page)) lines[word.yMin].push_back(word);
        std::map<double, std::string> texts;
        for (auto& [top, words] : lines) {
            std::sort(words.begin(), words.end(),
                      [](const Word& a, const Word& b) { return a.xMin < b.xMin; });
            for (const Word& word : words) texts[top] += word.text;
        }
        const auto edit = std::find_if(texts.begin(), texts.end(), [](const auto& line) {
            return line.second.find(Utf8("特別講座")) != std::string::npos;
        });
        if (edit == texts.end()) continue;
        ++pages;
        // The table the text stands in is headed by the nearest class above.
        std::string heading;
        for (auto line = texts.begin(); line != edit; ++line)
            if (line->second.find(Utf8("組")) != std::string::npos) heading = line->second;
        EXPECT_EQ(heading, Utf8("2年2組")) << "page " << page;
    }
    EXPECT_EQ(pages, 1);
    SettleQueue();
    CloseActive();
    g_prinaltoMode = 0;
    for (int& flag : g_sheetChanged) flag = 0;
    PrintContentStore::Clear();
}

// The rule lines of a one-entity sheet: the item lines are not offered,
// and a click shows on the sheet while the dialog is open.
TEST_F(EntitySheetScreens, TheRuleLinesLeaveOutTheItemLinesAndShowAtOnce) {
    display::EntitySheetView* view = Open(kEntityClassTimetableCommand);
    ASSERT_NE(view, nullptr);
    const int before = view->Sheet().Layout().Kei(0);
    int shown = before;
    std::vector<int> offered;
    {
        HWND dialog = nullptr;
        ModalScript script({[&] { return (dialog = FindDialog("罫線")) != nullptr; },
                            [&] {
                                for (int id = IDC_RULE_FRAME; id <= IDC_RULE_DAY; ++id)
                                    if (IsWindowVisible(FindControl(dialog, id)))
                                        offered.push_back(id);
                                SendMessageW(FindControl(dialog, IDC_RULE_FRAME), BM_CLICK, 0, 0);
                                shown = view->Sheet().Layout().Kei(0);
                                PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                                return true;
                            }});
        SendCommand(view->hwnd(), ID_SHEET_RULE_LINES);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(offered,
              (std::vector<int>{IDC_RULE_FRAME, IDC_RULE_DAY_HEADING, IDC_RULE_PERIOD_HEADING,
                                IDC_RULE_NOON, IDC_RULE_PERIOD, IDC_RULE_DAY}));
    EXPECT_NE(shown, before) << "shown while the dialog is open";
}

// Without a default printer 書式設定 says so at once and opens nothing.
TEST_F(EntitySheetScreens, TheFormatWithoutAPrinterSaysSoAtOnce) {
    display::EntitySheetView* view = Open(kEntityClassTimetableCommand);
    ASSERT_NE(view, nullptr);
    SeenBox seen;
    bool formatOpened = false;
    {
        const DefaultPrinterRemoved removed;
        if (!removed.Gone()) GTEST_SKIP() << "a printer is still found";
        ModalScript script({[&] {
            formatOpened = formatOpened || FindDialog("書式") != nullptr;
            return AnswerAnyBox(IDOK, &seen)();
        }});
        SendCommand(view->hwnd(), ID_SHEET_FORMAT);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(seen.text, "プリンタドライバが見つかりませんでした。");
    EXPECT_FALSE(formatOpened);
}

TEST_F(EntitySheetScreens, TheTeacherComparisonRefusesExportAndAsksBeforePrinting) {
    display::EntitySheetView* view = Open(kCompareTeacherCommand);
    ASSERT_NE(view, nullptr);
    DrainMessages();
    EXPECT_EQ(Caption(Active()).rfind("先生別比較時間割 ：", 0), 0u);
    ChooseEntry(view, 0);
    EXPECT_EQ(view->Sheet().Shown(), 1);
    SeenBox seen = AnswerCommand(view->hwnd(), ID_SHEET_EXPORT, "書き出し", IDOK);
    EXPECT_EQ(seen.text, "比較時間割は書き出せません。");
    seen = AnswerCommand(view->hwnd(), display::kPrintCommand, "時間割比較表示", IDNO);
    EXPECT_EQ(seen.text, "印字してもよろしいですか。");
}

// The cells of the shown entity that hold coloured ink on the screen as the
// X server shows it: every pixel neither grey nor black nor white that
// falls in a cell of the table, by the cell it falls in.
std::set<std::pair<int, int>> InkedCells(display::EntitySheetView* view) {
    RedrawWindow(view->hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    DrainMessages();
    std::set<std::pair<int, int>> cells;
    const auto screen = ReadXScreen(KVR_SCREEN_READER);
    if (!screen.has_value()) {
        ADD_FAILURE() << "the X screen could not be read";
        return cells;
    }
    const RECT client = fw::WindowRef(view->hwnd()).ClientRect();
    POINT origin{0, 0};
    ClientToScreen(view->hwnd(), &origin);
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x) {
            const int sx = x + origin.x, sy = y + origin.y;
            if (sx < 0 || sy < 0 || sx >= screen->width || sy >= screen->height) continue;
            const COLORREF c = screen->At(sx, sy);
            if (GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c)) continue;
            int day = 0, period = 0;
            if (view->Sheet().CellAt(x, y, &day, &period)) cells.insert({day, period});
        }
    return cells;
}

// Two timetables of a 5 + 5 cycle that differ only in the second week (a
// teacher's two lessons of a day swapped there): クラス別比較時間割 and
// 先生別比較時間割 show nothing in the first week and, in the second, only
// the cells whose lesson differs, as their print does.
TEST_F(EntitySheetScreens, AComparisonShowsOnlyTheDifferingCellsOfEachWeek) {
    ASSERT_NO_FATAL_FAILURE(SwitchToTwoWeeks(true));
    ASSERT_EQ(g_firstWeekDays, 5);
    // The board's own timetable is kept under a name of its own: a named
    // write takes the board's changes into the work copy too.
    ASSERT_EQ(WriteTimetableFile(g_baseDir, "MOTO", 0), 0);
    const MovedPiece moved = MoveTeacherPieceToPeriodThree(g_firstWeekDays + 1);
    ASSERT_NE(moved.teacher, 0);
    ASSERT_EQ(WriteTimetableFile(g_baseDir, "HIKAKU", 0), 0);
    ResetTimetableBuild();
    ASSERT_EQ(ReadTimetableFile(g_baseDir, "MOTO", 0), 0);
    RelinkAndRescoreBoard();
    g_timetableModified = 0;
    int movedClass = 0;
    for (int c = 1; c <= g_classCount && movedClass == 0; ++c)
        if (GetClassCellPiece(c, moved.day, 2) == GetTeacherCellPiece(moved.teacher, moved.day, 2))
            movedClass = c;
    ASSERT_NE(movedClass, 0);
    const struct {
        int command;
        int compareKind;
        int entity;
    } cases[] = {{kCompareClassCommand, 1, movedClass}, {kCompareTeacherCommand, 2, moved.teacher}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        display::EntitySheetView* view = Open(c.command);
        ASSERT_NE(view, nullptr);
        // The spans are read, the whole year shown, as at start-up.
        ASSERT_EQ(LoadCalendarData(), 1);
        {
            ModalScript script({[] {
                HWND dialog = FindBoxWith(TimetableModeCaption(9), IDC_TIMETABLE_FILE_NAME);
                if (dialog == nullptr) return false;
                SetText(GetDlgItem(dialog, IDC_TIMETABLE_FILE_NAME), "HIKAKU.KVR");
                PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                return true;
            }});
            SendCommand(view->hwnd(), ID_SHEET_COMPARE);
            EXPECT_TRUE(script.WaitUntilFinished());
        }
        ASSERT_EQ(g_compareLoaded, 1);
        const auto& list = view->Sheet().List();
        const auto at = std::find_if(list.begin(), list.end(), [&](const EntityListEntry& e) {
            return e.entity == c.entity;
        });
        ASSERT_NE(at, list.end());
        ChooseEntry(view, static_cast<int>(at - list.begin()));
        ASSERT_EQ(view->Sheet().Shown(), c.entity);
        for (int week : {0, 1}) {
            SCOPED_TRACE(week);
            SendCommand(view->hwnd(), week == 0 ? ID_SHEET_WEEK_ONE : ID_SHEET_WEEK_TWO);
            ASSERT_EQ(view->Sheet().Week(), week);
            std::set<std::pair<int, int>> expected;
            for (int d = 1; d <= g_firstWeekDays; ++d)
                for (int p = 1; p <= g_periodsPerDay; ++p) {
                    const int day = d + week * g_firstWeekDays;
                    if (CompareCellDiffers(c.compareKind, c.entity, day, p))
                        expected.insert({day, p});
                }
            EXPECT_EQ(expected.empty(), week == 0);
            EXPECT_EQ(InkedCells(view), expected);
        }
        SaveWindowPng(Active()->hwnd(), "compare_second_week.png");
        CloseActive();
    }
}

TEST_F(EntitySheetScreens, AnXmlExportOfTheShownClassNamesItsStyleSheet) {
    display::EntitySheetView* view = Open(kEntityClassTimetableCommand);
    ASSERT_NE(view, nullptr);
    ChooseEntry(view, 0);
    const fs::path xml = folder_ / "week.XML";
    SeenBox done;
    // What the two choices show after each click: CSV, XML, back to CSV, XML.
    std::vector<std::pair<UINT, UINT>> checks;
    {
        ModalScript script({[&checks] {
                                HWND dialog = FindDialog("ファイル形式選択");
                                if (dialog == nullptr) return false;
                                for (int id : {IDC_EXPORT_XML, IDC_EXPORT_CSV, IDC_EXPORT_XML}) {
                                    ClickButton(GetDlgItem(dialog, id));
                                    checks.push_back(ExportChoices(dialog));
                                }
                                return true;
                            },
                            PressInDialog("ファイル形式選択", IDOK), SaveAs(xml.string()),
                            AnswerBox("書式設定", IDOK, &done)});
        SendCommand(view->hwnd(), ID_SHEET_EXPORT);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    const std::vector<std::pair<UINT, UINT>> oneAtATime = {
        {BST_UNCHECKED, BST_CHECKED}, {BST_CHECKED, BST_UNCHECKED}, {BST_UNCHECKED, BST_CHECKED}};
    EXPECT_EQ(checks, oneAtATime);
    EXPECT_EQ(done.text, "ファイリングが終了しました。");
    const std::string text = ReadBytes(xml);
    EXPECT_EQ(text.find(XmlExportHead("week")), 0u) << text.substr(0, 200);
    // Only the shown class.
    EXPECT_NE(text.find("1年1組"), std::string::npos);
    EXPECT_EQ(text.find("1年2組"), std::string::npos);
    EXPECT_TRUE(fs::exists(folder_ / "week.xsl"));
    EXPECT_TRUE(fs::exists(folder_ / "style.css"));
}

// 時間割の書き出し from Prinalto 全先生（横）: the XML choice takes the mouse
// and the keyboard as the CSV one does, and the file written is XML whose
// style sheet, copied beside it, turns it into the table.
TEST_F(EntitySheetScreens, ThePrinaltoSheetsXmlChoiceTakesMouseAndKeysAndWritesXml) {
    app::RegisterScreenViews({SCREEN_PRINALTO_ALL_TEACHERS_H});
    g_prinaltoMode = 1;
    auto* view = OpenBoard<display::DisplaySheetView>(
        FindScreenType(SCREEN_PRINALTO_ALL_TEACHERS_H)->command);
    ASSERT_NE(view, nullptr);
    // A folder both sides see: the style sheet is read back by xsltproc.
    const std::string unixFolder = "/tmp/kvr-xml-" + std::to_string(GetCurrentProcessId());
    const fs::path folder = Local(unixFolder);
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path xml = folder / "teachers.XML";
    SeenBox done;
    // The two choices after each step: a click on XML, one on CSV, the
    // down arrow on the choice that has the focus.
    std::vector<std::pair<UINT, UINT>> checks;
    {
        ModalScript script({[&checks] {
                                HWND dialog = FindDialog("ファイル形式選択");
                                if (dialog == nullptr) return false;
                                for (int id : {IDC_EXPORT_XML, IDC_EXPORT_CSV}) {
                                    SystemMouseClick(GetDlgItem(dialog, id), {8, 6});
                                    DrainMessages();
                                    checks.push_back(ExportChoices(dialog));
                                }
                                // On the keyboard: the key reaches the choice with the focus
                                // through the dialog's own pump.
                                SystemKeys({VK_DOWN});
                                return true;
                            },
                            [&checks] {
                                HWND dialog = FindDialog("ファイル形式選択");
                                if (dialog == nullptr) return false;
                                checks.push_back(ExportChoices(dialog));
                                return true;
                            },
                            PressInDialog("ファイル形式選択", IDOK), SaveAs(xml.string()),
                            AnswerBox("書式設定", IDOK, &done)});
        SendCommand(view->hwnd(), ID_SHEET_EXPORT);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    g_prinaltoMode = 0;
    const std::vector<std::pair<UINT, UINT>> expected = {
        {BST_UNCHECKED, BST_CHECKED}, {BST_CHECKED, BST_UNCHECKED}, {BST_UNCHECKED, BST_CHECKED}};
    EXPECT_EQ(checks, expected);
    EXPECT_EQ(done.text, "ファイリングが終了しました。");
    const std::string text = ReadBytes(xml);
    EXPECT_EQ(text.find(XmlExportHead("teachers")), 0u) << text.substr(0, 200);
    ASSERT_TRUE(fs::exists(folder / "teachers.xsl"));
    EXPECT_TRUE(fs::exists(folder / "style.css"));
    // The browser's view: the style sheet makes an HTML table of it, with
    // the teachers' names.
    const std::string html =
        RunTool("xsltproc '" + unixFolder + "/teachers.xsl' '" + unixFolder + "/teachers.XML'");
    EXPECT_NE(html.find("<table"), std::string::npos) << html.substr(0, 400);
    std::string teacher = SheetEntityName(view->Sheet().Layout(), 2, 1);
    teacher.erase(teacher.find_last_not_of(' ') + 1);
    ASSERT_FALSE(teacher.empty());
    EXPECT_NE(html.find(Utf8(teacher)), std::string::npos) << html.substr(0, 400);
    fs::remove_all(folder);
}

TEST_F(EntitySheetScreens, FilingWritesTheSheetSeparatedByBlanks) {
    KVR_NEED_PDF_PRINTER();
    display::EntitySheetView* view = Open(kEntityClassTimetableCommand);
    ASSERT_NE(view, nullptr);
    const int ml = view->Sheet().Layout().ml;
    const fs::path file = folder_ / "x.TXT";
    SeenBox done;
    {
        ModalScript script({PressInDialog("書式", IDC_PF_FILING),
                            [] {
                                HWND dialog = FindDialog("ファイリングの種類選択");
                                if (dialog == nullptr) return false;
                                ClickButton(GetDlgItem(dialog, IDC_FILING_TEXT));
                                return true;
                            },
                            PressInDialog("ファイリングの種類選択", IDOK), SaveAs(file.string()),
                            AnswerBox("書式設定", IDOK, &done), PressInDialog("書式", IDCANCEL)});
        SendCommand(view->hwnd(), ID_SHEET_FORMAT);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(done.text, "ファイリングが終了しました。");
    const std::string text = ReadBytes(file);
    EXPECT_EQ(text.find(','), std::string::npos);
    EXPECT_NE(text.find("1年1組"), std::string::npos);
    EXPECT_NE(text.find("3年2組"), std::string::npos);
    EXPECT_EQ(view->Sheet().Layout().ml, ml);
}

// The format dialog gives the font back in screen units: taking it again
// and again keeps its size.
TEST_F(EntitySheetScreens, TheFormatKeepsThePrintFontsSize) {
    KVR_NEED_PDF_PRINTER();
    display::EntitySheetView* view = Open(kEntityClassTimetableCommand);
    ASSERT_NE(view, nullptr);
    const int height = view->Sheet().Page().lfHeight;
    for (int round = 0; round < 3; ++round) {
        ModalScript script({PressInDialog("書式", IDOK)});
        SendCommand(view->hwnd(), ID_SHEET_OWN_FORMAT);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(view->Sheet().Page().lfHeight, height);
}

// Either 書式設定 of a one-entity screen, the plain one and its own: the
// item width stepped in the dialog reaches the screen on OK only.
TEST_F(EntitySheetScreens, EitherFormatKeepsItsChangeOnOkOnly) {
    KVR_NEED_PDF_PRINTER();
    display::EntitySheetView* view = Open(kEntityClassTimetableCommand);
    ASSERT_NE(view, nullptr);
    struct Case {
        int command;
        int button;
    };
    for (const Case c : {Case{ID_SHEET_FORMAT, IDCANCEL}, Case{ID_SHEET_OWN_FORMAT, IDCANCEL},
                         Case{ID_SHEET_FORMAT, IDOK}, Case{ID_SHEET_OWN_FORMAT, IDOK}}) {
        SCOPED_TRACE(std::to_string(c.command) + " " + std::to_string(c.button));
        const int before = view->Sheet().Layout().mm;
        int inDialog = before;
        ModalScript script({[&] {
            HWND dialog = FindDialog("書式");
            if (dialog == nullptr) return false;
            SendSpin(dialog, IDC_PF_ITEM_SPIN, 1);
            inDialog = std::atoi(GetText(GetDlgItem(dialog, IDC_PF_ITEM_WIDTH)).c_str());
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(c.button, BN_CLICKED), 0);
            return true;
        }});
        SendCommand(view->hwnd(), c.command);
        EXPECT_TRUE(script.WaitUntilFinished());
        ASSERT_NE(inDialog, before);
        EXPECT_EQ(view->Sheet().Layout().mm, c.button == IDOK ? inDialog : before);
    }
}

}  // namespace
}  // namespace kvr::uitest

namespace kvr::uitest {
namespace {

// The one-entity screens show their day headings whole, clear of the
// rules of the heading row, as the program's start-up font draws them and
// at every size 拡大 and 縮小 step to where the glyphs fit their line.
TEST_F(EntitySheetScreens, DayHeadingsShowWhole) {
    struct Case {
        int command;
        int prinalto;
    } cases[] = {{kEntityClassTimetableCommand, 0}, {kTeacherTimetableCommand, 0},
                 {kRoomTimetableCommand, 0},        {kPrinaltoClassCommand, 1},
                 {kPrinaltoTeacherCommand, 1},      {kPrinaltoRoomCommand, 1}};
    app::RegisterScreenViews({SCREEN_TEACHER_TIMETABLE, SCREEN_ROOM_TIMETABLE,
                              SCREEN_PRINALTO_CLASS, SCREEN_PRINALTO_TEACHER,
                              SCREEN_PRINALTO_ROOM});
    for (const Case& c : cases) {
        g_prinaltoMode = c.prinalto;
        display::EntitySheetView* view = Open(c.command);
        ASSERT_NE(view, nullptr) << c.command;
        ChooseEntry(view, 2);
        DrainMessages();
        auto headingsWhole = [&](int points) {
            UpdateWindow(view->hwnd());
            // The chooser above the sheet draws in the sheet's font.
            EXPECT_EQ(fw::WindowRef(view->List().hwnd()).CurrentFont(), app::g_displayFont)
                << c.command << " at " << points << " pt";
            if (points > 0 && points < kSmallestWholeHeadingPoints) return;
            for (int day = 1; day <= 5; ++day)
                EXPECT_TRUE(
                    ShowsGlyphsClearOfLines(view->hwnd(), SheetDayLabel(day), app::g_displayFont))
                    << c.command << " day " << day << " at " << points << " pt";
        };
        headingsWhole(0);
        StepThroughBoardFontSizes(view->hwnd(), ID_SHEET_FONT_SMALLER, ID_SHEET_FONT_LARGER,
                                  headingsWhole);
        CloseActive();
    }
}

}  // namespace
}  // namespace kvr::uitest
