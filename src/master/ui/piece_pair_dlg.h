// "コマ間属性設定" (the dialog): a class and one of its pieces on each side;
// 登録 pairs the two pieces and the dialog stays for the next pair.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "framework/combo_box.h"
#include "framework/dialog.h"
#include "master/piece_pair_rules.h"

namespace kvr::master_ui {

class CPiecePairAttributeDlg : public fw::Dialog {
  public:
    // added runs after every stored pair.
    explicit CPiecePairAttributeDlg(std::function<void()> added);

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;

  private:
    void FillPieceCombo(int side);
    int ChosenPiece(int side) const;
    void OnRegister();

    std::function<void()> added_;
    fw::ComboBox classCombos_[2];
    fw::ComboBox pieceCombos_[2];
    std::vector<PairPieceChoice> choices_[2];
};

}  // namespace kvr::master_ui
