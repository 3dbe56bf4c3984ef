#pragma once
// The constraint cache file (CDF): a file delivered with a printer's PPD,
// named by the PPD attribute ZRXCDFSetting, that holds each dialog's
// constraint hash already worked out. A panel whose PPD names one loads its
// hash from it and builds nothing from the constraint lines.
//
// Format: any lines; a line that is exactly the section name (dialog name +
// "Tiger", or + "Panther" on 10.3); the next line holds the entries, each
// "key@group@option@choice@" with nothing between entries. Lines end at a
// line feed only; a carriage return stays part of the line.

#include <cstddef>
#include <istream>
#include <string>

#include "CommonSource/PDEBase/ConstraintHash.h"
#include "CommonSource/PDEBase/LibraryNamespace.h"
#include "platform/ppd/PPDModel.h"

namespace pdebase {

extern const char* const kCDFAttributeName;            // "ZRXCDFSetting"
extern const char* const kPrintFeaturePDEName;         // "PrintFeaturePDE"
extern const char* const kImageOptionPDEName;          // "ImageOptionPDE"
extern const char* const kPrintFeaturePDETigerSection;    // "PrintFeaturePDETiger"
extern const char* const kPrintFeaturePDEPantherSection;  // "PrintFeaturePDEPanther"
extern const char* const kImageOptionPDETigerSection;     // "ImageOptionPDETiger"
extern const char* const kImageOptionPDEPantherSection;   // "ImageOptionPDEPanther"

// A line longer than this is cut to it (the rest up to its line feed is
// skipped), so a hostile file cannot make the reader hold unbounded memory.
// An entry cut in two is incomplete and dropped.
constexpr size_t kCDFMaxLineBytes = 1u << 20;

// Reads one section of a cache file into a hash. Lives only while GetXPPD
// runs. With a PPD, entries whose location lies outside the PPD's groups,
// options or choices are dropped as they are read.
class CQuickXPPD {
 public:
  CQuickXPPD(ConstraintMultimap* hash, const std::string& sectionName, ppd_file_t* ppd = nullptr);

  ConstraintMultimap* hash() const { return hash_; }
  const std::string& sectionName() const { return section_; }
  ppd_file_t* ppd() const { return ppd_; }
  // Entries read, and entries dropped for a location outside the PPD.
  size_t added() const { return added_; }
  size_t dropped() const { return dropped_; }

  void add(const std::string& key, const x_constraints& at);

 private:
  ConstraintMultimap* hash_;
  std::string section_;
  ppd_file_t* ppd_;
  size_t added_ = 0;
  size_t dropped_ = 0;
};

// Reads the reader's section from the stream's position; nothing when the
// stream has already failed. Only the first matching section is read.
std::istream& operator>>(std::istream& in, CQuickXPPD& reader);

// When text holds delim: appends the part before its first occurrence to
// field and removes that part and the delimiter from text. Otherwise changes
// neither.
void getoneline(std::string& text, std::string& field, char delim);

// Whether path names a regular file that can be opened for reading (opened
// without blocking: a FIFO or a device named there cannot stall a dialog).
bool CDFFileReadable(const char* path);

// Loads the dialog's section of the file the PPD attribute names (a path
// used as it stands, which must name a regular file). 0 when the file was
// opened, whether or not the section was found; 1 when it could not be
// opened (missing attribute, not a regular file, unreadable). The hash is
// then left as it was: there is no fallback to the constraint lines.
int GetXPPD(ppd_file_t* ppd, ConstraintMultimap* hash, const char* dialogName,
            const char* attributeName);

}  // namespace pdebase
