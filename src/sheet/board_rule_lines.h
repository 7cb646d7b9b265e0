// The rule lines of the construction boards: each board mode reads its
// default print template and takes only the nine rule-line styles from it;
// without a usable template the boards draw their built-in rule lines.
#pragma once

#include <string_view>

#include "base/sheet_layout_rec.h"

namespace kvr {

// The template a board reads and writes its rule lines in. Manual board
// modes: 0 all classes, 1 one class, 2 one teacher; swap board modes: 1
// classes, 2 teachers.
std::string_view ManualBoardTemplateName(int mode);
std::string_view SwapBoardTemplateName(int mode);

// Sets the built-in styles: all-entities sheets every one of the nine,
// per-entity sheets the six they have (the others stay as they were).
void SetBuiltInRuleLines(bool perEntity, SheetLayoutRec& layout);

// Reads the board's template into templateCopy and page (over the built-in
// styles, so a line the template lacks or spoils keeps them) and copies the
// nine styles into the layout. A missing or damaged template gives the
// built-in styles; the result is ReadPrintTemplate's.
int LoadBoardRuleLines(std::string_view folder, std::string_view templateName, bool perEntity,
                       SheetLayoutRec& layout, SheetLayoutRec& templateCopy, PageSetupRec& page);

}  // namespace kvr
