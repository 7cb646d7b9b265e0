#include "painted_text.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include "framework/sjis_text.h"

namespace kvr::uitest {
namespace {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;
};

// Which pixels are ink, row by row: clearly darker than the background.
using Ink = std::vector<std::vector<bool>>;

Ink InkOf(const Picture& picture, COLORREF background) {
    const auto lightness = [](COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); };
    Ink ink(static_cast<std::size_t>(picture.height),
            std::vector<bool>(static_cast<std::size_t>(picture.width)));
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            ink[y][x] =
                lightness(picture.pixels[y * picture.width + x]) + 96 < lightness(background);
    return ink;
}

// The bitmap's pixels in one call, the bitmap no longer selected into a
// context: read a pixel at a time, each pixel is a call into the system.
Picture Read(HDC dc, HBITMAP bitmap, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;  // top row first
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> bits(static_cast<std::size_t>(width) * height);
    if (GetDIBits(dc, bitmap, 0, static_cast<UINT>(height), bits.data(), &format, DIB_RGB_COLORS) !=
        height)
        return {};
    Picture picture{width, height, std::vector<COLORREF>(bits.size())};
    for (std::size_t i = 0; i < bits.size(); ++i)
        picture.pixels[i] = RGB((bits[i] >> 16) & 0xFF, (bits[i] >> 8) & 0xFF, bits[i] & 0xFF);
    return picture;
}

// The client area as painted: what the window's context holds once its
// paints are done.
Picture Painted(HWND window) {
    UpdateWindow(window);
    RECT client{};
    GetClientRect(window, &client);
    HDC dc = GetDC(window);
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    SelectObject(memory, previous);
    Picture picture = Read(dc, bitmap, client.right, client.bottom);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, dc);
    return picture;
}

COLORREF Commonest(const std::vector<COLORREF>& pixels) {
    std::map<COLORREF, int> counts;
    for (COLORREF c : pixels) ++counts[c];
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// The text alone, black on the background, as the window would draw it.
Ink TextInk(HWND window, const std::wstring& text, HFONT font, COLORREF background) {
    HDC dc = GetDC(window);
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ oldFont = SelectObject(memory, font);
    SIZE size{};
    GetTextExtentPoint32W(memory, text.c_str(), static_cast<int>(text.size()), &size);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, size.cx, size.cy);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    HBRUSH brush = CreateSolidBrush(background);
    const RECT box{0, 0, size.cx, size.cy};
    FillRect(memory, &box, brush);
    DeleteObject(brush);
    SetBkMode(memory, TRANSPARENT);
    SetTextColor(memory, RGB(0, 0, 0));
    TextOutW(memory, 0, 0, text.c_str(), static_cast<int>(text.size()));
    SelectObject(memory, previous);
    const Picture picture = Read(dc, bitmap, size.cx, size.cy);
    SelectObject(memory, oldFont);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, dc);
    return InkOf(picture, background);
}

// The inked pixels of a text, row by row: a search over a picture gives up
// at the first of them the picture lacks, where nearly every place fails.
std::vector<POINT> InkedPixels(const Ink& text) {
    std::vector<POINT> inked;
    for (std::size_t y = 0; y < text.size(); ++y)
        for (std::size_t x = 0; x < text[y].size(); ++x)
            if (text[y][x]) inked.push_back({static_cast<LONG>(x), static_cast<LONG>(y)});
    return inked;
}

// How many of the inked pixels the picture lacks with the text's corner at
// (left, top), counted up to one past most.
int Missing(const std::vector<POINT>& inked, const Ink& shown, int left, int top, int most) {
    int missing = 0;
    for (const POINT& p : inked)
        if (!shown[top + p.y][left + p.x] && ++missing > most) break;
    return missing;
}

}  // namespace

bool ShowsGlyphsClearOfLines(HWND window, const std::string& sjis, HFONT font) {
    const Picture picture = Painted(window);
    if (picture.pixels.empty()) return false;
    const COLORREF white = RGB(255, 255, 255);
    // Against white: a light grey ground is no ink, a rule line is.
    const Ink shown = InkOf(picture, white);
    const Ink text = TextInk(window, fw::ToWide(sjis), font, white);
    const int height = static_cast<int>(text.size());
    const int width = height > 0 ? static_cast<int>(text[0].size()) : 0;
    const std::vector<POINT> inked = InkedPixels(text);
    if (inked.empty()) return false;
    const int top = inked.front().y, bottom = inked.back().y;
    for (int at = 0; at + height <= picture.height; ++at)
        for (int left = 0; left + width <= picture.width; ++left) {
            if (Missing(inked, shown, left, at, 0) > 0) continue;
            // A row inked right across where the glyphs' own row is not: a
            // rule through them. A stroke as wide as the text (木 at a few
            // points) inks its row whole by itself and tells nothing.
            auto allInked = [](auto from, auto to) {
                return std::all_of(from, to, [](bool inked) { return inked; });
            };
            bool crossed = false;
            for (int y = top; y <= bottom && !crossed; ++y)
                crossed =
                    !allInked(text[y].begin(), text[y].end()) &&
                    allInked(shown[at + y].begin() + left, shown[at + y].begin() + left + width);
            if (!crossed) return true;
        }
    return false;
}

namespace {

// Whether a pixel is near a colour, as a ground around glyphs is.
bool Near(COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
               std::abs(GetBValue(a) - GetBValue(b)) <=
           48;
}

// The text found in the picture; with onGround, only where the pixels
// around its glyphs are of the background colour.
bool Shows(HWND window, const Picture& picture, const std::string& sjis, HFONT font,
           COLORREF background, bool onGround = false) {
    const Ink shown = InkOf(picture, background);
    const Ink text = TextInk(window, fw::ToWide(sjis), font, background);
    const int height = static_cast<int>(text.size());
    const int width = height > 0 ? static_cast<int>(text[0].size()) : 0;
    const std::vector<POINT> inked = InkedPixels(text);
    // A few edge pixels may differ where the glyphs are smoothed.
    const int allowed = static_cast<int>(inked.size()) / 20;
    for (int top = 0; top + height <= picture.height; ++top)
        for (int left = 0; left + width <= picture.width; ++left) {
            // The glyphs' own pixels missing are already wrong ones: only a
            // place that keeps nearly all of them is counted whole.
            if (Missing(inked, shown, left, top, allowed) > allowed) continue;
            int wrong = 0;
            for (int y = 0; y < height && wrong <= allowed; ++y)
                for (int x = 0; x < width; ++x)
                    wrong += shown[top + y][left + x] != text[y][x] ? 1 : 0;
            if (wrong > allowed) continue;
            if (!onGround) return true;
            int off = 0;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    off +=
                        !text[y][x] && !Near(picture.pixels[(top + y) * picture.width + left + x],
                                             background)
                            ? 1
                            : 0;
            if (off <= width * height / 10) return true;
        }
    return false;
}

}  // namespace

bool ShowsText(HWND window, const std::string& sjis, HFONT font) {
    if (font == nullptr) font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    const Picture picture = Painted(window);
    if (picture.pixels.empty()) return false;
    return Shows(window, picture, sjis, font, Commonest(picture.pixels));
}

bool ShowsTextOn(HWND window, const std::string& sjis, HFONT font, COLORREF ground) {
    const Picture picture = Painted(window);
    if (picture.pixels.empty()) return false;
    return Shows(window, picture, sjis, font, ground, true);
}

bool ScreenAreaShowsText(const ScreenPicture& screen, const RECT& area, const std::string& sjis,
                         HFONT font, COLORREF ground) {
    Picture picture;
    picture.width = area.right - area.left;
    picture.height = area.bottom - area.top;
    if (picture.width <= 0 || picture.height <= 0) return false;
    for (LONG y = area.top; y < area.bottom; ++y)
        for (LONG x = area.left; x < area.right; ++x) picture.pixels.push_back(screen.At(x, y));
    return Shows(nullptr, picture, sjis, font, ground);
}

}  // namespace kvr::uitest
