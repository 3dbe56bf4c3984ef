/*
 * Supplies the keyword lists that decide which PPD options belong to each product mode, page group
 * and constraint rule, along with helpers for ticket keys and row positions. Lists that vary by
 * edition are built inside functions on first use and then kept, so the edition must be settled
 * before the first call. An edition that brings its own list replaces the standard one completely.
 * The remaining lists are fixed constants, and KeywordInList is the plain membership test for any
 * of them.
 */
#include "FeaturesTables.h"

#include <cmath>

namespace features {

namespace {

// These are the same four keywords as KYWLayoutGroupKeyArray, in the same order, so a change to
// one list probably belongs in the other.
const std::vector<std::string> kBookletKeys = {"ZRSignature", "ZRSigDrawOutline", "ZRSigSize",
                                               "ZRSigVol"};
const std::vector<std::string> kMonochromeKeys = {"ZRSharpness", "ZRMonochromePriority"};
const std::vector<std::string> kColourKeys = {
    "ZROutputMode",           "ZRColorBalanceAdjustment", "ZRColorDensityBlackLow",
    "ZRColorDensityBlackMid", "ZRColorDensityBlackHigh",  "ZRBrightness"};

std::vector<std::string> BodyKeys() {
  std::vector<std::string> body = {
      "MediaType", "OutputBin", "ZRGrayBalance", "ZRHalftone", "Smoothing", "ZRTonerSaver",
      "ZRSaveBlankSheet", "ZRSlipSheet", "ZRSlipSheetMediaType", "ZRSlipSheetPrint", "ZRStaple",
      "ZRPunch", "ZRNumPunchHoles", "ZRIntCoverSheet", "ZRIntCoverSheetPrint",
      "ZRIntBackCoverSheet", "ZRIntSheetMediaType", "ZRFold", "ZRIntTabbedPaper", "Jog",
      "ZRCustomPageSizeCorrection", "ZRMSILeadingEdge", "ZRSubPaperSelection",
      "ZRTwoRepeatPrint", "ZRMixSizePrint", "ZRMixSizeRotation", "ZRTabMarginShift",
      "ZRTabMarginShiftEx", "ZRTrimming", "ZRMTF", "ZRFType", "ZRIntSheet", "ZRMediaColor",
      "ZRInvalidateColorProfile", "ZRUncollateSeparator", "ZRForcedMediaType",
      "ZRTabNumberInSequence", "ZRJog", "ZRSquareFold", "ZRIgnoreTimeout", "ZRFrameMode",
      "ZREjectOptions", "ZRSetTrapMode", "ZRSharpness", "ZRPBindPosition", "ZRPBindTrimming",
      "ZRPBindCutPageSize", "ZRPBindImagePosition", "ZRPBindCutPositionTop",
      "ZRPBindCutPositionFore", "ZRPBindPageSize", "ZRPBindCoverPageSize",
      "ZRPBindCoverMediaType", "ZRPBindCoverMediaColor", "ZRPBindCoverPaperTray",
      "ZRPBindRotationAdjustTop", "ZRPBindRotationAdjustBot", "ZRPBindRotationAdjustFore",
      "ZRPBindCutPageAdjustmentTB", "ZRPBindCutPageAdjustmentFore",
      "ZRPBindCutPositionAdjustmentTB", "ZRPBindCoverAdjustX", "ZRPBindCoverAdjustY",
      "ZRLineWeightAdjustment"};
  // The order of the remaining keywords is kept; only ZRMixSizeRotation is dropped for an edition
  // that does not claim it.
  if (!Edition().claimsMixSizeRotation) {
    std::vector<std::string> out;
    for (auto& k : body)
      if (k != "ZRMixSizeRotation") out.push_back(k);
    return out;
  }
  return body;
}

// Parts are joined in order and duplicates stay. Default00 holds ZRSharpness twice, once from
// kMonochromeKeys and once from the body, which a membership test does not notice but a count
// would.
std::vector<std::string> Concat(std::initializer_list<const std::vector<std::string>*> parts) {
  std::vector<std::string> out;
  for (auto* p : parts) out.insert(out.end(), p->begin(), p->end());
  return out;
}

// The list must end with a null pointer, as that is the only stop. A null list gives an empty
// result.
std::vector<std::string> FromList(KeywordList list) {
  std::vector<std::string> out;
  for (; list && *list; ++list) out.emplace_back(*list);
  return out;
}

// An edition's own list, else the standard one.
std::vector<std::string> EditionList(KeywordList own,
                                     std::vector<std::string> standard) {
  // Only a null pointer selects the standard list. An edition list with no entries still counts as
  // its own and yields an empty result.
  return own ? FromList(own) : standard;
}

// The position ties each name to the edition's heads[m], so the order must match that array.
constexpr const char* kModeNames[4] = {"Default00", "Default01", "Default02", "Default03"};

}  // namespace

const std::vector<ProductModeKeys>& productModePPDKeyInfo() {
  // Built once, on the first call. It copies the key vectors above, so it must not be called from
  // another file's static initialisation, which may run before those vectors are constructed.
  static const std::vector<ProductModeKeys> table = [] {
    // With an edition's own lists, the four modes share one body and one tail and differ only in
    // their heads.
    if (const ModeKeywordLists* own = Edition().form.modeKeys) {
      const std::vector<std::string> body = FromList(own->body);
      const std::vector<std::string> tail = FromList(own->tail);
      std::vector<ProductModeKeys> rows;
      for (int m = 0; m < 4; ++m) {
        const std::vector<std::string> head = FromList(own->heads[m]);
        rows.push_back({kModeNames[m], Concat({&head, &body, &tail})});
      }
      return rows;
    }
    const std::vector<std::string> body = BodyKeys();
    return std::vector<ProductModeKeys>{
        {"Default00", Concat({&kBookletKeys, &kMonochromeKeys, &body})},
        {"Default01", Concat({&kColourKeys, &kBookletKeys, &body})},
        {"Default02", body},
        {"Default03", Concat({&kColourKeys, &body})},
    };
  }();
  return table;
}

const std::vector<std::string> KYWCoverSepGroupKeyArray = {"ZRIntCoverSheet", "ZRIntBackCoverSheet",
                                                           "ZRIntSheet", "ZRIntSheetMediaType"};
const std::vector<std::string> KYWLayoutGroupKeyArray = {"ZRSignature", "ZRSigDrawOutline",
                                                         "ZRSigSize", "ZRSigVol"};
const std::vector<std::string> ppdKeyArrayMediaType = {"MediaType", "ZRIntSheetMediaType",
                                                       "ZRSlipSheetMediaType"};

const std::vector<std::string>& kYWMailboxConstrainArray() {
  static const std::vector<std::string> list = EditionList(
      Edition().form.mailboxConstrain,
      {"ZRMixSizePrint", "ZRMSILeadingEdge", "ZRSubPaperSelection", "Jog", "ZRSlipSheetPrint",
       "ZRSlipSheetMediaType", "ZRIntTabbedPaper", "Smoothing", "ZRMediaColor", "ZRJog"});
  return list;
}
const std::vector<std::string>& kYWMailboxConstrainandRestoreDefaultArray() {
  static const std::vector<std::string> list = EditionList(
      Edition().form.mailboxRestore,
      {"MediaType", "OutputBin", "ZRSignature", "ZRSigSize", "ZRSigVol", "ZRSigDrawOutline",
       "ZRTabMarginShift", "ZRTabMarginShiftEx", "ZRStaple", "ZRPunch", "ZRNumPunchHoles",
       "ZRSlipSheet", "ZRIntCoverSheet", "ZRIntBackCoverSheet", "ZRIntSheet",
       "ZRIntSheetMediaType", "ZRTwoRepeatPrint", "ZRUncollateSeparator", "ZROutputMode",
       "ZRLineWeightAdjustment"});
  return list;
}
const std::vector<std::string> kYWSpecialPageConstrainandRestoreDefaultArray = {
    "ZRSignature", "ZRSigSize",        "ZRSigVol",         "ZRSigDrawOutline", "ZRSlipSheet",
    "ZRSlipSheetMediaType", "ZRSlipSheetPrint", "ZRSaveBlankSheet", "ZRTwoRepeatPrint", "ZRJog"};
const std::vector<std::string> kYWWatermarkConstrainandRestoreDefaultArray = {
    "ZRLineWeightAdjustment"};

bool KeywordInList(const std::vector<std::string>& list, const std::string& keyword) {
  // The comparison is exact and case-sensitive, and an empty list contains nothing.
  for (const auto& k : list)
    if (k == keyword) return true;
  return false;
}

std::string TicketKey(const std::string& name) {
  return std::string(Edition().keyPrefix) + name;
}

const AccessInfo* TicketAccess::record() const {
  // The key is joined on first use, not at construction, because it needs the edition's prefix.
  // key_ must be set before info_, which stores a pointer into its text; for the same reason key_
  // must not change afterwards, and the object must outlive every user of the returned record.
  std::call_once(joined_, [this] {
    key_ = TicketKey(name_);
    info_ = AccessInfo{type_, 0, key_.c_str(), nullptr};
  });
  return &info_;
}

int RowY(int row) {
  // Row 0 gets the largest value and each later row is one distance plus one height less. A row
  // equal to kMaxControlInPanel would land exactly on kControlTopOffset. The fraction is cut off,
  // not rounded.
  return static_cast<int>(std::trunc((kMaxControlInPanel - row) * (kControlDistance + kControlHeight) +
                                     kControlTopOffset));
}

}  // namespace features
