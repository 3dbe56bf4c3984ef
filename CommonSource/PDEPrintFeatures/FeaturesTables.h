#pragma once
// Static tables of the print-features panel: the keyword lists the panel
// claims per product mode, the fixed-page keyword lists, the cross-feature
// keyword lists and the names of the print-settings keys it writes and reads.

#include <string>
#include <vector>

#include "Edition.h"

namespace ZOR_PLUGIN_NS {

// Product mode names ("Default00" .. "Default03") and the keywords the panel
// claims from the print dialog in each (productModePPDKeyInfo).
struct ProductModeKeys {
  const char* mode;
  std::vector<std::string> keywords;
};
const std::vector<ProductModeKeys>& productModePPDKeyInfo();

extern const std::vector<std::string> KYWCoverSepGroupKeyArray;
extern const std::vector<std::string> KYWLayoutGroupKeyArray;
extern const std::vector<std::string> ppdKeyArrayMediaType;

extern const std::vector<std::string> kYWMailboxConstrainArray;
extern const std::vector<std::string> kYWMailboxConstrainandRestoreDefaultArray;
extern const std::vector<std::string> kYWSpecialPageConstrainandRestoreDefaultArray;
extern const std::vector<std::string> kYWWatermarkConstrainandRestoreDefaultArray;

bool KeywordInList(const std::vector<std::string>& list, const std::string& keyword);

// The edition's print-settings key for a name ("SeparatorPageTicket").
std::string TicketKey(const std::string& name);
// The same key as text that lives as long as the plug-in, for the binding
// records of the controls.
const char* TicketKeyText(const char* name);

// Tags of the fixed controls.
enum FixedTag {
  kTagTabMarginButton = 101,
  kTagSeparatorButton = 102,
  kTagFrontCoverList = 103,
  kTagBackCoverList = 104,
  kTagSeparatorList = 105,
  kTagBookletCheckBox = 106,
  kTagBookletButton = 107,
  kTagOffsetButton = 108,
  kTagNumInSeqButton = 111,
  kTagTrimmerButton = 112,
};

// Layout of the run-time controls (pfCtrlPositionData).
constexpr double kTitleHoffset = 30;
constexpr double kControlDistance = 8;
constexpr double kControlTopOffset = -20;
constexpr int kMaxControlInPanel = 6;
constexpr double kControlHeight = 25;
// y of a row: (rows per page - row) x (distance + height) + top offset.
int RowY(int row);

}  // namespace ZOR_PLUGIN_NS
