/*
 * Keeps the edition record in one file-local slot that the setter fills and the getter reads.
 */
#include "WatermarkEdition.h"

#include "CommonSource/PDEBase/EditionSlot.h"

namespace watermark {

namespace {
pdebase::EditionSlot<WatermarkEdition> gEdition("watermark");
}  // namespace

const WatermarkEdition& Edition() { return gEdition.get(); }

void SetEdition(const WatermarkEdition& edition) { gEdition.set(edition); }

}  // namespace watermark
