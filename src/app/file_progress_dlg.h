// The file progress window of loading and saving: the edition's picture, a
// phase line and a self-drawn bar with its percentage, advanced by
// WM_USER_PROGRESS_STEP. It does not pump messages itself.
#pragma once

#include <windows.h>

#include "base/progress_meter.h"
#include "base/window_messages.h"
#include "framework/dialog.h"
#include "framework/gdi.h"

namespace kvr::app {

class CFileProgressDlg : public fw::Dialog {
  public:
    // Phases: 1 reading data, 2 writing data, 3 reading a timetable file,
    // 4 writing one, 5 hours calculation, 6 saving the timetable work copy.
    static const char* PhaseText(int phase);

    explicit CFileProgressDlg(HWND parent);
    ~CFileProgressDlg() override;

    void SetPhase(int phase) { phase_ = phase; }
    void SetTotal(int total) { total_ = total > 0 ? total : 1; }
    int Done() const { return done_; }
    bool Create();

    // The bar's geometry in the present client area and display font.
    FileProgressGeometry Geometry() const;

  protected:
    bool OnInitDialog() override;
    bool OnPaint() override;
    bool OnSetCursor(HWND window, UINT hitTest, UINT message) override;
    void OnDestroy() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    // Neither Enter nor Esc ends a run's progress window.
    void OnOK() override {}
    void OnCancel() override {}

  private:
    void OnStep(int done);
    void DrawPicture(HDC dc) const;

    HWND parent_;
    fw::Bitmap picture_;
    int total_ = 1;
    int done_ = 0;
    int phase_ = 1;
};

}  // namespace kvr::app
