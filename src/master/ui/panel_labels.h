// The captions and values on the boxed panel above a detail screen's table:
// flat, without a border, on the panel's own colour; a caption stands out
// with a shadow.
#pragma once

#include "base/painted_widgets.h"

namespace kvr::master_ui {

void SetPanelCaption(CPaintedButton& caption, int left, int top, int right, int bottom,
                     const char* text);
void SetPanelValue(CPaintedButton& value, int left, int top, int right, int bottom);

}  // namespace kvr::master_ui
