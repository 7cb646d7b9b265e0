// Sheet kinds and their template groups: which files hold a sheet's
// templates, which file remembers the last one chosen, and the built-in
// layout and page a sheet starts from when it has no template file.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/sheet_layout_rec.h"

namespace kvr {

// In the Prinalto template mode the per-entity kinds 502, 504 and 506 are
// replaced by 516, 517 and 518 before any lookup.
int MapTemplateSheetKind(int sheetKind, int prinaltoMode);
// The template group 1-17 of a (mapped) sheet kind, 0 when it has none.
int TemplateGroupOfKind(int sheetKind);
// "KVRPRN<n>-000" without ".DAT", and the group's selection file
// "KVRPRN-SEL-<n>.DAT".
std::string StandardTemplateBaseName(int group);
std::string SelectionFileName(int group);
// 1 when the kind is one a selection file may be read or written for.
bool IsSelectableSheetKind(int sheetKind);

// The kinds the template manager accepts, in its order, without end marker.
std::span<const int> TemplateSheetKinds();

// The built-in template of a sheet kind (558, 561 and 562 included). days
// and periods give a per-entity sheet's shown columns and rows; the print
// font is the face and positive height of the standard print font.
SheetLayoutRec DefaultSheetLayout(int sheetKind, int days, int periods);
PageSetupRec DefaultPageSetup(int sheetKind, std::string_view face, int fontHeight);

// The title and type the standard templates carry.
inline constexpr std::string_view kStandardTemplateTitle = "デフォルトテンプレート";

}  // namespace kvr
