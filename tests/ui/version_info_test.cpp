// The about box, for both editions.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "app/edition.h"
#include "app/version_info_dlg.h"
#include "modal_script.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

TEST(VersionInfo, ShowsTheEditionsVersionCentredOnTheScreen) {
    struct Case {
        app::Edition edition;
        const char* version;
        const char* picture;
    } cases[] = {{app::Edition::kHighSchool, "Version : Ver 10.0.0", "version_info_high.png"},
                 {app::Edition::kJuniorHigh, "Version : Ver 17.0.0", "version_info_junior.png"}};
    for (const Case& c : cases) {
        app::SetCurrentEdition(c.edition);
        std::string version, link;
        RECT rect{};
        COLORREF linkColour = 0;
        // The script has to exist before DoModal, which returns only once the box is closed;
        // whatever the checks need is copied out here while the window still exists.
        ModalScript script({[&]() {
            HWND box = FindDialog("バージョン情報");
            if (box == nullptr) return false;
            version = GetText(GetDlgItem(box, 110));
            HWND linkWindow = GetDlgItem(box, 1089);
            link = GetText(linkWindow);
            GetWindowRect(box, &rect);
            HDC dc = GetDC(linkWindow);
            // The box answers this message by setting the text colour in the DC it is handed, so
            // the colour must be read back from that same DC before its release.
            SendMessageW(box, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                         reinterpret_cast<LPARAM>(linkWindow));
            linkColour = GetTextColor(dc);
            ReleaseDC(linkWindow, dc);
            DrainMessages();
            SaveWindowPng(box, c.picture);
            // Posted, not sent, so this step can finish before the box handles OK and DoModal
            // returns IDOK.
            PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            return true;
        }});
        app::CVersionInfoDlg dialog;
        EXPECT_EQ(dialog.DoModal(nullptr), IDOK);
        EXPECT_EQ(version, c.version);
        EXPECT_FALSE(link.empty());
        EXPECT_EQ(linkColour, RGB(0, 0, 255));
        EXPECT_EQ(rect.left, (GetSystemMetrics(SM_CXSCREEN) - (rect.right - rect.left)) / 2);
        // A third of the spare height goes above the box: 480 pixels high on a 1080 screen gives
        // 200, not 300.
        EXPECT_EQ(rect.top, (GetSystemMetrics(SM_CYSCREEN) - (rect.bottom - rect.top)) / 3);
    }
    app::SetCurrentEdition(app::Edition::kHighSchool);
}

}  // namespace
}  // namespace kvr::uitest
