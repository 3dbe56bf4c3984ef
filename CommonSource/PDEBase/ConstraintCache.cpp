#include "CommonSource/PDEBase/ConstraintCache.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <streambuf>

#include "CommonSource/PDEBase/Utility.h"
#include "platform/core/RegularFile.h"

namespace pdebase {

const char* const kCDFAttributeName = "ZRXCDFSetting";
const char* const kPrintFeaturePDEName = "PrintFeaturePDE";
const char* const kImageOptionPDEName = "ImageOptionPDE";
const char* const kPrintFeaturePDETigerSection = "PrintFeaturePDETiger";
const char* const kPrintFeaturePDEPantherSection = "PrintFeaturePDEPanther";
const char* const kImageOptionPDETigerSection = "ImageOptionPDETiger";
const char* const kImageOptionPDEPantherSection = "ImageOptionPDEPanther";

namespace {

constexpr size_t kMaxNameBytes = 19;

// Reads one line (the line feed dropped) into line, keeping at most
// kCDFMaxLineBytes bytes. False at the end of the stream with nothing read.
bool ReadBoundedLine(std::istream& in, std::string& line) {
  line.clear();
  std::streambuf* buf = in.rdbuf();
  if (!buf) {
    in.setstate(std::ios::badbit);
    return false;
  }
  bool any = false;
  for (;;) {
    const int c = buf->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      in.setstate(std::ios::eofbit);
      if (!any) in.setstate(std::ios::failbit);
      return any;
    }
    any = true;
    if (c == '\n') return true;
    if (line.size() < kCDFMaxLineBytes) line.push_back(static_cast<char>(c));
  }
}

// Decimal number as the cache files write it: leading blanks and a sign,
// digits up to the first other character, none gives 0; the low 16 bits are
// kept.
uint16_t ParseIndex(const std::string& field) {
  size_t i = 0;
  while (i < field.size() && std::isspace(static_cast<unsigned char>(field[i]))) ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
  uint32_t v = 0;
  for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i)
    v = (v * 10 + static_cast<uint32_t>(field[i] - '0')) & 0xFFFFu;
  if (negative) v = (0x10000u - v) & 0xFFFFu;
  return static_cast<uint16_t>(v);
}

// Read-only stream buffer over a file descriptor it owns.
class FdInBuf : public std::streambuf {
 public:
  explicit FdInBuf(int fd) : fd_(fd) {}
  ~FdInBuf() override {
    if (fd_ >= 0) ::close(fd_);
  }
  FdInBuf(const FdInBuf&) = delete;
  FdInBuf& operator=(const FdInBuf&) = delete;

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    ssize_t n;
    do {
      n = ::read(fd_, buf_, sizeof buf_);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) return traits_type::eof();
    setg(buf_, buf_, buf_ + n);
    return traits_type::to_int_type(*gptr());
  }

 private:
  int fd_;
  char buf_[65536];
};

}  // namespace

CQuickXPPD::CQuickXPPD(ConstraintMultimap* hash, const std::string& sectionName, ppd_file_t* ppd)
    : hash_(hash), section_(sectionName), ppd_(ppd) {}

void CQuickXPPD::add(const std::string& key, const x_constraints& at) {
  if (!hash_ || key.empty()) return;
  if (ppd_ && !PPDChoiceAt(ppd_, at)) {
    ++dropped_;
    return;
  }
  hash_->emplace(key, at);
  ++added_;
}

void getoneline(std::string& text, std::string& field, char delim) {
  const size_t at = text.find(delim);
  if (at == std::string::npos) return;
  field.append(text, 0, at);
  text.erase(0, at + 1);
}

std::istream& operator>>(std::istream& in, CQuickXPPD& reader) {
  if (in.fail()) return in;
  std::string line;
  bool found = false;
  while (ReadBoundedLine(in, line)) {
    if (line == reader.sectionName()) {
      found = true;
      break;
    }
  }
  if (!found) return in;
  if (!ReadBoundedLine(in, line)) return in;
  // Each entry is four fields, each ended by "@". Text after the last "@"
  // (an entry cut short, or the carriage return of a CR LF file) ends the
  // line; an entry missing any of its four fields is dropped. Fields are
  // taken by position, so a long line is read in one pass.
  size_t pos = 0;
  while (pos < line.size()) {
    std::string fields[4];
    bool complete = true;
    for (std::string& f : fields) {
      const size_t at = line.find('@', pos);
      if (at == std::string::npos) {
        complete = false;
        break;
      }
      f.assign(line, pos, at - pos);
      pos = at + 1;
    }
    if (!complete) break;
    reader.add(fields[0], {ParseIndex(fields[1]), ParseIndex(fields[2]), ParseIndex(fields[3])});
  }
  return in;
}

bool CDFFileReadable(const char* path) {
  int fd = -1;
  if (zor::OpenRegularFile(path, &fd) != zor::noErr) return false;
  ::close(fd);
  return true;
}

int GetXPPD(ppd_file_t* ppd, ConstraintMultimap* hash, const char* dialogName,
            const char* attributeName) {
  if (!ppd || !attributeName || strlen(attributeName) > kMaxNameBytes) return 1;
  // A dialog name that does not fit gives a section name no file holds.
  const bool nameFits = dialogName && strlen(dialogName) <= kMaxNameBytes;

  int32_t version = 0;
  Gestalt_ALT(PDEFourCC("sysv"), &version);
  std::string section = nameFits ? std::string(dialogName) : std::string();
  section += ((version & 0xfff0) == 0x1030) ? "Panther" : "Tiger";

  ppd_attr_t* attr = ppdFindAttr_ALT(ppd, attributeName, nullptr);
  if (!attr || !attr->value || !attr->value[0]) return 1;

  // The path comes from the PPD: it must name a regular file.
  int fd = -1;
  if (zor::OpenRegularFile(attr->value, &fd) != zor::noErr) return 1;
  FdInBuf buf(fd);
  std::istream in(&buf);
  if (nameFits) {
    CQuickXPPD reader(hash, section, ppd);
    in >> reader;
  }
  return 0;
}

}  // namespace pdebase
