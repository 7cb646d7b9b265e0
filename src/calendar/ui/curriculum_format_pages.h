// The four pages of the curriculum charts' 書式設定: 用紙設定, 余白設定,
// タイトル設定 and 項目設定. Each edits the one sheet run it is given and
// shows the values the run keeps.
#pragma once

#include <windows.h>

#include <array>
#include <vector>

#include "calendar/curriculum_format_sheet.h"
#include "framework/combo_box.h"
#include "framework/dialog.h"
#include "framework/up_down.h"

namespace kvr::calendar_ui {

// A page of number boxes, each an edit that commits when it loses the focus
// and an up-down that steps it by one.
class CFormatPage : public fw::Dialog {
  public:
    struct NumberBox {
        FormatBox box;
        int edit, upDown, range;  // range 0: no range label
    };
    CFormatPage(int templateId, CurriculumFormatSheet& sheet, std::vector<NumberBox> boxes);
    // Shows the values the run holds now.
    virtual void ShowValues();

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;
    void OnOK() override {}
    void OnCancel() override {}
    // A box's typed text is committed: out of its limits, the stored value stays.
    virtual void Commit(int edit);
    // An arrow of an up-down: delta +1 up, -1 down.
    virtual void Step(int upDown, int delta);

    CurriculumFormatSheet& sheet_;
    std::vector<NumberBox> boxes_;
    std::array<fw::UpDown, 6> upDowns_;
};

class CPaperPage final : public CFormatPage {
  public:
    explicit CPaperPage(CurriculumFormatSheet& sheet);
    void ShowValues() override;

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;

  private:
    fw::ComboBox papers_;
};

class CMarginPage final : public CFormatPage {
  public:
    explicit CMarginPage(CurriculumFormatSheet& sheet);
};

class CTitlePage final : public CFormatPage {
  public:
    explicit CTitlePage(CurriculumFormatSheet& sheet);
    void ShowValues() override;

  protected:
    bool OnCommand(int id, int code, HWND control) override;
};

class CItemPage final : public CFormatPage {
  public:
    explicit CItemPage(CurriculumFormatSheet& sheet);
    void ShowValues() override;

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    void Commit(int edit) override;
    void Step(int upDown, int delta) override;
};

}  // namespace kvr::calendar_ui
