// Toolbars from our own button tables: one image and one tooltip per button.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <span>
#include <string>
#include <vector>

#include "framework/control_bar.h"
#include "framework/window.h"

namespace kvr::fw {

struct ToolButton {
    int command;         // 0 for a separator
    int image;           // index into the toolbar's image strip
    const char* tip;     // Shift-JIS tooltip; nullptr for none
    bool check = false;  // a button that stays pressed while its command is checked
};

class ToolBar : public Window, public ControlBar {
  public:
    ToolBar() = default;
    ~ToolBar() override;

    // images: a bitmap strip of 16 x 16 images in the instance, magenta as
    // the transparent colour; 0 takes the system's standard images.
    bool Create(HWND frame, int id, std::span<const ToolButton> buttons, HINSTANCE instance,
                int imagesBitmap);

    int Id() const { return id_; }
    // The tooltip of a button's command; empty when it has none.
    std::string TipFor(int command) const;
    bool HasCommand(int command) const;
    bool IsButtonEnabled(int command) const;
    bool IsButtonChecked(int command) const;
    void SetButtonChecked(int command, bool checked);

    HWND BarWindow() const override { return hwnd(); }
    SIZE DesiredSize() const override;
    void UpdateCommands(MdiFrame& frame) override;

  private:
    int id_ = 0;
    std::vector<ToolButton> buttons_;
    HIMAGELIST images_ = nullptr;
};

}  // namespace kvr::fw
