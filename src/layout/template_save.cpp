/*
 * Saves a print format as a new numbered user template. SaveNewTemplate checks the template count,
 * title, next number, group and printer in that order, and the first refusal becomes the message;
 * nothing is written before all of them pass. Title and number are checked only against the list
 * passed in, so it has to be the group's current listing.
 */
#include "layout/template_save.h"

#include <cstdio>
#include <cstdlib>

#include "base/dbcs.h"
#include "base/fixed_field.h"
#include "layout/template_pages.h"
#include "sheet/print_template_file.h"
#include "sheet/template_kinds.h"

namespace kvr {

namespace {

std::string_view TrimTrailingSpaces(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

// A lead byte and the byte after it count as one: "A", a double-byte character and "B" are 4 bytes
// but 3 characters. A lead byte at the very end counts alone, which keeps the index inside the
// text.
int CountSjisChars(std::string_view text) {
    int chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i, ++chars)
        if (IsDbcsLeadByte(text[i]) && i + 1 < text.size()) ++i;
    return chars;
}

std::string_view ValidateTemplateTitle(std::string_view title,
                                       const std::vector<TemplateEntry>& listed) {
    if (title.empty()) return "タイトルを入力してください。";
    if (CountSjisChars(title) > PageSetupRec::kTemplateTitleChars)
        return "129文字以上は指定できません。";
    // Listed titles are compared without their trailing spaces; otherwise a padded title would not
    // match the same title typed again.
    for (const TemplateEntry& e : listed)
        if (TrimTrailingSpaces(e.page.title) == title) return "タイトルが重複しています。";
    return {};
}

int HighestTemplateNumber(const std::vector<TemplateEntry>& listed) {
    int highest = 0;
    for (const TemplateEntry& e : listed) {
        std::string_view base = e.fileName;
        // Drops the four characters of the extension and reads the last three of the rest:
        // "KVRPRN2-006.DAT" gives 6. Names too short are skipped, and atoi makes 0 of text that is
        // no number.
        if (base.size() >= 4) base.remove_suffix(4);
        if (base.size() < 3) continue;
        const std::string digits(base.substr(base.size() - 3));
        highest = std::max(highest, std::atoi(digits.c_str()));
    }
    return highest;
}

TemplateSaveOutcome SaveNewTemplate(std::string_view folder, int sheetKind, int prinaltoMode,
                                    std::string_view typedTitle, const SheetLayoutRec& layout,
                                    const PageSetupRec& page, int printerDpi,
                                    const std::vector<TemplateEntry>& listed) {
    TemplateSaveOutcome out;
    out.keepOpen = true;
    const std::string_view title = TrimBothEnds(typedTitle);
    if (listed.size() >= kMaxListedTemplates) {
        out.message =
            "テンプレートは17個以上作成することができません。\n不要なテンプレートを削除してください"
            "。";
        return out;
    }
    out.message = ValidateTemplateTitle(title, listed);
    if (!out.message.empty()) return out;
    const int highest = HighestTemplateNumber(listed);
    // The new number is highest + 1 and has three digits, so 999 is the last. Gaps are not
    // refilled: with 002 and 006 listed the next is 007.
    if (highest > 998) {
        out.message = "これ以上テンプレートファイルを作成することはできません。";
        return out;
    }
    const int group = TemplateGroupOfKind(MapTemplateSheetKind(sheetKind, prinaltoMode));
    if (group == 0) {
        out.message = "不正なメニュー番号が指定されました。";
        return out;
    }
    // Must come before the conversion below, which divides by the dpi.
    if (printerDpi <= 0) {
        out.message = "プリンタが利用できません。";
        return out;
    }
    std::string base = StandardTemplateBaseName(group);
    char number[16];
    std::snprintf(number, sizeof number, "%03d", highest + 1);
    // Overwrites the last three characters of the group's standard name, so the length stays the
    // same.
    base.replace(base.size() - 3, 3, number);
    PageSetupRec copy = page;
    copy.title = std::string(title);
    copy.type = TEMPLATE_TYPE_USER;
    // A height of -100 at 600 dpi becomes -16 and is stored as 16; the width keeps its sign.
    copy.lfHeight = std::abs(PrinterToScreenHeight(copy.lfHeight, printerDpi));
    copy.lfWidth = PrinterToScreenHeight(copy.lfWidth, printerDpi);
    // From the write onwards the dialog closes, whether or not the file could be written.
    out.keepOpen = false;
    if (SavePrintTemplateChecked(folder, base, layout, copy) != 0) {
        out.message = "テンプレートの保存に失敗しました。";
        return out;
    }
    out.message.clear();
    out.baseName = base;
    return out;
}

}  // namespace kvr
