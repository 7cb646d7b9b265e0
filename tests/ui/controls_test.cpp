// The small controls: a label that paints itself, a link that colours itself
// through the reflected colour message, and the in-place combo box protocol.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "controls/enter_combo_box.h"
#include "controls/link_static.h"
#include "controls/painted_label.h"
#include "frame_test_ids.h"
#include "framework/dialog.h"
#include "modal_script.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

using controls::CEnterComboBox;
using controls::CLinkStatic;
using controls::CPaintedLabel;

// Adds the three channels: black text gives 0 and counts as dark, while a light grey of 192 per
// channel gives 576 and does not.
bool IsDark(COLORREF c) {
    return GetRValue(c) + GetGValue(c) + GetBValue(c) < 200;
}

// Rows of a control's client area that hold at least one pixel matching.
template <typename Match>
std::vector<int> RowsWith(HWND control, Match match) {
    RECT client{};
    GetClientRect(control, &client);
    std::vector<int> rows;
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x)
            if (match(ClientPixel(control, x, y))) {
                // One match is enough, so a row is listed once. The rows come out in ascending
                // order, which lets callers take front and back as the top and bottom of the
                // painted text.
                rows.push_back(y);
                break;
            }
    return rows;
}

// Keeps the test dialog on the screen for the object's lifetime. The tests declare it before the
// label or link that subclasses one of its controls, so that object is destroyed first and lets go
// of a window that still exists.
class ShownDialog : public fw::Dialog {
  public:
    ShownDialog() : fw::Dialog(IDD_TEST_DIALOG) {
        EXPECT_TRUE(CreateModeless(nullptr));
        SetWindowPos(hwnd(), HWND_TOP, 100, 100, 0, 0, SWP_NOSIZE);
        DrainMessages();
    }
    ~ShownDialog() override { DestroyWindow(); }
};

TEST(PaintedLabel, DrawFlagsFollowTheStyle) {
    // Left alignment adds no flag and so keeps line breaks, while centre and right force a single
    // line. Vertical centring comes from SS_CENTERIMAGE, and a style without a say in the layout,
    // such as SS_NOTIFY, changes nothing.
    struct Case {
        DWORD style;
        UINT flags;
    } cases[] = {
        {SS_LEFT, DT_PATH_ELLIPSIS},
        {SS_CENTER, DT_PATH_ELLIPSIS | DT_CENTER | DT_SINGLELINE},
        {SS_RIGHT, DT_PATH_ELLIPSIS | DT_RIGHT | DT_SINGLELINE},
        {SS_CENTER | SS_CENTERIMAGE, DT_PATH_ELLIPSIS | DT_CENTER | DT_SINGLELINE | DT_VCENTER},
        {0x8, DT_PATH_ELLIPSIS | DT_SINGLELINE},
        {SS_NOTIFY, DT_PATH_ELLIPSIS},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CPaintedLabel::StyleToDrawFlags(c.style), c.flags) << std::hex << c.style;
}

TEST(PaintedLabel, PaintsItsOwnTextOnTheButtonFace) {
    ShownDialog dialog;
    CPaintedLabel label;
    ASSERT_TRUE(label.SubclassDlgItem(IDC_TEST_LABEL, dialog.hwnd()));
    label.SetTextRedraw("一行目\n二行目");
    DrainMessages();
    RECT client{};
    GetClientRect(label.hwnd(), &client);
    // The two short lines do not reach the bottom right corner, so the pixel there shows the
    // background alone.
    EXPECT_EQ(ClientPixel(label.hwnd(), client.right - 1, client.bottom - 1),
              GetSysColor(COLOR_BTNFACE));
    // A left-aligned label keeps its line break: text in both halves.
    const std::vector<int> rows = RowsWith(label.hwnd(), IsDark);
    ASSERT_FALSE(rows.empty());
    EXPECT_LT(rows.front(), client.bottom / 2);
    EXPECT_GE(rows.back(), client.bottom / 2);

    // The test drains no messages between this call and the pixel check, unlike above, so the
    // repaint has to happen within SetTextRedraw.
    label.SetTextRedraw("");
    EXPECT_TRUE(RowsWith(label.hwnd(), IsDark).empty()) << "the new text shows at once";
}

TEST(PaintedLabel, LongRightAlignedTextStaysOnOneLine) {
    ShownDialog dialog;
    CPaintedLabel label;
    ASSERT_TRUE(label.SubclassDlgItem(IDC_TEST_RIGHT_LABEL, dialog.hwnd()));
    std::string longText;
    // 400 characters in all, far wider than the label, so the text would have to wrap or be
    // shortened.
    for (int i = 0; i < 200; ++i) longText += "長い";
    label.SetTextRedraw(longText);
    DrainMessages();
    EXPECT_EQ(label.GetText(), longText) << "the ellipsis shortens the picture only";
    const std::vector<int> rows = RowsWith(label.hwnd(), IsDark);
    ASSERT_FALSE(rows.empty());
    HDC dc = GetDC(label.hwnd());
    HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label.hwnd(), WM_GETFONT, 0, 0)));
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    SelectObject(dc, previous);
    ReleaseDC(label.hwnd(), dc);
    // From the first dark row to the last there may be no more than one line height; a wrapped
    // second line would exceed it.
    EXPECT_LE(rows.back() - rows.front(), tm.tmHeight);
}

TEST(LinkStatic, ReflectedColourMessageReachesTheLink) {
    ShownDialog dialog;
    CLinkStatic link;
    ASSERT_TRUE(link.SubclassDlgItem(IDC_TEST_LINK, dialog.hwnd()));
    link.SetNotify(1)
        .SetBackColour(RGB(255, 255, 255))
        .SetTextColour(RGB(0, 0, 255))
        .SetUnderline(1);

    HDC dc = GetDC(link.hwnd());
    // The message goes to the dialog, as Windows sends it to a static control's parent, and not to
    // the link. The expected colours can only come back if the dialog hands it on to the link.
    const auto brush = reinterpret_cast<HBRUSH>(
        SendMessageW(dialog.hwnd(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(link.hwnd())));
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 255));
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    ReleaseDC(link.hwnd(), dc);
    LOGBRUSH info{};
    ASSERT_NE(brush, nullptr);
    // Reading the brush back shows its colour, which must be the link's background and not the
    // dialog's.
    ASSERT_NE(GetObjectW(brush, sizeof(info), &info), 0);
    EXPECT_EQ(info.lbColor, RGB(255, 255, 255));
    LOGFONTW font{};
    GetObjectW(link.LinkFont(), sizeof(font), &font);
    EXPECT_TRUE(font.lfUnderline);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(link.hwnd(), WM_GETFONT, 0, 0)),
              link.LinkFont());

    // On the screen: white behind, blue text.
    RedrawWindow(link.hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    DrainMessages();
    RECT client{};
    GetClientRect(link.hwnd(), &client);
    EXPECT_EQ(ClientPixel(link.hwnd(), client.right - 1, client.bottom - 1), RGB(255, 255, 255));
    // The comparison is exact, so at least one pixel of the text has to be pure blue, not blended
    // with the white behind it.
    EXPECT_FALSE(RowsWith(link.hwnd(), [](COLORREF c) { return c == RGB(0, 0, 255); }).empty());
}

// Texts handed to the opener, in order of the clicks. It outlives a single test, so a test clears
// it before use.
std::vector<std::string> g_opened;
void RecordOpen(const std::string& text) {
    g_opened.push_back(text);
}

TEST(LinkStatic, ClickOpensItsTextAndNotifyTogglesTheStyle) {
    ShownDialog dialog;
    CLinkStatic link;
    ASSERT_TRUE(link.SubclassDlgItem(IDC_TEST_LINK, dialog.hwnd()));
    // The opener belongs to the class and not to one link, so the earlier one is kept and put back
    // before the result is compared.
    const CLinkStatic::Opener previous = CLinkStatic::SetOpener(&RecordOpen);
    g_opened.clear();

    link.SetNotify(0);
    EXPECT_EQ(GetWindowLongPtrW(link.hwnd(), GWL_STYLE) & SS_NOTIFY, 0);
    // The style is left on for the clicks below: a static control without SS_NOTIFY lets the mouse
    // through to its parent.
    link.SetNotify(1);
    EXPECT_NE(GetWindowLongPtrW(link.hwnd(), GWL_STYLE) & SS_NOTIFY, 0);

    Click(link.hwnd(), 3, 3);
    // An empty text is still passed to the opener, so two clicks leave two entries, the second one
    // empty.
    link.SetText("");
    Click(link.hwnd(), 3, 3);
    CLinkStatic::SetOpener(previous);
    EXPECT_EQ(g_opened, (std::vector<std::string>{"https://www.kavelo.example.jp/", ""}));
}

TEST(LinkStatic, ShowsItsCursorOnlyWhenItHasOne) {
    ShownDialog dialog;
    CLinkStatic link;
    ASSERT_TRUE(link.SubclassDlgItem(IDC_TEST_LINK, dialog.hwnd()));
    // FALSE leaves the choice of cursor to the default handling; once a cursor is set, the link
    // answers TRUE and shows it.
    EXPECT_EQ(SendMessageW(link.hwnd(), WM_SETCURSOR, reinterpret_cast<WPARAM>(link.hwnd()),
                           MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)),
              FALSE);
    HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
    link.SetLinkCursor(hand);
    EXPECT_EQ(SendMessageW(link.hwnd(), WM_SETCURSOR, reinterpret_cast<WPARAM>(link.hwnd()),
                           MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)),
              TRUE);
    EXPECT_EQ(GetCursor(), hand);
}

// A grid stand-in: counts the keys the combo box forwards and removes the box
// on Enter or Esc, as the master-data grids do.
class GridParent : public fw::Window {
  public:
    GridParent() {
        fw::Window::RegisterClass(GetModuleHandleW(nullptr), L"KvrTestGrid",
                                  LoadCursorW(nullptr, IDC_ARROW),
                                  reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
        CreateEx(0, L"KvrTestGrid", "grid", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 400, 300,
                 nullptr, nullptr, GetModuleHandleW(nullptr));
        // A second field in the same parent, there to take the focus away from the combo box
        // without any key.
        other = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 200, 100,
                                20, hwnd(), nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    void StartEdit(DWORD style) {
        HWND box = CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | style, 10, 10, 150,
                                   120, hwnd(), reinterpret_cast<HMENU>(77),
                                   GetModuleHandleW(nullptr), nullptr);
        // Subclassed before it gets the focus, so the object sees the keys and the loss of focus
        // from the start.
        combo.Subclass(box);
        SetForegroundWindow(hwnd());
        SetFocus(box);
    }
    // A CBS_DROPDOWN box has an edit as its child, and that edit holds the focus; a
    // CBS_DROPDOWNLIST box has none, so the box itself is the target.
    HWND FocusTarget() const {
        HWND edit = GetWindow(combo.hwnd(), GW_CHILD);
        return edit != nullptr ? edit : combo.hwnd();
    }

    CEnterComboBox combo;
    HWND other = nullptr;
    std::vector<WPARAM> keys;

  protected:
    bool OnKeyDown(UINT key, LPARAM lParam) override {
        // A real key press carries a repeat count and so a lParam other than zero. Zero marks the
        // key the combo box passes on, and only those are counted.
        if (lParam != 0) return false;
        keys.push_back(key);
        // The box is destroyed while its own key is still being handled, and it loses the focus on
        // the way. That must not bring a second Enter, which the exact comparison of the keys
        // would show.
        if (key == VK_RETURN || key == VK_ESCAPE) ::DestroyWindow(combo.hwnd());
        return true;
    }
};

TEST(EnterComboBox, ParentGetsExactlyOneKeyPerFinishedEdit) {
    struct Case {
        DWORD style;
        UINT key;  // 0: leave the box by giving another window the focus
        std::vector<WPARAM> expected;
    } cases[] = {
        {CBS_DROPDOWN, VK_RETURN, {VK_RETURN}},     {CBS_DROPDOWN, VK_ESCAPE, {VK_ESCAPE}},
        {CBS_DROPDOWNLIST, VK_RETURN, {VK_RETURN}}, {CBS_DROPDOWN, 0, {VK_RETURN}},
        {CBS_DROPDOWNLIST, 0, {VK_RETURN}},
    };
    // One flag for every box: each case starts where the one before left it.
    controls::g_comboKeySent = 0;
    for (const Case& c : cases) {
        GridParent grid;
        grid.StartEdit(c.style);
        DrainThroughFramework();
        ASSERT_EQ(GetFocus(), grid.FocusTarget()) << "style " << c.style;
        // Without a key the edit ends through the loss of focus, which the parent is to see as one
        // Enter.
        if (c.key != 0)
            PostKey(grid.FocusTarget(), c.key);
        else
            SetFocus(grid.other);
        DrainThroughFramework();
        EXPECT_EQ(grid.keys, c.expected) << "style " << c.style << " key " << c.key;
        // The flag has to be back at 0 after each edit, or the next box would start with a key
        // counted as already sent.
        EXPECT_EQ(controls::g_comboKeySent, 0);
    }
}

class ThrowingWindow : public fw::Window {
  protected:
    // Throws for WM_APP alone, so the window can be created and destroyed normally.
    bool OnMessage(UINT message, WPARAM, LPARAM, LRESULT&) override {
        if (message == WM_APP) throw std::runtime_error("handler failed");
        return false;
    }
};

TEST(WindowBase, AnExceptionNeverLeavesTheWindowProcedure) {
    fw::Window::RegisterClass(GetModuleHandleW(nullptr), L"KvrTestThrowing", nullptr, nullptr);
    ThrowingWindow window;
    ASSERT_TRUE(window.CreateEx(0, L"KvrTestThrowing", "throwing", WS_POPUP, 0, 0, 10, 10, nullptr,
                                nullptr, GetModuleHandleW(nullptr)));
    // The failed handler gives a result of 0, and the window and its link to the object survive.
    EXPECT_EQ(SendMessageW(window.hwnd(), WM_APP, 0, 0), 0);
    EXPECT_TRUE(IsWindow(window.hwnd()));
    EXPECT_EQ(fw::Window::FromHandle(window.hwnd()), &window);
    EXPECT_EQ(fw::Window::FromHandle(GetDesktopWindow()), nullptr)
        << "foreign user data is not ours";
}

TEST(WindowBase, SubclassingIsUndoneWhenTheObjectGoes) {
    HWND edit = CreateWindowExW(0, L"EDIT", L"", WS_POPUP, 0, 0, 50, 20, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    // Noted before subclassing, to compare with once the objects are gone.
    const LONG_PTR ownProc = GetWindowLongPtrW(edit, GWLP_WNDPROC);
    {
        CPaintedLabel first;
        CPaintedLabel second;
        ASSERT_TRUE(first.Subclass(edit));
        // The refused second object must not disturb the first, which the handle still leads to.
        EXPECT_FALSE(second.Subclass(edit)) << "one object per window";
        EXPECT_EQ(fw::Window::FromHandle(edit), &first);
        first.SetText("表示");
    }
    EXPECT_EQ(fw::Window::FromHandle(edit), nullptr);
    EXPECT_EQ(GetWindowLongPtrW(edit, GWLP_WNDPROC), ownProc);
    EXPECT_EQ(GetText(edit), "表示") << "the control goes on working on its own";
    DestroyWindow(edit);
}

}  // namespace
}  // namespace kvr::uitest
