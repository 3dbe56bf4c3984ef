/*
 * Keeps the edition record in one file-local slot, which SetEdition fills and Edition hands back
 * by reference.
 */
#include "FeaturesEdition.h"

#include "CommonSource/PDEBase/EditionSlot.h"

namespace features {

namespace {
pdebase::EditionSlot<FeaturesEdition> gEdition("features");
}  // namespace

const FeaturesEdition& Edition() { return gEdition.get(); }

void SetEdition(const FeaturesEdition& edition) { gEdition.set(edition); }

}  // namespace features
