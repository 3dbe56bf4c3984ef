/*
 * Keeps a time of day for a time picker and converts it to preference text, summary text and a
 * ticket string with a date. Picker input goes first to the UI block through GetValueFromUI, and
 * SetValueFromUIToControl then commits it; the conversions read the committed block. Reading the
 * picker also renews a reference moment, from which the ticket conversion decides between that day
 * and the next. InitializeCtrl has to follow CreateControl and requests the data blocks these
 * steps need.
 */
#include "CommonSource/PDEBase/ClockControl.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "CommonSource/PDEBase/BasePrintPanel.h"
#include "platform/clock/Clock.h"

namespace pdebase {

namespace {

LongDateRec RecordOf(const DataBlk *block) {
  LongDateRec r{};
  // A missing or short block yields the all-zero record, which reads as 00:00.
  if (block && block->size() >= sizeof r) std::memcpy(&r, block->bytes(), sizeof r);
  return r;
}

void StoreRecord(DataBlk *block, const LongDateRec &r) {
  if (!block) return;
  block->clear();
  block->copyFrom(&r, sizeof r);
}

LongDateRec TimeRecord(int hour, int minute) {
  // The fields other than hour and minute stay zero, so the record carries no date; the ticket
  // takes its day from absoluteTime.
  LongDateRec r{};
  r.hour = static_cast<int16_t>(hour);
  r.minute = static_cast<int16_t>(minute);
  return r;
}

}  // namespace

void ClockControl::CreateControl(zor::ui::View *picker, const LongDateRec *iniData, const ConstrainArray *constrain,
                                 const AccessInfo *access, const char *user, const char *summaryKey) {
  BaseControl::CreateControl(picker);
  StoreRecords(constrain, access, user);
  clockIniDataPtr = iniData;
  ctrlDataSize = 8;
  summarytextRef = summaryKey ? summaryKey : "";
  // absoluteTime means nothing until the picker is read or a ticket is written, and this flag says
  // so.
  hasReference = false;
}

bool ClockControl::InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  if (!BaseControl::InitializeCtrl(bundle, ppd)) return false;
  AllocateDataBlocks(kRecordSize);
  return true;
}

const LongDateRec *ClockControl::Committed() const {
  // Points into the block itself, not to a copy, so callers must not keep it beyond the block's
  // life.
  return ctrlDataBlkPtr ? reinterpret_cast<const LongDateRec *>(ctrlDataBlkPtr->bytes()) : nullptr;
}

bool ClockControl::SetExternalValueToUI(const void *value, int size) {
  (void)size;
  auto *picker = dynamic_cast<zor::ui::TimePicker *>(ControlPtr);
  if (!picker || !value || !ctrlDataAccessInfoPtr) return false;
  LongDateRec r;
  // Copies a whole record, so value must point to a complete LongDateRec.
  std::memcpy(&r, value, sizeof r);
  picker->setTime(r.hour, r.minute);
  return true;
}

bool ClockControl::SetControlValueToUI() {
  if (!ctrlDataBlkPtr) return false;
  const LongDateRec r = RecordOf(ctrlDataBlkPtr.get());
  return SetExternalValueToUI(&r, static_cast<int>(sizeof r));
}

void ClockControl::RenewReferenceMoment() {
  absoluteTime = zor::wallclock::Now();
  hasReference = true;
}

UIDataBlk *ClockControl::GetValueFromUI() {
  auto *picker = dynamic_cast<zor::ui::TimePicker *>(ControlPtr);
  if (!picker || !ctrlDataBlkPtr || !ctrlDataAccessInfoPtr || !ctrlUIDataBlkPtr) return nullptr;
  StoreRecord(ctrlUIDataBlkPtr.get(), TimeRecord(picker->hour(), picker->minute()));
  RenewReferenceMoment();
  return ctrlUIDataBlkPtr.get();
}

void ClockControl::SetValueFromUIToControl() {
  if (!ctrlDataBlkPtr || !ctrlUIDataBlkPtr) return;
  // A zero ctrlDataSize empties the committed value; otherwise a full record is copied, whatever
  // the size says.
  if (ctrlDataSize == 0) {
    ctrlDataBlkPtr->clear();
    return;
  }
  ctrlDataBlkPtr->copyFrom(ctrlUIDataBlkPtr->bytes(), kRecordSize);
}

// The initial data is an array whose second record holds the default, so it needs at least two
// records.
const void *ClockControl::GetDefaultDataBlk() { return clockIniDataPtr ? &clockIniDataPtr[1] : nullptr; }

int ClockControl::GetDefaultDataSize() { return static_cast<int>(kRecordSize); }

std::string ClockControl::ConvertToString(const LongDateRec &record) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", record.hour, record.minute);
  return text;
}

bool ClockControl::ConvertToDate(LongDateRec *record, const std::string &text) {
  // Accepts exactly five characters: "07:45" gives 7 and 45, while "7:45" and "24:00" are refused.
  // On refusal the record is left untouched.
  if (!record || text.size() != 5 || text[2] != ':') return false;
  for (size_t i : {0u, 1u, 3u, 4u})
    if (text[i] < '0' || text[i] > '9') return false;
  const int hour = (text[0] - '0') * 10 + (text[1] - '0');
  const int minute = (text[3] - '0') * 10 + (text[4] - '0');
  if (hour > 23 || minute > 59) return false;
  *record = TimeRecord(hour, minute);
  return true;
}

bool ClockControl::ConvertToPreferenceString(char *buffer) {
  if (!buffer || !ctrlDataBlkPtr) return false;
  std::snprintf(buffer, kPreferenceBufferSize, "%s", ConvertToString(RecordOf(ctrlDataBlkPtr.get())).c_str());
  return true;
}

bool ClockControl::ConvertFromPreferenceString(const char *text) {
  if (!ctrlDataBlkPtr) return false;
  LongDateRec r{};
  // Null or malformed text becomes 00:00 and still counts as success; only a missing data block
  // answers false.
  if (!text || !ConvertToDate(&r, text)) r = TimeRecord(0, 0);
  StoreRecord(ctrlDataBlkPtr.get(), r);
  return true;
}

int ClockControl::CompareTime() const {
  zor::wallclock::GregorianDate ref;
  const LongDateRec r = RecordOf(ctrlDataBlkPtr.get());
  if (!zor::wallclock::LocalDate(absoluteTime, &ref)) return 0;
  // Works in whole minutes, so 14:30 against a reference of 14:30:50 is 870 against 870 and counts
  // as equal, not past.
  const int mine = r.hour * 60 + r.minute, theirs = ref.hour * 60 + ref.minute;
  return mine < theirs ? -1 : (mine > theirs ? 1 : 0);
}

bool ClockControl::ConvertToTickectData(char *buffer) {
  if (!buffer || !ctrlDataBlkPtr) return false;
  // Keeps the moment of the last picker reading if there is one, so the day is judged from then
  // and not from the time of writing.
  if (!hasReference) RenewReferenceMoment();
  zor::wallclock::GregorianDate day;
  if (!zor::wallclock::LocalDate(absoluteTime, &day)) return false;
  // A time already past at the reference moment means the next day: 00:10 against 23:50 is 10
  // against 1430, so the date moves on. An equal or later time keeps the reference day.
  if (CompareTime() < 0) {
    // The next calendar day (adding 86400 s lands on the wrong day when a
    // daylight-saving change falls in between): noon of the day after,
    // read back as a local date.
    const double noon = zor::wallclock::FromLocalDate(day.year, day.month, day.day + 1, 12, 0, 0);
    if (std::isnan(noon) || !zor::wallclock::LocalDate(noon, &day)) return false;
  }
  const LongDateRec r = RecordOf(ctrlDataBlkPtr.get());
  std::snprintf(buffer, kTicketBufferSize, "%04d:%02d:%02d:%02d:%02d", day.year, day.month, day.day, r.hour,
                r.minute);
  return true;
}

bool ClockControl::ToGetSummaryText() const {
  return ControlPtr && !ControlPtr->isHidden() && ControlPtr->isEnabled();
}

int ClockControl::GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) {
  // A hidden or disabled control adds no summary line. The answer is 0 whether or not a line was
  // added.
  if (!ToGetSummaryText() || !dict || !order) return 0;
  zor::Bundle *bundle = ctrlParentPanelPtr ? ctrlParentPanelPtr->GetPDEBundleRef() : nullptr;
  const std::string title = LocalizedString(bundle, summarytextRef.c_str());
  if (!GetValueFromUI()) return 0;
  const std::string value = ConvertToString(RecordOf(ctrlDataBlkPtr.get()));
  if (title.empty() || value.empty()) return 0;
  (*dict)[title] = value;
  order->push_back(title);
  return 0;
}

}  // namespace pdebase
