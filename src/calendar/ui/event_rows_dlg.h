// The events screen's two list dialogs, one painted column each: 行事一覧
// (choose one of the events of a day, or of all) and 対象設定 (flag the
// grades or classes an event concerns).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "app_rules/list_table.h"
#include "calendar/event_targets.h"
#include "controls/list_scroll_bar.h"
#include "framework/dialog.h"

namespace kvr::calendar_ui {

// The list, its bar and its painting, shared by both dialogs.
class CEventRowsDlg : public fw::Dialog {
  public:
    const CListTable& Table() const { return table_; }

  protected:
    // buttonId: the top row of buttons, which the list ends above.
    CEventRowsDlg(int templateId, int barId, int buttonId);
    // heading "名前@", width in characters, row texts.
    void SetUpList(const char* heading, int width, bool flags);
    bool OnPaint() override;
    bool OnVScroll(int code, int position, HWND control) override;

    virtual std::string RowText(int row) const = 0;
    virtual int RowCount() const = 0;
    virtual int* Flags() { return nullptr; }

    CListTable table_;
    controls::ListScrollBar bar_;
    int barId_;
    int buttonId_;
};

// 行事一覧: the events in rows; the chosen row (0-based) after OK.
class CEventListDlg : public CEventRowsDlg {
  public:
    explicit CEventListDlg(std::vector<int> events);
    int Chosen() const { return chosen_; }

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnMouseButton(UINT message, int x, int y) override;
    std::string RowText(int row) const override;
    int RowCount() const override { return static_cast<int>(events_.size()); }

  private:
    std::vector<int> events_;
    int chosen_ = 0;
};

// 対象設定: the grade or class rows flagged from the masks; 登 録 gives the
// masks back and ends with OK.
class CEventTargetDlg : public CEventRowsDlg {
  public:
    CEventTargetDlg(int mode, std::int32_t gradeMask, const std::uint32_t classMasks[2],
                    bool editable);
    const EventTargetRows& Rows() const { return rows_; }
    std::int32_t gradeMask = 0;
    std::uint32_t classMasks[2] = {0, 0};

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnMouseButton(UINT message, int x, int y) override;
    std::string RowText(int row) const override;
    int RowCount() const override { return static_cast<int>(rows_.flags.size()); }
    int* Flags() override { return rows_.flags.data(); }

  private:
    EventTargetRows rows_;
    bool editable_;
};

}  // namespace kvr::calendar_ui
