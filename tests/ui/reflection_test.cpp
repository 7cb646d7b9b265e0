// Owner-draw and custom-draw messages reach the control's own object: an
// owner-drawn button draws itself, an owner-drawn list measures its rows, and
// a common control answers its custom-draw stages.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <vector>

#include "framework/message_pump.h"
#include "framework/window.h"

namespace kvr::uitest {
namespace {

constexpr int kButtonId = 101;
constexpr int kListId = 102;
constexpr int kTrackId = 103;

class DrawnButton : public fw::Window {
  public:
    int draws = 0;

  protected:
    bool OnReflectedDrawItem(const DRAWITEMSTRUCT& item) override {
        ++draws;
        FillRect(item.hDC, &item.rcItem, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        return true;
    }
};

class MeasuredList : public fw::Window {
  public:
    // Row numbers in the order the list asked for their heights, so the test can check that each
    // row is asked about once.
    std::vector<UINT> measured;

  protected:
    bool OnReflectedMeasureItem(MEASUREITEMSTRUCT& item) override {
        measured.push_back(item.itemID);
        // The height goes back to the control through the caller's struct; the test reads 23 back
        // with LB_GETITEMHEIGHT, which shows that the answer arrived and not just the question.
        item.itemHeight = 23;
        return true;
    }
    bool OnReflectedDrawItem(const DRAWITEMSTRUCT&) override { return true; }
};

class DrawnTrack : public fw::Window {
  public:
    std::vector<DWORD> stages;

  protected:
    bool OnReflectedCustomDraw(NMCUSTOMDRAW& draw, LRESULT& result) override {
        stages.push_back(draw.dwDrawStage);
        // A common control sends item stages only when its CDDS_PREPAINT is answered with
        // CDRF_NOTIFYITEMDRAW, so with CDRF_DODEFAULT here the itemStage check below would fail.
        result = draw.dwDrawStage == CDDS_PREPAINT ? CDRF_NOTIFYITEMDRAW : CDRF_DODEFAULT;
        return true;
    }
};

TEST(Reflection, DrawAndMeasureMessagesReachTheControlsOwnObject) {
    // ICC_BAR_CLASSES registers the trackbar's window class, without which creating the
    // TRACKBAR_CLASSW child fails.
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    ASSERT_TRUE(fw::Window::RegisterClass(instance, L"KvrReflectionTest",
                                          LoadCursorW(nullptr, IDC_ARROW),
                                          reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)));
    // Windows sends WM_DRAWITEM, WM_MEASUREITEM and custom-draw WM_NOTIFY to the control's parent,
    // so the parent has to be a framework window for them to be handed back to the child's object.
    fw::Window parent;
    ASSERT_TRUE(parent.CreateEx(0, L"KvrReflectionTest", "reflection",
                                WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr,
                                instance));
    // Children are 60 high and placed at y 10, 80 and 150, so none covers another and each has an
    // area to paint.
    auto child = [&](const wchar_t* className, DWORD style, int id, int y) {
        return CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE | style, 10, y, 200, 60,
                               parent.hwnd(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               instance, nullptr);
    };

    DrawnButton button;
    ASSERT_TRUE(button.Subclass(child(L"BUTTON", BS_OWNERDRAW, kButtonId, 10)));
    // Invalidating after the subclassing guarantees something to paint, and UpdateWindow sends
    // WM_PAINT at once, so the count can be checked without running a message loop.
    InvalidateRect(button.hwnd(), nullptr, TRUE);
    UpdateWindow(button.hwnd());
    EXPECT_GT(button.draws, 0);

    MeasuredList list;
    ASSERT_TRUE(
        list.Subclass(child(L"LISTBOX", LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS, kListId, 80)));
    SendMessageW(list.hwnd(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"一"));
    SendMessageW(list.hwnd(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"二"));
    EXPECT_EQ(list.measured, (std::vector<UINT>{0, 1}));
    EXPECT_EQ(SendMessageW(list.hwnd(), LB_GETITEMHEIGHT, 1, 0), 23);

    DrawnTrack track;
    ASSERT_TRUE(track.Subclass(child(TRACKBAR_CLASSW, TBS_HORZ, kTrackId, 150)));
    InvalidateRect(track.hwnd(), nullptr, TRUE);
    UpdateWindow(track.hwnd());
    ASSERT_FALSE(track.stages.empty());
    EXPECT_EQ(track.stages.front(), static_cast<DWORD>(CDDS_PREPAINT));
    // Asked for them, the control tells of its parts too.
    bool itemStage = false;
    // CDDS_ITEM is a flag bit: CDDS_ITEMPREPAINT (0x10001) contains it, while CDDS_PREPAINT (0x1)
    // does not.
    for (DWORD stage : track.stages) itemStage = itemStage || (stage & CDDS_ITEM) != 0;
    EXPECT_TRUE(itemStage);

    // Detached while the controls still exist, because destroying the parent destroys its children
    // too.
    button.Unsubclass();
    list.Unsubclass();
    track.Unsubclass();
    parent.DestroyWindow();
    fw::PumpWaitingMessages();
}

}  // namespace
}  // namespace kvr::uitest
