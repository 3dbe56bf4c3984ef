#pragma once
// The report pdehost writes on standard output when the dialog closes: the
// settings the panels stored, the PPD's marks and requests, the summaries,
// and what the user met (alerts, modal runs, help pages, refused events,
// view trees). See docs/pdehost.md, "Report".

#include <ostream>
#include <vector>

#include "Args.h"
#include "Runner.h"
#include "platform/pde/DialogHost.h"

namespace pdehost {

// The report's sections after the result line, in their order.
void writeReport(std::ostream& out, const Args& args, zor::pde::DialogHost& host,
                 const std::vector<PanelEntry>& panels, const Runner& runner);

}  // namespace pdehost
