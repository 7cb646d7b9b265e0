/*
 * Lays out span folders on disk and picks a span with real mouse messages. The click is aimed at
 * the middle of a tab as LayoutSpanTabs places it for the bar's present width. It needs a frame
 * whose span bar already has a window.
 */
#include "span_steps.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>

#include "app/navigation_pane.h"
#include "app/span_bar.h"
#include "data/settings.h"
#include "datasets/span_bar_layout.h"
#include "modal_script.h"
#include "ui_driver.h"

namespace kvr::uitest {

void CopyDataSetIntoSpans(const std::string& dataSet, const std::vector<std::string>& spans,
                          const std::string& spanList) {
    namespace fs = std::filesystem;
    const fs::path root(dataSet);
    for (const std::string& span : spans) {
        fs::create_directories(root / span);
        // The span folders lie in root too, so the regular-file test keeps them out of the copy.
        for (const auto& entry : fs::directory_iterator(root))
            if (entry.is_regular_file())
                fs::copy_file(entry.path(), root / span / entry.path().filename(),
                              fs::copy_options::overwrite_existing);
    }
    // Written last, so the span folders hold whatever list the root had before, not this one.
    std::ofstream(root / "kvrkik00.dat", std::ios::binary) << spanList;
}

std::string ClickSpanTab(app::CMainFrame& frame, int tab, std::size_t tabs) {
    HWND bar = frame.NavigationPane().SpanBar().hwnd();
    EXPECT_NE(bar, nullptr);
    if (bar == nullptr) return {};
    RECT client{};
    GetClientRect(bar, &client);
    const std::vector<SpanTab> shown = LayoutSpanTabs(client.right, g_schoolYear);
    EXPECT_EQ(shown.size(), tabs);
    if (tab < 0 || tab >= static_cast<int>(shown.size())) return {};
    const LPARAM at = MAKELPARAM((shown[tab].left + shown[tab].right) / 2, client.bottom / 2);
    SeenBox seen;
    // Armed before the click, because SendMessageW does not return while a question box is open.
    ModalScript script({AnswerAnyBox(IDYES, &seen)});
    SendMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(bar, WM_LBUTTONUP, 0, at);
    DrainMessages();
    return seen.text;
}

}  // namespace kvr::uitest
