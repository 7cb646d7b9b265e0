#include "display/ui/sheet_font.h"

#include <string>
#include <utility>

#include "app/display_font_dlg.h"
#include "app/display_fonts.h"
#include "app/main_frame.h"
#include "app_rules/environment_file.h"
#include "construction/board_font_size.h"
#include "framework/dc_ops.h"
#include "framework/gdi.h"

namespace kvr::ui {

namespace {

bool g_boardFontReplaced = false;
// The size the board font was made with, while it is in place.
int g_boardFontSize = 0;

HWND FrameOf(HWND view) {
    return app::g_mainFrame != nullptr ? app::g_mainFrame->hwnd() : view;
}

}  // namespace

bool StepBoardFont(HWND view, bool enlarge) {
    // The size the font was made with: measuring it back from the font's
    // metrics gives less than that where the face has internal leading, so
    // that 拡大 would make the font smaller. Measured only when unknown.
    int now = g_boardFontReplaced ? g_boardFontSize : app::g_displayFontSize;
    if (now <= 0) {
        fw::ClientDC dc(view);
        fw::SelectGuard font(dc.get(), app::g_displayFont);
        const TEXTMETRICW metrics = fw::DcOps(dc.get()).TextMetrics();
        now = MeasuredFontPoints(metrics.tmHeight, metrics.tmInternalLeading,
                                 fw::DcOps(dc.get()).DeviceCaps(LOGPIXELSY));
    }
    const int next = StepBoardFontSize(now, enlarge);
    g_dispFontMode = 1;
    g_fontSizeChg = next;
    // Written once the size is the one shown, so that the next start
    // shows it too.
    WriteEnvironmentFile("kvrdefs8");
    const std::string& face = g_fontNameChg.empty() ? app::g_displayFontName : g_fontNameChg;
    LOGFONTW description{};
    fw::Font font = app::CreatePointFont(view, description, face, next);
    if (!font) return false;
    app::ReplaceDisplayFont(std::move(font), FrameOf(view));
    g_boardFontReplaced = true;
    g_boardFontSize = next;
    return true;
}

void UseBoardFont(HWND view) {
    // A board already open has put it in place; making it again would
    // leave that board's controls with a deleted font.
    if (g_boardFontReplaced) return;
    // An environment file without a chosen font leaves the face or the size
    // unset: the standard ones stand in for them.
    const std::string& face = g_fontNameChg.empty() ? app::g_displayFontName : g_fontNameChg;
    const int size = g_fontSizeChg > 0 ? g_fontSizeChg : app::g_displayFontSize;
    LOGFONTW description{};
    fw::Font font = app::CreatePointFont(view, description, face, size);
    if (!font) return;
    app::ReplaceDisplayFont(std::move(font), FrameOf(view));
    g_boardFontReplaced = true;
    g_boardFontSize = size;
}

bool ChooseBoardFont(HWND view) {
    app::CDisplayFontDlg dialog;
    if (dialog.DoModal(view) != IDOK) return false;
    // The dialog has put the chosen font in place of the display font; the
    // board draws with it until the last board closes.
    WriteEnvironmentFile("kvrdefs8");
    g_boardFontReplaced = true;
    g_boardFontSize = g_fontSizeChg;
    return true;
}

void RestoreStandardDisplayFont(HWND view) {
    if (!g_boardFontReplaced) return;
    g_boardFontReplaced = false;
    const HWND frame = FrameOf(view);
    LOGFONTW description{};
    app::ReplaceDisplayFont(
        app::CreatePointFont(frame, description, app::g_displayFontName, app::g_displayFontSize),
        frame);
}

}  // namespace kvr::ui
