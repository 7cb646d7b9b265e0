// An MDI child frame holding one view that fills it, with the menu and keys
// of its screen's template when it has its own (mdi_menus.cpp).
#pragma once

#include <windows.h>

#include <memory>
#include <string_view>

#include "framework/command_target.h"
#include "framework/form_view.h"
#include "framework/window.h"

namespace kvr::fw {

class MdiFrame;

class MdiChild : public Window, public CommandTarget {
  public:
    // Creates the child in the frame's client with its view; the child
    // deletes itself (and its view) when its window is gone. nullptr when the
    // window or the view cannot be made (the child is then gone too).
    static MdiChild* Create(MdiChild* child, MdiFrame& frame, std::unique_ptr<FormView> view,
                            std::string_view caption, DWORD style, const RECT& rect,
                            HINSTANCE instance);

    ~MdiChild() override;

    // The menu and accelerators this child brings (its template's): the
    // frame shows the menu and tries the keys while the child is active. The
    // child owns the menu. Set before Create; nullptr for the frame's own.
    void SetOwnMenu(HMENU menu, HACCEL accelerators);
    HMENU OwnMenu() const { return menu_; }
    HACCEL OwnAccelerators() const { return accelerators_; }

    FormView* View() const { return view_.get(); }
    CommandTarget* ViewTarget() const { return view_.get(); }
    void Activate();
    bool IsActive() const;
    // The frame whose client holds this child.
    MdiFrame* Frame() const;

  protected:
    // The class the children of this kind are registered under.
    virtual const wchar_t* ClassName() const { return L"KvrMdiChild"; }
    virtual HICON Icon(HINSTANCE) const { return nullptr; }
    bool OnSize(UINT type, int width, int height) override;
    void OnFinalDestroy() override;
    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    // The child became the active one (or stopped being it).
    virtual void OnActivateChild(bool) {}

  private:
    // The frame shows this child's menu, or its own once no child is left.
    void ShowMenu(bool active, HWND nextActive);

    std::unique_ptr<FormView> view_;
    HMENU menu_ = nullptr;
    HACCEL accelerators_ = nullptr;
};

}  // namespace kvr::fw
