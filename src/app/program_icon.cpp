/*
 * Loads both sizes from one icon resource, sets them on the window's class and passes the small
 * handle on.
 */
#include "app/program_icon.h"

#include "framework/class_icons.h"
#include "framework/resources.h"
#include "kvr2014_ids.h"

namespace kvr::app {

HICON SetProgramClassIcons(HWND window, HINSTANCE instance) {
    const HICON large = fw::LoadIconResource(instance, IDR_MAINFRAME);
    const HICON small = fw::LoadSmallIconResource(instance, IDR_MAINFRAME);
    fw::SetClassIcons(window, large, small);
    return small;
}

}  // namespace kvr::app
