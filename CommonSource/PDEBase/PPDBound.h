#pragma once
// PPDBound<Base>: what the PPD-bound pop-up and check box share on top of
// their plain control: the option keyword they are bound to, the option's
// choice rows with their conflict marks, the option's own default once
// known, and asking the print dialog (the host callback) to mark a choice.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "CommonSource/PDEBase/BasePrintPanel.h"
#include "CommonSource/PDEBase/LibraryNamespace.h"
#include "CommonSource/PDEBase/PPDAccess.h"
#include "platform/text/Text.h"

namespace pdebase {

template <class Base>
class PPDBound : public Base {
 public:
  // The default comes from this control's own PPD option once it is known,
  // never from the IniData record, which several controls may share.
  const void *GetDefaultDataBlk() override {
    if (hasPPDDefault) return &ppdDefaultValue;
    return Base::GetDefaultDataBlk();
  }
  int GetDefaultDataSize() override {
    if (hasPPDDefault) return static_cast<int>(sizeof ppdDefaultValue);
    return Base::GetDefaultDataSize();
  }

  const char *GetPPDMainKey() const { return kPPDMainKey; }
  const PPDChoiceRows *GetPPDInfoArray() const { return ctrlPPDInfoArrayRef.get(); }
  const std::optional<std::string> &GetTitleText() const { return titleTextRef; }
  ppd_option_t *GetPPDOption() const { return this->m_ptPPDOptions; }

 protected:
  // Binds the control to an option keyword (not copied) and forgets what it
  // knew of the previous one.
  void BindPPDKey(const char *ppdKey) {
    kPPDMainKey = ppdKey;
    ctrlPPDInfoArrayRef.reset();
    rowCache.Reset();
    titleTextRef.reset();
    hasPPDDefault = false;
    ppdDefaultValue = 0;
  }
  // The PPD the panel works on now; nullptr without panel or PPD.
  ppd_file_t *PanelPPD() const {
    return this->ctrlParentPanelPtr ? this->ctrlParentPanelPtr->GetCurrentPPD() : nullptr;
  }
  ConstraintMultimap *PanelHash() const {
    return this->ctrlParentPanelPtr ? this->ctrlParentPanelPtr->Getxppd() : nullptr;
  }
  // Makes the rows from the PPD (when PPD, keyword and hash exist; else
  // none). The texts are made once; a later call rewrites the flags of the
  // rows whose conflict changed (rowCache).
  void BuildRows(ppd_file_t *ppd) {
    if (!ctrlPPDInfoArrayRef) ctrlPPDInfoArrayRef = std::make_unique<PPDChoiceRows>();
    ConstraintMultimap *hash = PanelHash();
    if (ppd && kPPDMainKey && hash)
      rowCache.Refresh(ppd, hash, kPPDMainKey, ctrlPPDInfoArrayRef.get());
    else
      ctrlPPDInfoArrayRef->clear();
  }
  // Asks the host to mark choice `choice` of this control's option.
  bool AskHost(const std::string &choice) {
    if (!kPPDMainKey || !zor::text::IsValidUTF8(kPPDMainKey) || !this->ctrlParentPanelPtr) return false;
    zor::pde::HostCallback *host = this->ctrlParentPanelPtr->GetCurrentPDECallbackObj();
    if (!host) return false;
    return host->willChangePPDOptionKeyValue(kPPDMainKey, choice);
  }
  // The earlier library form marks the panel's PPD itself instead of asking
  // the host: the keyword in the PPD's encoding (at most 255 bytes, cut
  // before a character that would not fit) under this control's option.
  // YES only when the mark leaves no conflict; the mark stays either way.
  bool MarkChoiceInPPD(ppd_file_t *ppd, const std::string &choice) {
    if (!ppd || !kPPDMainKey || choice.empty()) return false;
    zor::text::Encoding encoding = zor::text::Encoding::UTF8;
    GetCFStringEncodingFromPPD(ppd, &encoding);
    std::string keyword = zor::text::CutUTF8(choice, kKeywordMaxBytes);
    std::string bytes;
    for (;;) {
      if (zor::text::FromUTF8(keyword, encoding, &bytes) != zor::noErr) return false;
      if (bytes.size() <= kKeywordMaxBytes) break;
      keyword = zor::text::CutUTF8(keyword, keyword.size() - 1);
    }
    return zor::ppd::MarkOption(ppd, kPPDMainKey, bytes.c_str()) == 0;
  }
  static constexpr size_t kKeywordMaxBytes = 255;

  // Keeps the option's default as this control's own.
  void KeepPPDDefault(int32_t value) {
    hasPPDDefault = true;
    ppdDefaultValue = static_cast<uint32_t>(value);
  }

  const char *kPPDMainKey = nullptr;
  std::unique_ptr<PPDChoiceRows> ctrlPPDInfoArrayRef;
  PPDChoiceRowCache rowCache;
  std::optional<std::string> titleTextRef;
  bool hasPPDDefault = false;
  uint32_t ppdDefaultValue = 0;
};

}  // namespace pdebase
