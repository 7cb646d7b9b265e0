// The program's top-level window (the frame the screens will live in).
#pragma once

#include <windows.h>

#include <string>

#include "framework/gdi.h"
#include "framework/window.h"

namespace kvr::app {

class MainWindow : public fw::Window {
  public:
    explicit MainWindow(HINSTANCE instance);

    bool Create(int showCommand);

  protected:
    bool OnCreate(const CREATESTRUCTW&) override;
    bool OnPaint() override;
    void OnDestroy() override;

  private:
    HINSTANCE instance_;
    std::string title_;
    fw::Font titleFont_;
};

}  // namespace kvr::app
