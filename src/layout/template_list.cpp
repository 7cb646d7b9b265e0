/*
 * Finds, reads and describes the template files of a sheet kind's group. LoadTemplateEntries
 * drives most of it: it lists the names, starts each entry from the built-in template, reads the
 * file over it and shifts the margins by the printer edges the caller passes, as
 * ReadPrinterMargins yields them. Names are compared through Upper, so case decides neither a
 * match nor the order.
 */
#include "layout/template_list.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "base/date_stamp.h"
#include "data/data_paths.h"
#include "data/native_path.h"
#include "layout/page_grid.h"
#include "sheet/print_template_file.h"
#include "sheet/template_kinds.h"

namespace kvr {

namespace {

std::string Upper(std::string_view text) {
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(out[i]);
        // Lead bytes of two-byte characters: in 0x83 0x61 the second byte equals 'a' and must stay
        // as it is.
        if (c >= 0x81 && ((c <= 0x9F) || (c >= 0xE0 && c <= 0xFC))) {
            ++i;  // a second byte is no letter
            continue;
        }
        if (c >= 'a' && c <= 'z') out[i] = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

int RoundMm(double pixels, int dpi) {
    // 100 pixels at 600 dpi are 4.23 mm, so 4; a dpi of 0 gives 0 instead of a division by zero.
    return dpi > 0 ? static_cast<int>(std::floor(pixels / dpi * 25.4 + 0.5)) : 0;
}

void StampOf(std::string_view path, std::string* date, std::string* time) {
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(FsPath(path), ec);
    // On failure both strings keep what they held, which is empty for a fresh entry.
    if (ec) return;
    const std::tm local = LocalWriteTime(written);
    char text[32];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday);
    *date = text;
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    *time = text;
}

}  // namespace

bool ReadPrinterMargins(PrinterSeam& printer, PrinterMargins* margins) {
    PageSetupRec a4;
    a4.siz = 0;
    // Chosen before the printer is asked, because the 297 and 210 below hold only for landscape.
    ChooseOrientation(a4, 1);
    PrinterPage page;
    if (!printer.ReadPage(a4, &page)) return false;
    margins->left = RoundMm(page.offsetX, page.dpiX);
    margins->top = RoundMm(page.offsetY, page.dpiY);
    // What the left edge and the printable width leave over: 297 - 4 - 289 = 4.
    margins->right = 297 - margins->left - page.horzSizeMm;
    margins->bottom = 210 - margins->top - page.vertSizeMm;
    return true;
}

void ShiftMargins(PageSetupRec& page, const PrinterMargins& m, int sign) {
    page.uma += sign * m.top;
    page.dma += sign * m.bottom;
    page.lma += sign * m.left;
    page.rma += sign * m.right;
}

std::vector<std::string> ListTemplateFiles(std::string_view folder, int group) {
    std::vector<std::string> names;
    if (group <= 0) return names;
    std::string prefix = StandardTemplateBaseName(group);
    // Drops the three-character number, so that the prefix fits every file of the group.
    prefix.resize(prefix.size() - 3);
    std::error_code ec;
    const std::filesystem::path where =
        folder.empty() ? std::filesystem::path(".") : FsPath(folder);
    // A folder that cannot be read ends the loop through ec without an exception, leaving the
    // names found so far.
    for (std::filesystem::directory_iterator it(where, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = StoredName(it->path().filename());
        const std::string upper = Upper(name);
        // The + 4 keeps prefix and ".DAT" from overlapping and lets LoadTemplateEntries cut four
        // characters off any name.
        if (upper.size() >= prefix.size() + 4 && upper.starts_with(prefix) &&
            upper.ends_with(".DAT"))
            names.push_back(name);
    }
    // Directory order differs between systems: both builds list the same
    // sixteen.
    for (std::size_t i = 1; i < names.size(); ++i)
        for (std::size_t j = i; j > 0 && Upper(names[j]) < Upper(names[j - 1]); --j)
            std::swap(names[j], names[j - 1]);
    // Cut after sorting, so the sixteen lowest names stay whatever order the folder gave.
    if (names.size() > kMaxListedTemplates) names.resize(kMaxListedTemplates);
    return names;
}

TemplateEntry DefaultTemplateEntry(int sheetKind, const TemplateDefaults& d) {
    TemplateEntry e;
    e.layout = DefaultSheetLayout(sheetKind, d.days, d.periods);
    e.page = DefaultPageSetup(sheetKind, d.face, d.fontHeight);
    e.page.type = TEMPLATE_TYPE_USER;
    e.page.title.clear();
    return e;
}

int LoadTemplateEntries(std::string_view folder, int sheetKind, const TemplateDefaults& defaults,
                        const PrinterMargins& margins, std::vector<TemplateEntry>* entries) {
    entries->clear();
    const int group = TemplateGroupOfKind(sheetKind);
    if (group == 0) return 1;
    for (const std::string& name : ListTemplateFiles(folder, group)) {
        // Filled before the read, which works on this layout and page in place.
        TemplateEntry e = DefaultTemplateEntry(sheetKind, defaults);
        StampOf(JoinFolder(folder, name), &e.date, &e.time);
        e.fileName = name;
        ReadPrintTemplate(folder, std::string_view(name).substr(0, name.size() - 4), e.layout,
                          e.page);
        // Follows the read, so that the file's own margins are shifted; ShiftMargins with -1
        // undoes it.
        ShiftMargins(e.page, margins, 1);
        entries->push_back(std::move(e));
    }
    return 0;
}

int FindTemplateEntry(const std::vector<TemplateEntry>& entries, std::string_view name) {
    // An empty name would be found in every file name and pick the first entry.
    if (name.empty()) return -1;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (Upper(entries[i].fileName).find(Upper(name)) != std::string::npos)
            return static_cast<int>(i);
    return -1;
}

std::string TemplateTooltip(const PageSetupRec& page, int screenDpi) {
    std::string text = "用紙サイズ : ";
    text += PaperShortName(page.siz);
    // Any ang other than 1 is shown as portrait.
    text += page.ang == 1 ? "\n用紙向き : 横" : "\n用紙向き : 縦";
    if (!page.lfFaceName.empty()) text += "\nフォント名 : " + page.lfFaceName;
    text += "\nフォントサイズ：" + std::to_string(FontPoints(page.lfHeight, screenDpi));
    return text;
}

}  // namespace kvr
