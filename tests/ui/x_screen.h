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
// script) run outside Wine, once it has stopped changing between two
// readings with the thread's messages taken meanwhile: Wine hands what a
// window painted to the display when its thread next waits, and a busy
// machine may still be drawing it. Nothing when it gave no picture or was
// still changing after the tests' wait limit.
std::optional<ScreenPicture> ReadXScreen(const std::string& reader);
// The same with only the area watched for changes, and its own limit.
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
