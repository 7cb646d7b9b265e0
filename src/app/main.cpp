// kvr2014: the timetable program.
#include <windows.h>

#include "app/app_startup.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    return kvr::app::RunKvrProgram(instance);
}
