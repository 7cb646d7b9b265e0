// The construction boards made inside the test on a copy of the junior-high
// sample (or another a fixture names) with its working timetable on the board, their screens
// maximised so that the grid and the holding area have room.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/sheet_layout_rec.h"
#include "data/settings.h"

#include "display/ui/print_commands.h"
#include "frame_fixture.h"
#include "ui_driver.h"

namespace kvr::uitest {

class BoardTest : public FrameTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Opens a screen by its command and gives its view, maximised.
    template <typename View>
    View* OpenBoard(int command) {
        Command(command);
        app::CChildFrame* screen = Active();
        if (screen == nullptr) return nullptr;
        ShowWindow(screen->hwnd(), SW_MAXIMIZE);
        DrainMessages();
        auto* view = dynamic_cast<View*>(screen->View());
        if (view != nullptr) UpdateWindow(view->hwnd());
        return view;
    }
    void CloseActive();
    // The copy again in week mode 3, two weeks of five days, its working
    // timetable on the board. The sample has no second-week file: the first
    // week is read alone, or, asked, the second holds the first's lessons
    // again, from a second-week file written beside the work copy.
    void SwitchToTwoWeeks(bool secondWeekAsFirst = false);
    // 印刷 (or another command opening the template manager) of a sheet
    // screen: the manager's 印刷 answered Yes prints the template's pages,
    // and キャンセル closes it. Whether the manager showed its delete button
    // goes to deleteShown.
    static bool PrintFromTemplateManager(HWND view, bool* deleteShown = nullptr,
                                         int command = display::kPrintCommand);
    // The day headings a board or sheet screen shows (the days whose first
    // column is in its layout, perDay columns a day), whole and clear of the
    // rules of the heading row: at the size it opened with, then at every
    // size 縮小 (the command smaller) and 拡大 (larger) step to where the
    // glyphs fit their line.
    static void ExpectDayHeadingsWhole(HWND view,
                                       const std::function<const SheetLayoutRec&()>& layout,
                                       int perDay, int smaller, int larger,
                                       const std::string& what);
    // The class grid's pieces, one per cell of the cycle, in class order.
    static std::vector<int> ClassPieces();
    static std::vector<int> ClassStates();
    std::filesystem::path WorkCopy() const { return folder_ / "TEMP9999.KVR"; }

    std::filesystem::path folder_;
    // The sample a derived fixture sets up instead, in its constructor.
    std::string sample_ = "junior-high";
    int edition_ = kJuniorHighEdition;
};

}  // namespace kvr::uitest
