#pragma once
// Print settings, print session and page format: the job-side stores a
// print-dialog panel reads and writes. The dialog host owns one of each per
// dialog and hands pointers to the panels; the same objects are flattened to
// a CUPS options string when the job goes to the prefilter.
//
// Texts are UTF-8 std::strings. Every call answers a status from
// platform/core/Status.h; nothing throws.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Status.h"
#include "platform/cups/Cups.h"

namespace zor {

// ---------------------------------------------------------------------------
// Print settings

// One stored value. Panels only ever store texts; arrays of texts arrive from
// the dialog (page-size lists and the like); any other kind (a number, raw
// data) can be stored by the host or a test and reads as absent.
struct PrintSettingValue {
  enum class Kind { Text, TextArray, Number, Data };
  Kind kind = Kind::Text;
  std::string text;                 // Kind::Text
  std::vector<std::string> array;   // Kind::TextArray
  double number = 0;                // Kind::Number
  std::vector<unsigned char> data;  // Kind::Data
  bool locked = false;              // the lock flag given with the write
};

class PrintSettings {
 public:
  // The text under key. kPMKeyNotFound when the key is absent or its value is
  // not a text; kParamErr for a null out.
  [[nodiscard]] OSStatus getValue(const std::string& key, std::string* out) const;

  // Stores text under key with the lock flag (recorded, readable through
  // isLocked). kParamErr for an empty key; kMemFullErr (-108) when text is not
  // valid UTF-8 (nothing stored then).
  [[nodiscard]] OSStatus setValue(const std::string& key, const std::string& text, bool locked = false);

  // The array of texts under key. kPMKeyNotFound when absent or not an array
  // of texts.
  [[nodiscard]] OSStatus getTextArray(const std::string& key, std::vector<std::string>* out) const;
  // kMemFullErr when any element is not valid UTF-8.
  [[nodiscard]] OSStatus setTextArray(const std::string& key, const std::vector<std::string>& values,
                                      bool locked = false);

  // Non-text values, for the host and for tests.
  [[nodiscard]] OSStatus setNumber(const std::string& key, double value, bool locked = false);
  [[nodiscard]] OSStatus setData(const std::string& key, const std::vector<unsigned char>& bytes,
                                 bool locked = false);

  // The raw stored value (any kind); nullptr when absent.
  const PrintSettingValue* find(const std::string& key) const;
  bool contains(const std::string& key) const { return find(key) != nullptr; }
  // The lock flag of the last write; false when absent.
  bool isLocked(const std::string& key) const;
  // noErr, or kPMKeyNotFound when there was nothing to remove.
  [[nodiscard]] OSStatus remove(const std::string& key);
  void clear() { values_.clear(); }
  size_t size() const { return values_.size(); }
  std::vector<std::string> keys() const;  // sorted
  const std::map<std::string, PrintSettingValue>& values() const { return values_; }

  // Flattens to one CUPS options string: `key="value" key2="value2"`, every
  // value double-quoted with `"` and `\` backslash-escaped, so that
  // cupsParseOptions gives back exactly the same texts (spaces, commas, quotes,
  // backslashes, empty values and UTF-8 included). An array of texts flattens
  // to its elements joined by "," (the CUPS list form). Number and data values
  // are not flattened. kParamErr when a key cannot be written as an option
  // name (empty, or holding white space, '=', a quote, a backslash or a
  // control byte); out is then left empty.
  [[nodiscard]] OSStatus toCupsOptions(std::string* out) const;

  // Replaces the settings with the options parsed by cupsParseOptions, all as
  // unlocked texts. kParamErr for a null out; kMemFullErr when a value is not
  // valid UTF-8 (out is then left unchanged).
  [[nodiscard]] static OSStatus fromCupsOptions(const std::string& options, PrintSettings* out);
  // The same from an already parsed option array (a prefilter's argv[5]).
  [[nodiscard]] static OSStatus fromCupsOptions(int numOptions, const cups_option_t* options,
                                                PrintSettings* out);

 private:
  std::map<std::string, PrintSettingValue> values_;
};

// ---------------------------------------------------------------------------
// Print session

// A printer as the session knows it. idStatus lets a test make the identifier
// query fail.
struct Printer {
  std::string id;          // the queue name, e.g. "Office_Printer"
  std::string name;        // display name
  OSStatus idStatus = noErr;
};

enum class DestinationType : int {
  Invalid = 0,
  Printer = 1,
  File = 2,
  Fax = 3,
  Preview = 4,
};

class PrintSession {
 public:
  // The current printer (valid until the printer is changed). kParamErr for a
  // null out; the status given to failCurrentPrinter; kFileNotFound (-43) when
  // the session has no current printer.
  [[nodiscard]] OSStatus currentPrinter(const Printer** out) const;
  void setCurrentPrinter(const Printer& printer);
  void clearCurrentPrinter();
  // Makes currentPrinter answer status (non-zero) until a printer is set again.
  void failCurrentPrinter(OSStatus status);

  [[nodiscard]] OSStatus destinationType(DestinationType* out) const;
  void setDestinationType(DestinationType type) { destination_ = type; }

  // The PPD of the current printer, as the host opened it; the session does
  // not own it (the host closes it).
  ppd_file_t* ppd() const { return ppd_; }
  void setPPD(ppd_file_t* ppd) { ppd_ = ppd; }
  const std::string& ppdPath() const { return ppdPath_; }
  void setPPDPath(const std::string& path) { ppdPath_ = path; }

 private:
  std::optional<Printer> printer_;
  OSStatus printerStatus_ = noErr;
  DestinationType destination_ = DestinationType::Printer;
  ppd_file_t* ppd_ = nullptr;
  std::string ppdPath_;
};

// The printer's identifier. kParamErr for a null argument; the printer's
// idStatus when it is set; kFileNotFound for an empty identifier.
[[nodiscard]] OSStatus printerGetID(const Printer* printer, std::string* out);

// ---------------------------------------------------------------------------
// Page format

// Paper rectangle in points, origin at the top left of the imageable area
// (so top and left are usually negative).
struct PaperRect {
  double top = 0;
  double left = 0;
  double bottom = 0;
  double right = 0;
};

enum Orientation : int {
  kPortrait = 1,
  kLandscape = 2,
  kReversePortrait = 3,
  kReverseLandscape = 4,
};

class PageFormat {
 public:
  // Defaults: US Letter, portrait.
  [[nodiscard]] OSStatus unadjustedPaperRect(PaperRect* out) const;
  void setUnadjustedPaperRect(const PaperRect& rect) { paper_ = rect; }
  [[nodiscard]] OSStatus orientation(int* out) const;
  // kParamErr outside 1..4 (nothing changed).
  [[nodiscard]] OSStatus setOrientation(int orientation);

 private:
  PaperRect paper_{-18.0, -18.0, 774.0, 594.0};
  int orientation_ = kPortrait;
};

// ---------------------------------------------------------------------------
// The printing-manager calls as the panels make them: null-safe wrappers
// (kParamErr for a missing object or out argument).

[[nodiscard]] OSStatus printSettingsGetValue(const PrintSettings* settings, const std::string& key,
                                             std::string* out);
[[nodiscard]] OSStatus printSettingsSetValue(PrintSettings* settings, const std::string& key,
                                             const std::string& text, bool locked);
[[nodiscard]] OSStatus sessionGetCurrentPrinter(const PrintSession* session, const Printer** out);
[[nodiscard]] OSStatus sessionGetDestinationType(const PrintSession* session, DestinationType* out);
// The PPD the host opened for the session; kFileNotFound when there is none.
[[nodiscard]] OSStatus sessionGetPPD(const PrintSession* session, ppd_file_t** out);
[[nodiscard]] OSStatus getUnadjustedPaperRect(const PageFormat* format, PaperRect* out);
[[nodiscard]] OSStatus getOrientation(const PageFormat* format, int* out);

}  // namespace zor
