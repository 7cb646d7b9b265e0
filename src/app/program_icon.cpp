#include "app/program_icon.h"

#include "kvr2014_ids.h"

namespace kvr::app {

HICON SetProgramClassIcons(HWND window, HINSTANCE instance) {
    const HICON large = LoadIconW(instance, MAKEINTRESOURCEW(IDR_MAINFRAME));
    const auto small = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDR_MAINFRAME),
                                                     IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                     GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    SetClassLongPtrW(window, GCLP_HICON, reinterpret_cast<LONG_PTR>(large));
    SetClassLongPtrW(window, GCLP_HICONSM, reinterpret_cast<LONG_PTR>(small));
    return small;
}

}  // namespace kvr::app
