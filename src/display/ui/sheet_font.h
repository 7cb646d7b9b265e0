// The font the boards and the display screens draw their sheets with: 拡大
// and 縮小 replace the program's display font with one a point larger or
// smaller, and the last such screen to close gives the standard display
// font back.
#pragma once

#include <windows.h>

namespace kvr::ui {

// One point larger or smaller within 4-16; true when the font was replaced
// (the caller lays its controls out again and repaints).
bool StepBoardFont(HWND view, bool enlarge);
// The board font (the face and size the display-font dialog last chose)
// in place of the display font, when a board opens.
void UseBoardFont(HWND view);
// The display-font dialog; on OK the environment file is written and the
// chosen font becomes the board font. True when the font was replaced.
bool ChooseBoardFont(HWND view);
// The standard display font again, when a board had replaced it.
void RestoreStandardDisplayFont(HWND view);

}  // namespace kvr::ui
