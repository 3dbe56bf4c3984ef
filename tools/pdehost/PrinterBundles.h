#pragma once
// Which panel bundles a printer takes. A printer prints through the filter
// its PPD names (*cupsFilter2, *cupsFilter); our prefilter-<edition> reads
// the settings of its own edition's panels and of those its edition takes
// from another (the QuillMark line's printers take watermark-m15), as the
// editions' lists say (PluginSource/<edition>/Edition.cmake). A bundle of
// another edition writes keys under another edition's names: the job prints
// without the panel's choices and nothing on the printer's side says why,
// so the dialog host says it before the run.

#include <string>

#include "platform/cups/Cups.h"

namespace pdehost {

// The edition whose prefilter the PPD names; empty when it names none of
// ours (a test printer, a printer of another maker).
std::string printerEdition(ppd_file_t* ppd);

// What is wrong with a bundle (by its name, "watermark-m15") on a printer of
// that edition, naming the bundle to use where the edition has one of that
// panel; empty when the printer takes it, when the bundle is none of the
// editions' or when the edition is empty.
std::string wrongBundle(const std::string& edition, const std::string& bundle);

}  // namespace pdehost
