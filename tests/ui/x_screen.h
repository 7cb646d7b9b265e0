// The screen as the teacher sees it. Wine keeps its own picture of every
// window it draws; what the X server lights is read outside Wine, by the
// harness's screen reader, so that a window Wine holds painted but the
// screen does not show is seen for what it is.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kvr::uitest {

struct ScreenPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // rows top to bottom, 3 bytes a pixel

    COLORREF At(int x, int y) const;
};

// What the X server shows, read by the Linux program reader (the path of its
// script) run outside Wine; nothing when it gave no picture.
std::optional<ScreenPicture> ReadXScreen(const std::string& reader);
// The same once the area has stopped changing between two readings, the
// thread's messages taken meanwhile: a busy machine may still be painting
// it when it is first read. Nothing when no picture came or the area was
// still changing after timeoutMs.
std::optional<ScreenPicture> SettledXScreen(const std::string& reader, const RECT& area,
                                            int timeoutMs);
// What Wine holds for the same screen, or for an area of it; an empty
// picture when it could not be read.
ScreenPicture ReadWineScreen();
ScreenPicture ReadWineScreen(const RECT& area);

// Pixels of the area that differ between the two pictures.
int DifferingPixels(const ScreenPicture& one, const ScreenPicture& other, const RECT& area);
// How many colours the area holds: a window drawn with its text and
// buttons holds several, a rectangle left unpainted one.
int ColoursIn(const ScreenPicture& picture, const RECT& area);

// The picture as a PNG, for a person to compare with what a test says.
bool SavePicture(const ScreenPicture& picture, const std::string& path);

}  // namespace kvr::uitest
