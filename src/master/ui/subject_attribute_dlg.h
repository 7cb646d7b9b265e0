// "科目属性": picks a subject's time attribute from the list of kinds and
// whether it is only considered (考慮) or absolute (絶対).
#pragma once

#include <windows.h>

#include "app_rules/code_list_table.h"
#include "controls/list_scroll_bar.h"
#include "framework/dialog.h"
#include "framework/help_key.h"

namespace kvr::master_ui {

class CSubjectAttributeDlg : public fw::Dialog, public fw::HelpTopicSource {
  public:
    CSubjectAttributeDlg();

    int m_attrValue = 0;
    int m_result = 0;
    int m_strength = 1;

    CSingleColumnListTable& Table() { return table_; }

    int HelpTopic() const override;

  protected:
    bool OnInitDialog() override;
    bool OnPaint() override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnVScroll(int code, int position, HWND control) override;

  private:
    void LayoutList();

    CSingleColumnListTable table_;
    controls::ListScrollBar bar_;
};

}  // namespace kvr::master_ui
