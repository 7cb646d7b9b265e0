/*
 * Fills in the minimum tracking size directly in the MINMAXINFO that lParam points to; a null
 * lParam counts as not answered.
 */
#include "framework/minimum_size.h"

namespace kvr::fw {

bool AnswerMinimumSize(UINT message, LPARAM lParam, int width, int height) {
    if (message != WM_GETMINMAXINFO || lParam == 0) return false;
    auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
    info->ptMinTrackSize.x = width;
    info->ptMinTrackSize.y = height;
    return true;
}

}  // namespace kvr::fw
