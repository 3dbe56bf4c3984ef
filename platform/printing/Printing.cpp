/*
 * Holds a print job's settings as a map of tagged values and converts them to and from a CUPS
 * options string, beside small stores for the session's printer and the page format. Setters
 * validate first and then replace the whole entry, so a refused write leaves the old one in place.
 * Both conversions build their result in a local object and hand it over at the end. The free
 * functions check the object pointer and forward to the method, which checks the out pointer.
 * There is no global state and no locking.
 */
#include "platform/printing/Printing.h"

#include <cstring>

#include "platform/text/Text.h"

namespace zor {

namespace {

bool validUTF8(const std::string& s) { return text::IsValidUTF8(s); }

// An option name cupsParseOptions reads back unchanged: no white space, no
// '=', no quoting characters, no control bytes.
bool validOptionName(const std::string& key) {
  if (key.empty()) return false;
  for (unsigned char c : key) {
    // The bytes are read as unsigned, so UTF-8 bytes from 0x80 up compare as large numbers and
    // pass; as signed chars they could be negative and fall under the 0x20 test.
    if (c <= 0x20 || c == 0x7F || c == '=' || c == '"' || c == '\'' || c == '\\') return false;
  }
  return true;
}

// Wraps the value in double quotes and escapes only what would end or alter the quoting: a"b\c
// becomes "a\"b\\c". An empty value still yields "", so the option keeps its value part.
void appendQuoted(std::string* out, const std::string& value) {
  out->push_back('"');
  for (char c : value) {
    if (c == '"' || c == '\\') out->push_back('\\');
    out->push_back(c);
  }
  out->push_back('"');
}

}  // namespace

// ---------------------------------------------------------------------------
// PrintSettings

const PrintSettingValue* PrintSettings::find(const std::string& key) const {
  // The pointer leads into the map node. It stays valid until the key is removed or the map is
  // cleared, replaced or destroyed; a later write to the same key changes the value behind it.
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

OSStatus PrintSettings::getValue(const std::string& key, std::string* out) const {
  if (!out) return kParamErr;
  const PrintSettingValue* v = find(key);
  // A value of another kind reads as absent, and out keeps what it held.
  if (!v || v->kind != PrintSettingValue::Kind::Text) return kPMKeyNotFound;
  *out = v->text;
  return noErr;
}

OSStatus PrintSettings::setValue(const std::string& key, const std::string& text, bool locked) {
  if (key.empty()) return kParamErr;
  if (!validUTF8(text)) return kMemFullErr;
  PrintSettingValue v;
  v.kind = PrintSettingValue::Kind::Text;
  v.text = text;
  v.locked = locked;
  // An existing entry is replaced whole, so its earlier kind and lock flag go with it. The old
  // lock flag is not consulted.
  values_[key] = std::move(v);
  return noErr;
}

OSStatus PrintSettings::getTextArray(const std::string& key, std::vector<std::string>* out) const {
  if (!out) return kParamErr;
  const PrintSettingValue* v = find(key);
  if (!v || v->kind != PrintSettingValue::Kind::TextArray) return kPMKeyNotFound;
  *out = v->array;
  return noErr;
}

OSStatus PrintSettings::setTextArray(const std::string& key, const std::vector<std::string>& values,
                                     bool locked) {
  if (key.empty()) return kParamErr;
  // All elements are checked before anything is stored, so one bad element leaves the old entry
  // intact. An empty array passes and is stored as such.
  for (const auto& s : values)
    if (!validUTF8(s)) return kMemFullErr;
  PrintSettingValue v;
  v.kind = PrintSettingValue::Kind::TextArray;
  v.array = values;
  v.locked = locked;
  values_[key] = std::move(v);
  return noErr;
}

OSStatus PrintSettings::setNumber(const std::string& key, double value, bool locked) {
  if (key.empty()) return kParamErr;
  PrintSettingValue v;
  v.kind = PrintSettingValue::Kind::Number;
  v.number = value;
  v.locked = locked;
  values_[key] = std::move(v);
  return noErr;
}

OSStatus PrintSettings::setData(const std::string& key, const std::vector<unsigned char>& bytes,
                                bool locked) {
  if (key.empty()) return kParamErr;
  PrintSettingValue v;
  v.kind = PrintSettingValue::Kind::Data;
  v.data = bytes;
  v.locked = locked;
  values_[key] = std::move(v);
  return noErr;
}

bool PrintSettings::isLocked(const std::string& key) const {
  const PrintSettingValue* v = find(key);
  return v && v->locked;
}

OSStatus PrintSettings::remove(const std::string& key) {
  return values_.erase(key) ? noErr : kPMKeyNotFound;
}

std::vector<std::string> PrintSettings::keys() const {
  std::vector<std::string> out;
  out.reserve(values_.size());
  // The map iterates in key order, which is what makes the result sorted.
  for (const auto& kv : values_) out.push_back(kv.first);
  return out;
}

OSStatus PrintSettings::toCupsOptions(std::string* out) const {
  if (!out) return kParamErr;
  std::string result;
  // Options come out in key order: "media" holding A4 and Letter, with "copies" holding 2, gives
  // copies="2" media="A4,Letter".
  for (const auto& [key, v] : values_) {
    std::string text;
    if (v.kind == PrintSettingValue::Kind::Text) {
      text = v.text;
    } else if (v.kind == PrintSettingValue::Kind::TextArray) {
      for (size_t i = 0; i < v.array.size(); ++i) {
        if (i) text.push_back(',');
        text += v.array[i];
      }
    } else {
      // Skipped before the name check, so a number or data value under an unusable name does not
      // fail the call.
      continue;
    }
    if (!validOptionName(key)) {
      // Emptied so that a caller who ignores the status cannot pass on options left from an
      // earlier call.
      out->clear();
      return kParamErr;
    }
    if (!result.empty()) result.push_back(' ');
    result += key;
    result.push_back('=');
    appendQuoted(&result, text);
  }
  *out = std::move(result);
  return noErr;
}

OSStatus PrintSettings::fromCupsOptions(const std::string& options, PrintSettings* out) {
  if (!out) return kParamErr;
  cups_option_t* parsed = nullptr;
  int n = cupsParseOptions(options.c_str(), 0, &parsed);
  // The other overload copies names and values into its own strings, so the parsed array can be
  // freed right after, on failure too. With no options n is 0, and out becomes empty settings.
  OSStatus status = fromCupsOptions(n, parsed, out);
  cupsFreeOptions(n, parsed);
  return status;
}

OSStatus PrintSettings::fromCupsOptions(int numOptions, const cups_option_t* options,
                                        PrintSettings* out) {
  // A null array is accepted when the count is zero or less.
  if (!out || (numOptions > 0 && !options)) return kParamErr;
  PrintSettings result;
  for (int i = 0; i < numOptions; ++i) {
    const char* name = options[i].name;
    const char* value = options[i].value ? options[i].value : "";
    // Nameless entries are skipped here because setValue would answer kParamErr for an empty key
    // and end the whole conversion.
    if (!name || !*name) continue;
    // When a name occurs twice, the later value wins.
    OSStatus s = result.setValue(name, value, false);
    if (s != noErr) return s;
  }
  *out = std::move(result);
  return noErr;
}

// ---------------------------------------------------------------------------
// PrintSession

OSStatus PrintSession::currentPrinter(const Printer** out) const {
  if (!out) return kParamErr;
  *out = nullptr;
  // A status set by failCurrentPrinter comes before the stored printer, so the failure shows even
  // while a printer is held. The out pointer is already null by then.
  if (printerStatus_ != noErr) return printerStatus_;
  if (!printer_) return kFileNotFound;
  *out = &*printer_;
  return noErr;
}

void PrintSession::setCurrentPrinter(const Printer& printer) {
  printer_ = printer;
  printerStatus_ = noErr;
}

void PrintSession::clearCurrentPrinter() {
  printer_.reset();
  // Clearing also lifts a forced failure; currentPrinter then answers kFileNotFound.
  printerStatus_ = noErr;
}

void PrintSession::failCurrentPrinter(OSStatus status) {
  // noErr is turned into kFileNotFound so that this call makes currentPrinter fail whatever it is
  // given. The held printer stays in place but is not seen again, since both ways of resetting the
  // status replace or drop it.
  printerStatus_ = status == noErr ? kFileNotFound : status;
}

OSStatus PrintSession::destinationType(DestinationType* out) const {
  if (!out) return kParamErr;
  *out = destination_;
  return noErr;
}

OSStatus printerGetID(const Printer* printer, std::string* out) {
  if (!printer || !out) return kParamErr;
  // The printer's own status wins over the empty-identifier test, even when an id is present.
  if (printer->idStatus != noErr) return printer->idStatus;
  if (printer->id.empty()) return kFileNotFound;
  *out = printer->id;
  return noErr;
}

// ---------------------------------------------------------------------------
// PageFormat

OSStatus PageFormat::unadjustedPaperRect(PaperRect* out) const {
  if (!out) return kParamErr;
  *out = paper_;
  return noErr;
}

OSStatus PageFormat::orientation(int* out) const {
  if (!out) return kParamErr;
  *out = orientation_;
  return noErr;
}

OSStatus PageFormat::setOrientation(int orientation) {
  // The range test relies on the four enumerators being consecutive: 1 to 4 pass, 0 and 5 are
  // refused.
  if (orientation < kPortrait || orientation > kReverseLandscape) return kParamErr;
  orientation_ = orientation;
  return noErr;
}

// ---------------------------------------------------------------------------
// Wrappers

OSStatus printSettingsGetValue(const PrintSettings* settings, const std::string& key,
                               std::string* out) {
  if (!settings) return kParamErr;
  return settings->getValue(key, out);
}

OSStatus printSettingsSetValue(PrintSettings* settings, const std::string& key,
                               const std::string& text, bool locked) {
  if (!settings) return kParamErr;
  return settings->setValue(key, text, locked);
}

OSStatus sessionGetCurrentPrinter(const PrintSession* session, const Printer** out) {
  if (!session) return kParamErr;
  return session->currentPrinter(out);
}

OSStatus sessionGetDestinationType(const PrintSession* session, DestinationType* out) {
  if (!session) return kParamErr;
  return session->destinationType(out);
}

OSStatus sessionGetPPD(const PrintSession* session, ppd_file_t** out) {
  if (!session || !out) return kParamErr;
  *out = session->ppd();
  // On failure out is null rather than left as it was. The session keeps only the pointer, so the
  // caller must not close the PPD.
  return *out ? noErr : kFileNotFound;
}

OSStatus getUnadjustedPaperRect(const PageFormat* format, PaperRect* out) {
  if (!format) return kParamErr;
  return format->unadjustedPaperRect(out);
}

OSStatus getOrientation(const PageFormat* format, int* out) {
  if (!format) return kParamErr;
  return format->orientation(out);
}

}  // namespace zor
