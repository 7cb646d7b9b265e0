/*
 * Keeps the listed templates of one sheet kind in entries_ with an index, current_, into them, and
 * makes the current one printable. Kind, file name and week are set first; EnumerateTemplates then
 * fills the list, SelectTemplateByFileName picks an entry, and Refresh edits that entry's layout
 * and page in place and counts its pages. Listing drops the selection, so a selection has to
 * follow each listing. PrepareTemplateForPrinting runs the steps from margins to page count in
 * that order.
 */
#include "layout/template_manager.h"

#include <algorithm>
#include <utility>

#include "data/data_paths.h"
#include "data/native_path.h"
#include "display/entity_pages.h"
#include "layout/template_pages.h"
#include "sheet/template_kinds.h"

namespace kvr {

namespace {

std::string TrimTrailing(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

int TemplateManager::SetSheetKind(int sheetKind, int prinaltoMode) {
    const int mapped = MapTemplateSheetKind(sheetKind, prinaltoMode);
    const auto kinds = TemplateSheetKinds();
    // A refused kind is kept: the listing then finds no group instead of
    // showing another kind's templates.
    sheetKind_ = mapped;
    return std::find(kinds.begin(), kinds.end(), mapped) == kinds.end() ? 1 : 0;
}

int TemplateManager::SetWeekMode(int week) {
    if (week < 0 || week > 2) return 1;
    week_ = week;
    return 0;
}

int TemplateManager::EnumerateTemplates() {
    // Dropped before the load, so Current() gives nullptr until something is selected, even when
    // the load is refused.
    current_ = -1;
    return LoadTemplateEntries(folder, sheetKind_, defaults, margins, &entries_);
}

void TemplateManager::SelectTemplateByFileName() {
    current_ = FindTemplateEntry(entries_, fileName_);
    if (current_ >= 0) return;
    // The name is replaced along with the index, even for an empty list: the next selection looks
    // for the group's standard file, not for the name that was not found.
    current_ = entries_.empty() ? -1 : 0;
    fileName_ = StandardTemplateBaseName(TemplateGroupOfKind(sheetKind_)) + ".DAT";
}

void TemplateManager::SelectIndex(int index) {
    // An index out of range leaves the selection as it was. Otherwise the file name follows the
    // index, so that a new listing can find the same entry again.
    if (index < 0 || index >= static_cast<int>(entries_.size())) return;
    current_ = index;
    fileName_ = entries_[static_cast<std::size_t>(index)].fileName;
}

TemplateEntry* TemplateManager::Current() {
    // The range test also covers -1, the state after a listing. The pointer leads into entries_
    // and must not be held across EnumerateTemplates.
    if (current_ < 0 || current_ >= static_cast<int>(entries_.size())) return nullptr;
    return &entries_[static_cast<std::size_t>(current_)];
}

const TemplateEntry* TemplateManager::Current() const {
    return const_cast<TemplateManager*>(this)->Current();
}

std::string TemplateManager::Refresh(const ManagedSheet& sheet, PrinterSeam& printer) {
    // Reset before anything can fail: each early return then leaves 0 pages and page 0.
    pages_ = 0;
    page_ = 0;
    didNotFit_ = false;
    TemplateEntry* entry = Current();
    if (entry == nullptr) return "不正なテンプレートが指定されました。";
    ContentFitContext context = sheet.context;
    context.sheetKind = sheetKind_;
    // Only an automatic template can give kAutoDidNotFit; a template of another type comes back as
    // kNotAutomatic and skips the fitting.
    if (AutoCalculateTemplate(entry->layout, entry->page, sheet.selected, context, printer) ==
        kAutoDidNotFit) {
        didNotFit_ = true;
        FitTablesToPage(entry->layout, entry->page, context, printer);
    }
    // Has to come before the count, because ComputePageCount divides by xsu and ysu: tables that
    // are cut later would leave too few pages.
    CutTablesToPrintedPage(entry->layout, entry->page, context);
    const std::string_view refusal = CheckPrintable(entry->layout, sheetKind_, sheet.registered);
    if (!refusal.empty()) return std::string(refusal);
    pages_ = ComputePageCount(entry->layout, sheetKind_, sheet.selected, context.days);
    // Room tables and the rows of an all-rooms sheet grow with the pieces
    // that meet in a room: the pages are counted as the printed pages split
    // them.
    if (EntityOfSheetKind(sheetKind_) == SheetEntity::kRoom && pages_ > 0)
        pages_ =
            IsPerEntitySheetKind(sheetKind_)
                ? CountEntitySheetPages(entry->layout, entry->page, week_, sheetKind_, PageDevice{})
                : CountPrintedSheetPages(entry->layout, week_, 2);
    page_ = pages_ > 0 ? 1 : 0;
    return {};
}

std::string TemplateManager::GoToPage(int page) {
    // After a refused Refresh pages_ is 0, so no number passes.
    if (page < 1 || page > pages_)
        return "ページ番号は、1～" + std::to_string(pages_) + "の値を指定してください。";
    page_ = page;
    return {};
}

TemplateManager::Deletion TemplateManager::AskDelete() const {
    Deletion d;
    if (current_ < 0 || current_ >= static_cast<int>(entries_.size())) {
        d.message = "テンプレートの削除に失敗しました";
        return d;
    }
    const TemplateEntry& e = entries_[static_cast<std::size_t>(current_)];
    if (e.page.type != TEMPLATE_TYPE_USER) {
        d.message = "本テンプレートは削除できません。";
        return d;
    }
    d.question = "「" + TrimTrailing(e.page.title) + "」を削除してもよろしいですか？";
    return d;
}

std::string TemplateManager::Delete() {
    // Tests the type again, so the file of a standard or automatic template stays even if
    // AskDelete was not called first.
    const TemplateEntry* e = Current();
    if (e == nullptr || e->page.type != TEMPLATE_TYPE_USER)
        return "本テンプレートは削除できません。";
    if (!RemoveFile(JoinFolder(folder, e->fileName)))
        return "「" + e->fileName + "」の削除に失敗しました。";
    // The selection still looks for the removed name and, when no entry holds it, falls back to
    // entry 0. pages_ and page_ keep the old template's values until the next Refresh.
    EnumerateTemplates();
    SelectTemplateByFileName();
    return {};
}

void TemplateManager::Close() {
    if (TemplateEntry* e = Current()) ShiftMargins(e->page, margins, -1);
}

// Stops at the first refusal without undoing earlier steps: a bad week leaves the new kind and
// file name set.
std::string SetUpManagerForSheet(TemplateManager& manager, int sheetKind, int prinaltoMode,
                                 std::string templateFile, int week) {
    if (manager.SetSheetKind(sheetKind, prinaltoMode) != 0)
        return "不正なメニュー番号が指定されました。";
    manager.SetTemplateFileName(std::move(templateFile));
    if (manager.SetWeekMode(week) != 0) return "不正な週番号が指定されました。";
    return {};
}

PreparedTemplate PrepareTemplateForPrinting(TemplateManager& manager, const ManagedSheet& sheet,
                                            PrinterSeam& printer) {
    PreparedTemplate prepared;
    // Read first, because the listing takes the margins as input.
    ReadPrinterMargins(printer, &manager.margins);
    if (manager.EnumerateTemplates() != 0) {
        prepared.message = "メニュー番号が不正です。";
        return prepared;
    }
    manager.SelectTemplateByFileName();
    prepared.message = manager.Refresh(sheet, printer);
    prepared.pages = manager.PageCount();
    prepared.didNotFit = manager.DidNotFit();
    // Copied after Refresh, so the entry carries the computed grid and cut tables; it is filled in
    // even when message holds a refusal.
    if (const TemplateEntry* e = manager.Current()) prepared.entry = *e;
    return prepared;
}

}  // namespace kvr
