// A painted list's scroll bar that can also be shown and hidden: the frame
// band of the elective-subject list has a bar only while some frames do not
// fit. The screens give a real bar, tests a fake.
#pragma once

#include "base/scroll_bar_port.h"

namespace kvr {

class ShowableScrollBar : public ScrollBarPort {
  public:
    virtual void Show(bool shown) = 0;
};

class FakeShowableScrollBar final : public ShowableScrollBar {
  public:
    void Move(int x_, int y_, int width_, int height_) override {
        x = x_, y = y_, width = width_, height = height_;
    }
    void SetRange(int minimum_, int maximum_) override { minimum = minimum_, maximum = maximum_; }
    void GetRange(int& minimum_, int& maximum_) const override {
        minimum_ = minimum, maximum_ = maximum;
    }
    void SetPosition(int position_) override { position = position_; }
    int BarWidth() const override { return 16; }
    bool IsKeyHeld(ArrowKey) const override { return false; }
    void Show(bool shown_) override { shown = shown_; }

    int x = 0, y = 0, width = 0, height = 0;
    int minimum = 0, maximum = 0, position = 0;
    bool shown = false;
};

}  // namespace kvr
