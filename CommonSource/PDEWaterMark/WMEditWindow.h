#pragma once
// The watermark edit window: makes a new watermark or changes the chosen
// one, and hands the result to the panel's store as a WMRecord.

#include "CommonSource/PDEBase/PopupWinInPanel.h"

namespace ZOR_PLUGIN_NS {

class WatermarkEditPanel : public PopupWinInPanel {
 public:
  std::string className() const override { return "WatermarkEditPanel"; }
  // 0 new, 1 edit.
  void setDlgStatus(int status) { dlgStatus = status; }
  int getDlgStatus() const { return dlgStatus; }

 protected:
  int dlgStatus = 0;
};

}  // namespace ZOR_PLUGIN_NS
