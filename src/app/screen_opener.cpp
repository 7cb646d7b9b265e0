/*
 * Opens, reuses and closes the main frame's child screens and keeps the toolbar matched to them. A
 * command is mapped to a screen type, state_ decides whether to create a frame, raise the present
 * one or do nothing, and a new frame is entered in the template, slot and board lists.
 * FrameDestroyed takes the frame out of the slot and board lists again, so a list added on opening
 * needs its removal there. Views come from factories registered by type, with an empty view as the
 * fallback.
 */
#include "app/screen_opener.h"

#include <algorithm>

#include "app/child_frame.h"
#include "app/edition.h"
#include "app/main_frame.h"
#include "app/screen_view.h"
#include "base/screen_types.h"
#include "data/settings.h"
#include "data/span_sync.h"
#include "framework/program_module.h"
#include "framework/resources.h"
#include "framework/window_placement.h"

namespace kvr::app {

int g_sharedEntryMode = 0;
int g_frameClosing = 0;

namespace {

bool IsDisplayScreen(int type) {
    return ScreenHas(type, kDisplaySheet);
}

bool IsCalendarScreen(int type) {
    return ScreenHas(type, kCalendar);
}

// A static inside the function is made on first use, so registrations from static initialisers of
// other source files work in whatever order those run.
std::map<int, ScreenOpener::ViewFactory>& StartupFactories() {
    static std::map<int, ScreenOpener::ViewFactory> factories;
    return factories;
}

}  // namespace

void RegisterScreenView(int type, ScreenOpener::ViewFactory factory) {
    StartupFactories()[type] = std::move(factory);
}

// Can be called again: factories and templates already present stay as they are, so one set
// through SetViewFactory before wins over the registered one. Screen types with the same flag
// share one template.
void ScreenOpener::RegisterTemplates() {
    for (const auto& [type, factory] : StartupFactories()) {
        if (factories_.count(type) == 0) factories_[type] = factory;
    }
    for (const ScreenType& screen : ScreenTypes()) {
        if (templates_.Find(screen.flag) != nullptr) continue;
        templates_.Add(screen.flag, screen.templateId, nullptr);
    }
}

void ScreenOpener::SetViewFactory(int type, ViewFactory factory) {
    factories_[type] = std::move(factory);
}

// Only screens marked reusable get a slot, so others give null. The liveness test covers a slot
// whose window is already gone.
HWND ScreenOpener::WindowOf(int type) const {
    auto found = windowSlots_.find(type);
    return found != windowSlots_.end() && fw::WindowRef(found->second).IsAlive() ? found->second
                                                                                 : nullptr;
}

// True means the command belongs to a screen, even when nothing was opened; false means no screen
// has this command.
bool ScreenOpener::OpenByCommand(int command) {
    const ScreenType* screen = FindScreenByCommand(command);
    if (screen == nullptr) return false;
    if (screen->type == SCREEN_MANUAL) {
        bool force = false;
        // ManualBoardRequest may refuse, and also sets force, which is passed on to the decision
        // in OpenScreen.
        if (state_.ManualBoardRequest(command, force)) OpenScreen(SCREEN_MANUAL, force, true);
        return true;
    }
    if (screen->type == SCREEN_TIMETABLE_CREATION && !g_frameClosing &&
        !state_.IsOpen(SCREEN_TIMETABLE_CREATION) && !state_.IsOpen(SCREEN_SWAP_BOARD)) {
        // The boards go first, each through its own close path; one that
        // stays open keeps the console shut.
        if (!CloseScreensOfType(SCREEN_MANUAL)) return true;
        state_.SetOpen(SCREEN_MANUAL, false);
    }
    OpenScreen(screen->type);
    return true;
}

// Returns the frame only when a new one was made. Null also covers a screen merely brought to the
// front, so it is no sign of failure.
CChildFrame* ScreenOpener::OpenScreen(int type, bool force, bool addToManualList) {
    const ScreenType* screen = FindScreenType(type);
    if (screen == nullptr || g_mainFrame == nullptr) return nullptr;
    // Courses, students and elective groups live in tables only the
    // high-school edition has.
    if (IsHighSchoolOnlyScreen(type) &&
        (IsJuniorHighEdition() || g_schoolKind != kHighSchoolEdition))
        return nullptr;
    const OpenAction action = state_.Decide(*screen, force, g_frameClosing != 0);
    if (action == OpenAction::kNothing) return nullptr;
    if (action == OpenAction::kBringToFront) {
        if (HWND window = WindowOf(type)) {
            WINDOWPLACEMENT placement = fw::PlacementOf(window);
            // Restored before it is activated, because activating a minimized MDI child leaves it
            // minimized.
            if (placement.showCmd == SW_SHOWMINIMIZED) {
                placement.showCmd = SW_RESTORE;
                fw::SetPlacement(window, placement);
            }
            fw::WindowRef(g_mainFrame->Client())
                .Send(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(window));
            fw::BringToTop(window);
        }
        return nullptr;
    }

    fw::ScreenTemplate* screenTemplate = templates_.Find(screen->flag);
    if (screenTemplate == nullptr) return nullptr;
    // Set before the view is made, so code run by the factory sees the new type; the toolbar
    // switch at the end reads it too.
    g_currentScreenType = type;
    std::unique_ptr<CScreenView> view;
    auto factory = factories_.find(type);
    // A library may register its view after this opener was made.
    auto registered = StartupFactories().find(type);
    // This opener's own factory comes first, then a registration made since RegisterTemplates, and
    // last the empty view.
    if (factory != factories_.end() && factory->second)
        view = factory->second(type);
    else if (registered != StartupFactories().end() && registered->second)
        view = registered->second(type);
    else
        view = std::make_unique<CEmptyScreenView>(type);
    const ScreenRect rect = placement_.RectForNewFrame(type);
    DWORD style = WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX |
                  WS_MAXIMIZEBOX;
    if (placement_.MaximizeNext()) style |= WS_MAXIMIZE;
    const std::string caption =
        ScreenCaption(*screen, state_.ManualSerial(), g_sharedEntryMode == 1);
    RECT frameRect{rect.left, rect.top, rect.right, rect.bottom};
    // Ownership of the view moves into Create below; this pointer is kept for the OnInitialUpdate
    // call afterwards.
    CScreenView* viewPointer = view.get();
    const HINSTANCE instance = fw::ProgramModule();
    auto* child = new CChildFrame(type);
    // A template with a menu of its own brings it, with its keys, to its screens.
    child->SetOwnMenu(fw::LoadMenuResource(instance, screenTemplate->ResourceId()),
                      fw::LoadAcceleratorResource(instance, screenTemplate->ResourceId()));
    auto* frame = static_cast<CChildFrame*>(fw::MdiChild::Create(
        child, *g_mainFrame, std::move(view), caption, style, frameRect, instance));
    if (frame == nullptr) return nullptr;
    // The bookkeeping starts only here, so a failed creation leaves no frame in the template, no
    // slot and no open flag.
    lastFrame_ = frame;
    screenTemplate->AddFrame(frame->hwnd());
    if (addToManualList) {
        manualBoards_.push_back(frame->hwnd());
        state_.ManualBoardCreated();
    }
    // The slot is filled before OnInitialUpdate, so code run from there already finds the window
    // through WindowOf, while the open flag follows after it.
    if (screen->reusable) windowSlots_[type] = frame->hwnd();
    viewPointer->OnInitialUpdate();
    state_.SetOpen(screen->flag, true);
    if (screen->toolbar != kNoBar) SwitchToolbar(screen->toolbar);
    return frame;
}

// False only when a document refused to close; an unknown type or a missing template has nothing
// to close and counts as done.
bool ScreenOpener::CloseScreensOfType(int type) {
    const ScreenType* screen = FindScreenType(type);
    if (screen == nullptr) return true;
    fw::ScreenTemplate* screenTemplate = templates_.Find(screen->flag);
    return screenTemplate == nullptr || screenTemplate->CloseAllDocuments();
}

void ScreenOpener::SwitchToolbar(int toolbar) {
    if (g_mainFrame == nullptr || toolbar == currentToolbar_) return;
    // An unknown toolbar returns before anything is hidden, so the present one stays.
    fw::ToolBar* bar = g_mainFrame->ScreenToolBar(toolbar);
    if (bar == nullptr) return;
    HideCurrentToolbar();
    g_mainFrame->ShowBar(bar, true);
    const int dialogBar = AttachedDialogBar(toolbar, g_currentScreenType, g_weekMode);
    if (dialogBar != kNoBar) g_mainFrame->ShowBar(g_mainFrame->DialogBarById(dialogBar), true);
    // Must come after HideCurrentToolbar, which resets the member to kNoBar.
    currentToolbar_ = toolbar;
}

void ScreenOpener::HideCurrentToolbar() {
    if (g_mainFrame == nullptr || currentToolbar_ == kNoBar) return;
    const int dialogBar = AttachedDialogBar(currentToolbar_, g_currentScreenType, g_weekMode);
    if (dialogBar != kNoBar) g_mainFrame->ShowBar(g_mainFrame->DialogBarById(dialogBar), false);
    g_mainFrame->ShowBar(g_mainFrame->ScreenToolBar(currentToolbar_), false);
    currentToolbar_ = kNoBar;
}

void ScreenOpener::FrameDestroyed(CChildFrame& frame) {
    const int type = frame.ScreenType();
    // The normal position is the restored rectangle even for a maximized or minimized frame; the
    // maximized state is passed separately.
    const RECT& normal = frame.LastPlacement().rcNormalPosition;
    placement_.FrameClosed(type, {normal.left, normal.top, normal.right, normal.bottom},
                           frame.WasMaximized());
    if (const ScreenType* screen = FindScreenType(type)) state_.SetOpen(screen->flag, false);
    if (type == SCREEN_MANUAL) {
        // The last board takes the place of the closed one, so the order is not kept: closing A in
        // A, B, C leaves C, B. The count in state_ drops only for a board that was listed.
        auto found = std::find(manualBoards_.begin(), manualBoards_.end(), frame.hwnd());
        if (found != manualBoards_.end()) {
            *found = manualBoards_.back();
            manualBoards_.pop_back();
            state_.ManualBoardClosed();
        }
        state_.SetOpen(SCREEN_MANUAL, false);
    }
    // Erasing invalidates the iterator, so the loop goes on from the one erase returns. This has
    // to precede the sync below, which goes through the slots.
    for (auto slot = windowSlots_.begin(); slot != windowSlots_.end();) {
        slot = slot->second == frame.hwnd() ? windowSlots_.erase(slot) : std::next(slot);
    }
    if (lastFrame_ == &frame) lastFrame_ = nullptr;
    HideCurrentToolbar();
    // The toolbar was just hidden, so the remembered child is forgotten; otherwise the sync would
    // take an unchanged active child as done and show no bar.
    lastSyncedChild_ = nullptr;
    SyncScreenToolbar();
}

// Gives the active child its toolbar back while a display or calendar screen is open, and does
// nothing when the active child is the one handled last.
void ScreenOpener::SyncScreenToolbar() {
    if (g_mainFrame == nullptr) return;
    bool displayOpen = false;
    bool calendarOpen = false;
    for (const auto& [type, window] : windowSlots_) {
        if (!fw::WindowRef(window).IsAlive()) continue;
        displayOpen = displayOpen || IsDisplayScreen(type);
        calendarOpen = calendarOpen || IsCalendarScreen(type);
    }
    if (!displayOpen && !calendarOpen) return;
    fw::MdiChild* active = g_mainFrame->ActiveChild();
    HWND activeWindow = active != nullptr ? active->hwnd() : nullptr;
    if (activeWindow == lastSyncedChild_) return;
    lastSyncedChild_ = activeWindow;
    auto* frame = dynamic_cast<CChildFrame*>(active);
    if (frame == nullptr) return;
    const int type = frame->ScreenType();
    // Display screens take precedence: with one of each kind open, activating the calendar screen
    // switches nothing unless it is a display screen as well.
    const bool matches = displayOpen ? IsDisplayScreen(type) : IsCalendarScreen(type);
    // The active window must be the one in its type's slot. Slots are filled only for known types,
    // so the lookup below finds its entry.
    if (!matches || WindowOf(type) != activeWindow) return;
    SwitchToolbar(FindScreenType(type)->toolbar);
}

}  // namespace kvr::app
