// The numeric keypad "数値入力": a small modal pad that opens beside the
// mouse point and enters one whole number within a range, by its buttons or
// by the keyboard.
#pragma once

#include <windows.h>

#include "base/num_input_pad.h"
#include "framework/dialog.h"

namespace kvr::controls {

class CNumInputDlg final : public fw::Dialog {
  public:
    explicit CNumInputDlg(HWND parent = nullptr, HINSTANCE instance = nullptr);

    // Set by the caller before the modal loop; value is read after IDOK
    // (kNumInputRejected after a cancel).
    int value = 0;
    int maximum = 0;
    int minimum = 0;
    int allowNegative = 0;  // 1: the sign button works
    int x = 0;
    int y = 0;
    // The display font's character width, by which the pad keeps off the point.
    int charWidth = 8;

    INT_PTR DoModal() { return fw::Dialog::DoModal(parent_); }
    int ShowValue(int code);
    // The pad's buttons: a digit, "ＣＬ", "+/-" and "取消".
    void OnDigit(int digit) { ShowValue(digit); }
    void OnClear() { ShowValue(-1); }
    void OnSign() { ShowValue(pad_.negativeEntry ? -10 : -20); }
    void OnCancelButton() { OnCancel(); }
    const NumInputPad& Pad() const { return pad_; }

    bool PreTranslateMessage(MSG& message) override;

  protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool OnCommand(int id, int code, HWND control) override;

  private:
    void Focus(int id);
    void Place();

    HWND parent_;
    NumInputPad pad_;
};

}  // namespace kvr::controls
