// The principal object of edition m15's image-options plug-in: the common
// one, handed this edition's record.
#include "CommonSource/PDEImageOptions/ImageOptionsPlugIn.h"
#include "ImageOptionsEdition.h"

namespace ZOR_PLUGIN_NS {
class ImageOptionsZRPDEPlugin : public imageoptions::EditionPlugIn<image_edition::kEdition> {};
}  // namespace ZOR_PLUGIN_NS

ZOR_PDE_EXPORT_PLUGIN(ZOR_PLUGIN_NS::ImageOptionsZRPDEPlugin)
