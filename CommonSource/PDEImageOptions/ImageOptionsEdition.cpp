/*
 * Keeps the one edition record the plug-in runs with, in a slot that SetEdition fills and Edition
 * reads.
 */
#include "CommonSource/PDEImageOptions/ImageOptionsEdition.h"

#include "CommonSource/PDEBase/EditionSlot.h"

namespace imageoptions {

namespace {
pdebase::EditionSlot<ImageOptionsEdition> gEdition("imageoptions");
}  // namespace

const ImageOptionsEdition& Edition() { return gEdition.get(); }

void SetEdition(const ImageOptionsEdition& edition) { gEdition.set(edition); }

}  // namespace imageoptions
