// A list view in report form: columns with headings, rows of Shift-JIS cells
// each with a number of the screen's own, a click on a heading that sorts,
// and an edit laid over a cell (Enter or leaving it stores, Esc restores).
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/edit_box.h"
#include "framework/window.h"

namespace kvr::fw {

class ReportList : public Window {
  public:
    struct Column {
        std::string heading;
        int width;
        int format = 0;  // LVCFMT_LEFT, LVCFMT_RIGHT, LVCFMT_CENTER
    };

    // A heading was clicked; the default sorts by that column, a second click
    // on the same heading the other way round.
    std::function<void(int column)> onHeadingClick;
    // An in-place edit ends with a new text; false refuses it and the cell
    // keeps its old text.
    std::function<bool(int row, int column, const std::string& text)> onCellEdited;
    // A double click on a cell (row -1 below the last row): true when the
    // screen took it, so no edit opens by itself.
    std::function<bool(int row, int column)> onCellDoubleClick;
    // A key pressed in the list itself (not in an edit over a cell): true
    // when the screen took it.
    std::function<bool(UINT key)> onKey;
    // Any in-place edit or choice has ended, stored or not.
    std::function<void()> onEditEnded;
    // When set, the edit open or opened next reaches onCellEdited when stored
    // even with its text unchanged (a new row left empty); cleared as it ends.
    bool reportUnchangedEdit = false;
    // A choice made in the drop-down over a cell (index -1 when none).
    std::function<void(int row, int column, int index)> onCellChosen;
    // A row became selected (by mouse, keys or the program).
    std::function<void(int row)> onRowSelected;
    // A row was clicked, selected already or not.
    std::function<void(int row)> onRowClicked;

    // Takes over a dialog's list view (report style) and gives it full-row
    // selection and grid lines.
    bool Attach(HWND parent, int id);

    void SetColumns(std::span<const Column> columns);
    int ColumnCount() const;
    // The column made wide enough for the cells it holds now in the list's
    // font and for its heading in the heading bar's; never narrower than it
    // was.
    void WidenColumnToCells(int column);

    // The new row's index (added last), -1 on failure.
    int AddRow(std::span<const std::string> cells, std::intptr_t data = 0);
    bool DeleteRow(int row);
    void Clear();
    int RowCount() const;
    // Off while many rows are added or changed, on again to show them at once.
    void SetRedraw(bool on);
    std::string CellText(int row, int column) const;
    void SetCellText(int row, int column, std::string_view sjis);
    std::intptr_t RowData(int row) const;
    // The first row carrying this number, -1 when none.
    int FindRow(std::intptr_t data) const;

    int SelectedRow() const;
    void SelectRow(int row);
    // The first row in view, and scrolling a row into view.
    int TopRow() const;
    void EnsureVisible(int row);
    // The list's background (rows included) and text colours.
    void SetColours(COLORREF background, COLORREF text);

    // Orders the rows by one column's texts: numbers by value, other texts by
    // their Shift-JIS bytes; rows with equal texts keep their order. The
    // chosen row stays chosen.
    void SortByColumn(int column, bool ascending);
    int SortColumn() const { return sortColumn_; }
    bool SortAscending() const { return sortAscending_; }

    // Lets a double click on a column's cells open an edit over the cell,
    // limited to byteLimit Shift-JIS bytes (0 for none).
    void SetEditable(int column, std::size_t byteLimit);
    // Opens the edit over a cell; false when the cell does not exist.
    bool BeginEdit(int row, int column);
    bool IsEditing() const { return editing_; }
    // The edit over the cell (valid while editing).
    HWND EditWindow() const { return editor_.hwnd(); }
    // Ends the edit: store takes the typed text, otherwise the cell keeps its old one.
    void EndEdit(bool store);
    // Opens a drop-down list of items over a cell, the list extended 150
    // pixels down; Enter or leaving it chooses, Esc drops it.
    bool BeginChoice(int row, int column, std::span<const std::string> items, int selected);
    bool IsChoosing() const { return choosing_; }
    HWND ChoiceWindow() const { return chooser_.hwnd(); }
    void EndChoice(bool store);
    // Odd rows drawn on this background (CLR_NONE for none).
    void SetAlternateRowColour(COLORREF colour) { alternateColour_ = colour; }
    // The row and column under a point of the list's client area; row -1 when none.
    void HitCell(POINT point, int& row, int& column) const;

  protected:
    bool OnReflectedNotify(const NMHDR& header, LRESULT& result) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  private:
    class CellEditor : public EditBox {
      public:
        explicit CellEditor(ReportList& owner) : owner_(owner) {}

      protected:
        bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
        bool OnKillFocus(HWND) override;

      private:
        ReportList& owner_;
    };

    class CellChooser : public Window {
      public:
        explicit CellChooser(ReportList& owner) : owner_(owner) {}

      protected:
        bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
        bool OnKillFocus(HWND) override;

      private:
        ReportList& owner_;
    };

  public:
    RECT CellRect(int row, int column) const;

  private:
    void OnDoubleClick(const NMITEMACTIVATE& activate);

    CellEditor editor_{*this};
    bool editing_ = false;
    CellChooser chooser_{*this};
    bool choosing_ = false;
    COLORREF alternateColour_ = CLR_NONE;
    int editRow_ = -1;
    int editColumn_ = -1;
    std::map<int, std::size_t> editable_;
    int sortColumn_ = -1;
    bool sortAscending_ = true;
};

}  // namespace kvr::fw
