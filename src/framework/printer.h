// The application's printer: the device names and device mode that every
// print run, the printer set-up and the stand-alone list jobs start from.
// Until someone chooses one it is the system's default printer.
#pragma once

#include <windows.h>

#include <string>

namespace kvr::fw {

// What a job asks for on top of the printer's own settings; zero keeps the
// printer's.
struct PaperChoice {
    short orientation = 0;  // DMORIENT_PORTRAIT or DMORIENT_LANDSCAPE
    short paperSize = 0;    // DMPAPER_*
    short paperWidth = 0;   // tenths of a millimetre, with DMPAPER_USER
    short paperLength = 0;
};

class Printer {
  public:
    Printer() = default;
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // The default query: takes the system's default printer when none is
    // held yet; false when there is none.
    bool EnsureDefaults();
    // The platform's printer set-up dialog over the held printer; true on OK,
    // after which its choice is the application's printer.
    bool Setup(HWND owner);
    // Makes these handles the printer (owned from now on). A handle equal to
    // the one held stays; only a replaced one is freed.
    void Use(HGLOBAL names, HGLOBAL mode);
    void Clear();
    // Gives up the handles without freeing them: the caller owns them now.
    void Detach(HGLOBAL* names, HGLOBAL* mode);

    HGLOBAL Names() const { return names_; }
    HGLOBAL Mode() const { return mode_; }
    // The queue's name in Shift-JIS, empty when none is held.
    std::string DeviceName() const;
    // A copy of the device mode (the printer's own when none is held) with
    // the choice applied; empty when there is no printer.
    std::string DevModeBytes(const PaperChoice& choice) const;
    // A device context of the held printer with the choice applied; null
    // when there is no printer or the queue cannot be opened.
    HDC CreateDc(const PaperChoice& choice) const;

  private:
    HGLOBAL names_ = nullptr;
    HGLOBAL mode_ = nullptr;
};

// The one printer of the program.
Printer& ApplicationPrinter();

}  // namespace kvr::fw
