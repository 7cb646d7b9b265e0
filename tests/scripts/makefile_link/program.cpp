// Enough of a program to need the static C++ library and a system DLL.
#include <windows.h>

#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR command, int) {
    const std::wstring line(command);
    return line.empty() ? 0 : static_cast<int>(GetCurrentProcessId() % 2);
}
