// The about box: the edition's picture, the version line and a link.
#pragma once

#include "controls/link_static.h"
#include "framework/dialog.h"
#include "framework/gdi.h"

namespace kvr::app {

class CVersionInfoDlg : public fw::Dialog {
  public:
    CVersionInfoDlg();

  protected:
    bool OnInitDialog() override;
    bool OnPaint() override;
    void OnDestroy() override;

  private:
    fw::Bitmap bitmap_;
    controls::CLinkStatic versionLine_;
    controls::CLinkStatic link_;
};

}  // namespace kvr::app
