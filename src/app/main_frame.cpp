#include "app/main_frame.h"

#include "app/child_frame.h"
#include "app/data_set_dialogs.h"
#include "app/display_fonts.h"
#include "app/edition.h"
#include "app/environment_dlg.h"
#include "app/kvr_app.h"
#include "app/main_toolbars.h"
#include "app/program_icon.h"
#include "app/screen_opener.h"
#include "app/splash_wnd.h"
#include "app/window_layout.h"
#include "app/wizard_dlg.h"
#include "app_rules/environment_file.h"
#include "app_rules/exit_checks.h"
#include "app_rules/save_all_master_data.h"
#include "app_rules/screen_entry.h"
#include "app_rules/startup_loader.h"
#include "base/paint_globals.h"
#include "base/screen_types.h"
#include "base/window_messages.h"
#include "data/grids.h"
#include "data/span_list.h"
#include "data/span_sync.h"
#include "datasets/span_dates.h"
#include "datasets/span_propagation.h"
#include "datasets/span_select.h"
#include "datasets/span_sheet_work.h"
#include "datasets/work_copy_guard.h"
#include "framework/cursors.h"
#include "framework/gdi_making.h"
#include "framework/gdi_stock.h"
#include "framework/menu_release.h"
#include "framework/message_box.h"
#include "framework/message_line.h"
#include "framework/program_module.h"
#include "framework/program_pauses.h"
#include "framework/redraw.h"
#include "framework/resources.h"
#include "framework/window_text.h"
#include "kvr2014_ids.h"
#include "navigation_ids.h"

namespace kvr::app {

CMainFrame* g_mainFrame = nullptr;
fw::Brush g_btnFaceBrush;

namespace {

constexpr wchar_t kMainFrameClassName[] = L"KvrMainFrame";

// The places of the bars along the top. A screen's toolbar and its dialog
// bar come and go with the screen; their slots keep the places of the others.
enum BarSlot { kMainSlot, kScreenToolbarSlot, kScreenDialogBarSlot, kMessageSlot };

struct BarSpec {
    int id;
    const char* caption;
    int slot;
};
constexpr BarSpec kDialogBars[] = {
    {IDD_BAR_MANUAL, "手動", kScreenDialogBarSlot},
    {IDD_BAR_SWAP, "手差替", kScreenDialogBarSlot},
    {IDD_BAR_ASSIGN, "割当", kScreenDialogBarSlot},
    {IDD_BAR_DISPLAY, "表示", kScreenDialogBarSlot},
    {IDD_BAR_HOURS, "時数計算", kScreenDialogBarSlot},
    {IDD_BAR_EXAM, "試験時間割", kScreenDialogBarSlot},
    {IDD_BAR_MESSAGE, "", kMessageSlot},
};

// The screens whose texts depend on the subject names' display length.
bool ShowsSubjectNames(int type) {
    return ScreenHas(type, kShowsSubjectNames);
}

}  // namespace

std::string FrameCaption() {
    const int id = IsJuniorHighEdition() ? IDS_EDITION_JUNIOR : IDS_EDITION_HIGH;
    std::string name = fw::LoadStringSjis(fw::ProgramModule(), id);
    if (name.empty())
        name = IsJuniorHighEdition() ? "Kavelo中学校 Ver.17" : "Kavelo高等学校 Ver.10";
    return name + SpanTitleSuffix(g_currentSpan);
}

void UpdateMainWindowTitle() {
    if (g_mainFrame != nullptr && g_mainFrame->IsAlive()) g_mainFrame->SetText(FrameCaption());
}

void PostFrameCommand(int command) {
    if (g_mainFrame != nullptr && g_mainFrame->IsAlive())
        g_mainFrame->Post(WM_COMMAND, static_cast<WPARAM>(command));
}

CMainFrame::CMainFrame(HINSTANCE instance) : instance_(instance) {
    OnCommandId(ID_VIEW_ENVIRONMENT, [this] { OnEnvironment(); });
    OnCommandId(
        ID_VIEW_NAVIGATION_BAR, [this] { OnToggleNavigationBar(); },
        [this](fw::CommandState& state) { state.SetCheck(navigationBarShown_); });
    OnCommandId(ID_APP_EXIT, [this] { Post(WM_CLOSE); });
    // The span bar's button has no bar to show in this frame.
    OnCommandId(ID_VIEW_SPAN_BAR, [] {});
}

CMainFrame::~CMainFrame() {
    fw::SetMessageLineWindow(nullptr);
    if (g_mainFrame == this) g_mainFrame = nullptr;
}

bool CMainFrame::Create() {
    if (!RegisterClass(instance_, kMainFrameClassName, fw::SystemCursor(IDC_ARROW),
                       reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), CS_DBLCLKS))
        return false;
    g_mainFrame = this;
    // The screens left open may have painted a span's tables while the
    // whole year's edits were carried into the spans.
    g_spansCarried = [] {
        if (g_mainFrame != nullptr && g_mainFrame->IsAlive())
            fw::RedrawWithChildren(g_mainFrame->Client(), true, false);
    };
    HMENU menu = fw::LoadMenuResource(instance_, IDR_MAINFRAME);
    if (!CreateEx(0, kMainFrameClassName, FrameCaption(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, menu,
                  instance_)) {
        if (menu != nullptr && !IsAlive()) fw::ReleaseMenu(menu);
        g_mainFrame = nullptr;
        return false;
    }
    if (createFailed_) {
        // A bar the frame cannot be without: the program cannot go on.
        DestroyWindow();
        g_mainFrame = nullptr;
        return false;
    }
    SetAccelerators(fw::LoadAcceleratorResource(instance_, IDR_MAINFRAME));
    Show(SW_SHOWMAXIMIZED);
    UpdateNow();
    return true;
}

fw::ToolBar* CMainFrame::ScreenToolBar(int id) {
    auto found = screenToolBars_.find(id);
    return found != screenToolBars_.end() ? found->second.get() : nullptr;
}

fw::DialogBar* CMainFrame::DialogBarById(int id) {
    auto found = dialogBars_.find(id);
    return found != dialogBars_.end() ? found->second.get() : nullptr;
}

bool CMainFrame::OnCreate(const CREATESTRUCTW& create) {
    // The framework registers the class without an icon; the class takes the
    // program's before the frame is first shown.
    SetProgramClassIcons(hwnd(), instance_);
    CSplashWnd::ShowSplashScreen(hwnd());
    // The picture stays in view a moment before the frame is built under it.
    if (CSplashWnd::Current() != nullptr) {
        CSplashWnd::Current()->UpdateNow();
        fw::PauseFor(2500);
    }
    InitDisplayFonts(hwnd());
    g_currentScreenType = -1;
    createFailed_ = true;  // until every bar is there
    fw::MdiFrame::OnCreate(create);
    if (Client() == nullptr) return false;
    CenterWindowOnScreen(hwnd());
    const COLORREF face = fw::SystemColour(COLOR_BTNFACE);
    g_btnFaceColour = MakeColour(GetRValue(face), GetGValue(face), GetBValue(face));
    g_btnFaceBrush = fw::SolidBrush(face);

    if (!mainToolBar_.Create(hwnd(), kMainToolbarId, ToolbarButtons(kMainToolbarId), instance_, 0))
        return false;
    AddBarToSlot(&mainToolBar_, kMainSlot);
    mainToolBar_.Show(SW_SHOWNA);

    if (!navigationBar_.Create(hwnd(), IDD_NAVIGATION_PANE, "Kavelo", WM_USER_NAVBAR_HIDDEN,
                               [this] { RecalcLayout(); }) ||
        !navigationBar_.Host(navigationPane_))
        return false;

    for (const BarSpec& spec : kDialogBars) {
        auto bar = std::make_unique<fw::DialogBar>(spec.id, instance_);
        if (!bar->Create(*this, spec.id)) return false;
        bar->SetBarCaption(spec.caption);
        // A screen's dialog bar shows only with its screen.
        if (spec.slot == kMessageSlot) bar->Show(SW_SHOWNA);
        AddBarToSlot(bar.get(), spec.slot);
        dialogBars_[spec.id] = std::move(bar);
    }
    for (int id : kScreenToolbarIds) {
        auto bar = std::make_unique<fw::ToolBar>();
        // A toolbar that cannot be made is left out; its screens show none.
        if (!bar->Create(hwnd(), id, ToolbarButtons(id), instance_, 0)) continue;
        AddBarToSlot(bar.get(), kScreenToolbarSlot);
        screenToolBars_[id] = std::move(bar);
    }
    fw::SetMessageLineWindow(DialogBarById(IDD_BAR_MESSAGE)->ItemHandle(IDC_MESSAGE_LINE));
    mainToolBar_.SetButtonChecked(ID_VIEW_NAVIGATION_BAR, true);
    RecalcLayout();
    createFailed_ = false;
    return false;
}

bool CMainFrame::OnClose() {
    // Before the data set is loaded there is nothing to check, ask or save.
    if (g_startupDone == 1) {
        const std::string unpaired = UnpairedWeekCellsText();
        if (!unpaired.empty()) {
            fw::MessageBoxSjis(hwnd(), unpaired, "時間割作成システム", MB_OK | MB_ICONEXCLAMATION);
            return true;
        }
        if (g_prinaltoMode == 1) {
            // Another span's edits left in its work set are lost as well.
            if (AnySpanSheetChanged() &&
                fw::MessageBoxSjis(hwnd(),
                                   "変更データがＳＰＵファイルに保存されていません。"
                                   "終了してよろしいですか。",
                                   "Prinalto", MB_YESNO | MB_ICONQUESTION) != IDYES)
                return true;
        }
        if (fw::MessageBoxSjis(hwnd(), "終了してよろしいですか。", "時間割作成システム",
                               MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES)
            return true;
    }
    DeleteWizard();
    g_frameClosing = 1;
    const bool closed = CloseAllChildren();
    g_frameClosing = 0;
    if (!closed) return true;
    if (g_startupDone == 1) {
        // The closed boards have handed their work on to the work copy.
        OfferWorkCopySave();
        SaveOnScreenClosed(g_currentScreenType);
    }
    DestroyWindow();
    return true;
}

void CMainFrame::OfferWorkCopySave() {
    if (!ShouldOfferWorkCopySave()) return;
    if (fw::MessageBoxSjis(hwnd(), WorkCopySaveQuestion(), "時間割作成システム",
                           MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES)
        return;
    if (DataSetDialogs().saveTimetable) DataSetDialogs().saveTimetable(hwnd());
}

void CMainFrame::OnDestroy() {
    DeleteWizard();
    CSplashWnd::HideSplashScreen();
    g_btnFaceBrush = fw::Brush();
    FreeDisplayFonts();
    fw::EndMessageLoop(0);
}

// The program's own messages from the screens and the bars.
bool CMainFrame::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_USER_SCREEN_CLOSED) {
        OnScreenClosed(static_cast<int>(wParam));
        result = 1;
        return true;
    }
    if (message == WM_USER_SPANBAR_HIDDEN) {
        mainToolBar_.SetButtonChecked(ID_VIEW_SPAN_BAR, wParam != 0);
        return true;
    }
    if (message == WM_USER_NAVBAR_HIDDEN) {
        navigationBarShown_ = false;
        RecalcLayout();
        mainToolBar_.SetButtonChecked(ID_VIEW_NAVIGATION_BAR, false);
        return true;
    }
    return fw::MdiFrame::OnMessage(message, wParam, lParam, result);
}

void CMainFrame::OnScreenClosed(int screenType) {
    SaveOnScreenClosed(screenType);
}

void CMainFrame::OnEnvironment() {
    CEnvironmentDlg dialog;
    if (dialog.DoModal(hwnd()) != IDOK) return;
    std::vector<std::string> missing;
    if (WriteEnvironmentFile("kvrdefs8", &missing) == kEnvWrittenKeysMissing) {
        // Only the keys this dialog sets matter here; the file keeps the others.
        const std::string keys =
            MissingKeysAmong(missing, {"[PFONT]", "[PSIZE]", "[PCOLOR]", "[SLEN]", "[SEX]"});
        if (!keys.empty())
            fw::MessageBoxSjis(
                hwnd(), "環境ファイルに次の項目がないため、設定を保存できませんでした。\r\n" + keys,
                "環境設定", MB_OK | MB_ICONEXCLAMATION);
    }
    if (ShowsSubjectNames(g_currentScreenType)) {
        g_nameLengthChanged = 1;
        CKvrv8App* app = CKvrv8App::Instance();
        if (app != nullptr && app->Opener().LastFrame() != nullptr)
            fw::RedrawWithChildren(app->Opener().LastFrame()->hwnd(), true, false);
    }
    MeasureDisplayFontMetrics(hwnd());
}

void CMainFrame::OnToggleNavigationBar() {
    navigationBarShown_ = !navigationBar_.IsShown();
    if (navigationBarShown_) {
        navigationBar_.ShowDocked();
    } else {
        navigationBar_.HidePane(false);
    }
    mainToolBar_.SetButtonChecked(ID_VIEW_NAVIGATION_BAR, navigationBarShown_);
}

}  // namespace kvr::app
