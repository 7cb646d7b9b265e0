/*
 * Runs the navigation pane: two tabs with a tree each, a span bar and two buttons for shared
 * entry. Mouse and keyboard input ends in OpenEntry, which asks choice_ for an action; Carry then
 * closes the screens it names and posts its command to the main frame. Changing tabs also switches
 * the program's mode through g_prinaltoMode, after questions that may put the old tab back. tab_
 * holds the tab in force, and g_sharedEntryMode and g_prinaltoMode are not turned on together
 * here, because each change checks or disables the other.
 */
#include "app/navigation_pane.h"

#include <cstdint>

#include "app/data_set_dialogs.h"
#include "app/edition.h"
#include "app/kvr_app.h"
#include "app/main_frame.h"
#include "app/program_settings.h"
#include "app/screen_opener.h"
#include "app/win_host.h"
#include "app/wizard_dlg.h"
#include "app_rules/save_all_master_data.h"
#include "app_rules/screen_entry.h"
#include "construction/timetable_files.h"
#include "data/data_paths.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/text_file_reader.h"
#include "datasets/sheets_mode.h"
#include "datasets/span_sheet_work.h"
#include "datasets/work_copy_guard.h"
#include "framework/message_box.h"
#include "framework/redraw.h"
#include "navigation_ids.h"

namespace kvr::app {

namespace {

// Item data of a node without a command. OpenEntry turns it back into command 0 and tells choice_
// that the item is a heading.
constexpr std::intptr_t kHeading = -1;
constexpr int kPaneWidth = 230;
constexpr int kPaneHeight = 300;
constexpr int kImageSize = 16;
// The span bar has no control of the template; its id is its own.
constexpr int kSpanBarId = 267;
constexpr COLORREF kImageMaskColour = RGB(255, 0, 255);

// Owner of the message boxes and target of posted commands; null while there is no frame, in which
// case Carry posts nothing.
HWND Owner() {
    return g_mainFrame != nullptr ? g_mainFrame->hwnd() : nullptr;
}

// Lines of the current span folder's span list; -1 when it cannot be read.
int SpanListLines() {
    CTextFileReader reader;
    if (reader.Open(JoinFolder(g_spanDir, "kvrkik00.dat")) != 0) return -1;
    int lines = 0;
    std::string line;
    while (reader.NextLine(&line) == 1) ++lines;
    // An empty list gives 0, which is different from the -1 of an unreadable one.
    return lines;
}

}  // namespace

CNavigationPaneDlg::CNavigationPaneDlg() : fw::Dialog(IDD_NAVIGATION_PANE) {}

CNavigationPaneDlg::~CNavigationPaneDlg() {
    FreeImages();
}

HWND CNavigationPaneDlg::Tree(NavTab tab) const {
    return TreeOf(tab).hwnd();
}

// Any handle other than the Prinalto tree's counts as Kavelo, so the caller must first make sure
// that the message came from a tree, as OnNotify does by control id.
NavTab CNavigationPaneDlg::TabOfTree(HWND tree) const {
    return tree == Tree(NavTab::kPrinalto) ? NavTab::kPrinalto : NavTab::kKavelo;
}

bool CNavigationPaneDlg::OnInitDialog() {
    SetPosition(nullptr, 0, 0, kPaneWidth, kPaneHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    tabs_.Attach(hwnd(), IDC_NAV_TAB);
    // The trees must be attached before LoadImages and FillTree, which work through these
    // wrappers.
    TreeOf(NavTab::kKavelo).Attach(hwnd(), IDC_NAV_TREE_KAVELO);
    TreeOf(NavTab::kPrinalto).Attach(hwnd(), IDC_NAV_TREE_PRINALTO);
    for (const char* text : {"Kavelo", "Prinalto"}) tabs_.AddTab(text);
    g_prinaltoMode = 0;
    choice_.Arm(NavTab::kKavelo);
    choice_.Arm(NavTab::kPrinalto);
    LoadImages();
    FillTree(NavTab::kKavelo);
    FillTree(NavTab::kPrinalto);
    TreeOf(NavTab::kKavelo).Select(TreeOf(NavTab::kKavelo).Root());
    ShowTree(NavTab::kKavelo);
    SetItemText(IDC_NAV_SHARED_ENTRY, "分担作成（無効）");
    fw::WindowRef(Item(IDC_NAV_IMPORT_EXPORT)).Enable(false);
    g_sharedEntryMode = 0;
    // The width of 10 is only provisional; the OnSize call below stretches the bar to the pane and
    // places the other controls.
    spanBar_.Create(hwnd(), kSpanBarId, RECT{35, 10, 35 + 10, 40});
    const RECT client = ClientRect();
    OnSize(SIZE_RESTORED, client.right, client.bottom);
    return false;
}

// Drops an earlier strip first, so it can be called again. The strip depends on the edition.
void CNavigationPaneDlg::LoadImages() {
    FreeImages();
    const int id = IsJuniorHighEdition() ? IDB_NAV_IMAGES_JUNIOR : IDB_NAV_IMAGES_HIGH;
    // Without the strip the trees go without pictures.
    images_.LoadStrip(Instance(), id, kImageSize, kImageMaskColour);
    for (fw::TreeView& tree : trees_) tree.SetImageList(images_.get());
}

// Called before loading, on destruction of the window and from the destructor, so it must cope
// with an empty list and with trees whose windows are already gone.
void CNavigationPaneDlg::FreeImages() {
    if (images_.get() == nullptr) return;
    // A tree still alive must not paint from a list that is gone.
    for (fw::TreeView& tree : trees_)
        if (tree.IsAlive()) tree.SetImageList(nullptr);
    images_.Reset();
}

void CNavigationPaneDlg::OnDestroy() {
    FreeImages();
}

// Adds to the tree without emptying it, so a second call would double the entries. School kind and
// detail mode are read once, here; a later change of either does not alter the tree.
void CNavigationPaneDlg::FillTree(NavTab tab) {
    fw::TreeView& tree = TreeOf(tab);
    const int kind = g_schoolKind;
    for (const NavNode& node : NavigationTree(tab, kind, g_detailMode)) {
        // Groups and the items standing alone at the top share the group picture.
        HTREEITEM parent =
            tree.AddItem(nullptr, node.text, node.command != 0 ? node.command : kHeading, 0);
        for (const NavItem& item : node.items)
            tree.AddItem(parent, item.text, item.command, item.image);
    }
}

void CNavigationPaneDlg::ShowTree(NavTab tab) {
    fw::WindowRef(Tree(tab)).Show();
    fw::WindowRef(Tree(tab == NavTab::kKavelo ? NavTab::kPrinalto : NavTab::kKavelo)).Hide();
}

// Lays out from fixed margins. A client area of 230 by 300 gives a span bar 190 wide, a tab
// control of 220 by 205 at (5, 90) and trees of 210 by 170 at (10, 120).
bool CNavigationPaneDlg::OnSize(UINT, int width, int height) {
    auto place = [](HWND control, int x, int y, int w, int h) {
        // The resize at the start of OnInitDialog can arrive before the span bar is created and
        // the trees are attached. Sizes below zero in a very small pane become 0.
        if (control != nullptr)
            fw::WindowRef(control).SetPosition(nullptr, x, y, w > 0 ? w : 0, h > 0 ? h : 0,
                                               SWP_NOZORDER | SWP_NOACTIVATE);
    };
    place(spanBar_.hwnd(), 35, 10, width - 40, 30);
    place(Item(IDC_NAV_SHARED_ENTRY), 10, 50, 100, 20);
    place(Item(IDC_NAV_IMPORT_EXPORT), 120, 50, 100, 20);
    const int tabWidth = width - 10;
    const int tabHeight = height - 90 - 5;
    place(Item(IDC_NAV_TAB), 5, 90, tabWidth, tabHeight);
    for (NavTab tab : {NavTab::kKavelo, NavTab::kPrinalto})
        place(Tree(tab), 5 + 5, 90 + 30, tabWidth - 10, tabHeight - 30 - 5);
    // The trees lie over the tab control.
    for (NavTab tab : {NavTab::kKavelo, NavTab::kPrinalto})
        fw::WindowRef(Tree(tab)).SetPosition(HWND_TOP, 0, 0, 0, 0,
                                             SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return true;
}

HTREEITEM CNavigationPaneDlg::FindItem(NavTab tab, const std::string& text) const {
    return TreeOf(tab).FindItem(text);
}

// Closes in the order given and stops at the first refusal, leaving the command unposted and
// choice_ without its Done. Screens closed before the refusal stay closed.
bool CNavigationPaneDlg::Carry(const NavAction& action) {
    CKvrv8App* app = CKvrv8App::Instance();
    if (app != nullptr) {
        for (int type : action.close) {
            // A screen that keeps its work stops the choice.
            if (!app->Opener().CloseScreensOfType(type)) return false;
        }
    }
    // Posted and not sent, so the frame handles it only after the current tree or tab notification
    // has returned.
    if (action.command != 0 && Owner() != nullptr)
        fw::WindowRef(Owner()).Post(WM_COMMAND, MAKEWPARAM(action.command, 0));
    choice_.Done(action);
    return true;
}

void CNavigationPaneDlg::OpenEntry(NavTab tab, HTREEITEM item) {
    if (item == nullptr) return;
    const fw::TreeView& tree = TreeOf(tab);
    const std::intptr_t data = tree.ItemData(item);
    const NavAction action =
        choice_.Choose(tab, tree.ItemText(item), data == kHeading ? 0 : static_cast<int>(data),
                       data == kHeading, g_wizardShown == 1);
    if (action.open) Carry(action);
}

bool CNavigationPaneDlg::OnNotify(const NMHDR& header, LRESULT& result) {
    if (header.idFrom == IDC_NAV_TAB && header.code == TCN_SELCHANGE) {
        OnTabChange();
        return true;
    }
    if (header.idFrom != IDC_NAV_TREE_KAVELO && header.idFrom != IDC_NAV_TREE_PRINALTO)
        return false;
    const NavTab tab = TabOfTree(header.hwndFrom);
    // Clicks arm the tab's choice, and expanding or collapsing a node disarms it; both are
    // recorded before a later double click or Enter reaches Choose.
    switch (header.code) {
        case NM_CLICK:
            choice_.Arm(tab);
            return false;
        case TVN_ITEMEXPANDEDW:
        case TVN_ITEMEXPANDEDA:
            choice_.Disarm(tab);
            return false;
        case NM_DBLCLK:
            OpenEntry(tab, TreeOf(tab).ItemAtLastMessage());
            result = 0;
            return false;
        case TVN_KEYDOWN: {
            const auto& key = reinterpret_cast<const NMTVKEYDOWN&>(header);
            if (key.wVKey == VK_RETURN) OpenEntry(tab, TreeOf(tab).Selected());
            return false;
        }
        default:
            return false;
    }
}

bool CNavigationPaneDlg::OnCommand(int id, int code, HWND control) {
    if (id == IDC_NAV_SHARED_ENTRY && code == BN_CLICKED) {
        OnSharedEntryButton();
        return true;
    }
    if (id == IDC_NAV_IMPORT_EXPORT && code == BN_CLICKED) {
        if (DataSetDialogs().importExport) {
            // Passes a function instead of a result, so whether a screen is open can be asked at
            // the moment it matters.
            DataSetDialogs().importExport(Owner(), [] {
                CKvrv8App* app = CKvrv8App::Instance();
                return app != nullptr && app->IsAnyScreenOpen() == 1;
            });
        }
        return true;
    }
    // Enter in a tree reaches the dialog as IDOK.
    if (id == IDOK) {
        for (NavTab tab : {NavTab::kKavelo, NavTab::kPrinalto}) {
            if (!TreeOf(tab).HasFocus()) continue;
            OpenEntry(tab, TreeOf(tab).Selected());
            break;
        }
        // Enter counts as handled even when neither tree has the focus, so it never reaches the
        // base class as IDOK.
        return true;
    }
    return fw::Dialog::OnCommand(id, code, control);
}

// Selecting a tab from code sends no TCN_SELCHANGE, so the change is carried out by a direct call.
// The result is false when a question or an open screen kept the old tab.
bool CNavigationPaneDlg::SelectTab(NavTab tab) {
    tabs_.Select(tab == NavTab::kKavelo ? 0 : 1);
    OnTabChange();
    return tab_ == tab;
}

void CNavigationPaneDlg::OnTabChange() {
    const NavTab wanted = tabs_.Selected() == 1 ? NavTab::kPrinalto : NavTab::kKavelo;
    // Nothing happens for the tab already in force, so SelectTab may be called without checking
    // first.
    if (wanted == tab_) return;
    // By the time of the notification the control already shows the new tab, so each refusal must
    // put the selection back. This relies on tab_ keeping the old value until the end.
    auto stay = [&] { tabs_.Select(tab_ == NavTab::kKavelo ? 0 : 1); };

    if (wanted == NavTab::kPrinalto) {
        if (g_sharedEntryMode == 1) {
            fw::MessageBoxSjis(Owner(), "分担作成モードが有効のため、切り替えられません。",
                               "時間割作成システム", MB_OK | MB_ICONSTOP);
            stay();
            return;
        }
    } else if (AnySpanSheetChanged() &&
               fw::MessageBoxSjis(Owner(),
                                  "変更データがＳＰＵファイルに保存されていません。"
                                  "切り替えてよろしいですか。",
                                  "Prinalto", MB_YESNO | MB_ICONQUESTION) != IDYES) {
        // Going back empties the board and the sheet changes with it.
        stay();
        return;
    }
    // The screens close first: a board that closes hands its work on to the
    // work copy, and the question is about what it holds then.
    if (!Carry(choice_.LeaveTab())) {
        stay();
        return;
    }
    if (wanted == NavTab::kPrinalto && !LeaveWorkForSheets()) {
        stay();
        return;
    }
    if (wanted == NavTab::kPrinalto) {
        // The import and export button needs no change: shared entry was refused above, and while
        // it is off that button is disabled.
        fw::WindowRef(Item(IDC_NAV_SHARED_ENTRY)).Enable(false);
        EnterSheetsMode();
        SaveAllMasterData();
        ShowTree(NavTab::kPrinalto);
        g_rebuildNeeded = 0;
        g_prinaltoMode = 1;
    } else {
        fw::WindowRef(Item(IDC_NAV_SHARED_ENTRY)).Enable(true);
        ShowTree(NavTab::kKavelo);
        ClearBoardForSheets();
        // The change flags are used from 1 to 9; clearing them keeps the unsaved sheet question
        // from returning for changes just given up.
        for (int n = 1; n <= 9; ++n) g_sheetChanged[n] = 0;
        ForgetOtherSpansSheetWork();
        g_prinaltoMode = 0;
    }
    // Set only when everything has succeeded; an earlier return leaves the old tab and mode in
    // force.
    tab_ = wanted;
    // Screens left open show the board as it is now.
    if (g_mainFrame != nullptr) fw::RedrawWithChildren(g_mainFrame->Client(), true, false);
}

// Two separate checks: a plain question when SheetsSwitchAsks says so, then KeepUnsavedWork, which
// runs even if no question was needed. False from either keeps the current tab.
bool CNavigationPaneDlg::LeaveWorkForSheets() {
    if (SheetsSwitchAsks() &&
        fw::MessageBoxSjis(Owner(), "時間割データを保存していません。続けてよろしいですか。",
                           "時間割作成システム", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    // The print sheets write no work copy, but the board comes back empty
    // and its next closing writes over it: work only it holds is kept.
    WinHost host;
    // Declared after host so that it is destroyed first and never outlasts the host it refers to.
    ScopedHost scoped(host);
    return KeepUnsavedWork({"Prinalto に切り替える前に", "Prinalto には切り替えず、"});
}

void CNavigationPaneDlg::OnSharedEntryButton() {
    CKvrv8App* app = CKvrv8App::Instance();
    if (app != nullptr && app->IsAnyScreenOpen() == 1) {
        fw::MessageBoxSjis(Owner(), "全ての画面を閉じてください。", "時間割作成システム",
                           MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Checked for turning the mode off as well as on. One line or none passes, two are refused
    // with a message, and an unreadable list ends the attempt silently.
    const int lines = SpanListLines();
    if (lines < 0) return;
    if (lines > 1) {
        fw::MessageBoxSjis(Owner(),
                           "通年以外の期間が存在するため、分担作成モードを切り替えられません。",
                           "時間割作成システム", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (g_sharedEntryMode == 1) {
        if (fw::MessageBoxSjis(Owner(), "分担作成モードを無効にしますか？", "時間割作成システム",
                               MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        SetItemText(IDC_NAV_SHARED_ENTRY, "分担作成（無効）");
        fw::WindowRef(Item(IDC_NAV_IMPORT_EXPORT)).Enable(false);
        g_sharedEntryMode = 0;
        return;
    }
    if (fw::MessageBoxSjis(Owner(),
                           "分担モードを変更しますか？\r\n「読込」を行うと、既存の基礎情報を上書き"
                           "し、既に作成済みのコマ情報・時間割を削除します。\r\n時間割データの"
                           "バックアップを行った後、「読込」することをお勧めします。",
                           "時間割作成システム", MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return;
    // The label, the import and export button and the flag must change together, here and in the
    // branch that turns the mode off, because OnTabChange relies on the button matching the flag.
    SetItemText(IDC_NAV_SHARED_ENTRY, "分担作成（有効）");
    fw::WindowRef(Item(IDC_NAV_IMPORT_EXPORT)).Enable(true);
    g_sharedEntryMode = 1;
}

}  // namespace kvr::app
