// A view made from a dialog template, filling its child frame. Its controls'
// commands and the commands routed to it from the frame reach its handlers;
// Enter and Esc never close it.
#pragma once

#include <windows.h>

#include "framework/command_target.h"
#include "framework/dialog.h"

namespace kvr::fw {

class FormView : public Dialog, public CommandTarget {
  public:
    explicit FormView(int templateId, HINSTANCE instance = nullptr);

    // Creates the view inside its frame (the template must have the child style).
    bool CreateInFrame(HWND frame);
    // Called once, after the frame is shown.
    virtual void OnInitialUpdate() {}

  protected:
    void OnOK() override {}
    void OnCancel() override {}
    bool OnCommand(int id, int code, HWND control) override;
};

}  // namespace kvr::fw
