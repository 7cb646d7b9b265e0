// The one way messages are taken from the queue, shared by the application's
// loop, our modal dialogs and long runs that pump between their steps:
// pre-translation first (the application's, then each window from the one the
// message is for up through its parents), then translation and dispatch, and
// the idle pass whenever the queue runs empty.
#pragma once

#include <windows.h>

namespace kvr::fw {

// Offers the message to the windows from msg.hwnd up to its top-level window;
// true when one of them took it.
bool PreTranslateThroughParents(MSG& message);
// The application's pre-translation when there is an application, else the walk.
bool PreTranslate(MSG& message);
// Pre-translates, translates and dispatches one message already taken.
void HandleMessage(MSG& message);
// Waits for and handles one message; false on WM_QUIT (which is posted again
// so that an outer loop ends too).
bool PumpOneMessage();
// Handles every waiting message without blocking; false when WM_QUIT came.
bool PumpWaitingMessages();
// Runs the application's idle pass until it has nothing more to do or a
// message is waiting.
void RunIdle();

}  // namespace kvr::fw
