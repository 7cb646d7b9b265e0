/*
 * Leads the user through numbered set-up steps and opens the matching screen for a step.
 * Initialisation, Back and Next set step_ and call ShowStep, which closes the steps' screens, sets
 * texts and buttons and starts the new step's command or the save dialog. OnPaint draws the guide
 * text itself, moved up by scroll_. The one wizard lives in g_wizard, made by OpenWizard and
 * released by DeleteWizard; on closing, its step goes to g_wizardStep for a later continuation.
 */
#include "app/wizard_dlg.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/data_set_dialogs.h"
#include "app/kvr_app.h"
#include "app/main_frame.h"
#include "app/window_layout.h"
#include "app_rules/environment_file.h"
#include "app_rules/wizard_steps.h"
#include "base/window_messages.h"
#include "data/grids.h"
#include "framework/dc_ops.h"
#include "framework/gdi.h"
#include "framework/gdi_making.h"
#include "framework/message_box.h"
#include "framework/scroll_bar_control.h"
#include "framework/sjis_text.h"
#include "navigation_ids.h"

namespace kvr::app {

// 1 from OpenWizard until the wizard is closed, deleted or fails to open.
int g_wizardShown = 0;

namespace {

// Posted with WM_USER_WIZARD_START to a new wizard with the stored step; the
// wizard starts at its start page whatever it says.
constexpr WPARAM kWizardStartWord = 3034;
constexpr COLORREF kGuideBackground = RGB(255, 255, 224);

// Closing the dialog leaves the object here until DeleteWizard runs, which OpenWizard calls first.
std::unique_ptr<CWizardDlg> g_wizard;

struct StepText {
    const char* title;
    const char* guide;
};

// Indexed by step number, so the order must follow the steps. A missing entry would shift the
// later texts and leave null pointers at the end.
constexpr StepText kStepTexts[kWizardLastStep + 1] = {
    {"ウィザード機能",
     "時間割作成の手順を順に案内します。\n\n「最初から」で最初の手順から、\n「続きから」で前回終了"
     "した"
     "手順から始めます。"},
    {"手順１　学校情報の設定", "学校名、曜日、時限数など、学校の基本となる情報を設定します。"},
    {"手順２　科目名称の設定", "時間割で使う科目の名称と略称を設定します。"},
    {"手順３　教科情報の設定", "国語、数学などの教科を設定します。"},
    {"手順４　学年情報の設定", "学年を設定します。"},
    {"手順５　クラス情報の設定", "学年ごとのクラスを設定します。"},
    {"手順６　先生情報の設定", "先生の名前、担当教科、勤務条件を設定します。"},
    {"手順７　普通科目情報の設定", "クラスごとの科目、担当の先生、教室、時数を設定します。"},
    {"手順８　先生別コマの設定", "先生ごとのコマを確認し、設定します。"},
    {"手順９　時間割の作成", "コマを自動で配置し、時間割を作成します。"},
    {"手順１０　時間割の保存", "作成した時間割に名前を付けて保存します。"},
    {"手順１１　全先生時間割の表示", "全先生の時間割を表示して確認します。"},
};

// The brush is static because Windows uses it after the colour message has been answered and does
// not take ownership.
HBRUSH GuideBrush() {
    static const fw::Brush brush = fw::SolidBrush(kGuideBackground);
    return brush.get();
}

HWND MainFrameWindow() {
    return g_mainFrame != nullptr ? g_mainFrame->hwnd() : nullptr;
}

}  // namespace

CWizardDlg::CWizardDlg() : fw::Dialog(IDD_WIZARD) {}

RECT CWizardDlg::GuideArea() const {
    const fw::WindowRef guide(Item(IDC_WIZARD_GUIDE));
    if (!guide) return RECT{};
    const RECT area = guide.RectInParent();
    // One pixel less on each side keeps the drawing inside the control's edge: 10 to 210 becomes
    // 11 to 209.
    return RECT{area.left + 1, area.top + 1, area.right - 1, area.bottom - 1};
}

// DT_CALCRECT measures without drawing. The width is cut by 8 for the two 4-pixel side margins
// used in OnPaint, so the lines break alike, and 8 is added for top and bottom: text 92 high gives
// 100.
int CWizardDlg::GuideHeight() const {
    const RECT area = GuideArea();
    fw::ClientDC dc(hwnd());
    fw::SelectGuard font(dc.get(), CurrentFont());
    const RECT text = fw::DcOps(dc.get()).DrawTextIn(kStepTexts[WizardStepOf(step_).step].guide,
                                                     RECT{0, 0, area.right - area.left - 8, 0},
                                                     DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    return text.bottom + 8;
}

bool CWizardDlg::OnInitDialog() {
    always_.Attach(hwnd(), IDC_WIZARD_ALWAYS);
    step_ = kWizardStartPage;
    ShowStep();
    return true;
}

// Resets the page to its common state first and then applies what differs for this step, so
// nothing of the previous page, such as a hidden Next button, carries over.
void CWizardDlg::ShowStep() {
    scroll_ = 0;
    if (CKvrv8App* app = CKvrv8App::Instance()) {
        for (int type : WizardStepScreens()) app->Opener().CloseScreensOfType(type);
    }
    always_.Hide();
    SetItemText(IDC_WIZARD_BACK, "<< 戻る(&B)");
    SetItemText(IDC_WIZARD_NEXT, "次へ(&N) >>");
    fw::WindowRef(Item(IDC_WIZARD_BACK)).Show();
    fw::WindowRef(Item(IDC_WIZARD_NEXT)).Show();
    startPage_ = false;

    const WizardStep& step = WizardStepOf(step_);
    // The number is taken back from the entry found, as it indexes kStepTexts here and in OnPaint.
    step_ = step.step;
    SetItemText(IDC_WIZARD_TITLE, kStepTexts[step_].title);
    if (step_ == kWizardStartPage) {
        startPage_ = true;
        always_.Show();
        always_.SetChecked(g_wizardAtStartup == 1);
        SetItemText(IDC_WIZARD_BACK, "最初から");
        SetItemText(IDC_WIZARD_NEXT, "続きから");
    } else if (!WizardStepOpens(step, g_prinaltoMode)) {
        // The Prinalto tab opens none of the steps' screens.
    } else if (step.saveDialog) {
        RunSaveDialog();
    } else if (step.command != 0 && MainFrameWindow() != nullptr) {
        // Posted, not sent, so the screen opens after this page has been completed.
        fw::WindowRef(MainFrameWindow()).Post(WM_COMMAND, MAKEWPARAM(step.command, 0));
    }
    if (step.hideNext) fw::WindowRef(Item(IDC_WIZARD_NEXT)).Hide();

    const RECT area = GuideArea();
    // The hidden part of the guide in pixels: 260 in an area of 200 gives 60, and a guide that
    // fits gives 0. step_ must be final here, since GuideHeight measures its text.
    scrollMax_ = std::max(0, GuideHeight() - static_cast<int>(area.bottom - area.top));
    fw::ScrollBarControl(Item(IDC_WIZARD_SCROLL)).SetRangePageAndPosition(0, scrollMax_, 0, 0);
    Invalidate();
    CenterWindowOnScreen(hwnd());
}

void CWizardDlg::RunSaveDialog() {
    if (!DataSetDialogs().saveTimetable) return;
    // The menu's 時間割保存 over the wizard, which waits for it with the frame.
    const fw::WindowRef frame(MainFrameWindow());
    // The frame is enabled again only if it was enabled before, so one disabled for another reason
    // stays so.
    const bool frameEnabled = frame.IsAlive() && frame.IsEnabled();
    if (frameEnabled) frame.Enable(false);
    DataSetDialogs().saveTimetable(hwnd());
    if (frameEnabled) frame.Enable(true);
}

void CWizardDlg::OnBack() {
    step_ = WizardBackStep(startPage_ ? kWizardStartPage : step_);
    ShowStep();
}

void CWizardDlg::OnNext() {
    // The stored step is passed along for the start page, where this button reads 続きから and
    // continues an earlier run.
    step_ = WizardNextStep(startPage_ ? kWizardStartPage : step_, g_wizardStep);
    ShowStep();
}

void CWizardDlg::OnCancel() {
    if (fw::MessageBoxSjis(hwnd(),
                           "ウィザード機能を終了してよろしいですか。\nウイザード機能はメニューより"
                           "選択できます。",
                           "ウィザード", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // Both values are set before the environment file is written, so that the file gets the step
    // just left.
    g_wizardShown = 0;
    g_wizardStep = step_;
    std::vector<std::string> missing;
    if (WriteEnvironmentFile("kvrdefs8", &missing) == kEnvWrittenKeysMissing) {
        // Without its lines the step and the start-up choice are not kept.
        const std::string keys = MissingKeysAmong(missing, {"[SEQENTIAL]", "[WIZARD]"});
        // Other missing keys are passed over without a message, and the wizard closes in either
        // case.
        if (!keys.empty())
            fw::MessageBoxSjis(
                hwnd(), "環境ファイルに次の項目がないため、設定を保存できませんでした。\r\n" + keys,
                "ウィザード", MB_OK | MB_ICONEXCLAMATION);
    }
    EndDialog(IDCANCEL);
}

void CWizardDlg::OnAlwaysStart() {
    // A value other than 1 counts as off and turns to 1. The choice reaches the environment file
    // when the wizard is closed.
    g_wizardAtStartup = g_wizardAtStartup == 1 ? 0 : 1;
    always_.SetChecked(g_wizardAtStartup == 1);
}

bool CWizardDlg::OnCommand(int id, int code, HWND control) {
    if (code == BN_CLICKED) {
        switch (id) {
            case IDC_WIZARD_BACK:
                OnBack();
                return true;
            case IDC_WIZARD_NEXT:
                OnNext();
                return true;
            case IDC_WIZARD_ALWAYS:
                OnAlwaysStart();
                return true;
            default:
                break;
        }
    }
    return fw::Dialog::OnCommand(id, code, control);
}

bool CWizardDlg::OnPaint() {
    fw::PaintDC paint(hwnd());
    const fw::DcOps dc(paint.get());
    const RECT area = GuideArea();
    dc.FillSolid(area, kGuideBackground);
    const int saved = dc.Save();
    // A scrolled guide is drawn partly outside its area; the clip keeps it off the title and
    // buttons until Restore.
    dc.ClipTo(area);
    dc.SetTransparent();
    fw::SelectGuard font(dc.get(), CurrentFont());
    const int height = GuideHeight();
    const int areaHeight = area.bottom - area.top;
    // A short guide stands in the middle of its area; a long one scrolls.
    const int top =
        height <= areaHeight ? area.top + (areaHeight - height) / 2 : area.top - scroll_;
    // A guide 100 high in an area of 200 starts 50 pixels down. One 260 high and scrolled by 60
    // starts 60 pixels above, so its end meets the area's lower edge.
    dc.DrawTextIn(kStepTexts[step_].guide,
                  RECT{area.left + 4, top + 4, area.right - 4, top + height},
                  DT_WORDBREAK | DT_NOPREFIX);
    dc.Restore(saved);
    return true;
}

// Positions are pixels of the guide: a line step moves 1, a page step 10. Codes not listed, such
// as the end of scrolling, change nothing.
bool CWizardDlg::OnVScroll(int code, int position, HWND) {
    int next = scroll_;
    switch (code) {
        case SB_LINEUP:
            next -= 1;
            break;
        case SB_LINEDOWN:
            next += 1;
            break;
        case SB_PAGEUP:
            next -= 10;
            break;
        case SB_PAGEDOWN:
            next += 10;
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            next = position;
            break;
        case SB_TOP:
            next = 0;
            break;
        case SB_BOTTOM:
            next = scrollMax_;
            break;
        default:
            return true;
    }
    // A page down from 55 with a maximum of 60 gives 65 and is cut to 60. scrollMax_ is never
    // negative, so the bounds are in order.
    scroll_ = std::clamp(next, 0, scrollMax_);
    fw::ScrollBarControl(Item(IDC_WIZARD_SCROLL)).SetPosition(scroll_);
    InvalidateArea(GuideArea(), false);
    return true;
}

bool CWizardDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        // Every static of the page takes the guide's colours, and none of them
        // has an object of its own to take them through reflection.
        case WM_CTLCOLORSTATIC:
            // The text background is set to the brush's colour as well; otherwise the letters
            // would stand in boxes of another colour.
            fw::DcOps(reinterpret_cast<HDC>(wParam)).SetBackColour(kGuideBackground);
            result = reinterpret_cast<LRESULT>(GuideBrush());
            return true;
        // The program's own message: the step it carries is not used.
        case WM_USER_WIZARD_START:
            return true;
        default:
            break;
    }
    return fw::Dialog::OnMessage(message, wParam, lParam, result);
}

CWizardDlg* WizardWindow() {
    return g_wizard.get();
}

void OpenWizard() {
    // Removes an earlier wizard first. This also clears g_wizardShown, so the flag has to be set
    // after it.
    DeleteWizard();
    g_wizardShown = 1;
    auto wizard = std::make_unique<CWizardDlg>();
    if (!wizard->CreateModeless(nullptr)) {
        g_wizardShown = 0;
        return;
    }
    // The message waits in the queue until the loop runs, by which time g_wizard holds the wizard.
    wizard->Post(WM_USER_WIZARD_START, kWizardStartWord, g_wizardStep);
    wizard->Show();
    g_wizard = std::move(wizard);
}

void DeleteWizard() {
    // Without its window the wizard no longer holds the navigation pane back.
    g_wizardShown = 0;
    if (g_wizard == nullptr) return;
    // The window goes before the object, since its messages are still handled by the object while
    // it is destroyed.
    if (g_wizard->IsAlive()) g_wizard->DestroyWindow();
    g_wizard.reset();
}

void ShowWizardAtStartup() {
    // Only 0 keeps the wizard closed here, while the check box shows a tick only for 1.
    if (g_wizardAtStartup == 0) {
        g_wizardShown = 0;
        return;
    }
    OpenWizard();
}

}  // namespace kvr::app
