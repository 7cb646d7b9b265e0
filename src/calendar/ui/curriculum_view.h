// Screen 802, カリキュラム表示: a teacher's units of one subject as bars
// over the school year's weeks, a row per class, scrolled both ways and
// printed by its print format (print1.dat) in month bands by class bands.
#pragma once

#include <windows.h>

#include <string>

#include "app/screen_view.h"
#include "calendar/chart_classes.h"
#include "calendar/chart_pages.h"
#include "calendar/curriculum_chart.h"
#include "calendar/result_input.h"
#include "calendar/ui/teacher_combo.h"
#include "controls/list_scroll_bar.h"
#include "data/row_delete_watch.h"
#include "framework/combo_box.h"
#include "framework/gdi.h"
#include "framework/popup_tip.h"
#include "framework/print_preview.h"
#include "framework/print_protocol.h"

namespace kvr::calendar_ui {

class CCurriculumView;

class CurriculumPrinter final : public fw::Printable {
  public:
    explicit CurriculumPrinter(CCurriculumView& view) : view_(view) {}
    bool OnPreparePrinting(fw::PrintInfo& info) override;
    void OnBeginPrinting(HDC dc, fw::PrintInfo& info) override;
    void OnPrint(HDC dc, fw::PrintInfo& info) override;

  private:
    CCurriculumView& view_;
    fw::Font font_;
    int charWidth_ = 8, lineHeight_ = 16;
    int areaLeft_ = 0, areaTop_ = 0, areaHeight_ = 0;
    int cellFontHeight_ = 0;  // three quarters of the print font's
};

// Of kind 804, カリキュラム実績表示, it shows the lessons held under the
// plan and prints by prinr1.dat.
class CCurriculumView final : public app::CScreenView {
  public:
    explicit CCurriculumView(int kind);
    bool IsResults() const { return results_; }

    void OnInitialUpdate() override;
    const ResultInput& Input() const { return input_; }
    ScreenRows ShownRows() const override { return ShownTeachers(teachers_, input_); }
    const WeekColumns& Columns() const { return columns_; }
    const ChartLayout& Layout() const { return layout_; }
    // The shown classes' rows; those that print.
    ChartRows Rows() const;
    ChartRows PrintedRows() const;
    const ChartClassChoice& ClassChoice() const { return classes_; }
    const fw::PopupTip& Popup() const { return popup_; }
    std::vector<ChartUnit> Units() const;
    void ChooseTeacher(int index);
    void ChooseSubject(int index);
    void OnFilePrint();
    void OnFilePrintPreview();
    fw::PrintPreview& Preview() { return preview_; }
    // 表示クラス設定.
    void ChooseShownClasses();

  protected:
    bool OnPaint() override;
    bool OnSize(UINT type, int width, int height) override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnVScroll(int code, int position, HWND control) override;
    bool OnHScroll(int code, int position, HWND control) override;
    bool OnSetFocus(HWND previous) override;
    bool OnKillFocus(HWND next) override;
    bool OnMouseButton(UINT message, int x, int y) override;
    void OnDestroy() override;

  private:
    void LayOut();
    static ChartChoiceRow ChoiceRow();
    ChartRows RowsOf(const std::vector<int>& picked) const;
    void ClosePopup();
    // 対象ｸﾗｽ選択 over the shown classes, with the months when printing:
    // false when cancelled.
    bool RunClassChoice(bool forPrinting);
    // False, after its message, when nothing would print.
    bool CanPrint();
    const wchar_t* JobName() const {
        return results_ ? L"カリキュラム実績表示" : L"カリキュラム表示";
    }

    bool results_;
    const char* formatFile_;
    ResultInput input_;
    ChartClassChoice classes_;
    WeekColumns columns_;
    ChartLayout layout_;
    int firstColumn_ = 0;
    int firstRow_ = 0;
    fw::ComboBox teachers_;
    fw::ComboBox subjects_;
    controls::ListScrollBar vbar_;
    controls::ListScrollBar hbar_;
    CurriculumPrinter printer_{*this};
    fw::PopupTip popup_;
    fw::PrintPreview preview_;
    bool initialised_ = false;
    // A delete of teacher rows elsewhere: the offered teachers and the
    // chosen one follow; the chosen one deleted leaves nothing chosen.
    void FollowRows(const RowMoves& moves) override { FollowTeachers(moves); }
    void FollowTeachers(const RowMoves& moves);
    bool takingFocus_ = false;
};

}  // namespace kvr::calendar_ui
