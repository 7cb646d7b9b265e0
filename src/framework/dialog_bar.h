// A bar made from a dialog template along the frame's top edge. The commands
// of its controls go along the frame's route, so the active view gets them.
#pragma once

#include <windows.h>

#include <string>

#include "framework/control_bar.h"
#include "framework/dialog.h"

namespace kvr::fw {

class MdiFrame;

class DialogBar : public Dialog, public ControlBar {
  public:
    explicit DialogBar(int templateId, HINSTANCE instance = nullptr)
        : Dialog(templateId, instance) {}

    // Creates the bar (hidden) in the frame; the template must have the child style.
    bool Create(MdiFrame& frame, int id);
    int Id() const { return id_; }
    // The caption it shows when floating.
    void SetBarCaption(std::string caption) { caption_ = std::move(caption); }
    const std::string& BarCaption() const { return caption_; }

    HWND BarWindow() const override { return hwnd(); }
    SIZE DesiredSize() const override;
    // Push buttons and plain radio buttons follow the route's state (the
    // radio buttons their mark too); a button nobody handles is disabled.
    // Other controls keep the state their screen gives them.
    void UpdateCommands(MdiFrame& frame) override;

  protected:
    void OnOK() override {}
    void OnCancel() override {}
    bool OnCommand(int id, int code, HWND control) override;

  private:
    MdiFrame* frame_ = nullptr;
    int id_ = 0;
    SIZE size_{0, 0};
    std::string caption_;
};

}  // namespace kvr::fw
