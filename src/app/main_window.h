// The program's top-level window.
#pragma once

#include <windows.h>

#include <string>

namespace kvr::app {

class MainWindow {
public:
    explicit MainWindow(HINSTANCE instance);
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    bool Create(int showCommand);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint();

    HINSTANCE instance_;
    HWND window_ = nullptr;
    std::string title_;
};

}  // namespace kvr::app
