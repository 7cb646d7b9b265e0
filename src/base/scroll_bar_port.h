// What a painted list needs of its vertical scroll bar: where it stands, its
// range and position, and whether an arrow key is held down while it has the
// focus. The screens give a real scroll bar, tests a fake.
#pragma once

namespace kvr {

// The codes of a vertical scroll message.
enum ScrollCode {
    kScrollLineUp = 0,
    kScrollLineDown = 1,
    kScrollPageUp = 2,
    kScrollPageDown = 3,
    kScrollThumbPosition = 4,
    kScrollThumbTrack = 5,
    kScrollTop = 6,
    kScrollBottom = 7,
    kScrollEnd = 8,
};

enum class ArrowKey { kUp, kDown };

class ScrollBarPort {
  public:
    virtual ~ScrollBarPort() = default;
    // Moves the bar and repaints it.
    virtual void Move(int x, int y, int width, int height) = 0;
    virtual void SetRange(int minimum, int maximum) = 0;
    virtual void GetRange(int& minimum, int& maximum) const = 0;
    virtual void SetPosition(int position) = 0;
    // The system's width of a vertical scroll bar.
    virtual int BarWidth() const = 0;
    virtual bool IsKeyHeld(ArrowKey key) const = 0;
};

// A scroll bar that only remembers what it was told.
class FakeScrollBar final : public ScrollBarPort {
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
    bool IsKeyHeld(ArrowKey key) const override { return key == ArrowKey::kUp ? upHeld : downHeld; }

    int x = 0, y = 0, width = 0, height = 0;
    int minimum = 0, maximum = 0, position = 0;
    bool upHeld = false, downHeld = false;
};

}  // namespace kvr
