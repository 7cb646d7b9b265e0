// Dialogs from resource templates, modal through our own loop (so the
// application's pre-translation and idle pass reach them) or modeless.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "framework/window.h"

namespace kvr::fw {

class MdiFrame;

class Dialog : public Window {
  public:
    explicit Dialog(int templateId, HINSTANCE instance = nullptr);

    // Runs the dialog until EndDialog; the owner is disabled meanwhile unless it
    // was disabled already. -1 when the dialog cannot be made.
    INT_PTR DoModal(HWND owner);
    // Creates the dialog and shows it; false when it cannot be made.
    bool CreateModeless(HWND owner);
    // Modal: ends the loop with this result. Modeless: hides the dialog.
    void EndDialog(INT_PTR result);

    bool IsModal() const { return modal_; }
    int TemplateId() const { return templateId_; }
    HINSTANCE Instance() const { return instance_; }

    HWND Item(int id) const { return GetDlgItem(hwnd(), id); }
    std::string ItemText(int id) const;
    bool SetItemText(int id, std::string_view sjis);

    // Gives keyboard navigation (Tab, Enter, Esc) to the dialog, after the
    // accelerators of the frame it lies in, if any.
    bool PreTranslateMessage(MSG& message) override;
    // A page inside another dialog: its keys go to the dialog around it,
    // which navigates through the page as through its own controls.
    void LeaveKeysToParent() { keysToParent_ = true; }

  protected:
    // The frame a child dialog lies in; none for a dialog of its own.
    MdiFrame* EnclosingFrame() const;
    // Return true to let the system give the first control the focus.
    virtual bool OnInitDialog() { return true; }
    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }

    bool OnCommand(int id, int code, HWND control) override;
    // A dialog's default handling happens after its procedure declines.
    LRESULT DefaultProc(UINT, WPARAM, LPARAM) override { return 0; }

  private:
    friend class Window;
    INT_PTR DialogProc(UINT message, WPARAM wParam, LPARAM lParam);

    int templateId_;
    HINSTANCE instance_;
    bool modal_ = false;
    bool placedItself_ = false;
    bool ended_ = false;
    bool keysToParent_ = false;
    INT_PTR result_ = 0;
};

}  // namespace kvr::fw
