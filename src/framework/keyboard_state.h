// Whether a key is held at the moment the message being handled was sent, as
// the dialogs ask to tell a Tab from a click when the focus moves.
#pragma once

namespace kvr::fw {

// virtualKey: a VK_ code.
bool IsKeyDown(int virtualKey);

}  // namespace kvr::fw
