#pragma once
// PPD and number helpers of the print-features panel.

#include <cstdint>
#include <string>
#include <vector>

#include "CommonSource/PDEBase/ConstraintHash.h"
#include "FeaturesEdition.h"
#include "platform/ppd/PPDModel.h"

namespace features {

// The first attribute whose name begins with name; nullptr when none.
ppd_attr_t* FeatFindAttrPrefix(ppd_file_t* ppd, const char* name);
// Its value, or "" when absent (found says whether it exists).
std::string FeatAttrValue(ppd_file_t* ppd, const char* name, bool* found = nullptr);
// The same for the attributes an edition may look up by their full name
// (ZRXFeaturesSettings, ZRXLayoutSettings, ZRLocalizableFileIndex).
std::string EditionAttrValue(ppd_file_t* ppd, const char* name, bool* found = nullptr);
// Option lookup by keyword (the CUPS lookup, letter case ignored).
ppd_option_t* FeatFindOption(ppd_file_t* ppd, const std::string& keyword);
// The marked choice's keyword of an option; "" when none.
std::string FeatMarkedChoice(ppd_file_t* ppd, const std::string& keyword);
int FeatChoiceIndex(const ppd_option_t* option, const std::string& choice);

// Decimal text to a 32-bit integer, as atoi reads it (leading blanks and a
// sign, stops at the first other character, no digits gives 0), but a value
// beyond the 32-bit range saturates instead of wrapping.
int32_t SaturatingAtoi(const char* text);
inline int32_t SaturatingAtoi(const std::string& text) { return SaturatingAtoi(text.c_str()); }
// The same for a whole text: true only when the text is a decimal integer.
bool ParseWholeInt(const std::string& text, int32_t* out);

// Replaces the placeholders of a translated message ("%@" or "%s", in
// order; "%%" stands for "%") with args. The text is never handed to printf.
std::string FillPlaceholders(const std::string& text, const std::vector<std::string>& args);

}  // namespace features
