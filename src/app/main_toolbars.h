// The button tables of the main toolbar and the screen toolbars.
#pragma once

#include <span>

#include "framework/tool_bar.h"

namespace kvr::app {

inline constexpr int kMainToolbarId = 241;
inline constexpr int kCreationConsoleToolbarId = 239;
inline constexpr int kManualBoardToolbarId = 238;
inline constexpr int kSwapBoardToolbarId = 242;
inline constexpr int kHoursToolbarId = 235;
inline constexpr int kPieceOrderToolbarId = 240;
// The assignment and partial confirmation boards.
inline constexpr int kSheetBoardToolbarId = 243;
inline constexpr int kSubjectPairToolbarId = 250;
inline constexpr int kExamToolbarId = 228;
// The screen toolbars, in the order they are made.
inline constexpr int kScreenToolbarIds[] = {128, 161, 209, 129, 132, 240, 239, 238, 242, 243,
                                            235, 234, 244, 230, 248, 229, 228, 245, 246, 247,
                                            233, 236, 237, 250, 252, 253, 254, 255, 256};

// The buttons of a toolbar; a screen toolbar gets its buttons with its screen.
std::span<const fw::ToolButton> ToolbarButtons(int toolbarId);

}  // namespace kvr::app
