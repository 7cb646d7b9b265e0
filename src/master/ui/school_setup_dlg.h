// "学校情報": the capacities of the data model and the shape of the school
// week, fixed before the data model is made. Its labels, boxes and frames are
// painted; one shared edit is laid over the box being typed into.
#pragma once

#include <windows.h>

#include <array>

#include "base/field_box.h"
#include "base/painted_widgets.h"
#include "controls/shared_edit.h"
#include "framework/dialog.h"
#include "master/school_setup.h"

namespace kvr::master_ui {

class CSchoolInfoSetupDlg : public fw::Dialog {
  public:
    CSchoolInfoSetupDlg();

    // 1 when a new data set is being made at start-up: quitting asks first,
    // for the program then ends.
    int m_openedAtStartup = 0;

    const SchoolSetup& Setup() const { return setup_; }
    const CFieldBox& Field(int item) const { return boxes_[static_cast<std::size_t>(item)]; }
    const CPaintedButton& RangeLabel(int item) const {
        return ranges_[static_cast<std::size_t>(item)];
    }
    // The item whose box is being typed into, -1 when none.
    int EditingItem() const { return editing_; }

  protected:
    bool OnInitDialog() override;
    bool OnPaint() override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;
    // Enter takes what is typed; the dialog stays.
    void OnOK() override;
    void OnCancel() override { OnQuit(); }

  private:
    void LayoutFields();
    void SetFieldValue(int item, int value);
    void UpdateRangeLabel(int item);
    void StepField(int item, bool up);
    void BeginEdit(int item);
    void EndEdit();
    void OnModeRadio();
    bool Validate();
    void OnExecute();
    void OnChangePieceCount();
    void OnQuit();
    void RedrawItem(int item);

    SchoolSetup setup_;
    std::array<CFieldBox, kSetupItems> boxes_;
    std::array<CPaintedButton, kSetupItems + 1> labels_;
    std::array<CPaintedButton, kSetupItems> ranges_;
    std::array<CPaintedGroupFrame, 7> frames_;
    controls::SharedEdit edit_;
    int editing_ = -1;
    int charWidth_ = 8;
    int rowHeight_ = 16;
};

// The data-set choice's 学校情報設定: the set-up over the basic settings of
// the data set in g_baseDir, read afresh.
void RegisterSchoolSetup();

}  // namespace kvr::master_ui
