// The print-content editor ("印字内容修正"): the lines a Prinalto sheet cell
// prints, typed line by line or copied, its borders, and the change kind,
// registered or removed through the editor's model.
#pragma once

#include <windows.h>

#include "base/sheet_layout_rec.h"
#include "framework/dialog.h"
#include "framework/help_key.h"
#include "layout/print_content_editor.h"

namespace kvr::layout_ui {

class CPrintContentEditDlg : public fw::Dialog, public fw::HelpTopicSource {
  public:
    CPrintContentEditDlg(const SheetLayoutRec& layout, int gridKind, int entity, int day,
                         int period);

    const PrintContentEditor& Editor() const { return editor_; }
    // Where the lines and markers stand now, for the screen tests' clicks.
    PrintEditorArea Area() const;

    int HelpTopic() const override;

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnPaint() override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnVScroll(int code, int position, HWND control) override;
    bool OnHScroll(int code, int position, HWND control) override;
    bool OnSize(UINT type, int width, int height) override;
    bool OnGetMinMaxInfo(MINMAXINFO& limits) override;
    void OnOK() override;
    void OnCancel() override;

  private:
    void ShowKinds();
    void PlaceButtons();
    void UpdateBars();
    // The open line's text into the editor; the edit control hidden.
    void CloseLine();
    void OpenLine(int line);
    void OnLineKillFocus();
    void OnRegister();
    void OnReset();
    void OnCopy();
    void EndCopy();
    void OnBorder(bool horizontal, int border);
    void Scroll(bool vertical, int code, int position);

    SheetLayoutRec layout_;
    int gridKind_, entity_, day_, period_;
    PrintContentEditor editor_;
    int firstLine_ = 0;
    int firstChar_ = 0;
    int openLine_ = -1;
    int openChar_ = 0;
    bool copying_ = false;
};

}  // namespace kvr::layout_ui
