/*
 * Lets a test act on windows while its own thread is stuck in a modal loop. A thread timer is
 * served by whatever loop is running, and each tick tries the current step of the registered
 * script. The ready-made steps poll: they look for a window, return false while it is absent, and
 * otherwise post their input and return true. A second, slower timer runs during each test and
 * watches for dialogs while no script is registered. On either timer, a dialog that holds the
 * thread too long ends in a test failure and is cancelled.
 */
#include "modal_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "framework/window_text.h"
#include "ui_driver.h"

namespace kvr::uitest {

namespace {

// The script that ticks serve. A timer callback gets no pointer of its own, so Tick finds its
// object here; the constructor sets it and the destructor clears it.
ModalScript* g_script = nullptr;

// #32770 is the system's class for dialogs, message boxes included. A longer class name is cut to
// 15 characters and so still cannot compare equal.
bool IsDialogClass(HWND window) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    return std::wstring_view(name) == L"#32770";
}

struct ScriptThreadDialog {
    HWND found = nullptr;
};

BOOL CALLBACK FirstDialog(HWND window, LPARAM param) {
    if (!IsWindowVisible(window) || !IsDialogClass(window)) return TRUE;
    reinterpret_cast<ScriptThreadDialog*>(param)->found = window;
    return FALSE;
}

// Must run while the box is still up, since everything is read from its live controls. A null seen
// means the caller wants no record.
void Record(HWND box, SeenBox* seen) {
    if (seen == nullptr) return;
    seen->found = true;
    seen->caption = fw::GetWindowTextSjis(box);
    // The last static with text wins; the empty text of an icon's static must not overwrite the
    // message.
    for (const std::string& text : StaticTexts(box))
        if (!text.empty()) seen->text = text;
    seen->icon = BoxIcon(box);
}

}  // namespace

HICON BoxIcon(HWND box) {
    // The style word also holds flags such as WS_CHILD and WS_VISIBLE, so only the type bits under
    // the mask are compared.
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
        if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
            return reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
    return nullptr;
}

namespace {

// The test in which a script last ran out of time: its later scripts wait
// only briefly, so that a test whose dialogs never came fails within
// ctest's limit rather than being cut off by it.
const ::testing::TestInfo* g_timedOutTest = nullptr;
// A ceiling, not a replacement: a script given 500 ms keeps 500, one given more than 5000 gets
// 5000.
constexpr ULONGLONG kAfterTimeoutMs = 5000;

std::vector<HWND> ShownDialogs() {
    std::vector<HWND> shown;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM param) -> BOOL {
            if (IsWindowVisible(window) && IsDialogClass(window))
                reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&shown));
    return shown;
}

// The shown dialogs of this thread that hold it in a loop of their own: a
// modal one disables its owner (a box of no owner is taken as modal too); a
// modeless one, such as a board's list of moves, may stay as long as its
// test likes.
std::vector<HWND> ModalDialogs() {
    std::vector<HWND> modal;
    for (HWND shown : ShownDialogs()) {
        HWND owner = GetWindow(shown, GW_OWNER);
        if (owner == nullptr || !IsWindowEnabled(owner)) modal.push_back(shown);
    }
    return modal;
}

// The shown windows of this thread as a failure names them.
std::string ShownWindowsText() {
    // Takes in every shown top-level window, not only dialogs, so that a failure also shows what
    // came up instead.
    std::string text;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM param) -> BOOL {
            if (!IsWindowVisible(window)) return TRUE;
            auto* out = reinterpret_cast<std::string*>(param);
            *out += "\n  \"" + fw::GetWindowTextSjis(window) + "\"";
            for (const std::string& said : StaticTexts(window))
                if (!said.empty()) *out += " \"" + said + "\"";
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&text));
    return text.empty() ? " none" : text;
}

// The cancel is posted, so the dialog's own loop handles it once the timer callback has returned.
// Hiding the dialog at once drops it from ShownDialogs, and later ticks do not count it again.
void Cancel(HWND dialog) {
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    ShowWindow(dialog, SW_HIDE);
}

// A modal dialog that nothing answers holds its test in the dialog's loop
// until ctest ends the whole program: one left shown while no script runs is
// cancelled after the limit, failing its test.
std::map<HWND, ULONGLONG> g_unscriptedSince;
UINT_PTR g_watchTimer = 0;

void CALLBACK WatchUnscripted(HWND, UINT, UINT_PTR, DWORD) {
    if (g_script != nullptr) {
        // Time spent under a script does not count: once it is gone, a dialog still shown starts
        // from zero.
        g_unscriptedSince.clear();
        return;
    }
    const ULONGLONG now = GetTickCount64();
    // Rebuilt on each tick: a dialog still up keeps the time it was first seen, and one that has
    // gone drops out, so its old time is not carried on.
    std::map<HWND, ULONGLONG> since;
    for (HWND shown : ModalDialogs()) {
        const auto known = g_unscriptedSince.find(shown);
        since[shown] = known != g_unscriptedSince.end() ? known->second : now;
    }
    g_unscriptedSince = since;
    for (const auto& [dialog, shownSince] : since) {
        if (now - shownSince <= static_cast<ULONGLONG>(kDefaultTimeoutMs)) continue;
        ADD_FAILURE() << "the dialog \"" << fw::GetWindowTextSjis(dialog)
                      << "\" held this thread for over " << kDefaultTimeoutMs / 1000
                      << " s with no script to answer it; this thread showed:"
                      << ShownWindowsText();
        Cancel(dialog);
        // The loop walks the local copy, so erasing from the global map does not disturb it.
        g_unscriptedSince.erase(dialog);
    }
}

class UnscriptedDialogWatch : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        g_unscriptedSince.clear();
        // With no window given, the system picks the timer's id; it must be kept, as KillTimer
        // needs it.
        g_watchTimer = SetTimer(nullptr, 0, 1000, &WatchUnscripted);
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        if (g_watchTimer != 0) KillTimer(nullptr, g_watchTimer);
        g_watchTimer = 0;
    }
};

// The bool exists only to run the lambda during static initialisation. GoogleTest owns the
// appended listener and deletes it.
[[maybe_unused]] const bool g_watching = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new UnscriptedDialogWatch);
    return true;
}();

}  // namespace

ModalScript::ModalScript(std::vector<Step> steps, int timeoutMs)
    : steps_(std::move(steps)), limit_(static_cast<ULONGLONG>(timeoutMs)) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The null check matters: outside a test both pointers may be null, and would compare equal
    // without any script having timed out.
    if (test != nullptr && test == g_timedOutTest) limit_ = std::min(limit_, kAfterTimeoutMs);
    // The first step's time runs from here, not from when its dialog opens, so slow work between
    // the two counts against it.
    deadline_ = GetTickCount64() + limit_;
    g_script = this;
    timer_ = SetTimer(nullptr, 0, 30, &ModalScript::Tick);
}

ModalScript::~ModalScript() {
    if (timer_ != 0) KillTimer(nullptr, timer_);
    // Clears the pointer only if it is still this script's, so that a script registered later
    // stays registered.
    if (g_script == this) g_script = nullptr;
}

// Usually called after the modal call has returned, when no other loop serves the timer. It ends
// either way, because Tick sets gaveUp_ once a step's deadline passes.
bool ModalScript::WaitUntilFinished() {
    while (!Finished() && !gaveUp_) PumpMessages(20);
    // Not the opposite of gaveUp_: a script that did all its steps and then gave up on a later
    // dialog still returns true.
    return Finished();
}

void ModalScript::GiveUp(const std::string& why) {
    // Makes later ticks return at once, so one script reports at most one failure.
    gaveUp_ = true;
    g_timedOutTest = ::testing::UnitTest::GetInstance()->current_test_info();
    // The windows are listed before the cancelling below, which hides them.
    ADD_FAILURE() << why << "; this thread showed:" << ShownWindowsText();
    // The modal loop under test returns: whatever dialog this thread still
    // shows is cancelled.
    for (HWND shown : ShownDialogs()) Cancel(shown);
}

void CALLBACK ModalScript::Tick(HWND, UINT, UINT_PTR, DWORD) {
    ModalScript* script = g_script;
    // A step may itself pump messages or open a dialog, and the timer then ticks inside it;
    // running_ keeps such a nested tick from starting the same step again.
    if (script == nullptr || script->running_ || script->gaveUp_) return;
    const ULONGLONG now = GetTickCount64();
    // Whole seconds: 5000 ms reads "5 s", and a limit below 1000 ms reads "0 s".
    const std::string seconds = std::to_string(script->limit_ / 1000) + " s";
    if (script->Finished()) {
        // A dialog that came up after the last step and stays.
        std::map<HWND, ULONGLONG> since;
        for (HWND shown : ModalDialogs()) {
            // Dialogs already up when the last step was done are excused: one may be the box that
            // step has just answered and that has yet to close.
            if (std::find(script->shownAtEnd_.begin(), script->shownAtEnd_.end(), shown) !=
                script->shownAtEnd_.end())
                continue;
            const auto known = script->newSince_.find(shown);
            since[shown] = known != script->newSince_.end() ? known->second : now;
        }
        script->newSince_ = since;
        for (const auto& [dialog, shownSince] : since) {
            if (now - shownSince <= script->limit_) continue;
            script->GiveUp("every step of the script was done, and the dialog \"" +
                           fw::GetWindowTextSjis(dialog) +
                           "\" that came up after them held this thread for over " + seconds);
            // One report is enough, as GiveUp has cancelled every shown dialog, not only this one.
            return;
        }
        return;
    }
    // Checked before the step is tried, so a step whose deadline passed while the thread was busy
    // gets no last attempt.
    if (now > script->deadline_) {
        const Step& step = script->steps_[script->next_];
        // next_ counts from 0 and the message from 1: next_ 0 in a script of one step reads "step
        // 1 of 1". A step built from a bare callable has no awaited text and is told as "its
        // condition".
        script->GiveUp("step " + std::to_string(script->next_ + 1) + " of " +
                       std::to_string(script->steps_.size()) + " of the script (awaiting " +
                       (step.Awaited().empty() ? std::string("its condition") : step.Awaited()) +
                       ") was not done within " + seconds);
        return;
    }
    script->running_ = true;
    const bool done = script->steps_[script->next_]();
    script->running_ = false;
    if (!done) return;
    ++script->next_;
    // The clock is read again, because the step may have taken long and the next one is due its
    // full limit.
    script->deadline_ = GetTickCount64() + script->limit_;
    if (script->Finished()) script->shownAtEnd_ = ShownDialogs();
}

HWND FindShownThreadWindow(const std::function<bool(HWND)>& matches) {
    struct Search {
        // A reference is enough, since EnumThreadWindows returns before matches goes out of scope.
        const std::function<bool(HWND)>& matches;
        HWND found = nullptr;
    } search{matches};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM param) -> BOOL {
            auto* s = reinterpret_cast<Search*>(param);
            // Visibility comes first, so matches is asked only about shown windows; the first
            // match ends the search.
            if (!IsWindowVisible(window) || !s->matches(window)) return TRUE;
            s->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND FindBoxWith(const std::string& caption, int item) {
    return FindShownThreadWindow([&](HWND window) {
        return fw::GetWindowTextSjis(window) == caption && GetDlgItem(window, item) != nullptr;
    });
}

// seen is written from a later tick, so it must outlive the script.
ModalScript::Step AnswerBox(std::string caption, int button, SeenBox* seen) {
    // Built before the capture below moves caption away.
    std::string awaited = "a box captioned \"" + caption + "\"";
    return {std::move(awaited), [caption = std::move(caption), button, seen]() {
                HWND box = FindDialog(caption);
                if (box == nullptr) return false;
                Record(box, seen);
                // Posted rather than sent: the step counts as done once the press is queued, and
                // the box closes after the tick, in its own loop.
                PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
                return true;
            }};
}

ModalScript::Step AnswerAnyBox(int button, SeenBox* seen) {
    return {"any message box", [button, seen]() {
                ScriptThreadDialog search;
                // Goes by window class alone, so any shown dialog of this thread is taken, not
                // just a message box.
                EnumThreadWindows(GetCurrentThreadId(), &FirstDialog,
                                  reinterpret_cast<LPARAM>(&search));
                if (search.found == nullptr) return false;
                Record(search.found, seen);
                PostMessageW(search.found, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
                return true;
            }};
}

namespace {

struct SayingSearch {
    const std::string& text;
    HWND found = nullptr;
};

BOOL CALLBACK MatchSaying(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<SayingSearch*>(param);
    if (!IsWindowVisible(window)) return TRUE;
    for (const std::string& shown : StaticTexts(window)) {
        // The whole text must be equal; a part of it does not match.
        if (shown == search->text) {
            search->found = window;
            return FALSE;
        }
    }
    return TRUE;
}

}  // namespace

HWND FindBoxSaying(const std::string& text) {
    SayingSearch search{text};
    EnumThreadWindows(GetCurrentThreadId(), &MatchSaying, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

ModalScript::Step PressInBoxSaying(std::string text, int id) {
    std::string awaited = "a box saying \"" + text + "\"";
    return {std::move(awaited), [text = std::move(text), id] {
                HWND box = FindBoxSaying(text);
                if (box == nullptr) return false;
                PostMessageW(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
                return true;
            }};
}

ModalScript::Step PressInDialog(std::string caption, int button) {
    return {"the dialog \"" + caption + "\"", [caption, button] {
                HWND dialog = FindDialog(caption);
                if (dialog == nullptr) return false;
                // Passes the button's handle in lParam, as a real click's WM_COMMAND does, for
                // handlers that look at the sender.
                PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                             reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
                return true;
            }};
}

ModalScript::Step SaveAs(std::string path) {
    // The name box of the system's file dialogs: a combo box, or an edit.
    static constexpr int kFileNameIds[2] = {0x47C, 0x480};
    return {"a file dialog to name \"" + path + "\"", [path] {
                // The dialog is known by its name box, whatever its caption.
                HWND dialog = FindShownThreadWindow([](HWND window) {
                    return FindControl(window, kFileNameIds[0]) != nullptr ||
                           FindControl(window, kFileNameIds[1]) != nullptr;
                });
                if (dialog == nullptr) return false;
                HWND field = FindControl(dialog, kFileNameIds[0]);
                SetText(field != nullptr ? field : FindControl(dialog, kFileNameIds[1]), path);
                PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                return true;
            }};
}

SeenBox AnswerCommand(HWND window, int command, const std::string& caption, int button) {
    SeenBox seen;
    // The script must exist before the command is sent: SendCommand does not return while the box
    // it raises is up, and only the timer can answer it. seen is declared first and so outlives
    // the script.
    ModalScript script({AnswerBox(caption, button, &seen)});
    SendCommand(window, command);
    EXPECT_TRUE(script.WaitUntilFinished());
    return seen;
}

void PostKey(HWND window, UINT virtualKey) {
    // In lParam, bit 0 is a repeat count of 1 and the scan code starts at bit 16; a release also
    // sets bits 30 and 31, for a key that was down and is going up. Tab, scan code 0x0F, gives
    // 0x000F0001 down and 0xC00F0001 up.
    const UINT scan = MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
    PostMessageW(window, WM_KEYDOWN, virtualKey, static_cast<LPARAM>(1 | (scan << 16)));
    PostMessageW(window, WM_KEYUP, virtualKey, static_cast<LPARAM>(1 | (scan << 16) | (3u << 30)));
}

namespace {

// Changes one entry of this thread's key table and writes the rest back as read. The high bit,
// 0x80, is what GetKeyState reports as down.
void SetKeyDown(UINT virtualKey, bool down) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[virtualKey & 0xFF] = down ? 0x80 : 0;
    SetKeyboardState(keys);
}

}  // namespace

// The key stays down on return, because the posted messages are handled later. The caller lets it
// up with ReleaseHeldKey after that, or the thread goes on seeing it held.
void PostHeldKey(HWND window, UINT virtualKey) {
    SetKeyDown(virtualKey, true);
    PostKey(window, virtualKey);
}

void ReleaseHeldKey(UINT virtualKey) {
    SetKeyDown(virtualKey, false);
}

// Looks at direct children only. Empty texts are kept, such as an icon's, so callers skip them
// themselves.
std::vector<std::string> StaticTexts(HWND dialog) {
    std::vector<std::string> texts;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[16] = {};
        GetClassNameW(child, name, 16);
        if (_wcsicmp(name, L"Static") == 0) texts.push_back(fw::GetWindowTextSjis(child));
    }
    return texts;
}

COLORREF ClientPixel(HWND window, int x, int y) {
    HDC dc = GetDC(window);
    // A point outside the visible client area gives CLR_INVALID, not a colour.
    const COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return colour;
}

}  // namespace kvr::uitest
