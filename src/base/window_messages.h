// The program's own window messages, numbered in one place. Several values
// are shared by two messages: each pair goes to windows of different kinds,
// and tests post the numbers, so they stay as they are.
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
// What the creation console's dialogs send it.
inline constexpr unsigned int WM_USER_RUN_AUTO_CREATE = 2024;
inline constexpr unsigned int WM_USER_RUN_OPTIMISE = 2025;
inline constexpr unsigned int WM_USER_SHOW_WEEK = 2026;
// Sent to the piece order screen: the order changed (repaint), the insert
// position went back to the front.
inline constexpr unsigned int WM_USER_ORDER_CHANGED = 1035;
inline constexpr unsigned int WM_USER_ORDER_TO_FRONT = 1036;
// Sent to the owner after each click of the rule line styles: all-entities
// sheets, per-entity ones.
inline constexpr unsigned int WM_USER_SHEET_RULES_CHANGED = kWindowMessageUser + 5;
inline constexpr unsigned int WM_USER_ENTITY_RULES_CHANGED = kWindowMessageUser + 6;
// A board's piece popup or its list of moves closed.
inline constexpr unsigned int WM_USER_POPUP_CLOSED = 1026;
inline constexpr unsigned int WM_USER_MOVES_CLOSED = 1037;
// A subject pair was picked for the creation conditions.
inline constexpr unsigned int WM_USER_PAIR_PICKED = 1025;

// --- master screens ---
// Sent to the owner after every stored pair of pieces.
inline constexpr unsigned int WM_USER_PIECE_PAIR_ADDED = 1025;
// Sent to the owner after a member was added to a special subject or course,
// and after one was added to an elective group.
inline constexpr unsigned int WM_USER_MEMBER_SUBJECT_ADDED = 1027;
inline constexpr unsigned int WM_USER_GROUP_SUBJECT_ADDED = 1028;
// Sent to the owner after each registration that added pieces.
inline constexpr unsigned int WM_USER_PIECES_ADDED = 1034;
// What the other-name dialog sends its screen after a change.
inline constexpr unsigned int WM_USER_NAMES_CHANGED = kWindowMessageUser + 2;
// A master list fills itself again once the message queue is empty.
inline constexpr unsigned int WM_APP_MASTER_LIST_REFILL = kWindowMessageApp + 24;

}  // namespace kvr
