// Screen 405, 時間割作成: the creation console, the progress map of every class and
// the placement statistics, and the commands that build the timetable:
// automatic creation, optimisation, initialising, confirming, the abnormal
// piece list, and the hand-over to the manual boards.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "app/screen_view.h"
#include "base/canvas.h"
#include "base/window_messages.h"
#include "construction/board_state.h"
#include "construction/ui/console_host.h"
#include "data/row_delete_watch.h"

namespace kvr::ui {

class CreationConsoleView final : public app::CScreenView, private CellWatcher {
  public:
    CreationConsoleView();
    ~CreationConsoleView() override;

    void OnInitialUpdate() override;
    bool IsRunning() const override { return running_; }

    ConsoleHost& Host() { return host_; }
    // The map's area and the statistics cells as painted now.
    CanvasRect MapRect() const;
    CanvasRect StatisticsCellRect(int row, int column) const;
    std::string StatisticsCellText(int row, int column) const;
    std::string LabelText() const;
    int Repaints() const { return host_.Repaints(); }

    // The run sequences (also reached from their dialogs).
    void RunAutoCreateSequence();
    void RunOptimiseSequence();

  protected:
    bool OnPaint() override;
    bool OnSize(UINT type, int width, int height) override;
    bool OnSetCursor(HWND window, UINT hitTest, UINT mouseMessage) override;
    void OnDestroy() override;

  private:
    void BindCommands();
    void SwitchTo(int command);
    void OnAutoCreate();
    void OnOptimise();
    void OnAbnormalList();
    void ConfirmPieces();
    void InitialisePieces();
    // 読込, 保存 and 削除 through the timetable file manager (its mode).
    void OnTimetableFile(int mode);
    void OnExit();

    void Paint(Canvas& canvas);
    // valuesOnly: the counters' interiors, as a run updates them.
    void PaintStatistics(Canvas& canvas, bool valuesOnly = false);
    void PaintLabel(Canvas& canvas);
    void FlushChangedCells();
    // Forgets the changes and what was painted (a full paint follows).
    void ResetChangedCells();
    void BeginRun();
    void EndRun();
    void Refresh();

    // Notes the map cells a run changes; they are painted at the bounded rate.
    void CellChanged(int draw, void* board, int cls, int day, int period, int state) override;

    ConsoleHost host_;
    bool initialised_ = false;
    bool running_ = false;
    // Cells changed since the last paint, in order of their first change,
    // with the last state each was given; a cell is painted once however
    // often a run changed it, and not at all when its colour stayed.
    std::vector<int> changed_;
    std::vector<int> pendingState_;
    std::vector<Colour> paintedColour_;
    std::vector<std::string> shownStats_;
    // A change of order on another screen rebuilt the board: the map and the counts
    // are painted again whole, not from the cells a run changed.
    void FollowRows(const RowMoves&) override {
        if (initialised_ && IsAlive()) Invalidate();
    }
};

}  // namespace kvr::ui
