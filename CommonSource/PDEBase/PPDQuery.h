#pragma once
// Small read-only queries over the PPD the host opened, shared by the
// PPD-bound controls and the panels.

#include <string>

#include "CommonSource/PDEBase/LibraryNamespace.h"
#include "CommonSource/PDEBase/PDEBaseTypes.h"
#include "CommonSource/PDEBase/PDEChoice.h"
#include "platform/ppd/PPDModel.h"

namespace pdebase {

// YES when the PPD has a UI option of that keyword.
bool CheckPPDKeyIsExist(ppd_file_t* ppd, const char* optionKeyword);

// Index of the option's marked choice; else of its default choice; -1 when
// neither exists. The option is looked up by keyword when none is given.
int GetIndexOfMarkedOptionWithKey(ppd_option_t* option, ppd_file_t* ppd, const char* optionKeyword);

// One choice object per choice, in PPD order; empty without an option.
PDEChoiceList ArrayFromPPDOption(ppd_option_t* option);

// Index in list[0..count) of the first text equal (exactly) to the option's
// default choice keyword; -1 when none or no such option.
int GetValueFromPPD(ppd_file_t* ppd, const char* optionKeyword, const char* const* list, int count);

// -1 without the option; else the number formed by the digits of its
// default choice keyword (0 when it holds none): 4Digits gives 4.
int GetPWMiniIntValueFromPPD(ppd_file_t* ppd, const char* optionKeyword);

// -1 when no attribute name begins with attrName; else the first integer
// in its value (Min:4 gives 4), or -1 when it holds none. Saturates at the
// int range.
int GetTessanePWMiniIntValueFromPPD(ppd_file_t* ppd, const char* attrName);

// 0 when no attribute name begins with attrName; else the value turned into
// the PPD's declared encoding (at most 255 bytes) and the number formed by
// the digits among its first three bytes: 1000 gives 100.
int GetMBMaxNumberFromPPD(ppd_file_t* ppd, const char* attrName);

// First integer of a text: from each position in turn, try a decimal integer
// (leading white space and a sign allowed); -1 when none is found.
int FirstIntegerInText(const char* text);

}  // namespace pdebase
