// The span bar at the top of the navigation pane: a tab per span, its width
// its share of the year; hovering shows the span's dates, a click makes the
// span current, a double click changes it.
#pragma once

#include <windows.h>

#include <vector>

#include "datasets/span_bar_layout.h"
#include "framework/painted_view.h"
#include "framework/popup_tip.h"

namespace kvr::app {

class CSpanBar : public fw::PaintedView {
  public:
    bool Create(HWND parent, int id, const RECT& rect);
    int HoverIndex() const { return hover_; }
    const fw::PopupTip& Tip() const { return tip_; }
    // The tabs as the bar lays them out now, in its client coordinates.
    std::vector<SpanTab> Tabs() const;

  protected:
    void OnDraw(HDC dc, const RECT& dirty) override;
    void OnMouseMove(POINT at, UINT keys) override;
    void OnButtonDown(Button button, POINT at) override;
    void OnDoubleClick(Button button, POINT at) override;
    void OnCaptureLost() override;
    void OnDestroy() override;

  private:
    int TabAt(POINT at) const;
    void ShowTip(int tab);
    void HideTip();
    // Refused with the message when a screen is open.
    bool ScreensClosed(UINT icon) const;
    void SpansChanged();

    fw::PopupTip tip_;
    int hover_ = -1;
};

}  // namespace kvr::app
