// The templates of one sheet kind's group as the manager and the save list
// them: at most sixteen files "KVRPRN<n>-*.DAT" of the data-set folder, in
// order of their names, each read over the kind's built-in template.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/sheet_layout_rec.h"
#include "layout/printer_seam.h"

namespace kvr {

inline constexpr int kMaxListedTemplates = 16;

struct TemplateEntry {
    SheetLayoutRec layout;
    PageSetupRec page;
    std::string fileName;  // "KVRPRN2-000.DAT"
    std::string date;      // "2026/12/13"
    std::string time;      // "10:40:00"
};

// The default printer's unprintable edges, mm from the paper's edge.
struct PrinterMargins {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
};
// Asked of the printer with A4 landscape; false (margins unchanged) without
// a printer.
bool ReadPrinterMargins(PrinterSeam& printer, PrinterMargins* margins);
// Adds (sign 1) or takes off (sign -1) the printer's edges.
void ShiftMargins(PageSetupRec& page, const PrinterMargins& margins, int sign);

// The file names of a group, matched without regard to case and sorted by
// their upper-case spelling, at most sixteen.
std::vector<std::string> ListTemplateFiles(std::string_view folder, int group);

// The built-in template an entry starts from.
struct TemplateDefaults {
    int days = 5;
    int periods = 6;
    std::string face;
    int fontHeight = 16;
};
TemplateEntry DefaultTemplateEntry(int sheetKind, const TemplateDefaults& defaults);

// 1 ("メニュー番号が不正です。") for a kind without a group; else 0 with
// the entries, their margins measured from the paper's edge.
int LoadTemplateEntries(std::string_view folder, int sheetKind, const TemplateDefaults& defaults,
                        const PrinterMargins& margins, std::vector<TemplateEntry>* entries);

// The first entry whose file name contains name, else -1.
int FindTemplateEntry(const std::vector<TemplateEntry>& entries, std::string_view name);

// The tooltip of an entry ("用紙サイズ : A4\n用紙向き : 縦..."); the font
// size in points of the stored height at screenDpi.
std::string TemplateTooltip(const PageSetupRec& page, int screenDpi);

}  // namespace kvr
