// Saving a print format as a new user template of its group: the title's
// checks, the next free number and the write.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "layout/template_list.h"

namespace kvr {

// Characters of a Shift-JIS text, a double-byte character counting one.
int CountSjisChars(std::string_view text);

// The refusal of a title (already trimmed at both ends) against the listed
// templates, "" when it may be used.
std::string_view ValidateTemplateTitle(std::string_view title,
                                       const std::vector<TemplateEntry>& listed);

// The highest number among the listed file names (0 with the standard one
// only).
int HighestTemplateNumber(const std::vector<TemplateEntry>& listed);

struct TemplateSaveOutcome {
    std::string message;    // a refusal or failure, "" on success
    bool keepOpen = false;  // the refusal leaves the dialog open
    std::string baseName;   // "KVRPRN2-006" once written
};

// The save of the template dialog: trims the typed title, checks count,
// title and number, writes a type-2 copy whose font height is taken back
// from printer to screen units (printerDpi 0: no printer, nothing written).
TemplateSaveOutcome SaveNewTemplate(std::string_view folder, int sheetKind, int prinaltoMode,
                                    std::string_view typedTitle, const SheetLayoutRec& layout,
                                    const PageSetupRec& page, int printerDpi,
                                    const std::vector<TemplateEntry>& listed);

}  // namespace kvr
