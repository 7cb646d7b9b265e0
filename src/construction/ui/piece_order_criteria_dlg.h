// The criteria of the piece order screen (dialog 295): which pieces 順序
// moves to the front, or 選択 and 解除 mark; a criterion with "(↓)" first
// shows the list of its entities.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "app_rules/code_list_table.h"
#include "app_rules/list_table.h"
#include "controls/list_scroll_bar.h"
#include "framework/dialog.h"

namespace kvr::ui {

// Modes of the screen while the dialog is open.
inline constexpr int kOrderModeMove = 1;
inline constexpr int kOrderModeSelect = 2;
inline constexpr int kOrderModeRelease = 3;

class CPieceOrderCriteriaDlg final : public fw::Dialog {
  public:
    // changed runs whenever the order or the insert position changed, so
    // that the screen shows it while the dialog stays open.
    CPieceOrderCriteriaDlg(int mode, std::function<void()> changed);

    int Mode() const { return mode_; }
    // The criteria rows of the mode.
    int CriteriaCount() const;
    std::string CriterionText(int row) const;
    // The kind (1-6) whose entities are shown, 0 while the criteria are.
    int ShownKind() const { return shownKind_; }
    const CListTable& Criteria() const { return criteria_; }
    const CCodeListTable& Entities() const { return entities_; }

  protected:
    bool OnInitDialog() override;
    bool OnPaint() override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnVScroll(int code, int position, HWND control) override;
    bool OnCommand(int id, int code, HWND control) override;
    void OnOK() override {}

  private:
    // The entity kind a criteria row opens, 0 for a row that acts at once.
    int KindOfRow(int row) const;
    void ShowEntities(int kind);
    void ApplyRow(int row);
    void ApplyEntity(int row);
    void Run();
    void LayOut();
    void PlaceButtons();
    void Changed();

    int mode_;
    std::function<void()> changed_;
    int shownKind_ = 0;
    bool listJustShown_ = false;
    CPlainListTable criteria_;
    CCodeListTable entities_;
    controls::ListScrollBar bar_;
};

}  // namespace kvr::ui
