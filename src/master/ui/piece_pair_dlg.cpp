/*
 * Runs the dialog that pairs two pieces, with a class combo and a piece combo on each side.
 * Choosing a class refills that side's piece combo and the parallel choices_ list, and the chosen
 * position in the combo is later looked up in that list. Registering hands both pieces to
 * RegisterPiecePair and, when it returns 0, calls added_ and clears the selections for the next
 * pair.
 */
#include "master/ui/piece_pair_dlg.h"

#include <string>
#include <utility>

#include "data/name_dictionary.h"
#include "data/school_class_rec.h"
#include "data/tables.h"
#include "framework/centre_window.h"
#include "framework/window_ops.h"
#include "kvr2014_ids.h"

namespace kvr::master_ui {

namespace {

constexpr int kClassCombos[2] = {IDC_PAIR_FIRST_CLASS, IDC_PAIR_SECOND_CLASS};
constexpr int kPieceCombos[2] = {IDC_PAIR_FIRST_PIECE, IDC_PAIR_SECOND_PIECE};

}  // namespace

CPiecePairAttributeDlg::CPiecePairAttributeDlg(std::function<void()> added)
    : fw::Dialog(IDD_PIECE_PAIR), added_(std::move(added)) {}

bool CPiecePairAttributeDlg::OnInitDialog() {
    fw::CentreOnOwner(hwnd());
    for (int side = 0; side < 2; ++side) {
        classCombos_[side].Attach(hwnd(), kClassCombos[side]);
        pieceCombos_[side].Attach(hwnd(), kPieceCombos[side]);
    }
    for (fw::ComboBox& combo : classCombos_) {
        for (int c = 1; c <= g_classCount; ++c) {
            char name[24] = {};
            GetNameByCode(g_classes[c - 1].code, name);
            // Exactly 10 bytes are taken whatever the name's length; the buffer is zeroed first,
            // so bytes the lookup leaves alone are defined.
            combo.AddItem(std::string(name, 10));
        }
    }
    return true;
}

void CPiecePairAttributeDlg::FillPieceCombo(int side) {
    const int chosen = classCombos_[side].Selected();
    fw::ComboBox& combo = pieceCombos_[side];
    combo.Clear();
    choices_[side].clear();
    if (chosen < 0) return;
    // The class combo was filled from class 1 on, so position 0 means class 1.
    choices_[side] = PairPieceChoices(chosen + 1);
    for (const PairPieceChoice& choice : choices_[side]) combo.AddItem(choice.text);
}

int CPiecePairAttributeDlg::ChosenPiece(int side) const {
    // The class is checked first because OnRegister deselects the combos without emptying choices_
    // itself. 0 stands for no piece.
    if (classCombos_[side].Selected() < 0) return 0;
    const int k = pieceCombos_[side].Selected();
    const auto& list = choices_[side];
    if (k < 0 || k >= static_cast<int>(list.size())) return 0;
    return list[static_cast<std::size_t>(k)].piece;
}

void CPiecePairAttributeDlg::OnRegister() {
    // A refused pair keeps its selections, so one side can be changed and registered again.
    if (RegisterPiecePair(ChosenPiece(0), ChosenPiece(1)) != 0) return;
    if (added_) added_();
    for (int side = 0; side < 2; ++side) {
        classCombos_[side].Select(fw::ComboBox::kNone);
        pieceCombos_[side].Select(fw::ComboBox::kNone);
    }
    Focus();
}

bool CPiecePairAttributeDlg::OnCommand(int id, int code, HWND control) {
    for (int side = 0; side < 2; ++side) {
        if (id == kClassCombos[side] && (code == CBN_CLOSEUP || code == CBN_SELCHANGE)) {
            FillPieceCombo(side);
            return true;
        }
    }
    if (code != BN_CLICKED) return fw::Dialog::OnCommand(id, code, control);
    switch (id) {
        case IDC_PAIR_REGISTER:
            OnRegister();
            return true;
        case IDC_PAIR_QUIT:
        case IDCANCEL:
            // Pairs are stored as they are registered, so quitting has nothing to undo and ends
            // with IDOK.
            EndDialog(IDOK);
            return true;
        default:
            return fw::Dialog::OnCommand(id, code, control);
    }
}

}  // namespace kvr::master_ui
