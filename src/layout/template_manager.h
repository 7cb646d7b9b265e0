// The template manager's state without its window: the listed templates of
// a sheet kind, the current one made ready for printing (an automatic
// template computed, a template that does not fit fitted), its pages and
// the page shown. The sheet screens' printing uses it unshown.
#pragma once

#include <string>
#include <vector>

#include "base/screen_types.h"
#include "layout/content_fit.h"
#include "layout/printer_seam.h"
#include "layout/template_list.h"

namespace kvr {

// What the selected entities and the model give the refresh.
struct ManagedSheet {
    ContentFitContext context;
    int selected = 0;    // entities chosen for printing
    int registered = 0;  // entities of the kind that exist
};

class TemplateManager {
  public:
    std::string folder;
    TemplateDefaults defaults;
    PrinterMargins margins;

    // 1 when the kind (mapped for the Prinalto mode) takes no templates.
    int SetSheetKind(int sheetKind, int prinaltoMode);
    int SheetKind() const { return sheetKind_; }
    // 1 for a week outside 0-2 (kept as it was).
    int SetWeekMode(int week);
    int Week() const { return week_; }
    void SetTemplateFileName(std::string name) { fileName_ = std::move(name); }
    const std::string& TemplateFileName() const { return fileName_; }

    // Lists the group; 1 ("メニュー番号が不正です。") for a kind without one.
    int EnumerateTemplates();
    // The first entry whose file name holds the current name, else entry 0
    // with the group's standard name.
    void SelectTemplateByFileName();
    void SelectIndex(int index);
    int SelectedIndex() const { return current_; }
    const std::vector<TemplateEntry>& Entries() const { return entries_; }
    TemplateEntry* Current();
    const TemplateEntry* Current() const;

    // The current template made ready and counted: "" when it prints, else
    // why not (0 pages then).
    std::string Refresh(const ManagedSheet& sheet, PrinterSeam& printer);
    bool DidNotFit() const { return didNotFit_; }
    int PageCount() const { return pages_; }
    int Page() const { return page_; }
    // A page asked for: "" and shown, or the message naming the range.
    std::string GoToPage(int page);

    struct Deletion {
        std::string message;   // a refusal or failure; "" with question set
        std::string question;  // asked before the file goes
    };
    // What deleting the current template asks or refuses.
    Deletion AskDelete() const;
    // Removes the current template's file; "" or the failure message.
    std::string Delete();

    // Leaving the manager: the printer margins come off the current entry.
    void Close();

  private:
    int sheetKind_ = SCREEN_ALL_CLASSES_TIMETABLE;
    int week_ = 0;
    std::string fileName_;
    std::vector<TemplateEntry> entries_;
    int current_ = -1;
    int pages_ = 0;
    int page_ = 1;
    bool didNotFit_ = false;
};

// A sheet screen's set-up of the manager, in the screen's order: its kind
// (as the Prinalto mode maps it), its template, its week. "" or the
// message the screen's command stops with.
std::string SetUpManagerForSheet(TemplateManager& manager, int sheetKind, int prinaltoMode,
                                 std::string templateFile, int week);

// The sheet screens' printing set-up: the screen's template listed,
// selected, made ready and counted, as the manager would show it.
struct PreparedTemplate {
    TemplateEntry entry;
    int pages = 0;
    std::string message;  // why it cannot be printed, "" when it can
    bool didNotFit = false;
};
PreparedTemplate PrepareTemplateForPrinting(TemplateManager& manager, const ManagedSheet& sheet,
                                            PrinterSeam& printer);

}  // namespace kvr
