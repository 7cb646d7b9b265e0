/*
 * Takes pictures of the screen from two sources and brings both into one form, rows from the top
 * with red, green and blue bytes, so that they can be compared, counted or saved. One source is a
 * Python script that prints a binary PPM; the other is a GDI copy of Wine's screen. A reading
 * through the script is repeated until two in a row agree, with the same pixel comparison that
 * callers use. Failures come back as no picture or an empty one, not as an exception raised here.
 */
#include "x_screen.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include "linux_tool.h"
#include "png_writer.h"
#include "ui_driver.h"

namespace kvr::uitest {

namespace {

// Cuts the header off and keeps the pixels; nothing comes back for another format, another depth
// or too few bytes, and bytes after the last pixel are ignored. The expected count is 3 because
// sscanf does not count the %n.
std::optional<ScreenPicture> ParsePpm(const std::string& bytes) {
    // "P6\n<width> <height>\n255\n" and the pixels.
    ScreenPicture picture;
    int maxValue = 0;
    int consumed = 0;
    if (std::sscanf(bytes.c_str(), "P6 %d %d %d%n", &picture.width, &picture.height, &maxValue,
                    &consumed) != 3 ||
        maxValue != 255 || picture.width <= 0 || picture.height <= 0)
        return std::nullopt;
    // %n stops after the last digit of 255, and one more byte, the line end, precedes the pixels.
    // For "P6\n2 1\n255\n" consumed is 10, the pixels start at 11 and take 6 bytes, so 17 bytes
    // are needed.
    const std::size_t start = static_cast<std::size_t>(consumed) + 1;
    const std::size_t size = static_cast<std::size_t>(picture.width) * picture.height * 3;
    if (bytes.size() < start + size) return std::nullopt;
    picture.rgb.assign(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                       bytes.begin() + static_cast<std::ptrdiff_t>(start + size));
    return picture;
}

}  // namespace

// Checks no bounds: the point must lie inside the picture, which the counting functions below
// ensure by clipping first. In a picture 4 wide, the point (1, 2) starts at byte (2 * 4 + 1) * 3 =
// 27.
COLORREF ScreenPicture::At(int x, int y) const {
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
    return RGB(rgb[at], rgb[at + 1], rgb[at + 2]);
}

namespace {

std::optional<ScreenPicture> ReadOnce(const std::string& reader) {
    return ParsePpm(RunTool("python3 '" + reader + "' 2>/dev/null"));
}

}  // namespace

// This reading gives just the size of the area to watch and takes no part in the comparison, so a
// successful call runs the reader at least three times.
std::optional<ScreenPicture> ReadXScreen(const std::string& reader) {
    const std::optional<ScreenPicture> first = ReadOnce(reader);
    if (!first.has_value()) return first;
    return SettledXScreen(reader, RECT{0, 0, first->width, first->height}, kDefaultTimeoutMs);
}

// Compares each reading with the one before it, not with the first: readings A, B, B return B
// after two rounds. The limit is tested before a round starts, so a slow reader can run past it,
// and a limit of 0 gives nothing. A reading that fails ends the wait at once.
std::optional<ScreenPicture> SettledXScreen(const std::string& reader, const RECT& area,
                                            int timeoutMs) {
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(timeoutMs);
    std::optional<ScreenPicture> last = ReadOnce(reader);
    while (last.has_value() && GetTickCount64() < deadline) {
        // A wait, not a drain: Wine gives the display what was painted when
        // the thread waits for messages.
        PumpMessages(200);
        std::optional<ScreenPicture> now = ReadOnce(reader);
        if (!now.has_value()) return now;
        if (DifferingPixels(*last, *now, area) == 0) return now;
        last = std::move(now);
    }
    return std::nullopt;
}

ScreenPicture ReadWineScreen(const RECT& area) {
    ScreenPicture picture;
    picture.width = area.right - area.left;
    picture.height = area.bottom - area.top;
    if (picture.width <= 0 || picture.height <= 0) return {};
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = picture.width;
    // A positive height would give the rows bottom first, and they would no longer line up with
    // the PPM's.
    info.bmiHeader.biHeight = -picture.height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool read = false;
    if (bitmap != nullptr && bits != nullptr) {
        HGDIOBJ previous = SelectObject(memory, bitmap);
        read = BitBlt(memory, 0, 0, picture.width, picture.height, screen, area.left, area.top,
                      SRCCOPY) != FALSE;
        // GDI may still hold the copy in its batch; it has to be finished before the bitmap's
        // memory is read directly.
        GdiFlush();
        // A bitmap cannot be deleted while it is selected into a device context, so the previous
        // one goes back first.
        SelectObject(memory, previous);
        const auto* pixels = static_cast<const std::uint8_t*>(bits);
        const std::size_t count = static_cast<std::size_t>(picture.width) * picture.height;
        picture.rgb.resize(count * 3);
        // The bitmap stores blue, green, red and an unused byte; the order is turned round and the
        // fourth byte dropped. At 4 bytes a pixel the rows need no padding, so one running index
        // covers them all.
        for (std::size_t i = 0; read && i < count; ++i) {
            picture.rgb[i * 3] = pixels[i * 4 + 2];
            picture.rgb[i * 3 + 1] = pixels[i * 4 + 1];
            picture.rgb[i * 3 + 2] = pixels[i * 4];
        }
    }
    if (bitmap != nullptr) DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return read ? picture : ScreenPicture{};
}

ScreenPicture ReadWineScreen() {
    return ReadWineScreen(RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
}

namespace {

// The area within both pictures.
RECT Within(const ScreenPicture& picture, const RECT& area) {
    // On a picture of 30 by 20 the area {-5, 0, 50, 40} becomes {0, 0, 30, 20}. An area wholly
    // outside gives a rectangle with its edges crossed or equal, over which the callers' loops do
    // not run.
    return RECT{std::max(area.left, 0L), std::max(area.top, 0L),
                std::min(area.right, static_cast<LONG>(picture.width)),
                std::min(area.bottom, static_cast<LONG>(picture.height))};
}

}  // namespace

// Clipped to both pictures, so pixels that one of them lacks are not counted; 0 also comes back
// when nothing of the area is common to both.
int DifferingPixels(const ScreenPicture& one, const ScreenPicture& other, const RECT& area) {
    const RECT inside = Within(other, Within(one, area));
    int differing = 0;
    for (LONG y = inside.top; y < inside.bottom; ++y)
        for (LONG x = inside.left; x < inside.right; ++x)
            if (one.At(x, y) != other.At(x, y)) ++differing;
    return differing;
}

int ColoursIn(const ScreenPicture& picture, const RECT& area) {
    const RECT inside = Within(picture, area);
    std::set<COLORREF> colours;
    for (LONG y = inside.top; y < inside.bottom; ++y)
        for (LONG x = inside.left; x < inside.right; ++x) colours.insert(picture.At(x, y));
    return static_cast<int>(colours.size());
}

bool SavePicture(const ScreenPicture& picture, const std::string& path) {
    return WritePng(path, picture.width, picture.height, picture.rgb);
}

}  // namespace kvr::uitest
