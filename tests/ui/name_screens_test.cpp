// 学校情報設定, 科目名称 and the name files of the master-data lists on a copy
// of the sample data set, driven through real window messages: the counts
// and marks a teacher sees, the slots of the two-week mode, and names
// written to and read from files chosen in the file dialogs.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/display_fonts.h"
#include "app_rules/startup_loader.h"
#include "base/host.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/name_dict_entry.h"
#include "data/name_dictionary.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "data/tables.h"
#include "framework/sjis_text.h"
#include "master/attribute_rules.h"
#include "master/other_names.h"
#include "master/school_info.h"
#include "master/ui/master_list_view.h"
#include "master/ui/other_names_view.h"
#include "master/ui/school_info_view.h"
#include "master_model_builder.h"
#include "modal_script.h"
#include "model_fixture.h"
#include "sample_screen_fixture.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

// Menu command ids of the four screens the tests open. Open sends one through Command and then
// looks at which view became active.
constexpr int kSubjectNamesCommand = 32768;
constexpr int kSchoolInfoCommand = 32770;
constexpr int kDutyInfoCommand = 32804;
constexpr int kTeacherInfoCommand = 32777;
// The common file dialogs' name field.
constexpr int kFileNameCombo = 0x47c;
constexpr int kFileNameEdit = 0x480;

// Carries the window found by MatchFileDialog back out of the enumeration, since the callback's
// only link to its caller is the LPARAM.
struct FileDialogSearch {
    HWND found = nullptr;
};

// Returning TRUE goes on to the next window and FALSE ends the enumeration, so the first match
// wins. The class #32770 is shared by all standard dialogs, message boxes included, so a window
// counts only when it also has one of the two file name controls. Hidden windows are passed over.
BOOL CALLBACK MatchFileDialog(HWND window, LPARAM param) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (!IsWindowVisible(window) || std::wstring_view(name) != L"#32770") return TRUE;
    if (FindControl(window, kFileNameCombo) == nullptr &&
        FindControl(window, kFileNameEdit) == nullptr)
        return TRUE;
    reinterpret_cast<FileDialogSearch*>(param)->found = window;
    return FALSE;
}

// A step that types a full path into the file dialog and presses OK.
ModalScript::Step ChooseFile(std::string path, bool* seen) {
    // The step returns false without touching anything while no file dialog is up, and true once
    // it has acted. The path is moved into the step, but seen is only pointed to, so the flag must
    // outlive the script.
    return [path = std::move(path), seen] {
        FileDialogSearch search;
        EnumThreadWindows(GetCurrentThreadId(), &MatchFileDialog,
                          reinterpret_cast<LPARAM>(&search));
        if (search.found == nullptr) return false;
        HWND field = FindControl(search.found, kFileNameCombo);
        if (field == nullptr) field = FindControl(search.found, kFileNameEdit);
        *seen = true;
        SetText(field, path);
        // Posted and not sent, so that the step returns before the dialog handles OK. A sent
        // message would run that handling, and whatever modal window it opens, inside the step
        // itself.
        PostMessageW(search.found, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(search.found, IDOK)));
        return true;
    };
}

// Runs each test on its own copy of the sample folder. A test first calls one of the two Load
// methods, which also fill before with the folder's bytes, then opens a screen with Open, works on
// it, and closes it with CloseScreen to see what was written. Comparing a later FolderBytes with
// before shows which files changed.
class NameScreens : public SampleScreenTest {
  protected:
    void SetUp() override {
        std::vector<int> kinds = kMasterListViews;
        kinds.push_back(SCREEN_SCHOOL_INFO);
        kinds.push_back(SCREEN_OTHER_NAMES);
        SetUpFrame(kinds);
        CopyJuniorHigh();
    }
    void TearDown() override {
        // The frame's closing asks about a loaded data set: nothing to ask here.
        g_startupDone = 0;
        SampleScreenTest::TearDown();
    }
    void LoadJuniorHigh() {
        ASSERT_EQ(test::LoadDataSet(folder.path()), 0);
        SyncReservedNames();
        // Taken after loading, so that the comparison at a test's end shows only what the screens
        // wrote.
        before = FolderBytes(folder.path());
    }
    // The sample as a fixed two-week cycle with Saturdays.
    void LoadWeekTwo() {
        // The settings file must be replaced before LoadStartupDataSet runs, because the week mode
        // checked below comes from the loaded data. The edition and the three folder variables are
        // set by hand first, as the loader is given no arguments.
        std::filesystem::copy_file(test::FixturePath("week2/KVRBAS00.DAT"),
                                   folder.File("KVRBAS00.DAT"),
                                   std::filesystem::copy_options::overwrite_existing);
        g_schoolKind = kJuniorHighEdition;
        g_baseDir = g_spanDir = g_dataSetDir = folder.path();
        LoadStartupDataSet();
        ASSERT_EQ(g_weekMode, 2);
        // Messages from loading are dropped, so that LastText can only return one the test itself
        // caused.
        host.shown.clear();
        before = FolderBytes(folder.path());
    }
    template <class View>
    View* Open(int command) {
        // The result is null both when no screen became active and when the active one has a view
        // of another class, so a test's single null check covers both. The messages are drained
        // first, to let anything the command posted take effect.
        Command(command);
        DrainMessages();
        app::CChildFrame* screen = Active();
        return screen != nullptr ? dynamic_cast<View*>(screen->View()) : nullptr;
    }
    void CloseScreen() {
        // Sent, so the screen's own closing checks have run when the call returns. A screen may
        // refuse and stay active, which the two-week test relies on. There must be an active
        // screen.
        SendMessageW(Active()->hwnd(), WM_CLOSE, 0, 0);
        DrainMessages();
    }
    // A click in the middle of a cell of 201's grid.
    void ClickCell(master_ui::CSchoolInfoView* view, int day, int period, bool left = true) {
        // Day and period count from 1, as in GetSchoolCellAttr. The layout's rectangle is used
        // directly as client coordinates, and the middle keeps the click clear of the cell's
        // borders.
        const CanvasRect cell = view->Layout().Grid().Cell(day, period);
        const int x = (cell.left + cell.right) / 2;
        const int y = (cell.top + cell.bottom) / 2;
        const UINT down = left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN;
        SendMessageW(view->hwnd(), down, left ? MK_LBUTTON : MK_RBUTTON, MAKELPARAM(x, y));
        SendMessageW(view->hwnd(), left ? WM_LBUTTONUP : WM_RBUTTONUP, 0, MAKELPARAM(x, y));
    }
    // Whether a command of the active screen's menu is greyed.
    bool IsGreyed(int id) {
        // Each popup is sent WM_INITMENUPOPUP, as when a user opens it, so that items updated at
        // that moment have their current state before it is read. GetMenuState gives -1 for a
        // popup without the command, and the search then goes on. A command found in no popup is
        // recorded as a failure, so a test expecting a greyed item cannot pass because the item is
        // absent.
        Idle();
        HMENU bar = GetMenu(frame->hwnd());
        for (int i = 0; i < GetMenuItemCount(bar); ++i) {
            HMENU popup = GetSubMenu(bar, i);
            if (popup == nullptr) continue;
            SendMessageW(frame->hwnd(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup),
                         MAKELPARAM(i, 0));
            const UINT state = GetMenuState(popup, id, MF_BYCOMMAND);
            if (state != static_cast<UINT>(-1)) return (state & MF_GRAYED) != 0;
        }
        ADD_FAILURE() << "no menu item " << id;
        return true;
    }
    std::string LastText() const { return host.shown.empty() ? "" : host.shown.back().text; }

    std::map<std::string, std::string> before;
};

TEST_F(NameScreens, SchoolInformationShowsTheCountsAndSevenClicksCycleACell) {
    LoadJuniorHigh();
    auto* view = Open<master_ui::CSchoolInfoView>(kSchoolInfoCommand);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Caption(Active()), "学校情報設定");
    // The values are right-aligned in four characters, so 15 carries two leading blanks and 9
    // carries three.
    EXPECT_EQ(view->Counts()[0][0].value, "  15");
    EXPECT_EQ(view->Counts()[0][1].value, "   9");
    EXPECT_EQ(view->Counts()[0][2].value, "  12");
    EXPECT_EQ(view->Counts()[0][3].value, "   6");
    // Looks for the first cell with attribute 0. Day 0 stands for not found and also ends both
    // loops once a cell is taken, which works because real days start at 1.
    int day = 0, period = 0;
    for (int d = 1; d <= g_daysPerCycle && day == 0; ++d) {
        for (int p = 1; p <= g_periodsPerDay && day == 0; ++p) {
            if (GetSchoolCellAttr(d, p) == 0) day = d, period = p;
        }
    }
    ASSERT_GT(day, 0);
    std::vector<std::string> marks;
    // Starting from an empty cell, six clicks step through the six marks and the seventh brings
    // the cell back to empty.
    for (int i = 0; i < 7; ++i) {
        ClickCell(view, day, period);
        marks.push_back(SchoolCellMark(GetSchoolCellAttr(day, period)));
    }
    EXPECT_EQ(marks, (std::vector<std::string>{"×", "学", "道", "総", "選", "裁", ""}));
    // After seven clicks the cell is as it was loaded. This eighth click leaves the first mark in
    // it, so that closing has a change to save and KVRATRB0.DAT must differ, though at the same
    // length.
    ClickCell(view, day, period);
    SaveWindowPng(Active()->hwnd(), "school_info.png");
    CloseScreen();

    const auto after = FolderBytes(folder.path());
    for (const auto& [name, bytes] : before) {
        ASSERT_EQ(after.count(name), 1u) << name;
        if (name == "KVRATRB0.DAT") {
            EXPECT_NE(after.at(name), bytes);
            EXPECT_EQ(after.at(name).size(), bytes.size());
        } else {
            EXPECT_EQ(after.at(name), bytes) << name;
        }
    }
}

TEST_F(NameScreens, AnUnpairedSlotKeepsTheUserOnTheScreenAndWritesNothing) {
    LoadWeekTwo();
    auto* view = Open<master_ui::CSchoolInfoView>(kSchoolInfoCommand);
    ASSERT_NE(view, nullptr);
    const CanvasRect first = view->Layout().Grid().Cell(1, 1);
    const int y = (first.top + first.bottom) / 2;
    // Clicks at the height of period 1 but at the layout's DayLeft, not in a cell. This sets the
    // first week value to 11 and leaves the matching slot of the second week without content,
    // which is what the close then complains about.
    Click(view->hwnd(), view->Layout().DayLeft() + 4, y);
    DrainMessages();
    EXPECT_EQ(g_periodWeekValues[0], 11);
    CloseScreen();
    DrainMessages();
    EXPECT_EQ(LastText(), "２週目 月曜日 １時間\nに何かを設定してください。");
    ASSERT_NE(Active(), nullptr);
    // The same view pointer shows that the screen stayed open throughout, not that it was closed
    // and opened again.
    EXPECT_EQ(dynamic_cast<master_ui::CSchoolInfoView*>(Active()->View()), view);
    EXPECT_EQ(FolderBytes(folder.path()).at("KVRBAS00.DAT"), before.at("KVRBAS00.DAT"));

    view = dynamic_cast<master_ui::CSchoolInfoView*>(Active()->View());
    // With Saturdays a week has six days, so days 1 to 6 are the first week and day 7 is Monday of
    // the second, the slot the message named. Once it is filled the close goes through.
    ClickCell(view, 7, 1);
    CloseScreen();
    EXPECT_TRUE(Screens().empty());
    const std::string settings = FolderBytes(folder.path()).at("KVRBAS00.DAT");
    // Each number takes four characters: the week mode 2, then the value 11 set by the click, then
    // five zeros.
    EXPECT_NE(settings.find("\r\n   2  11   0   0   0   0   0\r\n"), std::string::npos);
}

TEST_F(NameScreens, TeacherNamesGoToAFileAndComeBackFromASpreadsheetCopy) {
    LoadJuniorHigh();
    auto* view = Open<master_ui::CMasterListView>(kTeacherInfoCommand);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(IsGreyed(ID_NAMES_IMPORT));
    EXPECT_FALSE(IsGreyed(ID_NAMES_EXPORT));
    const std::string path = folder.File("先生.csv");
    bool seen = false;
    {
        // The script must exist before the command is sent, because the file dialog is modal and
        // SendCommand does not return until it has been answered. The braces end this script
        // before the import sets up its own.
        ModalScript script({ChooseFile(path, &seen)});
        SendCommand(view->hwnd(), ID_NAMES_EXPORT);
        DrainMessages();
    }
    EXPECT_TRUE(seen);
    const std::string bytes = test::ReadBytes(path);
    // Twelve teachers at 12 bytes each make 144. A line is the four kanji at two bytes each, two
    // blanks to fill the name to ten bytes, and the line end.
    ASSERT_EQ(bytes.size(), 144u);
    EXPECT_EQ(bytes.substr(0, 12), "佐藤一郎  \r\n");

    // Counted before the import, which adds its names below the existing rows. The first imported
    // name is therefore at index rows and the twelfth at rows + 11, and they must equal the names
    // at 0 and 11.
    const int rows = view->List().RowCount();
    const std::string copy = folder.File("表計算.csv");
    std::filesystem::copy_file(test::FixturePath("names/teachers_spreadsheet.csv"),
                               fw::ToWide(copy));
    seen = false;
    {
        ModalScript script({ChooseFile(copy, &seen)});
        SendCommand(view->hwnd(), ID_NAMES_IMPORT);
        DrainMessages();
    }
    EXPECT_TRUE(seen);
    ASSERT_EQ(view->List().RowCount(), rows + 12);
    EXPECT_EQ(view->List().CellText(rows, 1), view->List().CellText(0, 1));
    EXPECT_EQ(view->List().CellText(rows + 11, 1), view->List().CellText(11, 1));
}

TEST_F(NameScreens, DutiesOfferNoNameFiles) {
    LoadJuniorHigh();
    ASSERT_NE(Open<master_ui::CMasterListView>(kDutyInfoCommand), nullptr);
    // The teacher list is shown by the same view class with both commands enabled, so the greying
    // depends on which list is open.
    EXPECT_TRUE(IsGreyed(ID_NAMES_IMPORT));
    EXPECT_TRUE(IsGreyed(ID_NAMES_EXPORT));
}

TEST_F(NameScreens, SubjectNamesListFifteenAndSortByTheirHeading) {
    LoadJuniorHigh();
    auto* view = Open<master_ui::CMasterListView>(kSubjectNamesCommand);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Caption(Active()), "科目名称");
    ASSERT_EQ(view->List().RowCount(), 15);
    for (int r = 0; r < 15; ++r) EXPECT_NE(view->List().CellText(r, 0).substr(0, 1), "L");
    HWND header = reinterpret_cast<HWND>(SendMessageW(view->List().hwnd(), LVM_GETHEADER, 0, 0));
    RECT rect{};
    SendMessageW(header, HDM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&rect));
    // Builds the notification a list view sends its parent when a heading is clicked, and hands it
    // straight to the view. A column click concerns no row, hence item -1, and subitem 0 is the
    // first column.
    NMLISTVIEW click{};
    click.hdr.hwndFrom = view->List().hwnd();
    click.hdr.idFrom = GetDlgCtrlID(view->List().hwnd());
    click.hdr.code = LVN_COLUMNCLICK;
    click.iItem = -1;
    click.iSubItem = 0;
    SendMessageW(view->hwnd(), WM_NOTIFY, click.hdr.idFrom, reinterpret_cast<LPARAM>(&click));
    DrainMessages();
    // The first click on the heading gives descending order and the second, sent below with the
    // same structure, ascending. Only the first and last of the 15 rows are compared.
    EXPECT_GE(view->List().CellText(0, 0), view->List().CellText(14, 0));
    SendMessageW(view->hwnd(), WM_NOTIFY, click.hdr.idFrom, reinterpret_cast<LPARAM>(&click));
    DrainMessages();
    EXPECT_LE(view->List().CellText(0, 0), view->List().CellText(14, 0));
}

constexpr int kOtherNamesCommand = 32769;

// A step that types into the other-name dialog's open field and presses 登 録.
ModalScript::Step RenameInDialog(std::string text, bool* seen) {
    // An empty text leaves the field as the dialog filled it, so the step then registers the name
    // unchanged.
    return [text = std::move(text), seen] {
        HWND dialog = FindDialog("その他名称設定");
        if (dialog == nullptr) return false;
        *seen = true;
        if (!text.empty()) SetText(GetDlgItem(dialog, IDC_OTHER_NAME_EDIT), text);
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_OTHER_NAME_REGISTER, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDC_OTHER_NAME_REGISTER)));
        return true;
    };
}

// The middle of a row's name cell, where a teacher's click lands.
POINT OtherNamePoint(const master_ui::COtherNamesView* view, int row) {
    // Two line heights lead from the list's top to its first row, and half a line more to the
    // row's middle. With top 20, line height 20 and no scrolling, row 3 gives 20 + 40 + 60 + 10 =
    // 130. Subtracting firstRow allows for a scrolled list, but the row must be in view for the
    // click to hit it.
    const CListTable& list = view->List();
    return {list.ColumnX(1) + 3, list.top + 2 * list.lineHeight +
                                     (row - list.firstRow) * list.lineHeight + list.lineHeight / 2};
}

std::string OtherName(const master_ui::COtherNamesView* view, int row) {
    const std::vector<std::string> cells = view->List().RowCells(row);
    // A row without exactly three cells gives an empty text, so the caller's comparison fails
    // instead of reading past the end.
    return cells.size() == 3 ? cells[1] : "";
}

// Double clicks a row and answers the dialog with the script's steps.
void DoubleClickOtherName(master_ui::COtherNamesView* view, int row,
                          std::vector<ModalScript::Step> steps) {
    // The script is in place before the double click that opens the dialog, and is waited for
    // before it goes out of scope so that its steps are not cut off.
    ModalScript script(std::move(steps));
    const POINT p = OtherNamePoint(view, row);
    DoubleClick(view->hwnd(), p.x, p.y);
    script.WaitUntilFinished();
    DrainMessages();
}

TEST_F(NameScreens, OtherNamesArePaintedBelowAHeadingAndAClickMovesTheRowCursor) {
    LoadJuniorHigh();
    auto* view = Open<master_ui::COtherNamesView>(kOtherNamesCommand);
    ASSERT_NE(view, nullptr);
    // A reference to the view's own table, so currentRow read further down reflects the clicks
    // made in between.
    const CListTable& list = view->List();
    EXPECT_EQ(list.rowCount, 20);
    EXPECT_EQ(list.columnCount, 3);
    EXPECT_EQ(list.HeadingOf(1), "名  称");
    EXPECT_GT(list.lineHeight, 0);
    EXPECT_EQ(list.top, app::g_rowHeight);
    EXPECT_EQ(list.left, 2 * app::g_charWidth);
    EXPECT_EQ(view->List().RowCells(0),
              (std::vector<std::string>{"           1", "月      ", "   "}));
    // The scroll bar stands at the body's right edge and ends one row above
    // the bottom of the client area or higher.
    ASSERT_NE(view->Bar().hwnd(), nullptr);
    EXPECT_EQ(GetDlgCtrlID(view->Bar().hwnd()), 456);
    RECT bar{};
    GetWindowRect(view->Bar().hwnd(), &bar);
    // Turns the bar's two corners from screen into client coordinates, in which the list's own
    // measures are given.
    MapWindowPoints(nullptr, view->hwnd(), reinterpret_cast<POINT*>(&bar), 2);
    EXPECT_EQ(bar.left, list.left + list.totalWidth);
    RECT client{};
    GetClientRect(view->hwnd(), &client);
    EXPECT_LE(list.top + list.totalHeight, client.bottom - list.lineHeight + 1);

    // Row 3, or the last visible row when the window shows fewer than four, so that the click
    // meets a painted row.
    const int row = std::min(3, list.visibleRows - 1);
    const POINT p = OtherNamePoint(view, row);
    Click(view->hwnd(), p.x, p.y);
    EXPECT_EQ(list.currentRow, row);
    DrainMessages();
    // Paints at once what the click invalidated; otherwise the pixel read next could still show
    // the old row.
    UpdateWindow(view->hwnd());
    // The cursor row is shown reversed, white on blue; the others stay white.
    EXPECT_EQ(ClientPixel(view->hwnd(), list.ColumnX(2) - 2, p.y), RGB(0, 0, 255));
    // The sampled pixel lies two pixels before the third column. There the blanks that pad the
    // short name leave only background, so no stroke of a character is hit.
    const POINT first = OtherNamePoint(view, 0);
    EXPECT_EQ(ClientPixel(view->hwnd(), list.ColumnX(2) - 2, first.y), RGB(255, 255, 255));
    // A click below the heading's left, outside every column, moves nothing.
    Click(view->hwnd(), 1, p.y);
    EXPECT_EQ(list.currentRow, row);
}

TEST_F(NameScreens, RenamingMondayChangesItsRowItsHeadingAndOneLineOfTheNameFile) {
    LoadJuniorHigh();
    auto* view = Open<master_ui::COtherNamesView>(kOtherNamesCommand);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->List().rowCount, 20);
    EXPECT_EQ(OtherName(view, 0), "月      ");
    bool seen = false;
    DoubleClickOtherName(view, 0, {RenameInDialog("Ｍ", &seen)});
    EXPECT_TRUE(seen);
    EXPECT_EQ(OtherName(view, 0), "Ｍ      ");
    EXPECT_EQ(AttrDayLabel(1), "Ｍ");
    CloseScreen();
    const auto after = FolderBytes(folder.path());
    for (const auto& [name, bytes] : before) {
        ASSERT_EQ(after.count(name), 1u) << name;
        if (name != "KVRCODB0.DAT") {
            EXPECT_EQ(after.at(name), bytes) << name;
            continue;
        }
        // The file keeps the name in ten bytes, two for the letter and eight blanks, where the
        // painted row shows eight. The fixed width is why the file's size stays the same.
        EXPECT_NE(after.at(name).find("ZC00100000,Ｍ        ,     \r\n"), std::string::npos);
        EXPECT_EQ(after.at(name).size(), bytes.size());
    }
}

TEST_F(NameScreens, ATenByteNameRegisteredUnchangedStaysWhole) {
    LoadJuniorHigh();
    const int club = FindNameDictEntry("ZN0CB00000", g_nameDictCount);
    // Three kanji at two bytes and four half-width characters at one fill all ten bytes of the
    // name. The entry is renamed before the screen opens, so that the list is built with it.
    ASSERT_TRUE(RenameOtherName(club, "全参加ｸﾗﾌﾞ", "CL"));
    auto* view = Open<master_ui::COtherNamesView>(kOtherNamesCommand);
    ASSERT_NE(view, nullptr);
    const std::vector<int> entries = OtherNameEntries();
    int row = -1;
    for (std::size_t r = 0; r < entries.size(); ++r) {
        if (entries[r] == club) row = static_cast<int>(r);
    }
    ASSERT_GE(row, 0);
    // The painted row shows the name's first eight bytes.
    EXPECT_EQ(OtherName(view, row), "全参加ｸﾗ");
    // The double click goes by coordinates and nothing scrolls the list, so the row must already
    // be in view.
    ASSERT_LT(row, view->List().visibleRows);
    bool seen = false;
    DoubleClickOtherName(view, row, {RenameInDialog("", &seen)});
    EXPECT_TRUE(seen);
    // The length is given because a name that fills its ten bytes leaves no room in them for a
    // terminator.
    EXPECT_EQ(std::string(g_nameDict[club].name, 10), "全参加ｸﾗﾌﾞ");
}

TEST_F(NameScreens, InsideASpanNoNameIsRenamed) {
    LoadJuniorHigh();
    // Two nodes form the list, the whole year at its head and one span after it. Making the second
    // current puts the program inside a span, where renaming is refused.
    SpanNode whole{};
    SpanNode span{};
    whole.next = &span;
    g_spanList = &whole;
    g_currentSpan = &span;
    auto* view = Open<master_ui::COtherNamesView>(kOtherNamesCommand);
    ASSERT_NE(view, nullptr);
    const POINT p = OtherNamePoint(view, 0);
    // No script is prepared, since no dialog may open. The refusal is read from the host's
    // recorded messages instead.
    DoubleClick(view->hwnd(), p.x, p.y);
    DrainMessages();
    EXPECT_EQ(LastText(), "期間内では変更できません。通年で変更してください。");
    EXPECT_EQ(FindDialog("その他名称設定"), nullptr);
    EXPECT_EQ(OtherName(view, 0), "月      ");
}

TEST_F(NameScreens, CancellingTheOtherNameDialogChangesNothing) {
    LoadJuniorHigh();
    auto* view = Open<master_ui::COtherNamesView>(kOtherNamesCommand);
    ASSERT_NE(view, nullptr);
    const std::string monday(g_nameDict[OtherNameEntries()[0]].name, 10);
    bool seen = false;
    // Types a new name before cancelling, so that a dialog that stored its text without 登 録 being
    // pressed would be noticed.
    DoubleClickOtherName(view, 0, {[&seen] {
                             HWND dialog = FindDialog("その他名称設定");
                             if (dialog == nullptr) return false;
                             seen = true;
                             SetText(GetDlgItem(dialog, IDC_OTHER_NAME_EDIT), "Ｘ");
                             PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
                             return true;
                         }});
    EXPECT_TRUE(seen);
    EXPECT_EQ(std::string(g_nameDict[OtherNameEntries()[0]].name, 10), monday);
    EXPECT_EQ(OtherName(view, 0), "月      ");
    EXPECT_EQ(AttrDayLabel(1), "月");
}

}  // namespace
}  // namespace kvr::uitest
