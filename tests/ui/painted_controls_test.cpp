// The shared painted controls under real windows: the numeric keypad, a
// number box with the shared edit laid over it, a list table beside a real
// scroll bar, and a heading cell's own font. The pictures are for a person
// to look at.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app_rules/code_list_table.h"
#include "app_rules/list_table.h"
#include "base/field_box.h"
#include "base/host.h"
#include "base/paint_globals.h"
#include "base/painted_widgets.h"
#include "common_controls_ids.h"
#include "controls/list_scroll_bar.h"
#include "controls/num_input_dlg.h"
#include "controls/shared_edit.h"
#include "data/data_model.h"
#include "data/default_names.h"
#include "framework/gdi.h"
#include "framework/gdi_canvas.h"
#include "framework/sjis_text.h"
#include "framework/window.h"
#include "master_model_builder.h"
#include "modal_script.h"
#include "model_fixture.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

using controls::CNumInputDlg;
using controls::ListScrollBar;
using controls::SharedEdit;

// Handed to the keypad as its character width. The pad is expected 8 of these to the right of the
// point it is given: 100 + 8 * 7 = 156.
constexpr int kCharWidth = 7;

// A window that paints through the canvas and hands clicks and scroll
// messages to the test's handlers, as a screen does.
class PaintHost : public fw::Window {
  public:
    // The window is made visible before a test has set any handler, so the overrides below must
    // cope with empty ones.
    PaintHost(int width, int height) {
        fw::Window::RegisterClass(GetModuleHandleW(nullptr), L"KvrTestPaintHost",
                                  LoadCursorW(nullptr, IDC_ARROW), nullptr);
        // A negative height asks for characters 12 high, not a line cell of 12. The font is made
        // before the window, so that the first paint has one to select.
        font_.Reset(CreateFontW(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                                L"ＭＳ ゴシック"));
        CreateEx(0, L"KvrTestPaintHost", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, width,
                 height, nullptr, nullptr, GetModuleHandleW(nullptr));
        SetForegroundWindow(hwnd());
    }
    // The window goes while the font and the handlers still exist, since members are destroyed
    // only after this body. The tests declare the shared edit and the scroll bar after the host,
    // so these child controls go first.
    ~PaintHost() override { DestroyWindow(); }

    HFONT font() const { return font_.get(); }

    // Runs body on a canvas of the client area with the host's font.
    void WithCanvas(const std::function<void(fw::GdiCanvas&)>& body) {
        // Draws outside WM_PAINT. The three locals end in reverse order, so the font is deselected
        // before the DC is released.
        fw::ClientDC dc(hwnd());
        fw::SelectGuard select(dc.get(), font_.get());
        fw::GdiCanvas canvas(dc.get());
        body(canvas);
    }
    // UpdateWindow sends WM_PAINT at once instead of leaving it queued, so the picture is complete
    // on return and pixels can be read.
    void Repaint() {
        InvalidateRect(hwnd(), nullptr, TRUE);
        UpdateWindow(hwnd());
    }

    // Each may stay empty: painting then shows the bare ground, and clicks and scroll messages are
    // reported as not handled.
    std::function<void(fw::GdiCanvas&)> paint;
    std::function<void(int, int)> click;
    std::function<void(int code, int position, LPARAM bar)> vscroll;

  protected:
    bool OnPaint() override {
        // BeginPaint also marks the window as painted; without it Windows would go on sending
        // WM_PAINT.
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd(), &ps);
        RECT client{};
        GetClientRect(hwnd(), &client);
        // The ground is filled here whatever erase flag the window was invalidated with, so
        // handlers may pass FALSE and still lose the old picture.
        FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
        {
            // The inner block ends the font selection before EndPaint takes the DC away.
            fw::SelectGuard select(dc, font_.get());
            fw::GdiCanvas canvas(dc);
            if (paint) paint(canvas);
        }
        EndPaint(hwnd(), &ps);
        return true;
    }
    // Takes the left button's press only, in client coordinates; other buttons and the release are
    // reported as not handled.
    bool OnMouseButton(UINT message, int x, int y) override {
        if (message != WM_LBUTTONDOWN || !click) return false;
        click(x, y);
        return true;
    }
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        if (message != WM_VSCROLL || !vscroll) return false;
        // The position is a signed 16-bit number, and counts only for the thumb codes. lParam is
        // the window of the bar that sent the message, which tells several bars apart.
        vscroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)), lParam);
        result = 0;
        return true;
    }

  private:
    fw::Font font_;
};

class PaintedControls : public ::testing::Test {
  protected:
    // The same system colour that PaintHost fills its ground with.
    void SetUp() override { g_btnFaceColour = GetSysColor(COLOR_BTNFACE); }
};

// --- The keypad ---

struct PadRun {
    // What one run of the keypad left: box is in screen coordinates, display is read before the
    // ending key, and value after the dialog has closed.
    INT_PTR result = 0;
    int value = 0;
    RECT box{};
    std::string display;
    std::string range;
    bool signEnabled = false;
};

// Opens the keypad at (100, 200), runs the keys, reads what it shows, then
// ends it with the last key.
PadRun RunPad(int minimum, int maximum, int allowNegative, std::vector<UINT> keys, UINT endKey,
              const char* picture = nullptr) {
    CNumInputDlg dlg;
    dlg.minimum = minimum;
    dlg.maximum = maximum;
    dlg.allowNegative = allowNegative;
    dlg.x = 100;
    dlg.y = 200;
    dlg.charWidth = kCharWidth;
    PadRun run;
    HWND pad = nullptr;
    // The script must stand before DoModal, which returns only once the pad has closed; its steps
    // run meanwhile. A step that returns false, as while the pad is not up yet, is tried again.
    ModalScript script({
        [&] {
            pad = FindDialog("数値入力");
            if (pad == nullptr) return false;
            GetWindowRect(pad, &run.box);
            run.range = GetText(FindControl(pad, IDC_NUM_RANGE));
            run.signEnabled = IsWindowEnabled(FindControl(pad, IDC_NUM_SIGN)) != FALSE;
            // These keys are only queued here. The display is therefore read in a step of its own,
            // after the pad has had its turn to handle them.
            for (UINT key : keys) PostKey(FindControl(pad, IDC_NUM_DIGIT0), key);
            return true;
        },
        [&] {
            run.display = GetText(FindControl(pad, IDC_NUM_VALUE));
            if (picture != nullptr) SaveWindowPng(pad, picture);
            // Last in the step, since this key closes the pad and its text and picture could no
            // longer be taken.
            PostKey(FindControl(pad, IDC_NUM_DIGIT0), endKey);
            return true;
        },
    });
    run.result = dlg.DoModal();
    run.value = dlg.value;
    return run;
}

TEST_F(PaintedControls, KeypadOpensBesideThePointAndEntersANumber) {
    const PadRun ok = RunPad(0, 99, 0, {'1', '2'}, VK_RETURN, "num_input.png");
    EXPECT_EQ(ok.box.left, 100 + 8 * kCharWidth);
    EXPECT_EQ(ok.box.top, 200);
    EXPECT_EQ(ok.range, "入力範囲　0 ～ 99 ");
    EXPECT_FALSE(ok.signEnabled);
    // Five full-width places filled from the right, so 12 leaves three blank.
    EXPECT_EQ(ok.display, "　　　１２");
    EXPECT_EQ(ok.result, IDOK);
    EXPECT_EQ(ok.value, 12);

    const PadRun cancelled = RunPad(0, 99, 0, {'4'}, VK_ESCAPE);
    EXPECT_EQ(cancelled.result, IDCANCEL);
    // The typed 4 is not handed back: a cancelled pad gives -100, which lies outside the range
    // asked for and so cannot pass for an entry.
    EXPECT_EQ(cancelled.value, -100);

    // Past the maximum the pad shows the error and its confirm cancels.
    const PadRun over = RunPad(0, 9, 0, {'7', '3'}, VK_RETURN);
    // The 7 alone fits 0 to 9; the 3 makes it 73, and the number gives way to the error letter.
    EXPECT_EQ(over.display, "　　　Ｅ　");
    EXPECT_EQ(over.result, IDCANCEL);

    // Backspace clears; the sign button works by its click too.
    const PadRun cleared = RunPad(0, 99, 0, {'8', VK_BACK, '3'}, VK_RETURN);
    // Had the 8 stayed, the result would be 83, which the range also allows, so the 3 proves the
    // clearing.
    EXPECT_EQ(cleared.value, 3);

    const PadRun negative = RunPad(-50, 50, 1, {VK_OEM_MINUS, '3', '2'}, VK_RETURN);
    EXPECT_TRUE(negative.signEnabled);
    EXPECT_EQ(negative.display, "　　－３２");
    EXPECT_EQ(negative.value, -32);
}

// Works the pad by its buttons alone and reads the display after each click, inside a single step.
// The digits from 1 up have consecutive ids, so IDC_NUM_DIGIT1 + 3 is the 4; the zero has an id of
// its own.
TEST_F(PaintedControls, KeypadButtonsEnterDigitsSignAndClear) {
    CNumInputDlg dlg;
    dlg.minimum = -50;
    dlg.maximum = 50;
    dlg.allowNegative = 1;
    std::vector<std::string> shown;
    ModalScript script({[&] {
        HWND pad = FindDialog("数値入力");
        if (pad == nullptr) return false;
        for (int id : {IDC_NUM_SIGN, IDC_NUM_DIGIT1 + 3, IDC_NUM_DIGIT0}) {
            ClickButton(FindControl(pad, id));
            shown.push_back(GetText(FindControl(pad, IDC_NUM_VALUE)));
        }
        ClickButton(FindControl(pad, IDC_NUM_CLEAR));
        shown.push_back(GetText(FindControl(pad, IDC_NUM_VALUE)));
        ClickButton(FindControl(pad, IDC_NUM_DIGIT1 + 1));
        ClickButton(FindControl(pad, IDOK));
        return true;
    }});
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The sign pressed on a bare 0 shows nothing yet but is remembered: the 4 after it appears as
    // -4, and the 0 makes -40, still within -50.
    EXPECT_EQ(shown,
              (std::vector<std::string>{"　　　　０", "　　　－４", "　　－４０", "　　　　０"}));
    // Clearing drops the remembered sign with the digits, or this would be -2.
    EXPECT_EQ(dlg.value, 2);
}

TEST_F(PaintedControls, KeypadNearTheLeftEdgeStaysOnTheScreen) {
    CNumInputDlg dlg;
    dlg.maximum = 9;
    dlg.x = -20;
    dlg.y = 100;
    RECT box{};
    ModalScript script({[&] {
        HWND pad = FindDialog("数値入力");
        if (pad == nullptr) return false;
        GetWindowRect(pad, &box);
        PostKey(FindControl(pad, IDC_NUM_DIGIT0), VK_ESCAPE);
        return true;
    }});
    dlg.DoModal();
    // Held exactly at the screen's edge, though the point given lies 20 pixels beyond it.
    EXPECT_EQ(box.left, 0);
}

// --- A number box and the shared edit ---

TEST_F(PaintedControls, NumberBoxTakesOnlyNumbersInItsRange) {
    PaintHost host(320, 200);
    SharedEdit edit;
    ASSERT_TRUE(edit.Create(host.hwnd(), 300, host.font(), host.font()));
    // Sized once and never grown, because editing points into it.
    std::vector<CFieldBox> boxes(2);
    for (int i = 0; i < 2; ++i) {
        CFieldBox& box = boxes[i];
        box.SetAttr(1, 20 + 30 * i);
        box.SetAttr(2, 20);
        box.SetAttr(3, 20);
        box.SetAttr(4, 60);
        box.SetAttr(FIELD_ATTR_NUMERIC, 1);
        box.SetAttr(FIELD_ATTR_MAX_CHARS, 3);
        // Three characters let 120 be typed although the maximum is 99, so the range has to be
        // checked apart from the length.
        box.SetAttr(FIELD_ATTR_MIN, 1);
        box.SetAttr(FIELD_ATTR_MAX, 99);
        box.SetAttr(FIELD_ATTR_VALUE, 5 + i);
    }
    CFieldBox* editing = nullptr;
    host.paint = [&](fw::GdiCanvas& canvas) {
        for (CFieldBox& box : boxes) box.Draw(canvas);
    };
    host.click = [&](int x, int y) {
        host.WithCanvas([&](fw::GdiCanvas& canvas) {
            // All boxes share one edit, so the open box must take over its text before another
            // begins. A click beside the boxes just ends the edit and leaves editing null.
            if (editing != nullptr) editing->EndEdit(edit, canvas);
            editing = nullptr;
            for (CFieldBox& box : boxes) {
                if (box.HitTest(x, y) != 1) continue;
                box.BeginEdit(edit, canvas);
                editing = &box;
            }
        });
    };
    host.Repaint();
    struct Case {
        const char* typed;
        int value;
    } cases[] = {{"0", 5}, {"120", 5}, {"12", 12}, {"7x", 7}};
    // 0 is below the minimum and 120 above the maximum, so both leave the old 5; 12 is taken; of
    // 7x the leading digits count.
    for (const Case& c : cases) {
        // An accepted number from the case before would otherwise stay, and the text and value
        // expected below both start from 5.
        boxes[0].SetAttr(FIELD_ATTR_VALUE, 5);
        Click(host.hwnd(), 30, 25);
        ASSERT_EQ(editing, &boxes[0]);
        ASSERT_TRUE(IsWindowVisible(edit.hwnd()));
        RECT r{};
        GetWindowRect(edit.hwnd(), &r);
        // The rectangle comes in screen coordinates; its two corners are converted as two points.
        MapWindowPoints(nullptr, host.hwnd(), reinterpret_cast<POINT*>(&r), 2);
        // The edit lies one pixel inside the box on each side: a box at 20, 20 of 60 by 20 gives
        // 21, 21 and 58 by 18.
        EXPECT_EQ(r.left, 21);
        EXPECT_EQ(r.top, 21);
        EXPECT_EQ(r.right - r.left, 58);
        EXPECT_EQ(r.bottom - r.top, 18);
        // The value is padded on the left to the box's three characters, and the whole of it is
        // selected, so that typing replaces it.
        EXPECT_EQ(GetText(edit.hwnd()), "  5");
        // Start values that differ from the expected ones, so that an unanswered message fails the
        // checks.
        DWORD start = 1;
        DWORD end = 0;
        SendMessageW(edit.hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u);
        EXPECT_EQ(end, 3u);
        SetText(edit.hwnd(), c.typed);
        if (std::string(c.typed) == "0") SaveWindowPng(host.hwnd(), "field_boxes.png");
        Click(host.hwnd(), 200, 150);  // elsewhere
        EXPECT_FALSE(IsWindowVisible(edit.hwnd()));
        EXPECT_EQ(boxes[0].GetValue(FIELD_ATTR_VALUE), c.value) << c.typed;
    }
}

TEST_F(PaintedControls, SharedEditKeepsItsTextWithinTheByteLimit) {
    PaintHost host(320, 200);
    SharedEdit edit;
    ASSERT_TRUE(edit.Create(host.hwnd(), 301, host.font(), host.font()));
    edit.Begin({10, 10, 200, 20}, 6, "ab", FieldEdit::Font::kDisplay);
    // A kanji or kana is one character to the window but two bytes in Shift-JIS, and the limit of
    // 6 counts bytes.
    SetText(edit.hwnd(), "ab漢字");  // 6 bytes: within
    EXPECT_EQ(edit.Text(100), "ab漢字");
    SetText(edit.hwnd(), "ab漢字か");  // 8 bytes: taken back
    EXPECT_EQ(edit.Text(100), "ab漢字");
    EXPECT_EQ(edit.Text(3), "ab");  // never half a character
    // The message counts characters, so 2 to 3 selects the first kanji. Selection answers in
    // bytes: two for "ab", then two for the kanji, hence 2 to 4.
    SendMessageW(edit.hwnd(), EM_SETSEL, 2, 3);
    int start = 0;
    int end = 0;
    edit.Selection(start, end);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 4);
}

// --- A list beside a real scroll bar ---

TEST_F(PaintedControls, ListScrollsByItsBarAndShowsTheClickedRow) {
    PaintHost host(360, 300);
    ListScrollBar bar;
    ASSERT_TRUE(bar.Create(host.hwnd(), 302));
    CPlainListTable table;
    table.SetAttr(LIST_ATTR_TOP, 8);
    table.SetAttr(LIST_ATTR_LEFT, 8);
    table.SetAttr(LIST_ATTR_COLUMNS, 2);
    table.SetAttr(LIST_ATTR_COLUMN_WIDTH, 10, 0);
    table.SetAttr(LIST_ATTR_COLUMN_WIDTH, 6, 1);
    table.SetHeadings("生徒名@性&別@");
    // More rows than 200 pixels can hold with a 12-pixel font, so the list has somewhere to
    // scroll.
    table.SetAttr(LIST_ATTR_ROWS, 30);
    // Layout measures with the canvas's font and also places the bar. It comes before the first
    // paint, which relies on its line height and columns.
    host.WithCanvas([&](fw::GdiCanvas& canvas) { table.Layout(canvas, 0, 0, 340, 200, bar); });
    std::vector<int> drawnFirst;
    host.paint = [&](fw::GdiCanvas& canvas) {
        table.DrawHeader(canvas);
        for (int r = 0; r < table.rowCount; ++r) {
            // r counts from the table's first row, not from the first one in view.
            table.DrawCell(canvas, 0, r, "生徒" + std::to_string(r));
            table.DrawCell(canvas, 1, r, r % 2 == 0 ? "男" : "女");
        }
        table.FillEmptyRows(canvas);
        // Records what each paint started from, so that the test can tell a repaint after the
        // scroll from a mere change of firstRow.
        drawnFirst.push_back(table.firstRow);
    };
    host.vscroll = [&](int code, int position, LPARAM from) {
        // FromMessage sorts out whether the message came from this bar; only a result of 1 calls
        // for a repaint.
        if (table.OnVScroll(code, position, bar.FromMessage(from), bar) == 1)
            InvalidateRect(host.hwnd(), nullptr, FALSE);
    };
    host.click = [&](int x, int y) {
        // HitTest does more than answer: it also makes the row hit the current one, which the next
        // paint shows. A negative result means no row.
        if (table.HitTest(x, y) >= 0) InvalidateRect(host.hwnd(), nullptr, FALSE);
    };
    host.Repaint();

    RECT barRect{};
    GetWindowRect(bar.hwnd(), &barRect);
    MapWindowPoints(nullptr, host.hwnd(), reinterpret_cast<POINT*>(&barRect), 2);
    EXPECT_EQ(barRect.left, table.left + table.totalWidth);
    // The bar begins below the heading, which is two lines high.
    EXPECT_EQ(barRect.top, table.top + 2 * table.lineHeight);
    // The down arrow, pressed and released as the mouse does.
    const int arrowY = barRect.bottom - barRect.top - 4;
    const LPARAM at = MAKELPARAM(4, arrowY);
    // The release is queued first because a scroll bar, once pressed, runs a message loop of its
    // own until the button comes up. Sent alone, the press would not return.
    PostMessageW(bar.hwnd(), WM_LBUTTONUP, 0, at);
    SendMessageW(bar.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    DrainMessages();
    // The scroll handler only invalidates; this makes the paint happen before drawnFirst is read.
    UpdateWindow(host.hwnd());
    EXPECT_EQ(table.firstRow, 1);
    ASSERT_FALSE(drawnFirst.empty());
    EXPECT_EQ(drawnFirst.back(), 1);
    EXPECT_EQ(GetScrollPos(bar.hwnd(), SB_CTL), 1);

    // A click on the fourth row shown (row 4): blue with white text.
    const int rowY = table.top + (3 + 2) * table.lineHeight + table.lineHeight / 2;
    Click(host.hwnd(), table.left + 5, rowY);
    UpdateWindow(host.hwnd());
    EXPECT_EQ(table.currentRow, 4);
    // Near the right end of the first column, past the short name, so the pixel is ground and not
    // text.
    const int cellRight = table.ColumnX(1) - 2;
    EXPECT_EQ(ClientPixel(host.hwnd(), cellRight, rowY), RGB(0, 0, 255));
    bool white = false;
    // The exact place of the letters depends on the font, so a band around the row's middle is
    // searched until one white pixel turns up.
    for (int x = table.left + 1; x < cellRight && !white; ++x)
        for (int y = rowY - 5; y < rowY + 5 && !white; ++y)
            white = ClientPixel(host.hwnd(), x, y) == RGB(255, 255, 255);
    EXPECT_TRUE(white);
    SaveWindowPng(host.hwnd(), "list_table.png");
}

// --- The sample's classes as a code list, and painted widgets ---

TEST_F(PaintedControls, SampleClassesAsACodeListAndPaintedWidgets) {
    test::ResetModelSettings();
    SetDefaultNames();
    // Collects the messages the loading would show, so that none of them stops the test waiting
    // for an answer.
    RecordingHost messages;
    Host* previousHost = SetHost(&messages);
    // A Windows path, as the program has it.
    namespace fs = std::filesystem;
    // The process id keeps test programs running side by side out of each other's folder; remains
    // under the same name are removed first.
    const fs::path folder =
        fs::temp_directory_path() / ("kvr-painted-" + std::to_string(GetCurrentProcessId()));
    fs::remove_all(folder);
    // Without options this copies the files directly in the sample folder, but not what lies in
    // its subfolders.
    fs::copy(fs::path(KVR_SAMPLES_DIR) / "junior-high", folder);
    const int notLoaded = test::LoadDataSet(fw::ToSjis(folder.wstring()));
    fs::remove_all(folder);
    // Put back before any assertion can leave the test, since messages is a local that SetHost
    // must not keep pointing to.
    SetHost(previousHost);
    // Reported before the assertion below, so that a failed load also shows its reasons.
    for (const auto& m : messages.shown)
        ADD_FAILURE() << m.caption << ": " << m.text << " " << m.number;
    ASSERT_EQ(notLoaded, 0);
    PaintHost host(420, 420);
    ListScrollBar bar;
    ASSERT_TRUE(bar.Create(host.hwnd(), 303));
    CCodeListTable list;
    list.SetAttr(LIST_ATTR_TOP, 8);
    list.SetAttr(LIST_ATTR_LEFT, 8);
    list.SetMode(CODELIST_CLASS);
    host.WithCanvas(
        [&](fw::GdiCanvas& canvas) { list.LayoutForMode(canvas, 0, 0, 400, 400, bar, 16); });
    // With no rows the search for a name's pixels below would have nothing to find.
    ASSERT_GT(list.rowCount, 0);
    CPaintedButton button;
    button.SetRect(200, 20, 279, 55);
    button.SetText("予定&時間数");
    CPaintedRadio radio;
    radio.SetRect(200, 70, 320, 89);
    radio.SetText("クラス別");
    radio.SetAttr(RADIO_ATTR_CHECKED, 1);
    CPaintedGroupFrame frame;
    frame.SetRect(192, 100, 400, 180);
    frame.SetText("印刷範囲");
    CFontButton heading;
    heading.SetRect(200, 130, 300, 160);
    heading.SetAttr(9, 0);
    // The font size of the heading; OwnFontsAreDeletedAfterEveryDraw shows that 9 makes a font 12
    // high.
    heading.SetAttr(27, 9);
    heading.SetText("見出し");
    host.paint = [&](fw::GdiCanvas& canvas) {
        list.DrawHeader(canvas);
        list.DrawRows(canvas);
        list.FillEmptyRows(canvas);
        button.Draw(canvas);
        radio.Draw(canvas);
        frame.Draw(canvas);
        heading.DrawWithFont(canvas);
    };
    host.Repaint();
    SaveWindowPng(host.hwnd(), "code_list_classes.png");
    // The first class's name is drawn in the list's first row.
    bool dark = false;
    const int rowY = list.top + 2 * list.lineHeight + 1;
    for (int x = list.left + 2; x < list.left + list.totalWidth - 2 && !dark; ++x)
        for (int y = rowY; y < rowY + list.lineHeight - 1 && !dark; ++y) {
            const COLORREF c = ClientPixel(host.hwnd(), x, y);
            // Little red rules out the white or light grey ground, and much blue rules out black
            // text.
            dark = GetRValue(c) < 100 && GetBValue(c) > 150;  // blue text
        }
    EXPECT_TRUE(dark);
    // The model is global, so it is freed and the settings reset for the tests that follow.
    FreeDataModel();
    test::ResetModelSettings();
}

// Catches the font a heading cell makes for its draw, to see it deleted.
class WatchingCanvas final : public Canvas {
  public:
    // The inner canvas draws on the same DC, which is kept here as well so that the selected font
    // can be asked for.
    explicit WatchingCanvas(HDC dc) : inner_(dc), dc_(dc) {}
    void Line(int x1, int y1, int x2, int y2, Colour c, LineStyle s) override {
        inner_.Line(x1, y1, x2, y2, c, s);
    }
    void FillRect(const CanvasRect& r, Colour c) override { inner_.FillRect(r, c); }
    void Text(int x, int y, std::string_view t, Colour c) override { inner_.Text(x, y, t, c); }
    FontMetrics Metrics() const override { return inner_.Metrics(); }
    FontMetrics SelectOwnFont(std::string_view face, int height) override {
        const FontMetrics m = inner_.SelectOwnFont(face, height);
        // The canvas does not hand out its font, so it is read from the DC while still selected,
        // before RestoreFont.
        made.push_back(static_cast<HFONT>(GetCurrentObject(dc_, OBJ_FONT)));
        LOGFONTW lf{};
        GetObjectW(made.back(), sizeof lf, &lf);
        heights.push_back(lf.lfHeight);
        return m;
    }
    void RestoreFont() override { inner_.RestoreFont(); }

    // Both lists grow by one at each own font, so an index is the number of the draw. The handles
    // are kept for inspection only and not owned.
    std::vector<HFONT> made;
    std::vector<LONG> heights;

  private:
    fw::GdiCanvas inner_;
    HDC dc_;
};

TEST_F(PaintedControls, OwnFontsAreDeletedAfterEveryDraw) {
    PaintHost host(200, 100);
    fw::ClientDC dc(host.hwnd());
    fw::SelectGuard select(dc.get(), host.font());
    // Counted once the window, the DC and the host's font exist, so that a difference can only
    // come from what follows.
    const DWORD before = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    WatchingCanvas canvas(dc.get());
    CFontButton heading;
    heading.SetRect(0, 0, 100, 30);
    heading.SetText("見出し");
    for (int i = 0; i < 100; ++i) {
        // The size alternates, so one font kept from the draw before would not do. A font left
        // behind at each draw would add 100 to the count.
        heading.SetAttr(27, i % 2 == 0 ? 9 : 12);
        heading.DrawWithFont(canvas);
    }
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), before);
    // A font cannot be properly deleted while a DC has it selected, so the host's font must be
    // back in place after the last draw.
    EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_FONT), host.font());
    ASSERT_EQ(canvas.made.size(), 100u);
    // Heights are four thirds of the sizes, as points become pixels at 96 dots an inch: 9 gives 12
    // and 12 gives 16. The minus sign marks a character height.
    EXPECT_EQ(canvas.heights[0], -12);
    EXPECT_EQ(canvas.heights[1], -16);
    // GetObjectType answers 0 for a handle that no longer names an object.
    for (HFONT font : canvas.made) EXPECT_EQ(GetObjectType(font), 0u);
}

}  // namespace
}  // namespace kvr::uitest
