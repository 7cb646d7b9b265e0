// Driving windows from tests under Wine the way a user would: every action is
// a real window message, every text goes in and comes out as Shift-JIS.
#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kvr::uitest {

// How long a test waits for what it expects before it fails: far above what
// a loaded machine needs, so that only a fault ends a wait. A wait that
// expects nothing to come gives its own short limit.
constexpr int kDefaultTimeoutMs = 180000;

// A visible top-level window with exactly this caption, or nullptr.
HWND FindTopWindow(std::string_view caption);
// A visible top-level window whose caption begins with prefix, or nullptr.
HWND FindTopWindowStartingWith(std::string_view prefix);
// A dialog (class #32770) with this caption, owned by owner unless owner is nullptr.
HWND FindDialog(std::string_view caption, HWND owner = nullptr);
// A child at any depth with this control id, or nullptr.
HWND FindControl(HWND parent, int id);

// Wait for a window to appear, or to be gone, dispatching this thread's own
// messages meanwhile so that windows the test itself created stay alive.
HWND WaitForWindow(std::string_view caption, int timeoutMs = kDefaultTimeoutMs);
HWND WaitForWindowStartingWith(std::string_view prefix, int timeoutMs = kDefaultTimeoutMs);
HWND WaitForDialog(std::string_view caption, HWND owner = nullptr,
                   int timeoutMs = kDefaultTimeoutMs);
bool WaitForClose(HWND window, int timeoutMs = kDefaultTimeoutMs);
// Asks condition again and again, this thread's messages dispatched between,
// until it holds (true) or the time is up (false): what another process does
// with what a test posted to it shows only in what its windows come to show.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = kDefaultTimeoutMs);
// Dispatches this thread's messages for the given time: only for a wait
// that expects nothing to come, or between the polls of a condition.
void PumpMessages(int milliseconds);
// Handles all this thread has been sent or posted, and the paints that
// follow, until nothing is left, however long that takes: what a step of
// the test set going in this process is done when it returns. What comes
// from another process or from the display is not waited for: wait for its
// condition.
void DrainMessages();
// The same through the program's own pump, so that a dialog's keyboard
// handling and the accelerators see keys before the controls do.
void DrainThroughFramework();

// Texts through WM_GETTEXT / WM_SETTEXT, which also reach other processes.
std::string GetText(HWND window);
bool SetText(HWND window, std::string_view text);

// Input as messages: a click at client coordinates, a key press, a menu or
// button command, and a push button's click.
void Click(HWND window, int x, int y);
void DoubleClick(HWND window, int x, int y);
void PressKey(HWND window, UINT virtualKey);
// Keys pressed and let go on the system's keyboard, in order, the first
// held while the rest are pressed: they reach whatever window has the focus.
void SystemKeys(std::initializer_list<WORD> keys);
void SendCommand(HWND window, int id);
void ClickButton(HWND button);
// A press on a dialog's up-down control as it tells the dialog (UDN_DELTAPOS).
void SendSpin(HWND dialog, int id, int delta);
// 縮小 (the command smaller) down to the smallest board font, then 拡大
// (larger) a point at a time up to the largest, check called at each size
// with its points (4 ... 16).
void StepThroughBoardFontSizes(HWND view, int smaller, int larger,
                               const std::function<void(int points)>& check);
// Below this size a heading's glyphs fill their whole line, the bottom row
// on the rule under it: headings are looked at whole from here up.
constexpr int kSmallestWholeHeadingPoints = 6;
// Presses OK in a visible dialog of this process that has one (the common
// print dialog): false while there is none yet.
bool AnswerPrintDialog();

// The window as it stands on the screen, as a PNG for a person to look at.
// Only this process's windows: Wine reads another process's window from the
// screen as black (scripts/run takes the X screen for that).
bool SaveWindowPng(HWND window, const std::string& path);

}  // namespace kvr::uitest
