/*
 * Hands the spacing to GDI, which keeps it in the device context.
 */
#include "framework/text_spacing.h"

namespace kvr::fw {

int SetTextSpacing(HDC dc, int extra) {
    return ::SetTextCharacterExtra(dc, extra);
}

}  // namespace kvr::fw
