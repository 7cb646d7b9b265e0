// The print font a template stores, as the platform's font description, and
// back. The face name travels in Shift-JIS.
#pragma once

#include <windows.h>

#include "base/sheet_layout_rec.h"

namespace kvr::fw {

LOGFONTW TemplateLogFont(const PageSetupRec& page);
// Every font field of the page, the face name cut to its field.
void StoreTemplateLogFont(const LOGFONTW& font, PageSetupRec& page);

}  // namespace kvr::fw
