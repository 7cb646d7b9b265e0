// "時間割属性": the days x periods grid of one grade, room, class, teacher
// or meeting; a left click steps a cell's own mark, a right click clears
// it, and every change goes straight into the attribute grids.
#pragma once

#include <windows.h>

#include <optional>

#include "framework/dialog.h"
#include "framework/help_key.h"
#include "master/attribute_grid_drawing.h"

namespace kvr::master_ui {

class CTimetableAttrDlg : public fw::Dialog, public fw::HelpTopicSource {
  public:
    CTimetableAttrDlg();

    int m_gridKind = 0;
    int m_entityIndex = 0;
    int m_pickedDay = 0;
    int m_pickedPeriod = 0;
    // Where a caller wants the grid's top-left corner on the screen; the
    // dialog is centred on its owner without one.
    std::optional<POINT> m_screenPosition;

    const AttrGridLayout& Layout() const { return layout_; }

    int HelpTopic() const override;

  protected:
    bool OnInitDialog() override;
    bool OnPaint() override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnCommand(int id, int code, HWND control) override;

  private:
    AttrGridLayout layout_;
};

}  // namespace kvr::master_ui
