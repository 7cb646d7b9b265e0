// A stand-alone list job on the application's printer: the caller opens it,
// prints page headers and lines through the list functions, and closes it.
#pragma once

#include <windows.h>

#include <string_view>

#include "display/list_output.h"
#include "framework/print_job.h"

namespace kvr::display {

// The printer context of one job, as the list functions draw on it.
class ListJob final : public ListDevice {
  public:
    ListJob() = default;
    ~ListJob() override;
    ListJob(const ListJob&) = delete;
    ListJob& operator=(const ListJob&) = delete;

    bool Text(int x, int y, std::string_view sjis) override;
    bool NewPage() override;
    bool BreaksPages() const override { return true; }

    HDC dc() const { return dc_; }
    bool IsOpen() const { return job_.DocumentOpen(); }

  private:
    friend int BeginJob(ListJob&, HWND, int, int, bool);
    friend void EndJob(ListJob&, HWND, bool);
    bool SelectListFont();
    void ReleaseContext();

    HDC dc_ = nullptr;
    fw::PrintJob job_;
    HFONT font_ = nullptr;
    HGDIOBJ oldFont_ = nullptr;
    // What the begin did, so the end undoes only that.
    bool ownerDisabled_ = false;
    bool blocked_ = false;
    bool failed_ = false;
};

// orientation 1 portrait, else landscape; paper kind 1/-1 A4, 2 B5, 3 B4,
// 4 A3, 5 the user size, else the printer's own. 1 the job is open, 0 not
// ("プリンタが利用できません。" was shown).
int BeginListOutput(ListJob& job, HWND owner, int orientation, int paperKind);
// The same job without the abort dialog.
int BeginListOutputNoAbortDlg(ListJob& job, HWND owner, int orientation, int paperKind);
// Closes the job, also after a failed begin: only what the begin did is undone.
void EndListOutput(ListJob& job, HWND owner);
void EndListOutputNoAbortDlg(ListJob& job, HWND owner);

// The user paper size, tenths of a millimetre.
extern int g_customPaperWidth;
extern int g_customPaperLength;

}  // namespace kvr::display
