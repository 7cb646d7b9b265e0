/*
 * Holds a copy of a sheet layout while it is edited: SetLayout splits it into widths, name forms,
 * line count and items, the setters change those, and Result merges them back over the copy.
 * Fields that are not edited pass through unchanged. The entity kind derived from the layout's pat
 * decides which flag is the heading's form and which are the content's, so SetLayout and Result
 * must keep the same mapping.
 */
#include "display/display_mode_edit.h"

namespace kvr {

namespace {

// The sheet's entity kind: 1 classes, 2 teachers, 3 rooms; 0 for patterns
// the dialog has no name forms for.
int SheetKind(int pat) {
    // Only the last two digits count: pat 112 gives base 12 and so kind 2, while 14 or 31 gives 0.
    const int base = pat % 100;
    return (base >= 11 && base <= 13) || (base >= 21 && base <= 23) ? base % 10 : 0;
}

// A flag with no matching choice becomes -1, which leaves the combo without a selection and makes
// Result keep the layout's own flag.
int InRange(int value, int choices) {
    return value >= 0 && value < choices ? value : -1;
}

}  // namespace

std::vector<std::string> DisplayModeEdit::HeadingFormChoices() {
    return {"しない", "する", "合のみ"};
}

std::vector<std::string> DisplayModeEdit::ContentFormChoices() {
    return {"しない", "する"};
}

std::string DisplayModeEdit::ItemCaption(int item) {
    static const char* const kCaptions[] = {"        ", "科  目", "クラス", "先  生", "教  室"};
    return item >= 0 && item <= 4 ? kCaptions[item] : kCaptions[0];
}

void DisplayModeEdit::SetLayout(const SheetLayoutRec& layout, int mode, int skippedItem) {
    layout_ = layout;
    mode_ = mode;
    skipped_ = skippedItem;
    // Outside mode 1 the heading width keeps its earlier value; Result does not write it then
    // either.
    if (mode_ == 1) headingWidth_ = layout.mc;
    contentWidth_ = layout.mm;
    headingForm_ = contentForm_ = -1;
    switch (SheetKind(layout.pat)) {
        case 1:
            headingForm_ = InRange(layout.flgc, 3);
            // One flag stands for the content form of all three other flags; here flgr is read,
            // and Result gives its value to flgl, flgr and flgt alike.
            contentForm_ = InRange(layout.flgr, 2);
            break;
        case 2:
            headingForm_ = InRange(layout.flgt, 3);
            contentForm_ = InRange(layout.flgc, 2);
            break;
        case 3:
            headingForm_ = InRange(layout.flgr, 3);
            contentForm_ = InRange(layout.flgt, 2);
            break;
        default:
            break;
    }
    lines_ = layout.ksu >= 1 && layout.ksu <= 3 ? layout.ksu : 1;
    items_ = {layout.kno1, layout.kno2, layout.kno3};
}

void DisplayModeEdit::SetLines(int lines) {
    if (lines >= 1 && lines <= 3) lines_ = lines;
}

void DisplayModeEdit::NextItem(int line) {
    if (line < 1 || line > 3) return;
    int& item = items_[line - 1];
    // The order of the checks covers a skipped item at either end: with 4 skipped, 3 goes to 4, 5
    // and then 0; with 0 skipped, 4 goes to 5, 0 and then 1.
    ++item;
    if (item == skipped_) ++item;
    if (item > 4) item = 0;
    // A skipped item 0 is offered after 4 wraps: never stop on it.
    if (item == skipped_) ++item;
}

// A layout may bring in a width beyond the limit: from 10, widening gives 8 at once, while
// narrowing gives 9.
void DisplayModeEdit::SpinHeading(int delta) {
    if (delta <= 0) {
        headingWidth_ = headingWidth_ < kHeadingMax ? headingWidth_ + 1 : kHeadingMax;
    } else {
        headingWidth_ = headingWidth_ < 3 ? kHeadingMin : headingWidth_ - 1;
    }
}

void DisplayModeEdit::SpinContent(int delta) {
    if (delta <= 0) {
        contentWidth_ = contentWidth_ < kContentMax ? contentWidth_ + 1 : kContentMax;
    } else {
        contentWidth_ = contentWidth_ < 3 ? kContentMin : contentWidth_ - 1;
    }
}

std::string DisplayModeEdit::SetWidths(int heading, int content) {
    // Both widths are checked before either is stored, so a refused entry changes nothing. The
    // heading is checked only in mode 1, where it can be edited.
    if (mode_ == 1 && (heading < kHeadingMin || heading > kHeadingMax))
        return "見出表示桁数は2から8の間で入力してください。";
    if (content < kContentMin || content > kContentMax)
        return "内容表示桁数は2から20の間で入力してください。";
    if (mode_ == 1) headingWidth_ = heading;
    contentWidth_ = content;
    return {};
}

SheetLayoutRec DisplayModeEdit::Result() const {
    SheetLayoutRec out = layout_;
    if (mode_ == 1) out.mc = headingWidth_;
    out.mm = contentWidth_;
    // A heading form is written back only in mode 1, even though SetLayout reads it in every mode.
    const bool heading = mode_ == 1 && headingForm_ >= 0;
    const bool content = contentForm_ >= 0;
    switch (SheetKind(layout_.pat)) {
        case 1:
            if (heading) out.flgc = headingForm_;
            if (content) out.flgl = out.flgr = out.flgt = contentForm_;
            break;
        case 2:
            if (heading) out.flgt = headingForm_;
            if (content) out.flgc = out.flgl = out.flgr = contentForm_;
            break;
        case 3:
            if (heading) out.flgr = headingForm_;
            if (content) out.flgc = out.flgl = out.flgt = contentForm_;
            break;
        default:
            break;
    }
    out.ksu = lines_;
    out.kno1 = items_[0];
    out.kno2 = items_[1];
    out.kno3 = items_[2];
    return out;
}

}  // namespace kvr
