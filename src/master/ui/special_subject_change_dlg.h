// "特別科目修正": the name, abbreviation and numbers of one special subject
// as painted fields, one typed into at a time through the shared edit, and
// the condition cell that opens the subject-attribute dialog. A special
// subject made from an elective group has only its name and abbreviation
// changed here.
#pragma once

#include <windows.h>

#include <array>

#include "base/field_box.h"
#include "base/painted_widgets.h"
#include "controls/shared_edit.h"
#include "framework/dialog.h"
#include "framework/help_key.h"
#include "master/special_subject_list.h"

namespace kvr::master_ui {

class CSpecialSubjectDlg : public fw::Dialog, public fw::HelpTopicSource {
  public:
    static constexpr int kFields = 6;

    // head: the special subject's 1-based head row.
    explicit CSpecialSubjectDlg(int head);

    bool Restricted() const { return restricted_; }
    int Editing() const { return editing_; }
    CFieldBox& Field(int k) { return fields_[static_cast<std::size_t>(k)]; }
    const CPaintedButton& ConditionCell() const { return condition_; }
    controls::SharedEdit& Edit() { return edit_; }
    // Starts typing into field k (as a click on it does); false when it
    // cannot be clicked.
    bool BeginField(int k);

    int HelpTopic() const override;

  protected:
    bool OnInitDialog() override;
    bool OnPaint() override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnCommand(int id, int code, HWND control) override;
    void OnOK() override;

  private:
    int FieldCount() const;
    bool MayClick(int k) const;
    void EndField();
    // Opens the shared edit on field k whether or not a click may reach it.
    void EditField(int k);
    void OnRegister();
    void OnConditionClick();
    void ShowCondition();

    int head_;
    bool restricted_ = false;
    int condition_value_ = 0;
    int editing_ = -1;
    std::array<CFieldBox, kFields> fields_;
    std::array<CPaintedButton, kFields + 1> labels_;
    CPaintedButton condition_;
    controls::SharedEdit edit_;
};

}  // namespace kvr::master_ui
