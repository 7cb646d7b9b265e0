/*
 * Holds constant button tables for the main toolbar and the screen toolbars and hands one out by
 * toolbar id. An array lists one bar's buttons in order, and kToolbars pairs toolbar ids with
 * these arrays. ToolbarButtons searches the pairs and returns a view of the array found, so the
 * caller copies and owns nothing. A new toolbar therefore needs both an array and a row in
 * kToolbars. Nothing here changes at run time, so the lookup may be called at any time and as
 * often as needed.
 */
#include "app/main_toolbars.h"

#include "calendar_ids.h"
#include "conditions_ids.h"
#include "construction_ids.h"
#include "display_ids.h"
#include "elective_groups_ids.h"
#include "exam_ids.h"
#include "hours_ids.h"
#include "kvr2014_ids.h"
#include "piece_prep_ids.h"
#include "pieces_ids.h"

namespace kvr::app {

namespace {

// Images of the system's standard strip.
constexpr int kImageProperties = 10;
// The picture numbers are zero-based positions with the same values as comctl32's STD_ constants,
// 12 being STD_FIND. Changing one changes the picture in all the tables that use it.
constexpr int kImageFind = 12;
constexpr int kImageHelp = 11;
constexpr int kImageDelete = 5;

// A row gives the command id, the picture and the text, in that order, then an optional flag. Only
// the navigation bar's row sets the flag here; the others leave it at the type's default.
const fw::ToolButton kMainButtons[] = {
    {ID_VIEW_ENVIRONMENT, kImageProperties, "環境設定"},
    {ID_VIEW_NAVIGATION_BAR, kImageFind, "メニュバーの表示/非表示", true},
    {ID_SHOW_WIZARD, kImageHelp, "ウィザード表示"},
    {ID_CLOSE_SCREEN, kImageDelete, "画面を閉じる"},
};

// The creation console's commands in its menu's order.
constexpr int kImageNew = 6;
// The names describe the picture and not the command. The same picture stands for loading a
// timetable on the console and for managing templates on the sheet bars.
constexpr int kImageOpen = 7;
constexpr int kImageSave = 8;
constexpr int kImageCopy = 1;
constexpr int kImagePaste = 2;
constexpr int kImageRedo = 4;
// Picture 0 is a real picture, and a separator row {0, 0, nullptr} also has 0 in that place. A
// separator must be recognised by its command 0 or its null text, never by the picture.
constexpr int kImageCut = 0;
// Stands for undo on the swap board only; elsewhere it marks moving up, initialising, a smaller
// font or clearing.
constexpr int kImageUndo = 3;
// Also used for commands that change or show a display without printing, such as
// ID_BOARD_DISPLAY_MODE and ID_CONSOLE_ABNORMAL.
constexpr int kImagePrintPreview = 9;
constexpr int kImageReplace = 13;

// Fourteen rows: eleven commands and three separators, which split them into creating, assigning,
// confirming and file groups. A count of rows is therefore not a count of commands.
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

// Declared only here because the tables above have no print command.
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

// The eight rows of the simple bar with copy, paste and one more separator put in before printing,
// eleven in all. The shared rows carry the same command ids, so the id alone does not tell which
// bar was used. A change to a common button has to be made in both tables.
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

// The special subjects' and the elective groups' lists: new, delete, print.
const fw::ToolButton kNamedListButtons[] = {
    {ID_RECORD_NEW, kImageNew, "新規"},
    {ID_RECORD_DELETE, kImageDelete, "削除"},
    {0, 0, nullptr},
    {ID_FILE_PRINT, kImagePrint, "印刷"},
    {ID_FILE_PRINT_PREVIEW, kImagePrintPreview, "印刷プレビュー"},
};

// The special subject's detail and the elective group's detail.

const fw::ToolButton kSpecialSubjectDetailButtons[] = {
    {ID_RECORD_NEW, kImageNew, "新規"},
    {ID_RECORD_DELETE, kImageDelete, "削除"},
    {0, 0, nullptr},
    {ID_SPECIAL_SUBJECT_RENAME, kImageProperties, "特別科目名変更"},
    {0, 0, nullptr},
    {ID_FILE_PRINT, kImagePrint, "印刷"},
    {ID_FILE_PRINT_PREVIEW, kImagePrintPreview, "印刷プレビュー"},
};

// Adding uses ID_RECORD_NEW as the lists do, but its text is 追加 instead of 新規, so the text may
// differ between bars while the command stays the same.
const fw::ToolButton kElectiveGroupDetailButtons[] = {
    {ID_RECORD_NEW, kImageNew, "追加"},
    {ID_RECORD_DELETE, kImageDelete, "削除"},
    {0, 0, nullptr},
    {ID_ELECTIVE_GROUP_RENAME, kImageProperties, "選択群名変更"},
    {ID_SELECTION_STATUS, kImageFind, "選択状況一覧"},
    {0, 0, nullptr},
    {ID_FILE_PRINT, kImagePrint, "印刷"},
    {ID_FILE_PRINT_PREVIEW, kImagePrintPreview, "印刷プレビュー"},
};

// The manual placement board's and the swap board's commands.
const fw::ToolButton kManualBoardButtons[] = {
    {ID_BOARD_ATTRIBUTES, kImageProperties, "属性表示", true},
    {ID_BOARD_DISPLAY_MODE, kImagePrintPreview, "表示変更"},
};

// Shares the attribute and display mode commands with the manual board. Undo, redo and the advice
// switch exist only here.
const fw::ToolButton kSwapBoardButtons[] = {
    {ID_SWAP_UNDO, kImageUndo, "元に戻す"},
    {ID_SWAP_REDO, kImageRedo, "やり直す"},
    {0, 0, nullptr},
    {ID_BOARD_ATTRIBUTES, kImageProperties, "属性表示", true},
    {ID_BOARD_ADVICE, kImageFind, "助言機能", true},
    {ID_BOARD_DISPLAY_MODE, kImagePrintPreview, "表示変更"},
};

// The hours calculation screen's two commands.
const fw::ToolButton kHoursButtons[] = {
    {ID_HOURS_CALCULATE, kImageNew, "計算"},
    {ID_HOURS_DISPLAY, kImagePrintPreview, "表示"},
};

// The piece order's commands: move to the front, select, release.
const fw::ToolButton kPieceOrderButtons[] = {
    {ID_ORDER_MOVE, kImageRedo, "順序"},
    {ID_ORDER_SELECT, kImageCopy, "選択"},
    {ID_ORDER_RELEASE, kImageCut, "解除"},
};

// The assignment and partial confirmation boards' commands.
const fw::ToolButton kSheetBoardButtons[] = {
    {ID_BOARD_DISPLAY_MODE, kImagePrintPreview, "表示変更"},
};

// The piece counts screens print; the detail screens add and delete pieces.
const fw::ToolButton kPieceCountsButtons[] = {
    {ID_FILE_PRINT, kImagePrint, "印刷"},
    {ID_FILE_PRINT_PREVIEW, kImagePrintPreview, "印刷プレビュー"},
};

// Pieces have their own add and delete ids instead of ID_RECORD_NEW and ID_RECORD_DELETE, because
// adding comes in three kinds and deleting in two, which one id could not tell apart.
const fw::ToolButton kPieceDetailButtons[] = {
    {ID_PIECE_ADD_REGULAR, kImageNew, "追加：普通科目"},
    {ID_PIECE_ADD_SPECIAL, kImagePaste, "追加：特別科目"},
    {ID_PIECE_ADD_SPLIT, kImageCopy, "追加：分割授業科目"},
    {0, 0, nullptr},
    {ID_PIECE_DELETE, kImageDelete, "削除"},
    {ID_PIECE_DELETE_ALL, kImageCut, "科目全削除"},
    {0, 0, nullptr},
    {ID_FILE_PRINT, kImagePrint, "印刷"},
    {ID_FILE_PRINT_PREVIEW, kImagePrintPreview, "印刷プレビュー"},
};

// The course detail screen adds subjects through the member picker.
const fw::ToolButton kCourseDetailButtons[] = {
    {ID_ADD_SUBJECTS, kImageNew, "科目追加"},
    {0, 0, nullptr},
    {ID_FILE_PRINT, kImagePrint, "印刷"},
    {ID_FILE_PRINT_PREVIEW, kImagePrintPreview, "印刷プレビュー"},
};

// The inter-subject conditions' commands (the toolbar its screen shares).
const fw::ToolButton kSubjectPairButtons[] = {
    {ID_PAIR_NEW, kImageNew, "新規"},
    {ID_PAIR_DELETE, kImageDelete, "削除"},
};

// The all-entities timetables, the printed-sheet screens and the comparisons.
const fw::ToolButton kDisplaySheetButtons[] = {
    {ID_FILE_PRINT_PREVIEW, kImagePrintPreview, "印刷ﾌﾟﾚﾋﾞｭｰ"},
    {ID_FILE_PRINT, kImagePrint, "印刷"},
    {ID_SHEET_FORMAT, kImageProperties, "書式設定"},
    {ID_SHEET_TEMPLATES, kImageOpen, "書式テンプレート管理"},
    {ID_SHEET_EXPORT, kImageSave, "時間割の書き出し"},
    {0, 0, nullptr},
    {ID_SHEET_RULE_LINES, kImageReplace, "罫線変更"},
    {ID_SHEET_DISPLAY_FONT, kImageFind, "表示フォント設定"},
    {ID_SHEET_FONT_LARGER, kImageRedo, "拡大"},
    {ID_SHEET_FONT_SMALLER, kImageUndo, "縮小"},
};

// Formatting has its own command here, ID_SHEET_PRINALTO_FORMAT, while templates, rule lines and
// display font use the ids of the other sheet bars. The order command takes the place of the
// export, and there are no font size buttons.
const fw::ToolButton kPrinaltoSheetButtons[] = {
    {ID_FILE_PRINT_PREVIEW, kImagePrintPreview, "印刷ﾌﾟﾚﾋﾞｭｰ"},
    {ID_FILE_PRINT, kImagePrint, "印刷"},
    {ID_SHEET_PRINALTO_FORMAT, kImageProperties, "書式設定"},
    {ID_SHEET_TEMPLATES, kImageOpen, "書式テンプレート管理"},
    {ID_SHEET_ORDER, kImageNew, "順序"},
    {0, 0, nullptr},
    {ID_SHEET_RULE_LINES, kImageReplace, "罫線変更"},
    {ID_SHEET_DISPLAY_FONT, kImageFind, "表示フォント設定"},
};

// Has no separators and no template or font size commands. ID_SHEET_FORMAT and ID_SHEET_EXPORT are
// the same ids as on the display sheet bar, though the export's text is shorter.
const fw::ToolButton kCompareSheetButtons[] = {
    {ID_FILE_PRINT_PREVIEW, kImagePrintPreview, "印刷ﾌﾟﾚﾋﾞｭｰ"},
    {ID_FILE_PRINT, kImagePrint, "印刷"},
    {ID_SHEET_FORMAT, kImageProperties, "書式設定"},
    {ID_SHEET_EXPORT, kImageSave, "書き出し"},
    {ID_SHEET_COMPARE, kImageCopy, "比較"},
    {ID_SHEET_RULE_LINES, kImageReplace, "罫線変更"},
    {ID_SHEET_DISPLAY_FONT, kImageFind, "表示フォント設定"},
};

// The exam timetable's commands in its menu's order.
const fw::ToolButton kExamButtons[] = {
    {ID_EXAM_LOAD, kImageOpen, "試験時間割読込"},
    {ID_EXAM_SAVE, kImageSave, "試験時間割保存"},
    {ID_EXAM_DELETE_FILE, kImageDelete, "試験時間割削除"},
    {0, 0, nullptr},
    {ID_FILE_PRINT_PREVIEW, kImagePrintPreview, "印刷ﾌﾟﾚﾋﾞｭｰ"},
    {ID_FILE_PRINT, kImagePrint, "印刷"},
    {0, 0, nullptr},
    {ID_EXAM_CONDITIONS, kImageProperties, "条件"},
    {ID_EXAM_UPDATE_COUNTS, kImageRedo, "更新"},
    {ID_EXAM_INSERT_SLOT, kImageNew, "挿入"},
    {ID_EXAM_DELETE_SLOT, kImageCut, "削除"},
    {ID_EXAM_CLEAR, kImageUndo, "クリア"},
    {ID_EDIT_COPY, kImageCopy, "ｺﾋﾟｰ"},
    {ID_EDIT_PASTE, kImagePaste, "貼り付け"},
    {ID_EXAM_DISPLAY, kImageFind, "表示変更"},
};

// The events screen: its edit menu's commands and its printing.
constexpr int kEventToolbarId = 161;
// Events use their own ids for new, change and delete, but the common ids for printing and its
// preview.
const fw::ToolButton kEventButtons[] = {
    {ID_EVENT_NEW, kImageNew, "新 規"},
    {ID_EVENT_CHANGE, kImageRedo, "変 更"},
    {ID_EVENT_DELETE, kImageDelete, "削 除"},
    {0, 0, nullptr},
    {ID_FILE_PRINT_PREVIEW, kImagePrintPreview, "印刷ﾌﾟﾚﾋﾞｭｰ"},
    {ID_FILE_PRINT, kImagePrint, "印刷"},
};

// The curriculum charts and the results input. 表示クラス設定 is the charts'
// choice of the classes they show.
constexpr int kCurriculumToolbarId = 230;
// The header's kScreenToolbarIds repeats 229, 230, 248 and the events' 161 as plain numbers. A
// number changed only here would leave the listed id without a row in kToolbars.
constexpr int kActualInputToolbarId = 229;
constexpr int kCurriculumResultsToolbarId = 248;
const fw::ToolButton kCurriculumButtons[] = {
    {ID_FILE_PRINT_PREVIEW, kImagePrintPreview, "印刷ﾌﾟﾚﾋﾞｭｰ"},
    {ID_FILE_PRINT, kImagePrint, "印刷"},
    {0, 0, nullptr},
    {ID_CURRICULUM_FORMAT, kImageProperties, "書式設定"},
    {0, 0, nullptr},
    {ID_CURRICULUM_UNITS, kImageNew, "単元入力"},
    {ID_CURRICULUM_CLASSES, kImageFind, "表示クラス設定"},
};

const fw::ToolButton kActualInputButtons[] = {
    {ID_TERM_RESULTS, kImagePrintPreview, "学期実績表示"},
};

// Differs from the curriculum bar in two commands: the format has its own id, and entering results
// replaces entering units. The choice of classes is the same command on both.
const fw::ToolButton kCurriculumResultsButtons[] = {
    {ID_FILE_PRINT_PREVIEW, kImagePrintPreview, "印刷ﾌﾟﾚﾋﾞｭｰ"},
    {ID_FILE_PRINT, kImagePrint, "印刷"},
    {0, 0, nullptr},
    {ID_CURRICULUM_RESULTS_FORMAT, kImageProperties, "書式設定"},
    {0, 0, nullptr},
    {ID_CURRICULUM_ACTUAL_INPUT, kImageNew, "実績入力"},
    {ID_CURRICULUM_CLASSES, kImageFind, "表示クラス設定"},
};

// One row of the lookup. The span does not own its buttons, so it may only refer to an array that
// outlives it; the constant arrays above last as long as the program.
struct ToolbarTable {
    int id;
    std::span<const fw::ToolButton> buttons;
};

// Ids must be unique, since the first matching row wins and a later one would never be found.
// Three arrays serve two ids each: the named list, the display sheet and the comparison. An edit
// to one of them shows on both bars.
const ToolbarTable kToolbars[] = {
    {IDR_MASTER_SIMPLE_BAR, kMasterSimpleButtons},
    {IDR_MASTER_LINKED_BAR, kMasterLinkedButtons},
    {kMainToolbarId, kMainButtons},
    {kCreationConsoleToolbarId, kCreationConsoleButtons},
    {kManualBoardToolbarId, kManualBoardButtons},
    {kSwapBoardToolbarId, kSwapBoardButtons},
    {kHoursToolbarId, kHoursButtons},
    {kPieceOrderToolbarId, kPieceOrderButtons},
    {kSheetBoardToolbarId, kSheetBoardButtons},
    {IDR_PIECE_COUNTS_BAR, kPieceCountsButtons},
    {IDR_PIECE_DETAIL_BAR, kPieceDetailButtons},
    {kSubjectPairToolbarId, kSubjectPairButtons},
    {IDR_SPECIAL_SUBJECTS_BAR, kNamedListButtons},
    {IDR_SPECIAL_SUBJECT_DETAIL_BAR, kSpecialSubjectDetailButtons},
    {IDR_ELECTIVE_GROUP_LIST_BAR, kNamedListButtons},
    {IDR_ELECTIVE_GROUP_DETAIL_BAR, kElectiveGroupDetailButtons},
    {IDR_COURSE_DETAIL_BAR, kCourseDetailButtons},
    {IDR_DISPLAY_SHEET_BAR, kDisplaySheetButtons},
    {IDR_PRINALTO_SHEET_BAR, kPrinaltoSheetButtons},
    {IDR_COMPARE_SHEET_BAR, kCompareSheetButtons},
    {kExamToolbarId, kExamButtons},
    {IDR_ENTITY_SHEET_BAR, kDisplaySheetButtons},
    {IDR_ENTITY_COMPARE_SHEET_BAR, kCompareSheetButtons},
    {kEventToolbarId, kEventButtons},
    {kCurriculumToolbarId, kCurriculumButtons},
    {kActualInputToolbarId, kActualInputButtons},
    {kCurriculumResultsToolbarId, kCurriculumResultsButtons},
};

}  // namespace

// For 243 the search stops at the sheet board's row and returns a view of one button; for 239 it
// returns the console's fourteen rows.
std::span<const fw::ToolButton> ToolbarButtons(int toolbarId) {
    for (const ToolbarTable& toolbar : kToolbars)
        if (toolbar.id == toolbarId) return toolbar.buttons;
    // An unlisted id is not an error: the caller gets an empty span, over which a loop does
    // nothing.
    return {};
}

}  // namespace kvr::app
