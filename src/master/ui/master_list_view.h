// The master-data list screens 202-209: every record of one kind as a row
// of an editable list; double clicks edit a cell, choose from a drop-down or
// toggle a flag, 新規 or a double click below the rows types a new record,
// and the rows are deleted, moved and sorted in place.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "framework/report_list.h"
#include "master/master_cell_edit.h"
#include "master/master_rows.h"
#include "master/ui/master_list_printer.h"
#include "master/ui/printed_screen_view.h"

namespace kvr::master_ui {

class CMasterListView : public CPrintedScreenView {
  public:
    explicit CMasterListView(int screenType);

    void OnInitialUpdate() override;
    MasterListPrinter& Printer() override { return printer_; }
    fw::ReportList& List() { return list_; }
    // The table position the row stands for, -1 when none.
    int RecordOfRow(int row) const;

    void OnNew();
    void OnDelete(bool byKey = false);
    void OnMove(bool up);
    void OnHeadingClick(int column);
    // 名称読込 and 名称書出: a name file chosen in the file dialog.
    void OnImportNames();
    void OnExportNames();
    // What a double click on a cell does (row -1 below the rows).
    bool OnDoubleClickCell(int row, int column);

  protected:
    std::string DocumentTitle() const override;
    bool OnSize(UINT type, int width, int height) override;
    // The refill this view posts itself.
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  private:
    void FillColumns();
    void FillRows();
    void Refill();
    bool StoreEdit(int row, int column, const std::string& text);
    void StoreChoice(int row, int column, int index);

    fw::ReportList list_;
    MasterListPrinter printer_;
    std::vector<MasterRow> rows_;
    int sortOrder_ = 1;  // 1 descending, 0 ascending
    bool newRow_ = false;
    ComboChoice choice_;
    bool refillPending_ = false;
};

}  // namespace kvr::master_ui
