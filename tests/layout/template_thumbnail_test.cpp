/*
 * Draws template thumbnails on a recording canvas and compares the texts, in drawing order, with
 * those expected from the layout and the sheet kind.
 */
#include "layout/template_thumbnail.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kvr {
namespace {

std::vector<std::string> Texts(const RecordingCanvas& canvas) {
    std::vector<std::string> texts;
    for (const auto& op : canvas.ops)
        if (op.kind == RecordingCanvas::Op::Kind::kText) texts.push_back(op.text);
    return texts;
}

TEST(TemplateThumbnailTest, NamesTheTitleHeadingsAndTheItemOfEachLine) {
    SheetLayoutRec l;
    l.ty = 1;
    l.ksu = 2;
    l.kno1 = 1;
    l.kno2 = 3;
    l.flgt = 1;
    PageSetupRec page;
    page.title = "全クラス時間割表（前期）";  // 24 bytes: cut after 20
    RecordingCanvas canvas;
    DrawTemplateThumbnail(canvas, l, page, 501);
    EXPECT_EQ(Texts(canvas), (std::vector<std::string>{"全クラス時間割表（前", "時限", "ク", "ラ",
                                                       "ス", "科目(名称)", "先生(略号)"}));

    // A title of blanks counts as none and is replaced by a placeholder. With ksu at 1 a single
    // item caption is left.
    page.title = "   ";
    l.ksu = 1;
    RecordingCanvas perEntity;
    DrawTemplateThumbnail(perEntity, l, page, 504);
    EXPECT_EQ(Texts(perEntity),
              (std::vector<std::string>{"タイトルなし", "曜日", "時", "限", "科目(名称)"}));
    // Item 0 has no caption; for item 4 flgr selects the form shown in brackets.
    EXPECT_EQ(ThumbnailItemCaption(l, 0), "");
    l.flgr = 2;
    EXPECT_EQ(ThumbnailItemCaption(l, 4), "教室(合略)");
}

}  // namespace
}  // namespace kvr
