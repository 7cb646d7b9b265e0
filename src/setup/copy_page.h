// The page that installs or uninstalls, showing each file as it goes.
#pragma once

#include "setup/setup_disk.h"
#include "setup/setup_page.h"

namespace kvr::setup {

class CopyPage : public SetupPage, private SetupProgress {
  public:
    CopyPage(SetupSettings& values, std::string programFolder);
    // Only after a whole uninstallation may the uninstaller delete itself.
    bool Uninstalled() const { return uninstalled_; }

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    void OnOK() override { Start(); }
    void OnCancel() override;

  private:
    void Start();
    void Working(bool on);

    void SetRange(int upper) override;
    void SetPosition(int position) override;
    void ShowFile(const std::string& text) override;
    void PauseAfterFile() override;

    std::string programFolder_;
    bool done_ = true;
    bool uninstalled_ = false;
};

}  // namespace kvr::setup
