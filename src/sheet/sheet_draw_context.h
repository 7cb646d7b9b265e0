// Where a sheet is drawn and for which screen. Every sheet routine takes
// it, so that what a cell shows follows from its caller and not from the
// program's mode at the moment of drawing.
#pragma once

namespace kvr {

enum class SheetTarget {
    kScreen,   // a window: cells erased behind their text, tooltips
    kPrinter,  // a printed page (paper, preview, clipboard): printer grid
    kFile,     // the lines of a CSV or text filing or export
    kTags,     // the pieces of an XML export
};

struct SheetDrawContext {
    SheetTarget target = SheetTarget::kScreen;
    // A file laid out as its printed page is (a filing): the printer's grid,
    // its selection and the columns the school closed left out.
    bool printedLayout = false;
    // The screen the sheet belongs to (a board shows every entity).
    int screenType = -1;
    // The Prinalto mode: printed sheets whose cells and rules are edited.
    bool prinalto = false;
    // A printed page that goes on with a room taller than a page: the
    // sub-rows of its first room (of a one-room table, its first period
    // row) the pages before printed ...
    int continuedSubRows = 0;
    // ... and, of a one-room table's period row that goes on past the
    // page, the sub-rows the page shows (0 all that are left).
    int subRowsShown = 0;

    // What becomes of a cell: 0 drawn, 1 filed as lines, 2 tagged.
    int ExportFormat() const;
    bool Exporting() const { return ExportFormat() != 0; }
    // Laid out for paper: on the printer, or a file that follows the page.
    bool Printed() const { return target == SheetTarget::kPrinter || printedLayout; }
};

// The contexts of the program as it stands: its current screen and mode.
SheetDrawContext ScreenSheetContext(int screenType);
SheetDrawContext CurrentScreenSheetContext();
SheetDrawContext PrinterSheetContext();
// format 1 lines, 2 tags.
SheetDrawContext FileSheetContext(int format, bool printedLayout);

// The mode flags that code beside the sheets still reads (rule lines, list
// output), set from a context while it draws and put back afterwards.
class SheetModeScope {
  public:
    explicit SheetModeScope(const SheetDrawContext& context);
    ~SheetModeScope();
    SheetModeScope(const SheetModeScope&) = delete;
    SheetModeScope& operator=(const SheetModeScope&) = delete;

  private:
    int exportFormat_;
    int drawForPrinter_;
    int printPageMode_;
};

}  // namespace kvr
