// setup: installs kvr2014 of one edition from its medium; installed as
// Uninstall.exe, it removes that installation again.
#include <windows.h>

#include "setup/setup_wizard.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    return kvr::setup::RunSetup();
}
