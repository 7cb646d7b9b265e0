#include "master/ui/piece_pair_dlg.h"

#include "data/name_dictionary.h"
#include "data/school_class_rec.h"
#include "data/tables.h"
#include "framework/centre_window.h"
#include "framework/sjis_text.h"
#include "kvr2014_ids.h"

namespace kvr::master_ui {

namespace {

constexpr int kClassCombos[2] = {IDC_PAIR_FIRST_CLASS, IDC_PAIR_SECOND_CLASS};
constexpr int kPieceCombos[2] = {IDC_PAIR_FIRST_PIECE, IDC_PAIR_SECOND_PIECE};

}  // namespace

CPiecePairAttributeDlg::CPiecePairAttributeDlg(HWND owner)
    : fw::Dialog(IDD_PIECE_PAIR), owner_(owner) {}

bool CPiecePairAttributeDlg::OnInitDialog() {
    fw::CentreOnOwner(hwnd());
    for (int id : kClassCombos) {
        for (int c = 1; c <= g_classCount; ++c) {
            char name[24] = {};
            GetNameByCode(g_classes[c - 1].code, name);
            const std::wstring text = fw::ToWide(std::string(name, 10));
            SendMessageW(Item(id), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
    }
    return true;
}

void CPiecePairAttributeDlg::FillPieceCombo(int side) {
    const int chosen = static_cast<int>(SendMessageW(Item(kClassCombos[side]), CB_GETCURSEL, 0, 0));
    HWND combo = Item(kPieceCombos[side]);
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    choices_[side].clear();
    if (chosen < 0) return;
    choices_[side] = PairPieceChoices(chosen + 1);
    for (const PairPieceChoice& choice : choices_[side]) {
        const std::wstring text = fw::ToWide(choice.text);
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
}

int CPiecePairAttributeDlg::ChosenPiece(int side) const {
    if (SendMessageW(Item(kClassCombos[side]), CB_GETCURSEL, 0, 0) < 0) return 0;
    const int k = static_cast<int>(SendMessageW(Item(kPieceCombos[side]), CB_GETCURSEL, 0, 0));
    const auto& list = choices_[side];
    if (k < 0 || k >= static_cast<int>(list.size())) return 0;
    return list[static_cast<std::size_t>(k)].piece;
}

void CPiecePairAttributeDlg::OnRegister() {
    if (RegisterPiecePair(ChosenPiece(0), ChosenPiece(1)) != 0) return;
    if (owner_ != nullptr) SendMessageW(owner_, WM_USER_PIECE_PAIR_ADDED, 0, 0);
    for (int side = 0; side < 2; ++side) {
        SendMessageW(Item(kClassCombos[side]), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        SendMessageW(Item(kPieceCombos[side]), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    }
    SetFocus(hwnd());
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
            EndDialog(IDOK);
            return true;
        default:
            return fw::Dialog::OnCommand(id, code, control);
    }
}

}  // namespace kvr::master_ui
