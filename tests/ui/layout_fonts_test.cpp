// Screen fonts, metrics and the layout routines on real windows, and the
// drawing helpers on a real device context.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "app/display_fonts.h"
#include "app/rule_lines.h"
#include "app/unit_name_popup_dlg.h"
#include "app/window_layout.h"
#include "framework/gdi.h"
#include "framework/message_pump.h"
#include "framework/sjis_text.h"
#include "framework/window.h"
#include "modal_script.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

// A borderless view whose client area is exactly its size. On every resize it
// places its three function buttons and measures with the standard context,
// as the screens do.
class View : public fw::Window {
  public:
    // WS_POPUP without a border makes window and client size equal, so the expected places can be
    // worked out from the numbers passed in. CreateEx already sends WM_SIZE, before the buttons
    // exist; placing is still false then, and OnSize leaves the empty handles alone.
    View(int width, int height) {
        fw::Window::RegisterClass(GetModuleHandleW(nullptr), L"KvrTestView",
                                  LoadCursorW(nullptr, IDC_ARROW),
                                  reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
        CreateEx(0, L"KvrTestView", "view", WS_POPUP | WS_VISIBLE, 0, 0, width, height, nullptr,
                 nullptr, GetModuleHandleW(nullptr));
        for (int i = 0; i < 3; ++i)
            buttons[i] = CreateWindowExW(0, L"BUTTON", L"閉じる", WS_CHILD | WS_VISIBLE, 0, 0, 10,
                                         10, hwnd(), nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    HWND buttons[3] = {};
    bool placing = false;

  protected:
    bool OnSize(UINT, int, int) override {
        if (!placing) return false;
        for (int i = 0; i < 3; ++i) app::PlaceBottomButton(hwnd(), buttons[i], i, 3, 1);
        fw::ClientDC dc = app::GetStdDC(hwnd());
        TEXTMETRICW tm{};
        GetTextMetricsW(dc.get(), &tm);
        return true;
    }
};

RECT PlaceInParent(HWND child) {
    RECT rect{};
    // GetWindowRect answers in screen coordinates. A null source window stands for the screen, and
    // the rectangle is mapped as two points, its upper left and lower right corners.
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The layout depends on g_charWidth, a global. The tests overwrite it to get fixed numbers, so the
// old value is put back for the tests that follow.
class Metrics : public ::testing::Test {
  protected:
    void SetUp() override { savedCharWidth_ = app::g_charWidth; }
    void TearDown() override { app::g_charWidth = savedCharWidth_; }

  private:
    int savedCharWidth_ = 0;
};

TEST_F(Metrics, BottomButtonsLandWhereTheArithmeticSays) {
    View view(800, 600);
    app::g_charWidth = 7;
    // Slot 0 is the rightmost. At character width 7 a button is 76 wide with a margin of 7, so
    // slot 0 runs from 800 - 7 - 76 = 717 to 793. The fixed kind is 66 wide with a margin of 6, so
    // slot 1 runs from 662 to 728. In mode 1 the last slot takes the space left over: 7 to 641
    // beside two buttons of 76, and 6 to 662 beside two of 66.
    struct Case {
        bool fixed;
        int slot, count, mode;
        RECT expected;
    } cases[] = {
        {false, 0, 3, 0, {717, 567, 793, 589}},
        {false, 2, 3, 1, {7, 567, 7 + 800 - 14 - 152, 589}},
        {true, 1, 3, 0, {662, 567, 728, 589}},
        {true, 2, 3, 1, {6, 567, 6 + 800 - 132 - 12, 589}},
    };
    for (const Case& c : cases) {
        if (c.fixed)
            app::PlaceBottomButtonFixed(view.hwnd(), view.buttons[0], c.slot, c.count, c.mode);
        else
            app::PlaceBottomButton(view.hwnd(), view.buttons[0], c.slot, c.count, c.mode);
        const RECT r = PlaceInParent(view.buttons[0]);
        EXPECT_EQ(r.left, c.expected.left) << "slot " << c.slot << (c.fixed ? " fixed" : "");
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.right, c.expected.right);
        EXPECT_EQ(r.bottom, c.expected.bottom);
    }
    // Mode -1 only gives the font.
    MoveWindow(view.buttons[1], 1, 2, 30, 40, TRUE);
    app::PlaceBottomButton(view.hwnd(), view.buttons[1], 0, 3, -1);
    const RECT unmoved = PlaceInParent(view.buttons[1]);
    EXPECT_EQ(unmoved.left, 1);
    EXPECT_EQ(unmoved.bottom, 42);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(view.buttons[1], WM_GETFONT, 0, 0)),
              app::BottomButtonFont());
}

TEST_F(Metrics, WindowsAreCentredAcrossAndAThirdDown) {
    HWND window = CreateWindowExW(0, L"STATIC", L"centre", WS_POPUP | WS_VISIBLE, 5, 5, 600, 400,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    app::CenterWindowOnScreen(window);
    RECT rect{};
    GetWindowRect(window, &rect);
    const int screenW = GetSystemMetrics(SM_CXSCREEN), screenH = GetSystemMetrics(SM_CYSCREEN);
    EXPECT_EQ(rect.left, (screenW - 600) / 2);
    // A third of the free height goes above the window. Whole-number division drops the remainder:
    // at 1024 by 768, 424 / 2 is 212 and 368 / 3 is 122.
    EXPECT_EQ(rect.top, (screenH - 400) / 3);
    EXPECT_EQ(rect.right - rect.left, 600);
    if (screenW == 1024 && screenH == 768) {
        EXPECT_EQ(rect.left, 212);
        EXPECT_EQ(rect.top, 122);
    }
    DestroyWindow(window);
}

TEST_F(Metrics, ResizingAHundredTimesLeaksNoGdiObject) {
    View view(640, 480);
    view.placing = true;
    app::g_charWidth = 8;
    // One layout comes before the first count, so that objects made once on first use are already
    // included and do not look like a leak.
    SetWindowPos(view.hwnd(), nullptr, 0, 0, 700, 500, SWP_NOMOVE | SWP_NOZORDER);
    fw::PumpWaitingMessages();
    const HFONT shared = reinterpret_cast<HFONT>(SendMessageW(view.buttons[0], WM_GETFONT, 0, 0));
    const DWORD before = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    for (int i = 0; i < 100; ++i) {
        // The width runs from 600 to 699, so every step is a new size and brings a WM_SIZE;
        // setting the same size again would bring none.
        SetWindowPos(view.hwnd(), nullptr, 0, 0, 600 + i, 400 + i % 7, SWP_NOMOVE | SWP_NOZORDER);
        fw::PumpWaitingMessages();
    }
    const DWORD after = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    // Windows counts the objects; Wine reports 0 for both, and there the one
    // shared, still valid font below is what shows that nothing piles up.
    EXPECT_EQ(after, before);
    for (HWND button : view.buttons) {
        const auto font = reinterpret_cast<HFONT>(SendMessageW(button, WM_GETFONT, 0, 0));
        EXPECT_EQ(font, shared) << "one font for every button and every resize";
        EXPECT_EQ(GetObjectType(font), static_cast<DWORD>(OBJ_FONT));
    }
    const RECT r = PlaceInParent(view.buttons[0]);
    // The last width is 699. At character width 8 a button is 86 wide with a margin of 8, so slot
    // 0 starts at 605.
    EXPECT_EQ(r.left, 699 - 86 - 8) << "placed for the last size";
}

TEST(Fonts, NamedFacesResolveToTheInstalledJapaneseFonts) {
    for (const char* face : {"ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ 明朝"}) {
        LOGFONTW logFont{};
        fw::Font font = app::CreatePointFont(nullptr, logFont, face, 9);
        ASSERT_TRUE(font) << face;
        // In whole numbers 9 * 96 / 72 is exactly 12, so the first branch is taken and the height
        // must be 12: nine points at 96 dots per inch, with 72 points to the inch.
        EXPECT_EQ(logFont.lfHeight, 9 * 96 / 72 == 12 ? 12 : logFont.lfHeight);
        EXPECT_EQ(logFont.lfCharSet, 1);
        EXPECT_EQ(logFont.lfPitchAndFamily, 1);
        EXPECT_EQ(fw::ToSjis(logFont.lfFaceName), face);
        HDC dc = GetDC(nullptr);
        {
            // The guard puts the old font back at the end of the block, before the context is
            // released and before font deletes its object. A font must not be deleted while it is
            // selected.
            fw::SelectGuard select(dc, font.get());
            TEXTMETRICW tm{};
            ASSERT_TRUE(GetTextMetricsW(dc, &tm));
            EXPECT_GT(tm.tmHeight, 0) << face;
            EXPECT_GT(tm.tmAveCharWidth, 0) << face;
            // The face is a substitute's name; the font file itself names its maker.
            constexpr DWORD kNameTable = 0x656D616E;  // 'name', bytes reversed
            // Without a buffer GetFontData only tells the size of the table. A bitmap font has no
            // such table and gives GDI_ERROR.
            const DWORD size = GetFontData(dc, kNameTable, 0, nullptr, 0);
            ASSERT_NE(size, GDI_ERROR) << face << " is an outline font";
            std::string names(size, '\0');
            GetFontData(dc, kNameTable, 0, names.data(), size);
            // The table can hold names with one byte per character or with two, high byte first,
            // so both forms are searched. The length 4 is needed because the second form begins
            // with a zero byte, where a plain C string would end.
            const bool vl = names.find("VL") != std::string::npos ||
                            names.find(std::string("\0V\0L", 4)) != std::string::npos;
            EXPECT_TRUE(vl) << face;
            // A Japanese character has a glyph of its own.
            WORD glyph = 0;
            EXPECT_EQ(GetGlyphIndicesW(dc, L"\u6642", 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS), 1u);
            EXPECT_NE(glyph, 0xFFFF) << face;
        }
        ReleaseDC(nullptr, dc);
    }
}

TEST(Fonts, OverlongFaceIsCutToTheDescription) {
    std::string face;
    for (int i = 0; i < 40; ++i) face += "字";
    LOGFONTW logFont{};
    fw::Font font = app::CreatePointFont(nullptr, logFont, face, 10);
    EXPECT_TRUE(font);
    EXPECT_EQ(std::wstring(logFont.lfFaceName).size(), 31u);
}

TEST(Fonts, DisplayFontsAndTheirMetrics) {
    HWND frame = CreateWindowExW(0, L"STATIC", L"frame", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200,
                                 nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    app::g_displayFontName = "system";
    app::InitDisplayFonts(frame);
    EXPECT_EQ(app::g_displayFont, GetStockObject(SYSTEM_FIXED_FONT));

    app::g_displayFontName = "ＭＳ ゴシック";
    app::g_displayFontSize = 12;
    app::InitDisplayFonts(frame);
    ASSERT_NE(app::g_displayFont, nullptr);
    ASSERT_NE(app::g_smallFont, nullptr);
    {
        fw::ClientDC dc = app::GetStdDC(frame);
        EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_FONT), app::g_displayFont);
        EXPECT_EQ(GetBkMode(dc.get()), TRANSPARENT);
        TEXTMETRICW tm{};
        GetTextMetricsW(dc.get(), &tm);
        EXPECT_EQ(app::g_charWidth, tm.tmAveCharWidth);
        EXPECT_EQ(app::g_rowHeight, tm.tmHeight + tm.tmExternalLeading);
        // With a text height of 15 and an external leading of 1, for example, the row is 16 high
        // and the cell 18.
        EXPECT_EQ(app::g_cellHeight, app::g_rowHeight + 2);
        EXPECT_EQ(app::g_sheetCharWidth, app::g_charWidth);
        EXPECT_GT(app::g_charWidth, 0);
    }
    {
        fw::ClientDC dc = app::GetSmallFontDC(frame);
        EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_FONT), app::g_smallFont);
    }
    EXPECT_EQ(app::g_scrollBarSize, GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_GT(app::g_screenDpiY, 0);

    HWND edit = CreateWindowExW(0, L"EDIT", L"", WS_CHILD, 0, 0, 50, 20, frame,
                                reinterpret_cast<HMENU>(5), GetModuleHandleW(nullptr), nullptr);
    app::SetControlDisplayFont(frame, 5);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0)), app::g_displayFont);
    app::SetControlSmallFont(frame, 5);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0)), app::g_smallFont);

    // Making the fonts again replaces them: the old ones are deleted.
    const HFONT oldSmall = app::g_smallFont;
    app::InitDisplayFonts(frame);
    EXPECT_NE(GetObjectType(oldSmall), static_cast<DWORD>(OBJ_FONT));
    DestroyWindow(frame);
}

// A board's 拡大 puts a new display font in place while the controls of
// other screens still draw with the one they were given: that one stays a
// font, not a deleted object that would leave them in the system's font.
TEST(Fonts, AReplacedDisplayFontStaysForTheControlsThatHaveIt) {
    HWND frame = CreateWindowExW(0, L"STATIC", L"frame", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200,
                                 nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    app::g_displayFontName = "ＭＳ ゴシック";
    app::g_displayFontSize = 12;
    app::InitDisplayFonts(frame);
    HWND edit = CreateWindowExW(0, L"EDIT", L"", WS_CHILD, 0, 0, 50, 20, frame,
                                reinterpret_cast<HMENU>(5), GetModuleHandleW(nullptr), nullptr);
    app::SetControlDisplayFont(frame, 5);
    const HFONT given = app::g_displayFont;
    // There are two replacements, so that the first font is no longer the direct predecessor of
    // the current one: it must outlive the second change as well.
    for (const int points : {13, 14}) {
        LOGFONTW description{};
        app::ReplaceDisplayFont(app::CreatePointFont(frame, description, "ＭＳ ゴシック", points),
                                frame);
    }
    EXPECT_NE(app::g_displayFont, given);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0)), given);
    EXPECT_EQ(GetObjectType(given), static_cast<DWORD>(OBJ_FONT));
    app::FreeDisplayFonts();
    EXPECT_NE(GetObjectType(given), static_cast<DWORD>(OBJ_FONT));
    // The fonts were just freed, so a new set is made to leave the globals usable for later tests
    // in the same process.
    app::InitDisplayFonts(frame);
    DestroyWindow(frame);
}

TEST(RuleLines, DrawOnARealContextAndRestoreThePen) {
    HDC screen = GetDC(nullptr);
    fw::MemoryDC dc(screen);
    // Made from the screen's context, because a new memory context holds a monochrome bitmap, and
    // a bitmap compatible with that could not show red.
    fw::Bitmap bitmap(CreateCompatibleBitmap(screen, 40, 40));
    ReleaseDC(nullptr, screen);
    fw::SelectGuard select(dc.get(), bitmap.get());
    RECT all{0, 0, 40, 40};
    FillRect(dc.get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    const HGDIOBJ pen = GetCurrentObject(dc.get(), OBJ_PEN);

    // Style 4 draws two lines, one pixel above and one below the given y of 10, and leaves the
    // middle white.
    EXPECT_NE(app::DrawRuleLine(dc.get(), 5, 10, 30, 10, RGB(0, 0, 0), 4), 0);
    EXPECT_EQ(GetPixel(dc.get(), 15, 9), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc.get(), 15, 11), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc.get(), 15, 10), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc.get(), 30, 9), RGB(255, 255, 255)) << "the end point is not painted";

    // This form takes y before x, so the call draws a vertical line at x = 20 from y = 0 towards
    // 30. In style 3 the second pixel of its width lies to the left, at 19.
    app::DrawRuleLineSwapped(dc.get(), 0, 20, 30, 20, RGB(255, 0, 0), 3);
    EXPECT_EQ(GetPixel(dc.get(), 20, 25), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc.get(), 19, 25), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc.get(), 21, 25), RGB(255, 255, 255));
    EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_PEN), pen);
}

TEST(UnitNamePopup, ShowsAtMost37BytesAndNeverHalfACharacter) {
    // The limit counts bytes: two kanji make 4, and sixty letters are cut to 37. The third text
    // shows that zero bytes count like any other and do not end the name.
    struct Case {
        std::string text;
        std::size_t shown;
    } cases[] = {
        {"単元", 4},
        {std::string(60, 'x'), 37},
        {"a" + std::string(40, '\0'), 37},
    };
    std::string kanji;
    for (int i = 0; i < 30; ++i) kanji += "学";
    app::CUnitNamePopupDlg popup;
    ASSERT_TRUE(popup.Create());
    EXPECT_EQ(GetText(popup.hwnd()), "単元名");
    for (const Case& c : cases) {
        popup.SetUnitName(c.text);
        EXPECT_EQ(popup.ShownText().size(), c.shown);
    }
    popup.SetUnitName(kanji);
    // Thirty kanji are 60 bytes. Byte 37 would be the first half of the nineteenth, so the text
    // stops after eighteen, at 36. With one letter in front, 1 + 18 * 2 fills the 37 exactly.
    EXPECT_EQ(popup.ShownText().size(), 36u);
    popup.SetUnitName("a" + kanji);
    EXPECT_EQ(popup.ShownText(), ("a" + kanji).substr(0, 37));
    fw::PumpWaitingMessages();
    SaveWindowPng(popup.hwnd(), "unit_name_popup.png");
}

}  // namespace
}  // namespace kvr::uitest
