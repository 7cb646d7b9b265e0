// The all-classes sheet of the junior-high sample drawn through the GDI
// canvas: a picture for a person to look at, and an enhanced metafile
// whose texts and lines are those the recording canvas records.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/paint_globals.h"
#include "data/settings.h"
#include "framework/gdi_canvas.h"
#include "framework/sjis_text.h"
#include "png_writer.h"
#include "sheet/sheet_fit.h"
#include "sheet/sheet_rules.h"
#include "sheet/sheet_table.h"
#include "sheet/template_kinds.h"
#include "sheet_sample_fixture.h"

namespace kvr {
namespace {

// The layout is fitted to this size, and the bitmap, the pixel loop and the metafile bounds share
// it, so they stay in step when it changes.
constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// Filled in record order by CollectRecord. The current point has to survive from one record to the
// next, because a line record carries only its end.
struct MetafileOps {
    std::vector<std::pair<POINTL, std::wstring>> texts;
    std::vector<std::pair<POINTL, POINTL>> lines;
    POINTL current{};
};

// Called once per metafile record. Returning 1 keeps the enumeration going, where 0 would end it
// early; kinds not listed are skipped and so never compared.
int CALLBACK CollectRecord(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data) {
    auto* ops = reinterpret_cast<MetafileOps*>(data);
    switch (record->iType) {
        case EMR_EXTTEXTOUTW: {
            const auto* text = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
            // The string offset counts bytes from the start of the record, hence the byte pointer
            // before the addition. The length comes from nChars, not from a terminator.
            const auto* chars = reinterpret_cast<const wchar_t*>(
                reinterpret_cast<const std::uint8_t*>(record) + text->emrtext.offString);
            ops->texts.push_back(
                {text->emrtext.ptlReference, std::wstring(chars, text->emrtext.nChars)});
            break;
        }
        case EMR_MOVETOEX:
            ops->current = reinterpret_cast<const EMRMOVETOEX*>(record)->ptl;
            break;
        case EMR_LINETO: {
            const POINTL to = reinterpret_cast<const EMRLINETO*>(record)->ptl;
            ops->lines.push_back({ops->current, to});
            // The end becomes the next start: a move to (10,20) with lines to (50,20) and (50,60)
            // yields (10,20)-(50,20) and (50,20)-(50,60).
            ops->current = to;
            break;
        }
        default:
            break;
    }
    return 1;
}

class SheetGdiTest : public SheetSampleTest {
  protected:
    void SetUp() override {
        SheetSampleTest::SetUp();
        LoadSample("junior-high");
        screen_ = GetDC(nullptr);
        // A negative height asks for 12 units of character height rather than cell height.
        font_ = CreateFontW(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0,
                            FIXED_PITCH | FF_MODERN, L"ＭＳ ゴシック");
        ASSERT_NE(font_, nullptr);
    }
    void TearDown() override {
        DeleteObject(font_);
        ReleaseDC(nullptr, screen_);
        SheetSampleTest::TearDown();
    }
    // The screen's sheet metrics from the font, as the display font gives them.
    void Measure(HDC dc) {
        // Text metrics describe the font selected in the device context, so it is selected for the
        // query and then put back.
        HGDIOBJ old = SelectObject(dc, font_);
        TEXTMETRICW tm{};
        GetTextMetricsW(dc, &tm);
        SelectObject(dc, old);
        g_sheetCharWidth = tm.tmAveCharWidth;
        g_sheetLineHeight = tm.tmHeight + tm.tmExternalLeading;
    }
    SheetLayoutRec Layout() {
        SheetLayoutRec layout = DefaultSheetLayout(501, g_daysPerCycle, g_periodsPerDay);
        FitSheetLayout(ctx, layout, kWidth, kHeight, 2);
        return layout;
    }
    // Every canvas gets a freshly built layout and the same arguments. The calls must keep one
    // order, since the test matches operations by index.
    void Draw(Canvas& canvas) {
        SheetLayoutRec layout = Layout();
        DrawSheetTable(ctx, layout, canvas, 20, 10, 1, 2);
        DrawSheetEntityRules(ctx, layout, canvas, 20, 10, 2);
    }

    HDC screen_ = nullptr;
    HFONT font_ = nullptr;
};

TEST_F(SheetGdiTest, PictureAndMetafileDrawWhatTheRecordingHolds) {
    Measure(screen_);
    ASSERT_GT(g_sheetCharWidth, 0);
    RecordingCanvas recording;
    Draw(recording);

    // The picture.
    HDC memory = CreateCompatibleDC(screen_);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = kWidth;
    // A negative height makes the bitmap top-down, so pixel 0 is the top left corner.
    info.bmiHeader.biHeight = -kHeight;
    info.bmiHeader.biPlanes = 1;
    // At 32 bits a row needs no padding, which lets one index run through all the pixels.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(bitmap, nullptr);
    HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    HGDIOBJ oldFont = SelectObject(memory, font_);
    RECT all{0, 0, kWidth, kHeight};
    // White is also the value the ink count treats as empty.
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    fw::GdiCanvas pictureCanvas(memory);
    Draw(pictureCanvas);
    // GDI may batch drawing calls, so they are flushed before the bitmap memory is read directly.
    GdiFlush();
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(kWidth) * kHeight * 3);
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    int inked = 0;
    for (int i = 0; i < kWidth * kHeight; ++i) {
        const std::uint32_t p = pixels[i] & 0xFFFFFF;
        // Red sits in the high byte of the 24 bits: 0xFF8000 is stored as 255, 128, 0.
        rgb[i * 3] = static_cast<std::uint8_t>(p >> 16);
        rgb[i * 3 + 1] = static_cast<std::uint8_t>(p >> 8);
        rgb[i * 3 + 2] = static_cast<std::uint8_t>(p);
        inked += p != 0xFFFFFF ? 1 : 0;
    }
    EXPECT_GT(inked, 10000);
    EXPECT_TRUE(uitest::WritePng(KVR_SHEET_PICTURE, kWidth, kHeight, rgb));
    // The old objects go back first, because a bitmap or font should not be deleted while still
    // selected.
    SelectObject(memory, oldFont);
    SelectObject(memory, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(memory);

    // The metafile.
    HDC meta = CreateEnhMetaFileW(screen_, nullptr, nullptr, nullptr);
    ASSERT_NE(meta, nullptr);
    SelectObject(meta, font_);
    fw::GdiCanvas metaCanvas(meta);
    Draw(metaCanvas);
    HENHMETAFILE file = CloseEnhMetaFile(meta);
    ASSERT_NE(file, nullptr);
    MetafileOps ops;
    RECT bounds{0, 0, kWidth, kHeight};
    // With a null device context nothing is played; the records only reach the callback. It copies
    // what it needs, so the metafile can go before the comparison.
    EnumEnhMetaFile(nullptr, file, CollectRecord, &ops, &bounds);
    DeleteEnhMetaFile(file);

    // Texts and lines are counted separately, each matched in its own order.
    std::size_t text = 0, line = 0;
    for (const RecordingCanvas::Op& op : recording.ops) {
        switch (op.kind) {
            case RecordingCanvas::Op::Kind::kText:
            case RecordingCanvas::Op::Kind::kOpaqueText:
                ASSERT_LT(text, ops.texts.size());
                EXPECT_EQ(ops.texts[text].first.x, op.rect.left) << text;
                EXPECT_EQ(ops.texts[text].first.y, op.rect.top) << text;
                EXPECT_EQ(ops.texts[text].second, fw::ToWide(op.text)) << text;
                ++text;
                break;
            // For a line, left and top hold the start, right and bottom the end.
            case RecordingCanvas::Op::Kind::kLine:
                ASSERT_LT(line, ops.lines.size());
                EXPECT_EQ(ops.lines[line].first.x, op.rect.left) << line;
                EXPECT_EQ(ops.lines[line].first.y, op.rect.top) << line;
                EXPECT_EQ(ops.lines[line].second.x, op.rect.right) << line;
                EXPECT_EQ(ops.lines[line].second.y, op.rect.bottom) << line;
                ++line;
                break;
            default:
                break;
        }
    }
    // Equal totals catch extra metafile records, which the loop alone would pass over.
    EXPECT_EQ(text, ops.texts.size());
    EXPECT_EQ(line, ops.lines.size());
    // The minimums keep two nearly empty drawings from passing as equal.
    EXPECT_GT(text, 500u);
    EXPECT_GT(line, 20u);
}

}  // namespace
}  // namespace kvr
