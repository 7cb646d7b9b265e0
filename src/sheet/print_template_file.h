// A print template on disk: "KVRPRN<n>-<ttt>.DAT", a header line and one
// keyword line per field of the layout and page-setup records.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/sheet_layout_rec.h"

namespace kvr {

enum PrintTemplateReadResult {
    kTemplateRead = 0,
    kTemplateEmpty = 1,
    kTemplateBadVersion = 2,
    kTemplateMissing = -1,
};

// Reads folder\baseName.DAT over the records as they are: a field without a
// line, or whose value is out of its range, keeps its value. On 2 and -1
// nothing is changed.
int ReadPrintTemplate(std::string_view folder, std::string_view baseName, SheetLayoutRec& layout,
                      PageSetupRec& page);
// Writes through a temporary file and commits it (the old file becomes the
// ".BAK"): 0 written, 1 read-only or not creatable, 2 write failure (the old
// file is kept).
int WritePrintTemplate(std::string_view folder, std::string_view baseName,
                       const SheetLayoutRec& layout, const PageSetupRec& page);
// 1 without writing for an automatic-calculation template, 2 when the write
// failed, 0 saved.
int SavePrintTemplateChecked(std::string_view folder, std::string_view baseName,
                             const SheetLayoutRec& layout, const PageSetupRec& page);

// The 70 keyword lines of a template, without line ends.
std::vector<std::string> FormatPrintTemplateLines(const SheetLayoutRec& layout,
                                                  const PageSetupRec& page);
// Takes one keyword line into the records; false when it names no field or
// its value is unusable.
bool ParseLayoutLine(std::string_view line, SheetLayoutRec& layout, PageSetupRec& page);

}  // namespace kvr
