/*
 * Draws a small picture of a template: the title over a rule, then a grey-ruled sheet with one
 * heading row, one heading column and one cell. The sheet kind and ty decide what the headings
 * say, and the layout's item numbers and name-form flags decide the captions in the cell.
 * Everything is placed by fixed pixel offsets, so font size, line height and picture size depend
 * on each other.
 */
#include "layout/template_thumbnail.h"

#include <algorithm>

#include "layout/content_fit.h"
#include "layout/page_grid.h"

namespace kvr {

namespace {

constexpr Colour kGrey = MakeColour(128, 128, 128);

const char* ThumbnailEntityName(SheetEntity entity) {
    switch (entity) {
        case SheetEntity::kTeacher:
            return "先生";
        case SheetEntity::kRoom:
            return "教室";
        case SheetEntity::kStudent:
            return "生徒";
        default:
            return "クラス";
    }
}

}  // namespace

// Each item has its own flag for the name form: item 4 with flgr 2 gives "教室(合略)". An unknown item
// gives an empty caption, which leaves its line blank.
std::string ThumbnailItemCaption(const SheetLayoutRec& l, int item) {
    static constexpr const char* kForms[] = {"(名称)", "(略号)", "(合略)"};
    int form = 0;
    std::string name;
    switch (item) {
        case 1:
            name = "科目";
            form = l.flgl;
            break;
        case 2:
            name = "クラス";
            form = l.flgc;
            break;
        case 3:
            name = "先生";
            form = l.flgt;
            break;
        case 4:
            name = "教室";
            form = l.flgr;
            break;
        default:
            return {};
    }
    // A form outside 0 to 2 is shown as the full name, which keeps the index inside kForms.
    return name + kForms[form >= 0 && form <= 2 ? form : 0];
}

std::string ThumbnailTitle(const PageSetupRec& page) {
    const std::string title = CutTitleBytes(page.title, 20);
    return title.empty() ? "タイトルなし" : title;
}

void DrawTemplateThumbnail(Canvas& canvas, const SheetLayoutRec& l, const PageSetupRec& page,
                           int sheetKind) {
    canvas.FillRect({0, 0, kThumbnailWidth, kThumbnailHeight}, kWhite);
    // Paired with RestoreFont at the end; a return added in between would leave the canvas with
    // this font.
    canvas.SelectOwnFont("ＭＳ ゴシック", 10);
    canvas.Text(8, 8, ThumbnailTitle(page), kBlack);
    canvas.Line(8, 20, kThumbnailWidth - 8, 20, kBlack, LineStyle::kSolid);
    // The little sheet: a heading row, a heading column and one cell whose
    // lines name the items.
    const int top = 30, left = 8, headingWidth = 24, right = kThumbnailWidth - 8;
    const int lineHeight = 14;
    // The layout has three item fields, so a line count outside 1 to 3 is drawn as one line.
    const int lines = l.ksu >= 1 && l.ksu <= 3 ? l.ksu : 1;
    // One or two lines give 30 + 16 + 40 + 4 = 90, three give 30 + 16 + 42 + 4 = 92, both within
    // the picture's 115.
    const int bottom = top + 16 + std::max(lines * lineHeight, 40) + 4;  // room for 3 letters
    canvas.Line(left, top, right, top, kGrey, LineStyle::kSolid);
    canvas.Line(left, top + 16, right, top + 16, kGrey, LineStyle::kSolid);
    canvas.Line(left, bottom, right, bottom, kGrey, LineStyle::kSolid);
    canvas.Line(left, top, left, bottom, kGrey, LineStyle::kSolid);
    canvas.Line(left + headingWidth, top, left + headingWidth, bottom, kGrey, LineStyle::kSolid);
    canvas.Line(right, top, right, bottom, kGrey, LineStyle::kSolid);
    const SheetEntity entity = EntityOfSheetKind(sheetKind);
    std::string across;
    std::string down;
    if (IsPerEntitySheetKind(sheetKind)) {
        across = "曜日";
        down = "時限";
    } else if (l.ty == 2) {
        across = ThumbnailEntityName(entity);
        down = "時限";
    } else {
        across = "時限";
        down = ThumbnailEntityName(entity);
    }
    canvas.Text(left + headingWidth + 4, top + 3, across, kBlack);
    // The column heading letter by letter, down.
    int y = top + 18;
    // Takes two bytes at a time, one double-byte letter each. The three letters of "クラス" stand at
    // 48, 59 and 70; with bottom 90 drawing ends at 80. An odd byte count would split a letter.
    for (std::size_t i = 0; i < down.size() && y < bottom - 10; i += 2, y += 11)
        canvas.Text(left + 6, y, down.substr(i, 2), kBlack);
    const std::int32_t items[] = {l.kno1, l.kno2, l.kno3};
    for (int i = 0; i < lines; ++i)
        canvas.Text(left + headingWidth + 4, top + 19 + i * lineHeight,
                    ThumbnailItemCaption(l, items[i]), kBlack);
    canvas.RestoreFont();
}

}  // namespace kvr
