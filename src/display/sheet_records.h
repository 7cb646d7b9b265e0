// What the core of every timetable sheet screen holds beside its kind: the
// layout and page it prints with, the template file they came from and the
// week it shows.
#pragma once

#include <string>
#include <utility>

#include "base/sheet_layout_rec.h"

namespace kvr {

class SheetRecords {
  public:
    SheetLayoutRec& Layout() { return layout_; }
    const SheetLayoutRec& Layout() const { return layout_; }
    PageSetupRec& Page() { return page_; }
    const PageSetupRec& Page() const { return page_; }
    // The template file the screen prints with, ".DAT" included.
    const std::string& TemplateFile() const { return templateFile_; }
    void SetTemplateFile(std::string file) { templateFile_ = std::move(file); }
    // 0 first week, 1 second, 2 every day.
    int Week() const { return week_; }
    void SetWeek(int week) { week_ = week; }

  protected:
    SheetLayoutRec layout_{};
    PageSetupRec page_{};
    std::string templateFile_;
    int week_ = 0;
};

}  // namespace kvr
