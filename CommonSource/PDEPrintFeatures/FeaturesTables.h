#pragma once
// Static tables of the print-features panel: the keyword lists the panel
// claims per product mode, the fixed-page keyword lists, the cross-feature
// keyword lists and the names of the print-settings keys it writes and reads.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "CommonSource/PDEBase/PDEBaseTypes.h"
#include "FeaturesEdition.h"

namespace features {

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

// The mailbox lists may be the edition's own: built at first use, once the
// plug-in has set its edition.
const std::vector<std::string>& kYWMailboxConstrainArray();
const std::vector<std::string>& kYWMailboxConstrainandRestoreDefaultArray();
extern const std::vector<std::string> kYWSpecialPageConstrainandRestoreDefaultArray;
extern const std::vector<std::string> kYWWatermarkConstrainandRestoreDefaultArray;

bool KeywordInList(const std::vector<std::string>& list, const std::string& keyword);

// The edition's print-settings key for a name ("SeparatorPageTicket").
std::string TicketKey(const std::string& name);

// An access record under the edition's full print-settings key (static data
// of the control tables; the record points into its own key text). The key
// is joined at the first record(), when a control is made: the tables are
// built at load time, before the plug-in has set its edition.
class TicketAccess {
 public:
  TicketAccess(uint32_t type, const char* name) : type_(type), name_(name) {}
  TicketAccess(const TicketAccess&) = delete;
  TicketAccess& operator=(const TicketAccess&) = delete;
  const AccessInfo* record() const;

 private:
  const uint32_t type_;
  const char* const name_;
  mutable std::once_flag joined_;
  mutable std::string key_;
  mutable AccessInfo info_{};
};

// Lists of control IDs for the constraint tables: kIDs<a, b> is the
// null-terminated list {&a, &b, null}.
template <int32_t T>
inline const int32_t kID = T;
template <int32_t... T>
inline const int32_t* const kIDs[] = {&kID<T>..., nullptr};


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

}  // namespace features
