#pragma once
// The accounting panel's three modal windows: administrator settings, user
// settings and the print-time input window. Each is a library window
// (PopupWinInPanel) of the panel's nib; the panel asks them what its rules
// depend on.

#include "CommonSource/PDEBase/PopupWinInPanel.h"

namespace ZOR_PLUGIN_NS {

// The settings windows (administrator, user).
class JBASettingsWindow : public PopupWinInPanel {
 public:
  std::string className() const override { return "JBASettingsWindow"; }
  // The job-input radio is selected: details are entered at print time.
  virtual bool getbEnterUserDetails() const { return false; }
  // The last-input box is on (or the window has none).
  virtual bool getbLastInputOn() const { return true; }
};

class JBAInfoAdminWnd : public JBASettingsWindow {
 public:
  std::string className() const override { return "JBAInfoAdminWnd"; }
};

class JBAInfoWnd : public JBASettingsWindow {
 public:
  std::string className() const override { return "JBAInfoWnd"; }
};

class JBAInputWindow : public PopupWinInPanel {
 public:
  std::string className() const override { return "JBAInputWindow"; }
  // Runs the window modally; its OK and Cancel buttons set the panel's job
  // status.
  virtual void Present() { ActivateWindow(); }
  // Fills and commits the window's values without showing it.
  virtual void SimulateWindow() {}
};

}  // namespace ZOR_PLUGIN_NS
