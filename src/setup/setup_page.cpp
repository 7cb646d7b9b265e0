/*
 * Runs a page as a modal dialog and hands its result to the wizard. Finish stores the result
 * before closing the dialog, and Run returns the stored value, not the dialog's own code.
 */
#include "setup/setup_page.h"

#include "framework/message_box.h"
#include "framework/window_ops.h"
#include "setup/setup_texts.h"

namespace kvr::setup {

int SetupPage::Run() {
    // A dialog that closes without Finish counts as cancelled.
    result_ = 0;
    DoModal(nullptr);
    return result_;
}

bool SetupPage::OnInitDialog() {
    SetText(kSetupTitle);
    return true;
}

void SetupPage::Finish(int result) {
    result_ = result;
    EndDialog(result == 1 ? IDOK : IDCANCEL);
}

void SetupPage::EnableItem(int id, bool on) const {
    fw::WindowRef(Item(id)).Enable(on);
}

void SetupPage::SetDefaultButton(int id) const {
    Send(DM_SETDEFID, static_cast<WPARAM>(id));
}

int SetupPage::Message(std::string_view text, UINT flags) const {
    return fw::MessageBoxSjis(hwnd(), text, kSetupTitle, flags | MB_TASKMODAL);
}

}  // namespace kvr::setup
