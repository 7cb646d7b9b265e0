// The screen the user works in, as the construction screens name it: a board
// or the console that paints is in front again, whatever screen became the
// current one while it was covered (a dialog's screen, another frame).
#pragma once

namespace kvr {

void BringScreenToFront(int screenType);

}  // namespace kvr
