// A view made from a dialog template, filling its child frame. Its controls'
// commands and the commands routed to it from the frame reach its handlers;
// Enter and Esc never close it.
#pragma once

#include <windows.h>

#include "framework/command_target.h"
#include "framework/dialog.h"

namespace kvr::fw {

class MdiFrame;

class FormView : public Dialog, public CommandTarget {
  public:
    explicit FormView(int templateId, HINSTANCE instance = nullptr);

    // Creates the view inside its frame (the template must have the child style).
    bool CreateInFrame(HWND frame);
    // Called once, after the frame is shown.
    virtual void OnInitialUpdate() {}

    // The frame's accelerators first: the dialog's keyboard handling would
    // otherwise take every key.
    bool PreTranslateMessage(MSG& message) override;

  protected:
    void OnOK() override {}
    void OnCancel() override {}
    bool OnCommand(int id, int code, HWND control) override;
    MdiFrame* MainFrame() const;
};

}  // namespace kvr::fw
