// The numbered message box and the core's host on Windows show real message
// boxes; a script reads and answers them from inside their own modal loop.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "app/app_message_box.h"
#include "app/edition.h"
#include "app/show_message.h"
#include "app/win_host.h"
#include "base/host.h"
#include "modal_script.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

using app::Edition;

// Switches the program-wide current edition for one block and puts back the edition it found when
// the block ends, also when a failed ASSERT returns early. Scopes may nest, since each one keeps
// the edition that was current when it began.
class EditionScope {
  public:
    explicit EditionScope(Edition edition) : previous_(app::CurrentEdition()) {
        app::SetCurrentEdition(edition);
    }
    ~EditionScope() { app::SetCurrentEdition(previous_); }

  private:
    Edition previous_;
};

// Each case sets an edition, queues an answer for the box with the expected caption, then makes
// the blocking call. A wrong caption therefore shows up as seen.found staying false, and a wrong
// text as a mismatch in seen.text. Message 106 runs under both editions: the text stays the same
// and only the caption changes.
TEST(ShowMessage, StringTableTextUnderTheEditionsName) {
    struct Case {
        Edition edition;
        int n;
        const char* caption;
        const char* text;
    } cases[] = {
        {Edition::kJuniorHigh, 106, "Kavelo中学校", "プリンタが利用できません。"},
        {Edition::kHighSchool, 106, "Kavelo高等学校", "プリンタが利用できません。"},
        {Edition::kHighSchool, 2, "Kavelo高等学校", "ファイルが書き込めません。"},
        {Edition::kJuniorHigh, 69, "Kavelo中学校", "拡張子は、\".kvr\"をつけて下さい。"},
        {Edition::kHighSchool, 97, "Kavelo高等学校", "これ以上は設定できません｡"},
        {Edition::kHighSchool, 115, "Kavelo高等学校", "これ以上は設定できません。"},
        {Edition::kJuniorHigh, 222, "Kavelo中学校", "1から32の数字を入力してください。"},
    };
    for (const Case& c : cases) {
        EditionScope edition(c.edition);
        // A fresh record for each case, so that an earlier box cannot satisfy the checks of a
        // later one.
        SeenBox seen;
        // The script has to exist before ShowMessage is called, because that call does not return
        // until the box has been answered.
        ModalScript script({AnswerBox(c.caption, IDOK, &seen)});
        EXPECT_EQ(app::ShowMessage(c.n), IDOK);
        EXPECT_TRUE(seen.found) << "message " << c.n << " under " << c.caption;
        EXPECT_EQ(seen.text, c.text) << "message " << c.n;
    }
}

TEST(AppMessageBox, CarriesTheProgramsTitle) {
    SeenBox seen;
    ModalScript script({AnswerBox("時間割作成システム", IDOK, &seen)});
    EXPECT_EQ(app::AppMessageBox("既に起動されています。", MB_OK | MB_ICONINFORMATION), IDOK);
    EXPECT_EQ(seen.text, "既に起動されています。");
}

TEST(WinHost, ShowsRealBoxesAndOnlyYesProceeds) {
    app::WinHost host;
    // From here CurrentHost() reaches the local host, so the calls below go through the same entry
    // point as the core's own.
    ScopedHost scoped(host);
    {
        SeenBox seen;
        ModalScript script({AnswerBox("保存", IDOK, &seen)});
        CurrentHost().ShowText("ファイルが書き込めません。", "保存", MessageIcon::kError);
        EXPECT_EQ(seen.text, "ファイルが書き込めません。");
    }
    struct Case {
        int button;
        bool answer;
    } cases[] = {{IDYES, true}, {IDNO, false}};
    for (const Case& c : cases) {
        SeenBox seen;
        ModalScript script({AnswerBox("確認", c.button, &seen)});
        EXPECT_EQ(CurrentHost().AskYesNo("削除しますか。", "確認"), c.answer);
        EXPECT_EQ(seen.text, "削除しますか。");
    }
    {
        // ShowNumberedMessage takes no caption; the box is found by the edition's name, so the
        // edition is fixed first.
        EditionScope edition(Edition::kJuniorHigh);
        SeenBox seen;
        ModalScript script({AnswerBox("Kavelo中学校", IDOK, &seen)});
        CurrentHost().ShowNumberedMessage(20);
        EXPECT_EQ(seen.text, "コマがありません。");
    }
}

// A question whose Yes destroys data carries the exclamation icon, a plain
// one the question mark; both answer by their buttons.
TEST(WinHost, AWarningQuestionShowsTheExclamationIcon) {
    app::WinHost host;
    ScopedHost scoped(host);
    struct Case {
        bool warning;
        LPCWSTR icon;
        int button;
    };
    for (const Case& c : {Case{true, IDI_EXCLAMATION, IDYES}, Case{true, IDI_EXCLAMATION, IDNO},
                          Case{false, IDI_QUESTION, IDYES}}) {
        HICON shown = nullptr;
        // The step returns false while no box with this caption is up, and true once it has
        // answered. The icon is read before the answer is posted, since the answer closes the box.
        ModalScript script({[&] {
            HWND box = FindDialog("確認");
            if (box == nullptr) return false;
            shown = BoxIcon(box);
            // The click is posted, not sent, so the step returns before the box handles it and
            // starts to close.
            PostMessageW(box, WM_COMMAND, MAKEWPARAM(c.button, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(box, c.button)));
            return true;
        }});
        const bool yes = c.warning ? CurrentHost().AskYesNoWarning("削除しますか。", "確認")
                                   : CurrentHost().AskYesNo("削除しますか。", "確認");
        EXPECT_TRUE(script.WaitUntilFinished());
        EXPECT_EQ(yes, c.button == IDYES);
        // Comparing handles is enough: LoadIconW with a null instance yields the shared system
        // icon, the same handle on every call.
        EXPECT_EQ(shown, LoadIconW(nullptr, c.icon)) << c.warning;
    }
}

// A long warning widens its box: the box fits the text's lines, its button
// centred under them with the usual gap, as a box of that width looks.
TEST(WinHost, ALongWarningsBoxCentresItsButtonUnderTheText) {
    app::WinHost host;
    ScopedHost scoped(host);
    const std::string warning =
        "作業中の時間割 TEMP9999 には、名前を付けて保存していない変更がありました。\r\n"
        "起動の前に、この変更を時間割「未保存作業01」として保存しました。\r\n"
        "実施期間を「2014/04/07～2014/07/18」に切り替えると、時間割読込で読み込めます。";
    // At the start the box stands over the program's window.
    HWND owner = CreateWindowExW(0, L"STATIC", L"kvr", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640,
                                 480, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(owner, nullptr);
    SetActiveWindow(owner);
    RECT client{}, text{}, button{};
    // Stays false if the step never measured the box; the ASSERT after the call then stops the
    // test before it compares empty rectangles.
    bool read = false;
    ModalScript script({[&] {
        HWND box = FindDialog("時間割作成システム");
        if (box == nullptr || !IsWindowVisible(box)) return false;
        GetClientRect(box, &client);
        // Gives a child's rectangle in the box's client coordinates. The RECT is mapped as two
        // points, its top left and bottom right corners.
        const auto rectIn = [box](HWND child) {
            RECT rect{};
            GetWindowRect(child, &rect);
            MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&rect), 2);
            return rect;
        };
        HWND field = GetDlgItem(box, 0xFFFF);
        text = rectIn(field);
        // Where the lines end, drawn in the field's font at its width.
        HDC dc = GetDC(field);
        // A DC from GetDC starts with the system font, so the field's own font must be selected or
        // the lines would break and measure differently.
        const HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageW(field, WM_GETFONT, 0, 0));
        const HGDIOBJ previous = SelectObject(dc, font);
        wchar_t words[1024] = {};
        const int length = GetWindowTextW(field, words, static_cast<int>(std::size(words)));
        // Only the width matters on input: DT_CALCRECT with DT_WORDBREAK keeps it, sets the bottom
        // to the height of the wrapped lines and draws nothing.
        RECT lines{0, 0, text.right - text.left, 0};
        DrawTextW(dc, words, length, &lines,
                  DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX | DT_CALCRECT);
        SelectObject(dc, previous);
        ReleaseDC(field, dc);
        // The bottom becomes the end of the last line instead of the control's edge, so the gap
        // checked below is the one a reader sees.
        text.bottom = text.top + (lines.bottom - lines.top);
        button = rectIn(GetDlgItem(box, IDOK));
        read = true;
        PostKey(GetFocus(), VK_RETURN);
        return true;
    }});
    CurrentHost().ShowText(warning, "時間割作成システム", MessageIcon::kInformation);
    // Destroyed ahead of the checks, because a failing ASSERT leaves the function and would leave
    // the window behind.
    DestroyWindow(owner);
    ASSERT_TRUE(read);
    const int clientCentre = (client.left + client.right) / 2;
    const int buttonCentre = (button.left + button.right) / 2;
    EXPECT_NEAR(buttonCentre, clientCentre, 4)
        << "client " << client.right << ", OK " << button.left << ".." << button.right;
    EXPECT_GE(button.top, text.bottom);
    EXPECT_LE(button.top - text.bottom, 16)
        << "text ends at " << text.bottom << ", OK starts at " << button.top;
    EXPECT_LE(button.bottom, client.bottom);
}

TEST(WinHost, ProgressShowsTheRunAndGoesAway) {
    app::WinHost host;
    host.BeginProgress("名簿を読み込んでいます");
    ASSERT_NE(host.Progress(), nullptr);
    // The handle is copied while the dialog exists, so that IsWindow can be asked about it after
    // EndProgress.
    HWND dialog = host.Progress()->hwnd();
    EXPECT_EQ(GetText(dialog), "しばらくお待ちください");
    // Three steps of four: 3 * 100 / 4 gives the 75% expected in control 1004, while control 1005
    // keeps the text given to BeginProgress.
    host.StepProgress(3, 4);
    EXPECT_EQ(GetText(GetDlgItem(dialog, 1004)), "75%");
    EXPECT_EQ(GetText(GetDlgItem(dialog, 1005)), "名簿を読み込んでいます");
    EXPECT_FALSE(host.IsCancelRequested());
    host.RequestCancel();
    EXPECT_TRUE(host.IsCancelRequested());
    host.EndProgress();
    EXPECT_FALSE(IsWindow(dialog));
}

}  // namespace
}  // namespace kvr::uitest
