#include "app/main_toolbars.h"

#include "kvr2014_ids.h"

namespace kvr::app {

namespace {

// Images of the system's standard strip.
constexpr int kImageProperties = 10;
constexpr int kImageFind = 12;
constexpr int kImageHelp = 11;
constexpr int kImageDelete = 5;

const fw::ToolButton kMainButtons[] = {
    {ID_VIEW_ENVIRONMENT, kImageProperties, "環境設定"},
    {ID_VIEW_NAVIGATION_BAR, kImageFind, "メニュバーの表示/非表示", true},
    {ID_SHOW_WIZARD, kImageHelp, "ウィザード表示"},
    {ID_CLOSE_SCREEN, kImageDelete, "画面を閉じる"},
};

}  // namespace

std::span<const fw::ToolButton> ToolbarButtons(int toolbarId) {
    if (toolbarId == kMainToolbarId) return kMainButtons;
    return {};
}

}  // namespace kvr::app
