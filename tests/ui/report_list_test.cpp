// The report list view with a school's worth of Shift-JIS names: what it
// shows, heading clicks that sort through real mouse messages, and the edit
// laid over a cell (Enter stores, Esc restores, the byte limit holds, a name
// the cell shows whole keeps its first character in view).
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "controls_dialog.h"
#include "framework/report_list.h"
#include "framework/sjis_text.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

constexpr int kRows = 999;
// Family names, several ending in 0x5C bytes ("ソ", "表", "能", "十").
const char* const kFamilies[] = {"表", "佐藤", "ソ田", "鈴木", "能勢", "十河", "高橋", "渡辺"};
constexpr int kFamilyCount = sizeof(kFamilies) / sizeof(kFamilies[0]);

// Row i (0-based, as inserted) holds number (i * 500) % 999 + 1, a scrambled
// order of 1..999, and a family name that repeats.
int NumberOf(int i) {
    return (i * 500) % kRows + 1;
}
std::string NameOf(int i) {
    return std::string(kFamilies[i % kFamilyCount]) + " 生徒";
}

class FilledList : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(list.Attach(dialog.hwnd(), IDC_CT_REPORT));
        const fw::ReportList::Column columns[] = {{"番号", 50, LVCFMT_RIGHT}, {"氏名 ソ表", 140}};
        list.SetColumns(columns);
        list.SetRedraw(false);
        for (int i = 0; i < kRows; ++i) {
            const std::string cells[] = {std::to_string(NumberOf(i)), NameOf(i)};
            ASSERT_EQ(list.AddRow(cells, i), i);
        }
        list.SetRedraw(true);
        DrainThroughFramework();
    }

    // A click on a heading as the mouse makes it.
    void ClickHeading(int column) {
        HWND header = reinterpret_cast<HWND>(SendMessageW(list.hwnd(), LVM_GETHEADER, 0, 0));
        RECT rect{};
        ASSERT_TRUE(SendMessageW(header, HDM_GETITEMRECT, column, reinterpret_cast<LPARAM>(&rect)));
        Click(header, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        DrainThroughFramework();
    }

    POINT CellCentre(int row, int column) {
        RECT rect{};
        rect.top = column;
        rect.left = LVIR_LABEL;
        SendMessageW(list.hwnd(), LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(&rect));
        return POINT{(rect.left + rect.right) / 2 + (column == 0 ? 0 : 4),
                     (rect.top + rect.bottom) / 2};
    }

    ControlsDialog dialog;
    fw::ReportList list;
};

TEST_F(FilledList, ShowsEveryRowsShiftJisName) {
    ASSERT_EQ(list.RowCount(), kRows);
    EXPECT_EQ(list.ColumnCount(), 2);
    for (int i = 0; i < kRows; ++i) {
        ASSERT_EQ(list.CellText(i, 1), NameOf(i)) << i;
        ASSERT_EQ(list.CellText(i, 0), std::to_string(NumberOf(i))) << i;
        ASSERT_EQ(list.RowData(i), i);
    }
    // The control itself holds the Japanese, not bytes taken for Latin letters.
    wchar_t shown[64] = {};
    LVITEMW item{};
    item.iSubItem = 1;
    item.pszText = shown;
    item.cchTextMax = 63;
    SendMessageW(list.hwnd(), LVM_GETITEMTEXTW, 2, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(std::wstring(shown), L"ソ田 生徒");
    EXPECT_EQ(list.FindRow(500), 500);
    EXPECT_EQ(list.FindRow(kRows), -1);
}

TEST_F(FilledList, HeadingClicksSortNumbersByValueAndNamesStably) {
    list.SelectRow(10);  // number NumberOf(10) = 6
    ClickHeading(0);
    EXPECT_EQ(list.SortColumn(), 0);
    EXPECT_TRUE(list.SortAscending());
    for (int row = 0; row < kRows; ++row) ASSERT_EQ(list.CellText(row, 0), std::to_string(row + 1));
    // The chosen row moved with its contents.
    EXPECT_EQ(list.SelectedRow(), 5);
    EXPECT_EQ(list.RowData(5), 10);

    ClickHeading(0);
    EXPECT_FALSE(list.SortAscending());
    EXPECT_EQ(list.CellText(0, 0), "999");
    EXPECT_EQ(list.CellText(kRows - 1, 0), "1");

    // By name: the bytes' order, and equal names keep the order they had (by
    // number, descending, from the click before).
    ClickHeading(1);
    EXPECT_EQ(list.SortColumn(), 1);
    for (int row = 1; row < kRows; ++row) {
        const std::string before = list.CellText(row - 1, 1);
        const std::string here = list.CellText(row, 1);
        ASSERT_LE(before.compare(here), 0) << row;
        if (before == here) {
            ASSERT_GT(std::stoi(list.CellText(row - 1, 0)), std::stoi(list.CellText(row, 0)))
                << row;
        }
        ASSERT_EQ(NameOf(static_cast<int>(list.RowData(row))), here) << row;
    }
}

TEST_F(FilledList, HeadingClickGoesToTheScreensHandlerWhenItHasOne) {
    std::vector<int> clicked;
    list.onHeadingClick = [&](int column) { clicked.push_back(column); };
    ClickHeading(1);
    ClickHeading(0);
    EXPECT_EQ(clicked, (std::vector<int>{1, 0}));
    EXPECT_EQ(list.CellText(0, 0), std::to_string(NumberOf(0)));  // nothing sorted
}

TEST_F(FilledList, ARowSelectedOrClickedIsToldOnce) {
    std::vector<int> selected, clicked;
    list.onRowSelected = [&](int row) { selected.push_back(row); };
    list.onRowClicked = [&](int row) { clicked.push_back(row); };
    list.SelectRow(2);
    DrainThroughFramework();
    EXPECT_EQ(selected, (std::vector<int>{2}));
    const POINT cell = CellCentre(1, 0);
    Click(list.hwnd(), cell.x, cell.y);
    DrainThroughFramework();
    EXPECT_EQ(selected, (std::vector<int>{2, 1}));
    EXPECT_EQ(clicked, (std::vector<int>{1}));
    // A click on the selected row is a click, not a new selection.
    Click(list.hwnd(), cell.x, cell.y);
    DrainThroughFramework();
    EXPECT_EQ(selected.size(), 2u);
    EXPECT_EQ(clicked, (std::vector<int>{1, 1}));
}

TEST_F(FilledList, EnterStoresTheTypedNameAndEscRestoresTheOldOne) {
    list.SetEditable(1, 10);
    std::vector<std::string> stored;
    list.onCellEdited = [&](int row, int column, const std::string& text) {
        stored.push_back(std::to_string(row) + ":" + std::to_string(column) + ":" + text);
        return true;
    };
    // A double click on an editable cell opens the edit over it.
    POINT cell = CellCentre(2, 1);
    DoubleClick(list.hwnd(), cell.x, cell.y);
    DrainThroughFramework();
    ASSERT_TRUE(list.IsEditing());
    HWND edit = list.EditWindow();
    ASSERT_TRUE(IsWindowVisible(edit));
    EXPECT_EQ(GetText(edit), NameOf(2));
    // Typed over the selected old text; the limit of 10 bytes refuses the sixth character.
    PostTyping(edit, "新しいソ表名");
    PostKeyPress(edit, VK_RETURN);
    DrainThroughFramework();
    EXPECT_FALSE(list.IsEditing());
    EXPECT_FALSE(IsWindowVisible(edit));
    EXPECT_EQ(list.CellText(2, 1), "新しいソ表");
    EXPECT_EQ(stored, (std::vector<std::string>{"2:1:新しいソ表"}));
    // The dialog did not take Enter for its default button.
    EXPECT_TRUE(dialog.IsAlive());
    EXPECT_TRUE(IsWindowVisible(dialog.hwnd()));

    ASSERT_TRUE(list.BeginEdit(3, 1));
    PostTyping(list.EditWindow(), "消える名前");
    PostKeyPress(list.EditWindow(), VK_ESCAPE);
    DrainThroughFramework();
    EXPECT_FALSE(list.IsEditing());
    EXPECT_EQ(list.CellText(3, 1), NameOf(3));
    EXPECT_EQ(stored.size(), 1u);
    EXPECT_TRUE(IsWindowVisible(dialog.hwnd()));

    // A column not made editable opens nothing.
    cell = CellCentre(4, 0);
    DoubleClick(list.hwnd(), cell.x, cell.y);
    DrainThroughFramework();
    EXPECT_FALSE(list.IsEditing());
}

TEST_F(FilledList, ANameTheCellShowsWholeShowsItsFirstCharacterWhileEdited) {
    const std::string name = "長谷川表ソ太郎";
    list.SetCellText(4, 1, name);
    const std::wstring wide = fw::ToWide(name);
    const int width = static_cast<int>(
        SendMessageW(list.hwnd(), LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(wide.c_str())));
    // The column as narrow as the list itself fits the text to.
    SendMessageW(list.hwnd(), LVM_SETCOLUMNWIDTH, 1, MAKELPARAM(LVSCW_AUTOSIZE, 0));
    const int column = static_cast<int>(SendMessageW(list.hwnd(), LVM_GETCOLUMNWIDTH, 1, 0));
    ASSERT_TRUE(list.BeginEdit(4, 1));
    PostKeyPress(list.EditWindow(), VK_END);
    DrainThroughFramework();
    const int firstX =
        static_cast<short>(LOWORD(SendMessageW(list.EditWindow(), EM_POSFROMCHAR, 0, 0)));
    EXPECT_GE(firstX, 0) << "text " << width << " column " << column;
    list.EndEdit(false);
}

TEST_F(FilledList, RefusedEditAndLeavingTheCell) {
    list.SetEditable(1, 0);
    list.onCellEdited = [](int, int, const std::string& text) { return text != "不可"; };
    ASSERT_TRUE(list.BeginEdit(5, 1));
    SetText(list.EditWindow(), "不可");
    list.EndEdit(true);
    EXPECT_EQ(list.CellText(5, 1), NameOf(5));
    // Moving the focus elsewhere stores what was typed.
    ASSERT_TRUE(list.BeginEdit(6, 1));
    SetText(list.EditWindow(), "移動 ソ表");
    SetFocus(GetDlgItem(dialog.hwnd(), IDC_CT_EDIT));
    DrainThroughFramework();
    EXPECT_FALSE(list.IsEditing());
    EXPECT_EQ(list.CellText(6, 1), "移動 ソ表");
    // Scrolling the list ends the edit, which would stay behind the moving cell.
    ASSERT_TRUE(list.BeginEdit(7, 1));
    SetText(list.EditWindow(), "巻物");
    SendMessageW(list.hwnd(), WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_FALSE(list.IsEditing());
    EXPECT_EQ(list.CellText(7, 1), "巻物");
    EXPECT_FALSE(list.BeginEdit(kRows, 1));
    EXPECT_FALSE(list.BeginEdit(0, 2));
}

}  // namespace
}  // namespace kvr::uitest
