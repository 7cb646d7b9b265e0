// Conversions between paper units and between the resolutions of two
// devices, as the printing screens size their fonts and papers.
#pragma once

namespace kvr {

// direction 1: millimetres to hundredths of an inch; otherwise hundredths
// of an inch to millimetres. Rounded half up.
int ConvertMmInch(int value, int direction);

// value * numerator / denominator rounded half away from zero, as the
// platform rounds it; -1 for a zero denominator.
int MulDivRounded(int value, int numerator, int denominator);

// A font's height and width (a LOGFONT's lfHeight and lfWidth).
struct FontSize {
    int height = 0;
    int width = 0;
};
struct DeviceDpi {
    int x = 0;
    int y = 0;
};

// From a device of resolution from to one of resolution to, rounded.
FontSize ScalePointToDc(FontSize size, DeviceDpi from, DeviceDpi to);
// The inverse, truncating: size * first / second.
FontSize ScalePointFromDc(FontSize size, DeviceDpi first, DeviceDpi second);

// The device paper code of a list job's or a page setup's paper kind: A4,
// B5, B4, A3 or the user size; 0 leaves the printer's own paper.
int PaperCodeForKind(int kind);
// The same for an event's print format (its second table).
int EventPaperCodeForKind(int kind);

}  // namespace kvr
