#pragma once
// The one place that includes libcups. Its PPD interface is marked
// deprecated upstream, yet PPD files are how these printers describe
// themselves; _CUPS_SOURCE drops the deprecation markers for this include
// only, leaving -Wdeprecated-declarations on for everything else.
#ifndef _CUPS_SOURCE
#define _CUPS_SOURCE
#define ZOR_UNDEF_CUPS_SOURCE
#endif
#include <cups/cups.h>
#include <cups/ppd.h>
#ifdef ZOR_UNDEF_CUPS_SOURCE
#undef _CUPS_SOURCE
#undef ZOR_UNDEF_CUPS_SOURCE
#endif
