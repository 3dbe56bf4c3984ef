// The plug-in's one exported entry point: makes the principal object.
#include "Offering.h"

ZOR_PDE_EXPORT_PLUGIN(ZOR_PLUGIN_NS::PrintAccountZRPDEPlugIn)
