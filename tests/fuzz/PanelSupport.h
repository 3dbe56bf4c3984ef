#pragma once
// The dialog host the panel targets run a panel in: fresh modal state, the
// input's PPD opened, printer "Office" chosen.
#include <string>

#include "platform/modal/Modal.h"
#include "platform/pde/DialogHost.h"
#include "platform/views/Views.h"

namespace fuzz {

// False when libcups does not open the PPD (nothing to run then).
inline bool PrepareHost(zor::pde::DialogHost* host, const std::string& ppdPath) {
  zor::ui::resetModalState();
  zor::ui::resetBeeps();
  if (host->openPPD(ppdPath) != zor::noErr) return false;
  zor::Printer printer;
  printer.id = "Office";
  host->printSession()->setCurrentPrinter(printer);
  return true;
}

}  // namespace fuzz
