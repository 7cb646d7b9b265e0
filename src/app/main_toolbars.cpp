#include "app/main_toolbars.h"

#include "construction_ids.h"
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

// The creation console's commands in its menu's order.
constexpr int kImageNew = 6;
constexpr int kImageOpen = 7;
constexpr int kImageSave = 8;
constexpr int kImageCopy = 1;
constexpr int kImagePaste = 2;
constexpr int kImageRedo = 4;
constexpr int kImageCut = 0;
constexpr int kImageUndo = 3;
constexpr int kImagePrintPreview = 9;
constexpr int kImageReplace = 13;

const fw::ToolButton kCreationConsoleButtons[] = {
    {ID_CONSOLE_MANUAL, kImageCut, "手動"},
    {ID_CONSOLE_AUTO_CREATE, kImageNew, "自動作成"},
    {ID_CONSOLE_OPTIMISE, kImageRedo, "最適化"},
    {ID_CONSOLE_MANUAL_SWAP, kImageReplace, "手差替"},
    {0, 0, nullptr},
    {ID_CONSOLE_ASSIGN, kImagePaste, "割当"},
    {ID_CONSOLE_ABNORMAL, kImagePrintPreview, "異常コマ表示"},
    {0, 0, nullptr},
    {ID_CONSOLE_CONFIRM, kImageCopy, "確定"},
    {ID_CONSOLE_INITIALISE, kImageUndo, "初期化"},
    {0, 0, nullptr},
    {ID_CONSOLE_LOAD, kImageOpen, "時間割読込"},
    {ID_CONSOLE_SAVE, kImageSave, "時間割保存"},
    {ID_CONSOLE_DELETE, kImageDelete, "時間割削除"},
};

constexpr int kImagePrint = 14;

// The master lists' commands; the linked kinds (classes, rooms, teachers,
// subjects) add copy and paste.
const fw::ToolButton kMasterSimpleButtons[] = {
    {ID_RECORD_NEW, kImageNew, "新規"},
    {ID_RECORD_DELETE, kImageDelete, "削除"},
    {0, 0, nullptr},
    {ID_RECORD_MOVE_UP, kImageUndo, "上へ移動"},
    {ID_RECORD_MOVE_DOWN, kImageRedo, "下へ移動"},
    {0, 0, nullptr},
    {ID_FILE_PRINT, kImagePrint, "印刷"},
    {ID_FILE_PRINT_PREVIEW, kImagePrintPreview, "印刷プレビュー"},
};

const fw::ToolButton kMasterLinkedButtons[] = {
    {ID_RECORD_NEW, kImageNew, "新規"},
    {ID_RECORD_DELETE, kImageDelete, "削除"},
    {0, 0, nullptr},
    {ID_RECORD_MOVE_UP, kImageUndo, "上へ移動"},
    {ID_RECORD_MOVE_DOWN, kImageRedo, "下へ移動"},
    {0, 0, nullptr},
    {ID_EDIT_COPY, kImageCopy, "コピー"},
    {ID_EDIT_PASTE, kImagePaste, "貼り付け"},
    {0, 0, nullptr},
    {ID_FILE_PRINT, kImagePrint, "印刷"},
    {ID_FILE_PRINT_PREVIEW, kImagePrintPreview, "印刷プレビュー"},
};

// The special subjects, their detail and the pairs of pieces.
const fw::ToolButton kSpecialSubjectButtons[] = {
    {ID_RECORD_NEW, kImageNew, "新規"},
    {ID_RECORD_DELETE, kImageDelete, "削除"},
    {0, 0, nullptr},
    {ID_FILE_PRINT, kImagePrint, "印刷"},
    {ID_FILE_PRINT_PREVIEW, kImagePrintPreview, "印刷プレビュー"},
};

const fw::ToolButton kSpecialSubjectDetailButtons[] = {
    {ID_RECORD_NEW, kImageNew, "新規"},
    {ID_RECORD_DELETE, kImageDelete, "削除"},
    {0, 0, nullptr},
    {ID_SPECIAL_SUBJECT_RENAME, kImageProperties, "特別科目名変更"},
    {0, 0, nullptr},
    {ID_FILE_PRINT, kImagePrint, "印刷"},
    {ID_FILE_PRINT_PREVIEW, kImagePrintPreview, "印刷プレビュー"},
};

const fw::ToolButton kPiecePairButtons[] = {
    {ID_RECORD_NEW, kImageNew, "新規"},
    {ID_RECORD_DELETE, kImageDelete, "削除"},
};

// The manual placement board's and the swap board's commands.
const fw::ToolButton kManualBoardButtons[] = {
    {ID_BOARD_ATTRIBUTES, kImageProperties, "属性表示", true},
    {ID_BOARD_DISPLAY_MODE, kImagePrintPreview, "表示変更"},
};

const fw::ToolButton kSwapBoardButtons[] = {
    {ID_SWAP_UNDO, kImageUndo, "元に戻す"},
    {ID_SWAP_REDO, kImageRedo, "やり直す"},
    {0, 0, nullptr},
    {ID_BOARD_ATTRIBUTES, kImageProperties, "属性表示", true},
    {ID_BOARD_ADVICE, kImageFind, "助言機能", true},
    {ID_BOARD_DISPLAY_MODE, kImagePrintPreview, "表示変更"},
};

// The course detail screen adds subjects through the member picker.
const fw::ToolButton kCourseDetailButtons[] = {
    {ID_ADD_SUBJECTS, kImageNew, "科目追加"},
    {0, 0, nullptr},
    {ID_FILE_PRINT, kImagePrint, "印刷"},
    {ID_FILE_PRINT_PREVIEW, kImagePrintPreview, "印刷プレビュー"},
};

}  // namespace

std::span<const fw::ToolButton> ToolbarButtons(int toolbarId) {
    if (toolbarId == IDR_MASTER_SIMPLE_BAR) return kMasterSimpleButtons;
    if (toolbarId == IDR_MASTER_LINKED_BAR) return kMasterLinkedButtons;
    if (toolbarId == kMainToolbarId) return kMainButtons;
    if (toolbarId == kCreationConsoleToolbarId) return kCreationConsoleButtons;
    if (toolbarId == kManualBoardToolbarId) return kManualBoardButtons;
    if (toolbarId == kSwapBoardToolbarId) return kSwapBoardButtons;
    if (toolbarId == IDR_SPECIAL_SUBJECTS_BAR) return kSpecialSubjectButtons;
    if (toolbarId == IDR_SPECIAL_SUBJECT_DETAIL_BAR) return kSpecialSubjectDetailButtons;
    if (toolbarId == IDR_PIECE_PAIRS_BAR) return kPiecePairButtons;
    if (toolbarId == IDR_COURSE_DETAIL_BAR) return kCourseDetailButtons;
    return {};
}

}  // namespace kvr::app
