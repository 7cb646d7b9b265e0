// The installation folder: typed or chosen by browsing, kept out of the
// system's own folders.
#pragma once

#include "setup/install_folder.h"
#include "setup/setup_page.h"

namespace kvr::setup {

class FolderPage : public SetupPage {
  public:
    explicit FolderPage(SetupSettings& values);

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    void OnOK() override { Leave(1); }

  private:
    void Browse();
    // Takes the typed folder; going on needs one the folder rule accepts.
    void Leave(int result);
    void Refuse() const;

    PlatformFolders platform_;
};

}  // namespace kvr::setup
