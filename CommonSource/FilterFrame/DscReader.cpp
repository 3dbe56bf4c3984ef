// The job's structure as its marker lines tell it.
#include "CommonSource/FilterFrame/DscReader.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

namespace {

// Recognises the job's structure lines and keeps track of where the job stands. ClassifyUnit names
// a line from its bytes alone; DscReader::Take then judges that marker by those before it, so
// markers must reach it in job order. The header and byte count readers keep no state of their
// own. Text comes as a pointer and a length, and no terminator is expected.
bool StartsWith(const char* p, size_t n, const char* m, size_t len) { return n >= len && memcmp(p, m, len) == 0; }

bool Contains(const char* p, size_t n, const char* word) {
  const size_t len = strlen(word);
  // Written as a sum because n - len would wrap round when the word is longer than the text.
  for (size_t i = 0; i + len <= n; ++i)
    if (memcmp(p + i, word, len) == 0) return true;
  return false;
}

}  // namespace

Marker ClassifyUnit(const char* p, size_t n) {
  // The shortest markers have two characters, and p[1] is read below.
  if (n < 2) return Marker::None;
  auto is = [&](const char* m, size_t len) { return n == len && memcmp(p, m, len) == 0; };
  switch (p[0]) {
    case 'e':
      if (is("ep", 2)) return Marker::Ep;
      if (is("endp", 4)) return Marker::Endp;
      break;
    case 's':
      if (is("showpage", 8)) return Marker::Showpage;
      break;
    case 'b':
      if (is("bp", 2)) return Marker::Bp;
      break;
    case 'u':
      if (is("userdict/setpagedevice{pop}bind put", 35)) return Marker::SetPageDevice;
      break;
    case '%':
      if (p[1] == 'A') {
        if (StartsWith(p, n, "%ADO_BeginApplication", 21)) return Marker::BeginDocument;
        if (StartsWith(p, n, "%ADO_EndApplication", 19)) return Marker::EndDocument;
        break;
      }
      if (p[1] != '%') break;
      if (is("%%BeginSetup", 12)) return Marker::BeginSetup;
      if (is("%%EndSetup", 10)) return Marker::EndSetup;
      if (is("%%EndPageSetup", 14)) return Marker::EndPageSetup;
      if (is("%%BeginProlog", 13)) return Marker::BeginProlog;
      if (is("%%EndProlog", 11)) return Marker::EndProlog;
      if (StartsWith(p, n, "%%Page:", 7)) return Marker::Page;
      if (is("%%Trailer", 9)) return Marker::Trailer;
      if (StartsWith(p, n, "%%BeginDocument", 15)) return Marker::BeginDocument;
      if (StartsWith(p, n, "%%EndDocument", 13)) return Marker::EndDocument;
      // pstops's rule: binary unless the comment names ASCII or hexadecimal data.
      if (StartsWith(p, n, "%%BeginBinary:", 14)) return Marker::BinaryData;
      // "%%BeginData: 500 Hex Bytes" is no marker, so its data is read as ordinary lines;
      // "%%BeginData: 500 Binary Bytes" is one.
      if (StartsWith(p, n, "%%BeginData:", 12) && !Contains(p, n, "ASCII") && !Contains(p, n, "Hex"))
        return Marker::BinaryData;
      break;
  }
  return Marker::None;
}

uint64_t BinaryDataBytes(const char* p, size_t n) {
  const char* colon = static_cast<const char*>(memchr(p, ':', n));
  if (!colon) return 0;
  size_t i = static_cast<size_t>(colon - p) + 1;
  while (i < n && (p[i] == ' ' || p[i] == '\t')) ++i;
  uint64_t bytes = 0;
  // The cap of a sixteenth of the range leaves room for the next step: ten times it plus 9 still
  // fits in 64 bits.
  for (; i < n && p[i] >= '0' && p[i] <= '9'; ++i)
    bytes = std::min<uint64_t>(bytes * 10 + static_cast<uint64_t>(p[i] - '0'), UINT64_MAX / 16);
  return bytes;
}

int ChainCopiesOfComment(const char* line, size_t length) {
  static const char kComment[] = "%RBINumCopies:";
  const size_t k = sizeof kComment - 1;
  if (length <= k || memcmp(line, kComment, k) != 0) return 0;
  size_t i = k;
  while (i < length && (line[i] == ' ' || line[i] == '\t')) ++i;
  long long copies = 0;
  size_t digits = 0;
  for (; i < length && line[i] >= '0' && line[i] <= '9'; ++i, ++digits)
    copies = std::min<long long>(copies * 10 + (line[i] - '0'), INT_MAX);
  while (i < length && (line[i] == ' ' || line[i] == '\t')) ++i;
  // The number must end the line, trailing blanks aside: "%RBINumCopies: 3" gives 3, while "3x",
  // "0" or no digits give 0.
  return digits > 0 && i == length && copies >= 1 ? static_cast<int>(copies) : 0;
}

bool CarriesDsc(const char* p, size_t n) {
  if (StartsWith(p, n, "%%", 2)) return true;
  // Passes the first line and the whole run of line ends after it, so CR LF and blank lines do not
  // hide the comment that follows. Text that stops before a second line gives false.
  size_t k = 0;
  while (k < n && p[k] != '\r' && p[k] != '\n') ++k;
  while (k < n && (p[k] == '\r' || p[k] == '\n')) ++k;
  return k < n && p[k] == '%';
}

bool ReadHeaderComments(const char* text, size_t size, size_t* scanned, int* chainCopies) {
  for (;;) {
    size_t end = *scanned;
    while (end < size && text[end] != '\r' && text[end] != '\n') ++end;
    // An unfinished line leaves *scanned at its start, so a later call with more of the same text
    // reads it whole.
    if (end == size) return false;
    const char* line = text + *scanned;
    const size_t length = end - *scanned;
    *scanned = end + 1;
    if (length == 0) continue;
    // *scanned has already passed the line that ends the header.
    if (line[0] != '%' || StartsWith(line, length, "%%EndComments", 13)) return true;
    if (int copies = ChainCopiesOfComment(line, length)) *chainCopies = copies;
  }
}

// The first switch deals with markers that count at any depth; the second sees only those of the
// job itself. Take does not count pages: the caller does that with OpenPage.
Marker DscReader::Take(Marker m) {
  switch (m) {
    case Marker::BeginDocument:
      if (depth_ < INT_MAX) ++depth_;
      return Marker::None;
    case Marker::EndDocument:
      // An end without a beginning is ignored; a negative depth would make the next embedded
      // document look like the job's own.
      if (depth_ > 0) --depth_;
      return Marker::None;
    case Marker::Ep:
    case Marker::Endp:
    case Marker::Showpage:
      // Done inside embedded documents too, so after any page end the next "%%EndPageSetup" of the
      // job counts again.
      pageSetupEnded_ = false;
      return m;
    case Marker::None:
    case Marker::BinaryData:
      return m;
    default:
      break;
  }
  // From here on the marker stands outside every embedded document, so only the job's own lines
  // move the section.
  if (depth_ > 0) return Marker::None;
  switch (m) {
    case Marker::BeginProlog:
      MoveTo(Section::Prolog);
      break;
    case Marker::EndProlog:
      if (endPrologs_ < INT_MAX) ++endPrologs_;
      MoveTo(Section::Setup);
      break;
    case Marker::BeginSetup:
      setupOpen_ = true;
      MoveTo(Section::Setup);
      break;
    case Marker::EndSetup:
      setupOpen_ = false;
      // Covers a job with no "%%BeginSetup" or "%%EndProlog". MoveTo only goes forward, so a setup
      // within the pages leaves the section at Pages.
      MoveTo(Section::Setup);
      break;
    case Marker::EndPageSetup:
      if (pageSetupEnded_) return Marker::None;
      pageSetupEnded_ = true;
      break;
    case Marker::Page:
      pageSetupEnded_ = false;
      // A new page closes a setup block that had no "%%EndSetup"; otherwise inDefinitions() would
      // stay true through the pages.
      setupOpen_ = false;
      MoveTo(Section::Pages);
      break;
    case Marker::Trailer:
      setupOpen_ = false;
      MoveTo(Section::Trailer);
      break;
    default:
      break;
  }
  return m;
}

// Opening a page while one is still open simply counts the next; ClosePage need not come between.
void DscReader::OpenPage() {
  if (pages_ < INT_MAX) ++pages_;
  pageOpen_ = true;
}
