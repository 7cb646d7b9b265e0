// The program's own window messages, numbered in one place, each number
// used by one message. A screen and its dialog talk through callbacks the
// dialog is given; what stays here goes between windows that do not know
// each other's objects, or is posted so that it runs once the sender's own
// handler has returned (a modeless dialog that asks to be destroyed).
#pragma once

namespace kvr {

inline constexpr unsigned int kWindowMessageUser = 0x0400;  // WM_USER
inline constexpr unsigned int kWindowMessageApp = 0x8000;   // WM_APP

// --- the main frame ---
// A screen's view is going: word parameter its screen type.
inline constexpr unsigned int WM_USER_SCREEN_CLOSED = 1036;
// The navigation bar was hidden by its close box.
inline constexpr unsigned int WM_USER_NAVBAR_HIDDEN = 2135;
// A span bar was hidden: word parameter the new state of its button.
inline constexpr unsigned int WM_USER_SPANBAR_HIDDEN = 4124;

// --- dialogs and controls of the shell ---
// Posted to a new wizard with the stored step, which it leaves unused.
inline constexpr unsigned int WM_USER_WIZARD_START = 3024;
// The file progress dialog moves on: word parameter the steps done.
inline constexpr unsigned int WM_USER_PROGRESS_STEP = kWindowMessageUser + 4;
// The cell grid tells its parent of a click and a double click: word
// parameter the grid's id, long parameter column * 65536 + row.
inline constexpr unsigned int WM_USER_GRID_CLICK = 4024;
inline constexpr unsigned int WM_USER_GRID_DBLCLK = 4025;

// --- construction screens ---
// A board's piece popup or its list of moves asks to be closed.
inline constexpr unsigned int WM_USER_POPUP_CLOSED = 1026;
inline constexpr unsigned int WM_USER_MOVES_CLOSED = 1037;

// --- master screens ---
// A master list fills itself again once the message queue is empty.
inline constexpr unsigned int WM_APP_MASTER_LIST_REFILL = kWindowMessageApp + 24;

}  // namespace kvr
