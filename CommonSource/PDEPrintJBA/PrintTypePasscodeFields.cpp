// The print-type panel's passcode field and the mailbox number and
// passcode fields.
#include "PrintTypeControls.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "AccountEditionRecord.h"
#include "CommonSource/EncryptLib/KBWEncrypt.h"
#include "CommonSource/PDEBase/PPDQuery.h"
#include "CommonSource/PDEBase/Utility.h"
#include "PrintTypePanel.h"
#include "PrintTypeTables.h"
#include "platform/text/Text.h"

namespace account {

namespace {

// The digits of text read as a decimal number, saturating at INT_MAX; the
// first non-digit ends it.
int LeadingNumber(const std::string &text) {
  // Reads "12a5" as 12, and gives 0 for empty text or text that starts with a non-digit.
  long long v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    // Capping after each digit keeps the next v * 10 far inside long long, however many digits the
    // text has.
    v = std::min<long long>(v * 10 + (c - '0'), INT_MAX);
  }
  return static_cast<int>(v);
}

}  // namespace

// ---- Passcode ----

const PTFieldTable *PTPWTextEditCtrl::ChooseTable() { return Edition().printType.passcode; }

// The minimum starts at the edition's value, and each PPD source that yields a number replaces it,
// so the source read last wins. With 4 from the option and 6 from the attribute,
// passcodeOptionLast leaves 4; otherwise 6 stands.
bool PTPWTextEditCtrl::InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  const bool ok = PTTextEditCtrl::InitializeCtrl(bundle, ppd);
  iMinPasscode = Edition().printType.passcodeMinimumStart;
  if (!kPPDMainKey.empty() && ppd) {
    auto fromOption = [&] {
      const int n = GetPWMiniIntValueFromPPD(ppd, kPPDMainKey.c_str());
      // -1 means the PPD gave no number here, so the minimum found so far stays.
      if (n != -1) iMinPasscode = n;
    };
    auto fromAttribute = [&] {
      if (const char *attribute = Edition().printType.passcodeMinimumAttribute) {
        // A negative number is no minimum: it would accept an empty passcode.
        const int a = GetTessanePWMiniIntValueFromPPD(ppd, attribute);
        if (a >= 0) iMinPasscode = a;
      }
    };
    if (Edition().printType.passcodeOptionLast) {
      fromAttribute();
      fromOption();
    } else {
      fromOption();
      fromAttribute();
    }
  }
  return ok;
}

// Serves both width and character failures. It shows nothing unless the table's message contains
// "[n]", which is why ShowErrMsg() looks for that mark before it comes here.
void PTPWTextEditCtrl::ShowInivalidCharErrMsg() {
  if (!table_ || !table_->messageKey) return;
  const std::string text = LocalizedFromPanel(table_->messageKey);
  if (text.find("[n]") == std::string::npos) return;
  ShowErrMsg(ReplacePlaceholder(text, std::to_string(iMinPasscode)), table_->messageKey);
}

// Ends the edit before reading the screen, so that text still being typed is judged too. The width
// follows the edition's width rule, not the byte count, and both limits are inclusive: with 4 and
// 8, widths 3 and 9 fail.
bool PTPWTextEditCtrl::PreInvalidateData() {
  if (!ToValidate()) return true;
  EndEditing();
  GetValueFromUI();
  const int width = GetStringLength(ScreenText().c_str());
  if (width > static_cast<int>(ini_.maxWidth) || width < iMinPasscode) {
    ShowInivalidCharErrMsg();
    return false;
  }
  return true;
}

// Checks the width first, then the characters. Empty text gets past the width check only when the
// minimum is 0, and it then has no characters to filter.
bool PTPWTextEditCtrl::InvalidateData() {
  if (!ToValidate()) return true;
  if (!PreInvalidateData()) return false;
  GetValueFromUI();
  const std::string text = ScreenText();
  if (!text.empty() && !validateInput(text, &filter_)) {
    ShowInivalidCharErrMsg();
    return false;
  }
  return true;
}

// Judges the committed text instead of the screen, because Cancel drops what was typed. It shows
// no message; the caller gets just the result.
bool PTPWTextEditCtrl::PreInvalidateDataOnCancel() {
  if (!ToValidate()) return true;
  EndEditing();
  const int width = GetStringLength(CommittedText().c_str());
  return width >= iMinPasscode && width <= static_cast<int>(ini_.maxWidth);
}

// Separates two kinds of failure. A bad character or too wide a text gets the message with the
// minimum, while too short a passcode goes to ShowErrMsg(), which can open the passcode window
// instead. With limits 4 and 8, width 9 takes the first way and width 2 the second.
bool PTPWTextEditCtrl::InvalidateDataOnPrintCommand() {
  if (!ToValidate()) return true;
  EndEditing();
  GetValueFromUI();
  const std::string text = ScreenText();
  const int width = GetStringLength(text.c_str());
  if ((!text.empty() && !validateInput(text, &filter_)) || width > static_cast<int>(ini_.maxWidth)) {
    ShowInivalidCharErrMsg();
    return false;
  }
  if (width >= iMinPasscode) return true;
  ShowErrMsg();
  return false;
}

// Tries three ways in order: the passcode window if the PPD has the passcode key and the window
// exists, then the message with the minimum filled in, then the common field's message.
void PTPWTextEditCtrl::ShowErrMsg() {
  PrintTypeZRPDE *panel = Panel();
  if (panel && panel->IsPPDkeyPassCodeExist()) {
    if (AboutWindow *about = panel->getPassCodeAboutWndPtr()) {
      about->RunModel();
      return;
    }
  }
  // A message that names the minimum shows it with the number, not "[n]".
  if (table_ && table_->messageKey && LocalizedFromPanel(table_->messageKey).find("[n]") != std::string::npos) {
    ShowInivalidCharErrMsg();
    return;
  }
  TextEditCtrl::ShowErrMsg();
}

// Puts the accepted range, such as "4 to 8", into the title and shows one dot per unit of width,
// so the summary reveals the passcode's length but not its text.
int PTPWTextEditCtrl::GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) {
  if (!dict || !order) return 0;
  std::string title = LocalizedFromPanel("Password");
  char range[64];
  std::snprintf(range, sizeof range, "%d to %d", iMinPasscode, static_cast<int>(ini_.maxWidth));
  title = ReplacePlaceholder(title, range);
  const int width = GetStringLength(CommittedText().c_str());
  std::string value;
  for (int i = 0; i < width; ++i) value += "\xEF\xBD\xA5";  // U+FF65
  // A title already in the dictionary keeps its place in the order; just its value is replaced.
  if (dict->find(title) == dict->end()) order->push_back(title);
  (*dict)[title] = value;
  return 0;
}

// Loads the passcode from the print settings by undoing the text encoding and then running
// KBWEncrypt over the bytes to get the plain text back. The block is cleared first, so every later
// early return leaves it empty. False means that the block or the ticket key is missing; an absent
// or unreadable value still returns true.
bool PTPWTextEditCtrl::GetValueToPreset() {
  if (!ctrlDataBlkPtr) return false;
  ctrlDataBlkPtr->clear();
  if (!ctrlParentPanelPtr || !ctrlParentPanelPtr->GetCurrentPMPrintSettings()) return true;
  if (!ctrlDataAccessInfoPtr || !ctrlDataAccessInfoPtr->ticketKey) return false;
  std::string text;
  if (!ReadTicketText(ctrlDataAccessInfoPtr->ticketKey, &text) || text.empty()) return true;
  if (text.size() > 256) text.resize(256);
  // A value that does not decode leaves the field empty: the user enters
  // the passcode again.
  unsigned char scrambled[256] = {};
  int scrambledLength = 0;
  if (KBWB64ToBin(text.data(), static_cast<int>(text.size()), scrambled, &scrambledLength, 255) != KBW_OK ||
      scrambledLength <= 0)
    return true;
  unsigned char plain[256] = {};
  int plainLength = 0;
  if (KBWEncrypt(scrambled, scrambledLength, plain, &plainLength, 255) != KBW_OK) return true;
  const std::string value(reinterpret_cast<const char *>(plain), static_cast<size_t>(plainLength));
  // GetStringLength() takes a C string, so text with an embedded NUL would be measured shorter
  // than it is.
  if (value.find('\0') != std::string::npos || !zor::text::IsValidUTF8(value)) return true;
  ctrlDataBlkPtr->setText(value);
  return true;
}

// ---- Mailbox number and passcode ----

const PTFieldTable *PTMBNTextEditCtrl::ChooseTable() { return &kPTMailBoxNumber; }

// Without a PPD or a main key the maximum keeps the value it had before.
bool PTMBNTextEditCtrl::InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  const bool ok = PTTextEditCtrl::InitializeCtrl(bundle, ppd);
  if (!kPPDMainKey.empty() && ppd) iMaxMailBoxNumber = GetMBMaxNumberFromPPD(ppd, kPPDMainKey.c_str());
  return ok;
}

// Zero is never a mailbox, and empty text reads as zero, so both fail. With a maximum of 100,
// "007" and "100" pass if the width allows them, while "101" fails.
bool PTMBNTextEditCtrl::NumberAcceptable(const std::string &text) const {
  const int value = LeadingNumber(text);
  return text.size() <= ini_.maxWidth && value != 0 && value <= iMaxMailBoxNumber;
}

// Judges the text on the screen; the message names the largest mailbox number the field accepts.
bool PTMBNTextEditCtrl::PreInvalidateData() {
  if (!ToValidate()) return true;
  EndEditing();
  GetValueFromUI();
  if (NumberAcceptable(ScreenText())) return true;
  if (table_ && table_->messageKey)
    ShowErrMsg(ReplacePlaceholder(LocalizedFromPanel(table_->messageKey), std::to_string(iMaxMailBoxNumber)),
               table_->messageKey);
  return false;
}

// Looks at the committed number alone and stays silent, as the passcode field does on Cancel.
bool PTMBNTextEditCtrl::PreInvalidateDataOnCancel() {
  if (!ToValidate()) return true;
  return NumberAcceptable(CommittedText());
}

// Stores the number without leading zeros: "007" becomes "7". Text of zeros alone is stored as
// empty, which NumberAcceptable() rejects just as it rejects zero.
void PTMBNTextEditCtrl::SetValueFromUIToControl() {
  if (!ctrlDataBlkPtr) return;
  std::string text = ScreenText();
  ctrlDataBlkPtr->clear();
  if (text.empty()) return;
  const size_t first = text.find_first_not_of('0');
  ctrlDataBlkPtr->setText(first == std::string::npos ? std::string() : text.substr(first));
}

const PTFieldTable *PTMBNTextEditCtrlExt::ChooseTable() { return &kPTMailBoxPasscode; }

// Too long a text is the one failure here. An empty passcode passes, so a mailbox can be used
// without one.
bool PTMBNTextEditCtrlExt::PreInvalidateData() {
  if (!ToValidate()) return true;
  EndEditing();
  GetValueFromUI();
  if (ScreenText().size() <= ini_.maxWidth) return true;
  TextEditCtrl::ShowErrMsg();
  return false;
}

}  // namespace account
