// What the print-content editor decides: the block of text a clicked
// Prinalto sheet cell prints, the change kinds it may take, its lines and
// border styles, and registering or removing the edit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/canvas.h"
#include "base/sheet_layout_rec.h"

namespace kvr {

inline constexpr int kTypedLineLimit = 100;
inline constexpr int kCopySourceLimit = 40;

class PrintContentEditor {
  public:
    // Composes the clicked cell's block: the edit's own text, or for a
    // cell without one the lines the sheet prints there. 0, or -1 when a
    // new edit is refused at the store's limits (the editor then cannot
    // register).
    int Open(const SheetLayoutRec& layout, int gridKind, int entity, int day, int period);

    int GridKind() const { return gridKind_; }
    int Entity() const { return entity_; }
    int Day() const { return day_; }
    int Period() const { return period_; }  // the first period of the block
    int Piece() const { return piece_; }
    int EntryNumber() const { return entry_; }  // 1-based, 0 for a new edit
    bool IsNew() const { return entry_ == 0; }
    bool Limited() const { return limited_; }
    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    int LineWidth() const;
    const std::vector<std::string>& Lines() const { return lines_; }
    const std::vector<int>& Styles() const { return styles_; }
    int ChangeKind() const { return changeKind_; }
    // The kind of the edit as it was opened (1 one slot, 2 piece, 3
    // subject), 0 for a new one.
    int OpenedKind() const { return openedKind_; }

    // An edit is only widened: 科目単位 for a class cell with a piece, コマ
    // 単位 for a piece not edited by subject, 単独 for a new or single edit.
    bool Offers(int changeKind) const;
    bool SetChangeKind(int changeKind);

    // Typed text (at most 100 bytes) from the shown column on, the line
    // cut between characters to the block's width.
    void StoreLine(int line, int column, std::string_view typed);
    // The copy source: at most 40 bytes, never half a character.
    void SetCopySource(std::string_view text);
    const std::string& CopySource() const { return copySource_; }
    void PasteCopySource(int line, int column);

    // A border's style (1-6 as the border dialog offers) for inner border
    // index of its direction, or with bulk for every border of it.
    void SetBorderStyle(bool horizontal, int index, int style, bool bulk);
    int BorderStyle(bool horizontal, int index) const;
    int BorderCount(bool horizontal) const;

    // Stores the lines as the cell's edit, marks the cells and the sheet's
    // change flag. 0, or -1 at the store's limits (nothing changed).
    int Register();
    // Marks the edit removed ('X', counted still), clears its marks and
    // styles and sets the sheet's change flag.
    void Reset();

    // The panel's two lines: "対象クラス <name> 月曜日 2限目" and
    // "変更：新規" (単独, コマ単位, 科目単位).
    std::string TargetText() const;
    std::string ChangeText() const;

  private:
    SheetLayoutRec layout_{};
    int gridKind_ = 1, entity_ = 0, day_ = 0, period_ = 0, piece_ = 0;
    int entry_ = 0, changeKind_ = 1, openedKind_ = 0;
    int rows_ = 1, columns_ = 1;
    bool limited_ = false;
    std::vector<std::string> lines_;
    std::vector<int> styles_;
    std::string copySource_;
};

// The main window's message line while a copy source is chosen:
// "複写先を指定してください［", the source in 40 bytes, "］".
std::string CopyDestinationPrompt(std::string_view source);

// Where the editor paints its lines and border markers, in pixels of its
// client area: characters of 6 and lines of 13 pixels, the first shown line
// and character set by the scroll bars.
struct PrintEditorArea {
    static constexpr int kCharWidth = 6;
    static constexpr int kLineHeight = 13;
    static constexpr int kLeft = 30;
    static constexpr int kTop = 150;
    int lines = 0;  // of the block
    int chars = 0;
    int shownLines = 0;
    int shownChars = 0;
    int firstLine = 0;
    int firstChar = 0;

    // The block line under a point, -1 outside the shown lines.
    int LineAt(int x, int y) const;
    // The character of the line under x (the first shown one added).
    int CharAt(int x) const;
    CanvasRect LineRect(int line) const;
    // The line Tab opens after a stored one: the next shown line, after
    // the last shown one the first; -1 when none is shown.
    int NextLine(int line) const;
    // "Ｖ" left of the separator line of a border between block rows; "v"
    // above the separator columns of a border between block columns. An
    // empty rectangle when the border is scrolled out of sight.
    CanvasRect Marker(bool horizontal, int border) const;
    // The border whose marker is under the point, -1 for none.
    int MarkerAt(int x, int y, int rows, int columns, bool* horizontal) const;
};
// The area for a client size: every line and character that fits below
// the 150-pixel panel, above the 42-pixel button row and within a 30-pixel
// side; scroll positions kept within range.
PrintEditorArea MakePrintEditorArea(int clientWidth, int clientHeight,
                                    const PrintContentEditor& editor, int firstLine, int firstChar);

}  // namespace kvr
