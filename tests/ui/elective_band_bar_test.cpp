// The frame band of the elective-subject list with a real scroll bar: shown
// with the hidden frames as its range while the band is too narrow, hidden
// again once every frame fits.
#include <gtest/gtest.h>
#include <windows.h>

#include "controls/band_scroll_bar.h"
#include "controls/list_scroll_bar.h"
#include "framework/gdi.h"
#include "framework/gdi_canvas.h"
#include "master/elective_subject_list_table.h"

namespace kvr::uitest {
namespace {

TEST(ElectiveBandBar, ShowsWhileFramesAreHiddenAndGoesWhenAllFit) {
    HWND host = CreateWindowExW(0, L"STATIC", L"band", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40,
                                700, 400, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(host, nullptr);
    controls::ListScrollBar vbar;
    controls::BandScrollBar hbar;
    ASSERT_TRUE(vbar.Create(host, 301));
    ASSERT_TRUE(hbar.Create(host, 302));
    EXPECT_FALSE(IsWindowVisible(hbar.hwnd()));

    CElectiveSubjectListTable list;
    for (int j = 0; j < 4; ++j) list.SetAttr(LIST_ATTR_COLUMN_WIDTH, 8, j);
    list.SetAttr(ELECTIVE_ATTR_FRAMES, 32);
    list.SetAttr(LIST_ATTR_ROWS, 3);
    const auto lay = [&](int columns) {
        fw::ClientDC dc(host);
        fw::GdiCanvas canvas(dc.get());
        list.SetAttr(LIST_ATTR_COLUMNS, columns);
        list.Layout(canvas, 0, 0, 680, 300, vbar, hbar);
    };
    lay(14);
    EXPECT_TRUE(IsWindowVisible(hbar.hwnd()));
    int low = -1, high = -1;
    GetScrollRange(hbar.hwnd(), SB_CTL, &low, &high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 22);
    EXPECT_EQ(list.OnHScroll(SB_PAGERIGHT, 0, hbar), 1);
    EXPECT_EQ(GetScrollPos(hbar.hwnd(), SB_CTL), 10);
    EXPECT_EQ(list.HeadingOf(4), "11");

    lay(36);
    EXPECT_FALSE(IsWindowVisible(hbar.hwnd()));
    EXPECT_EQ(list.GetAttr(ELECTIVE_ATTR_FIRST_FRAME), 0);
    DestroyWindow(host);
}

}  // namespace
}  // namespace kvr::uitest
