/*
 * Runs the keypad as a modal dialog around a NumInputPad, which holds the entry and its rules.
 * Buttons and keys both end in ShowValue, which passes a code to the pad, copies the result to
 * value and refreshes the display. The caller fills in the limits and the position before DoModal,
 * because OnInitDialog reads them once.
 */
#include "controls/num_input_dlg.h"

#include "common_controls_ids.h"
#include "framework/keyboard_state.h"
#include "framework/window_relatives.h"
#include "framework/window_tree.h"

namespace kvr::controls {

CNumInputDlg::CNumInputDlg(HWND parent, HINSTANCE instance)
    : fw::Dialog(IDD_NUM_INPUT, instance), parent_(parent) {}

void CNumInputDlg::Place() {
    const RECT box = BoundsOnScreen();
    const PadPlacement at =
        PlaceNumInputPad(x, y, charWidth, box.right - box.left, box.bottom - box.top,
                         fw::SystemMetric(SM_CXSCREEN), fw::SystemMetric(SM_CYSCREEN));
    // SWP_NOSIZE makes the two zero sizes ignored, so the pad keeps its size and just moves.
    SetPosition(nullptr, at.left, at.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

bool CNumInputDlg::OnInitDialog() {
    Place();
    // The limits go in before Start, and value is taken from the pad afterwards, so a number the
    // caller left in value is overwritten here.
    pad_.minimum = minimum;
    pad_.maximum = maximum;
    pad_.allowNegative = allowNegative;
    pad_.Start();
    value = pad_.value;
    SetItemText(IDC_NUM_VALUE, pad_.Display());
    SetItemText(IDC_NUM_RANGE, pad_.RangeText());
    fw::WindowRef(Item(IDC_NUM_SIGN)).Enable(allowNegative == 1);
    return true;
}

// Codes 0 to 9 are digits, -1 clears, -10 makes the entry positive and -20 negative. The result is
// 0 whatever the code.
int CNumInputDlg::ShowValue(int code) {
    pad_.ShowValue(code);
    value = pad_.value;
    SetItemText(IDC_NUM_VALUE, pad_.Display());
    return 0;
}

void CNumInputDlg::OnOK() {
    // The pad closes either way; an entry it does not accept ends like a cancel.
    EndDialog(pad_.Accepts() ? IDOK : IDCANCEL);
}

void CNumInputDlg::OnCancel() {
    value = kNumInputRejected;
    pad_.value = kNumInputRejected;
    EndDialog(IDCANCEL);
}

bool CNumInputDlg::OnCommand(int id, int code, HWND control) {
    // Control notifications other than a click go to the base class. A command without a control,
    // as from a menu or accelerator, passes whatever its code.
    if (code != BN_CLICKED && control != nullptr) return fw::Dialog::OnCommand(id, code, control);
    if (id == IDC_NUM_DIGIT0) {
        OnDigit(0);
    } else if (id >= IDC_NUM_DIGIT1 && id <= IDC_NUM_DIGIT9) {
        // The ids of digits 1 to 9 must be consecutive: IDC_NUM_DIGIT1 + 4 gives 5. Digit 0 has
        // its own test and may lie elsewhere.
        OnDigit(id - IDC_NUM_DIGIT1 + 1);
    } else if (id == IDC_NUM_CLEAR) {
        OnClear();
    } else if (id == IDC_NUM_SIGN) {
        OnSign();
    } else {
        return fw::Dialog::OnCommand(id, code, control);
    }
    return true;
}

void CNumInputDlg::Focus(int id) {
    if (const fw::WindowRef item{Item(id)}) item.Focus();
}

bool CNumInputDlg::PreTranslateMessage(MSG& message) {
    // Only key presses aimed at the pad or a window inside it are handled here.
    if (message.message != WM_KEYDOWN || !IsAlive() ||
        (message.hwnd != hwnd() && !fw::IsDescendant(hwnd(), message.hwnd)))
        return fw::Dialog::PreTranslateMessage(message);
    const UINT key = static_cast<UINT>(message.wParam);
    const bool numLock = fw::IsKeyToggled(VK_NUMLOCK);
    auto digit = [&](int d) {
        Focus(d == 0 ? IDC_NUM_DIGIT0 : IDC_NUM_DIGIT1 + d - 1);
        ShowValue(d);
        return true;
    };
    // With NumLock off the keypad sends navigation codes instead of digits, and its decimal key
    // arrives as VK_DELETE, which clears further down.
    if (numLock) {
        if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9)
            return digit(static_cast<int>(key - VK_NUMPAD0));
        if (key == VK_ADD || key == VK_SUBTRACT) {
            Focus(IDC_NUM_SIGN);
            // The key is used up even when negative numbers are off, so nothing else reacts to it.
            if (allowNegative == 1) ShowValue(key == VK_ADD ? -10 : -20);
            return true;
        }
        if (key == VK_DECIMAL) {
            Focus(IDC_NUM_CLEAR);
            ShowValue(-1);
            return true;
        }
    }
    const bool shift = fw::IsKeyHeld(VK_SHIFT);
    if (shift && key == VK_OEM_PLUS) {
        // Shift with the ';' '+' key: the sign turns positive, the key goes on.
        Focus(IDC_NUM_SIGN);
        if (allowNegative == 1) ShowValue(-10);
        return fw::Dialog::PreTranslateMessage(message);
    }
    switch (key) {
        case VK_BACK:
        case VK_DELETE:
            Focus(IDC_NUM_CLEAR);
            ShowValue(-1);
            return true;
        case VK_RETURN:
            Focus(IDOK);
            // Called directly, so Enter finishes the entry even while a digit button has the
            // focus.
            OnOK();
            return true;
        case VK_ESCAPE:
            Focus(IDCANCEL);
            OnCancel();
            return true;
        case VK_OEM_MINUS:
            Focus(IDC_NUM_SIGN);
            if (allowNegative == 1) ShowValue(-20);
            return true;
        default:
            break;
    }
    if (key >= '0' && key <= '9') return digit(static_cast<int>(key - '0'));
    return fw::Dialog::PreTranslateMessage(message);
}

}  // namespace kvr::controls
