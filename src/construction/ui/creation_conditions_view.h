// Screen 403, 作成条件設定: the creation conditions, the fifteen conditions' priorities
// and the two thresholds in painted cells edited through the keypad, and
// the three counting options in check boxes taken over when it closes.
#pragma once

#include <windows.h>

#include <string>

#include "app/screen_view.h"
#include "base/painted_widgets.h"
#include "construction/creation_conditions.h"

namespace kvr::ui {

class CreationConditionsView final : public app::CScreenView {
  public:
    CreationConditionsView();

    void OnInitialUpdate() override;

    const ConditionsLayout& Layout() const { return layout_; }
    // The text a cell shows and the mark colour a condition's name is drawn in.
    std::string CellText(int cell) const;
    int NameMark(int condition) const;
    int CellLook(int cell) const { return cells_[cell].look; }

  protected:
    bool OnPaint() override;
    bool OnSize(UINT type, int width, int height) override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnSetCursor(HWND window, UINT hitTest, UINT mouseMessage) override;
    void OnDestroy() override;

  private:
    void MeasureAndLayOut();
    void PlaceCheckBoxes();
    void ShowValues();
    void EditCell(int cell, int x, int y);
    void PaintCell(int cell);
    void RepaintNames();
    // The cells' numbers and the boxes' states into the settings.
    void TakeOverValues();
    void OnExit();
    int CellNumber(int cell) const;

    ConditionsLayout layout_;
    CPaintedButton cells_[kConditionCells];
    bool initialised_ = false;
};

}  // namespace kvr::ui
