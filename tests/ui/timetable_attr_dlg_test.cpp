// The time-attribute dialog on the sample data set: inherited marks refuse
// clicks, left clicks cycle, right clicks clear, and the changes stay.
#include <gtest/gtest.h>
#include <windows.h>

#include "data/data_model.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/piece_links.h"
#include "data/settings.h"
#include "data/tables.h"
#include "master/attribute_rules.h"
#include "master/ui/timetable_attr_dlg.h"
#include "master_model_builder.h"
#include "modal_script.h"
#include "model_fixture.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

// The model is global to the process, so each test loads the sample data set afresh and frees it
// afterwards; whatever a dialog registered cannot reach the next test.
class TimetableAttrDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        test::ResetModelSettings();
        SetDefaultNames();
        ASSERT_EQ(test::LoadDataSet(test::SampleFolder()), 0);
        // Known starting values: the tests read both back after the dialog closes, so a change to
        // either must come from the dialog.
        g_rebuildNeeded = 3;
        g_attributesModified = 0;
    }
    void TearDown() override { FreeDataModel(); }

    // Aims two pixels inside the cell's top left corner, using the dialog's own layout so the test
    // follows any change of cell size. The message is sent, not posted, so the dialog has handled
    // the click when this returns and the caller can check at once.
    static void ClickCell(HWND dialog, const AttrGridLayout& layout, int day, int period,
                          UINT message) {
        const CanvasRect cell = layout.Cell(day, period);
        const LPARAM at = MAKELPARAM(cell.left + 2, cell.top + 2);
        SendMessageW(dialog, message, message == WM_LBUTTONDOWN ? MK_LBUTTON : MK_RBUTTON, at);
    }
};

TEST_F(TimetableAttrDialog, AGradesMarkBlocksTheClassAndRightClickClears) {
    const int cls = 1;
    const int grade = GetGradeOfClass(cls);
    ASSERT_GT(grade, 0);
    // The mark goes on the grade alone; the class's own cell (1, 1) must still read 0 at the end,
    // which shows that the click wrote nothing under the inherited mark.
    SetGradeCellAttr(grade, 1, 1, 0, -31);
    SetClassCell(cls, 2, 1, 0, -9, 2);
    master_ui::CTimetableAttrDlg dialog;
    dialog.m_gridKind = ATTR_GRID_CLASS;
    dialog.m_entityIndex = cls;
    HWND shown = nullptr;
    ModalScript script({
        [&] {
            shown = FindDialog("時間割属性");
            return shown != nullptr;
        },
        [&] {
            // One click for each rule: a left click under the grade's mark is refused, a right
            // click clears the class's own mark at (2, 1), and a left click at (3, 1) leaves -9.
            ClickCell(shown, dialog.Layout(), 1, 1, WM_LBUTTONDOWN);
            ClickCell(shown, dialog.Layout(), 2, 1, WM_RBUTTONDOWN);
            ClickCell(shown, dialog.Layout(), 3, 1, WM_LBUTTONDOWN);
            return true;
        },
        [&] {
            // A tick later: the dialog has painted what the clicks changed.
            SaveWindowPng(shown, "timetable_attr_class.png");
            // Button 415 registers: its click ends DoModal with IDOK.
            ClickButton(GetDlgItem(shown, 415));
            return true;
        },
    });
    EXPECT_EQ(dialog.DoModal(nullptr), IDOK);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(GetClassCellState(cls, 1, 1), 0);  // refused under the grade's 道
    EXPECT_EQ(AttrCellMark(ATTR_GRID_CLASS, cls, 1, 1).colour, MarkColour::kBlue);
    EXPECT_EQ(GetClassCellState(cls, 2, 1), 0);
    EXPECT_EQ(GetClassCellState(cls, 3, 1), -9);
    EXPECT_EQ(g_attributesModified, 1);
    EXPECT_EQ(g_rebuildNeeded, 3);
}

TEST_F(TimetableAttrDialog, TheTeacherViewTakesNoClicksAndClosesWithItsOwnButton) {
    // The two cells are chosen against the clicks below: -5 gives the right click something to
    // clear, and 0 gives the left click an empty cell to fill. Both values must survive.
    SetTeacherCellAttr(1, 1, 1, 0, -5);
    SetTeacherCellAttr(1, 2, 1, 0, 0);
    master_ui::CTimetableAttrDlg dialog;
    dialog.m_gridKind = ATTR_GRID_TEACHER_VIEW;
    dialog.m_entityIndex = 1;
    HWND shown = nullptr;
    // Both flags start at the opposite of what is expected, so the checks fail if the script never
    // reaches the step that reads them.
    bool registerShown = true;
    bool closeShown = false;
    ModalScript script({
        [&] { return (shown = FindDialog("時間割属性")) != nullptr; },
        [&] {
            registerShown = IsWindowVisible(GetDlgItem(shown, 415)) != FALSE;
            closeShown = IsWindowVisible(GetDlgItem(shown, 108)) != FALSE;
            ClickCell(shown, dialog.Layout(), 1, 1, WM_RBUTTONDOWN);
            ClickCell(shown, dialog.Layout(), 2, 1, WM_LBUTTONDOWN);
            ClickButton(GetDlgItem(shown, 108));
            return true;
        },
    });
    EXPECT_EQ(dialog.DoModal(nullptr), IDCANCEL);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_FALSE(registerShown);
    EXPECT_TRUE(closeShown);
    EXPECT_EQ(GetTeacherCellAttr(1, 1, 1), -5);
    EXPECT_EQ(GetTeacherCellAttr(1, 2, 1), 0);
    EXPECT_EQ(g_attributesModified, 0);
}

TEST_F(TimetableAttrDialog, TheTeacherPickReturnsTheLessonCellClicked) {
    const int teacher = 1;
    SetTeacherCell(teacher, 1, 1, 0, 0);
    // Piece 5 makes (2, 3) a lesson cell, while (1, 1) is left without one for the click that must
    // pick nothing.
    SetTeacherCell(teacher, 2, 3, 5, 1);
    master_ui::CTimetableAttrDlg dialog;
    dialog.m_gridKind = ATTR_GRID_TEACHER_PICK;
    dialog.m_entityIndex = teacher;
    HWND shown = nullptr;
    bool openAfterEmptyClick = false;
    ModalScript script({
        [&] { return (shown = FindDialog("時間割属性")) != nullptr; },
        [&] {
            ClickCell(shown, dialog.Layout(), 1, 1, WM_LBUTTONDOWN);
            openAfterEmptyClick = IsWindowVisible(shown) != FALSE;
            // The right click comes first because the left one closes the dialog. It must leave
            // the lesson alone: the left click still has to find it, and piece 5 is read back at
            // the end.
            ClickCell(shown, dialog.Layout(), 2, 3, WM_RBUTTONDOWN);
            ClickCell(shown, dialog.Layout(), 2, 3, WM_LBUTTONDOWN);
            return true;
        },
    });
    EXPECT_EQ(dialog.DoModal(nullptr), IDOK);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_TRUE(openAfterEmptyClick);
    EXPECT_EQ(dialog.m_pickedDay, 2);
    EXPECT_EQ(dialog.m_pickedPeriod, 3);
    EXPECT_EQ(GetTeacherCellPiece(teacher, 2, 3), 5);
}

}  // namespace
}  // namespace kvr::uitest
