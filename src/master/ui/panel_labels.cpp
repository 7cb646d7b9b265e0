/*
 * Gives painted labels their flat panel look; a caption is a value with text and a shadow added,
 * while a value's text is left to the caller.
 */
#include "master/ui/panel_labels.h"

namespace kvr::master_ui {

void SetPanelCaption(CPaintedButton& caption, int left, int top, int right, int bottom,
                     const char* text) {
    SetPanelValue(caption, left, top, right, bottom);
    caption.SetText(text);
    caption.effect = 1;
}

void SetPanelValue(CPaintedButton& value, int left, int top, int right, int bottom) {
    value.SetRect(left, top, right, bottom);
    value.look = 9;
    value.border = 0;
    value.transparent = 1;
}

}  // namespace kvr::master_ui
