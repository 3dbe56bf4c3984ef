/*
 * Turns texts into the forms stored for the printer and back, and wraps small lookups in the PPD,
 * the network, the user database and the help books. CopyEncodedString and CopyDecodedString are
 * one pair, CreateEncryptedString and CreateDecryptedString the other; both halves of a pair need
 * the same encoding, which GetEncodingInfoFromPPD derives from the PPD. The help functions get
 * their book names from the bundle through InfoString. Failed conversions come back as nullopt,
 * and the one state kept between calls is the cached system version.
 */
#include "CommonSource/KBWLib/KbwUtilities.h"

#include <net/if.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "CommonSource/EncryptLib/KBWEncrypt.h"
#include "platform/help/Help.h"
#include "platform/identity/Identity.h"
#include "platform/log/Log.h"
#include "platform/net/Net.h"
#include "platform/osversion/OSVersion.h"

namespace kbwlib {

namespace {

// The byte buffers the stored forms were designed around.
constexpr size_t kMaxTextBytes = 255;       // a text in the printer's encoding
// An element has at most five characters ("/-128"), so a text of 1022 characters that takes one
// more ends at 1027, the limit below.
constexpr size_t kEscapedStop = 1023;       // stop after the element reaching this
constexpr size_t kMaxEscapedLength = 1027;  // the longest escaped text written
constexpr int kMaxScrambled = 255;          // scrambled bytes and their Base64 text

// The slash counts too, since CopyDecodedString takes a leading one as the sign of an escaped
// text.
bool NeedsEscaping(const std::string& bytes) {
  for (char c : bytes)
    if (c == ',' || c == '\'' || c == '\\' || c == '/') return true;
  return false;
}

// A field of an escaped text: optional sign, digits up to the first other
// character (saturating), empty reads 0.
long ReadField(const std::string& field) {
  size_t i = 0;
  bool negative = false;
  if (i < field.size() && (field[i] == '-' || field[i] == '+')) negative = field[i++] == '-';
  long v = 0;
  for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
    // Digits past the limit are still consumed but no longer added, so v stays at 999999 or below
    // and a long run of digits cannot overflow.
    if (v < 100000) v = v * 10 + (field[i] - '0');
  }
  return negative ? -v : v;
}

}  // namespace

std::optional<std::string> CopyPPDAttribute(ppd_file_t* ppd, const char* name) {
  if (!ppd || !name) return std::nullopt;
  ppd_attr_t* attr = zor::ppd::FindAttribute(ppd, name);
  if (!attr || !attr->value) return std::nullopt;
  // Copied into a string of its own, so the result does not depend on the PPD staying open.
  std::string value = attr->value;
  if (!zor::text::IsValidUTF8(value)) return std::nullopt;
  return value;
}

Encoding GetEncodingInfoFromPPD(ppd_file_t* ppd) {
  std::optional<std::string> value = CopyPPDAttribute(ppd, "ZRPrinterLanguageEncoding");
  if (value) {
    if (*value == "UTF-8") return Encoding::UTF8;
    if (*value == "JIS83-RKSJ") return Encoding::ShiftJISX0213;
    if (*value == "ISOLatin1") return Encoding::ISOLatin1;
    if (*value == "WindowsANSI") return Encoding::WindowsLatin1;
  }
  return Encoding::ShiftJISX0213;
}

std::optional<std::string> CopyEncodedString(const std::optional<std::string>& text,
                                             Encoding encoding) {
  if (!text) return std::nullopt;
  std::string bytes;
  if (zor::text::FromUTF8(*text, encoding, &bytes) != zor::noErr || bytes.size() > kMaxTextBytes) {
    zor::logging::StandardError("CopyEncodedString : CFStringGetCString failed.\n");
    return std::nullopt;
  }
  // The answer is the UTF-8 text as it came in, not the converted bytes.
  if (!NeedsEscaping(bytes)) return *text;
  std::string escaped;
  for (unsigned char byte : bytes) {
    char element[8];
    // Bytes are written as signed values: 0xE9 becomes "/-23", and the text "a,b" becomes
    // "/97/44/98".
    std::snprintf(element, sizeof element, "/%d", static_cast<int>(static_cast<signed char>(byte)));
    escaped += element;
    // The test follows the append, so an element is written whole or not at all; the bytes after
    // it are dropped.
    if (escaped.size() >= kEscapedStop) break;
  }
  return escaped;
}

std::optional<std::string> CopyDecodedString(const std::optional<std::string>& text,
                                             Encoding encoding) {
  if (!text) {
    zor::logging::StandardError("CopyDecodedString : an argument is NULL.\n");
    return std::nullopt;
  }
  if (text->empty() || (*text)[0] != '/') return *text;
  std::string escaped;
  if (zor::text::FromUTF8(*text, encoding, &escaped) != zor::noErr ||
      escaped.size() > kMaxEscapedLength) {
    zor::logging::StandardError("CopyDecodedString : CFStringGetCString failed.\n");
    return std::nullopt;
  }
  std::string bytes;
  // Skips the leading slash; otherwise the first field would be empty, read as 0 and end the text
  // at once.
  size_t start = 1;
  while (true) {
    size_t slash = escaped.find('/', start);
    std::string field = escaped.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    long value = ReadField(field);
    // The clamp comes before the mask, so 300 gives 255 and not 44. A negative value passes the
    // clamp and the mask restores its byte: -23 becomes 233.
    if (value >= 256) value = 255;
    const char byte = static_cast<char>(static_cast<unsigned long>(value) & 0xFF);
    if (byte == 0) break;
    bytes += byte;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  std::string plain;
  if (zor::text::ToUTF8(bytes, encoding, &plain) != zor::noErr) return std::nullopt;
  return plain;
}

std::optional<std::string> CreateEncryptedString(const std::optional<std::string>& text,
                                                 Encoding encoding) {
  if (!text) return std::nullopt;
  std::string bytes;
  if (zor::text::FromUTF8(*text, encoding, &bytes) != zor::noErr || bytes.empty() ||
      bytes.size() > kMaxTextBytes)
    return std::nullopt;
  unsigned char scrambled[kMaxScrambled];
  int scrambledLen = 0;
  if (KBWEncrypt(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
                 scrambled, &scrambledLen, kMaxScrambled) != KBW_OK)
    return std::nullopt;
  char b64[kMaxScrambled];
  int b64Len = 0;
  // Base64 makes four characters of every three bytes: 189 bytes give 252 characters, which fit,
  // while 190 would give 256 and exceed the limit.
  if (KBWBinToB64(scrambled, scrambledLen, b64, &b64Len, kMaxScrambled) != KBW_OK)
    return std::nullopt;
  return std::string(b64, static_cast<size_t>(b64Len));
}

std::optional<std::string> CreateDecryptedString(const std::optional<std::string>& text,
                                                 Encoding encoding) {
  if (!text || text->size() > 256) return std::nullopt;
  // Base64 is plain ASCII, so a byte of 0x80 or above rules the text out before any decoding.
  for (unsigned char c : *text)
    if (c >= 0x80) return std::nullopt;
  unsigned char scrambled[kMaxScrambled];
  int scrambledLen = 0;
  if (KBWB64ToBin(text->data(), static_cast<int>(text->size()), scrambled, &scrambledLen,
                  kMaxScrambled) != KBW_OK)
    return std::nullopt;
  unsigned char plainBytes[kMaxScrambled];
  int plainLen = 0;
  // The same routine that CreateEncryptedString uses runs over the scrambled bytes to give back
  // the plain ones.
  if (KBWEncrypt(scrambled, scrambledLen, plainBytes, &plainLen, kMaxScrambled) != KBW_OK)
    return std::nullopt;
  std::string plain;
  if (zor::text::ToUTF8(std::string(reinterpret_cast<char*>(plainBytes), static_cast<size_t>(plainLen)),
                        encoding, &plain) != zor::noErr)
    return std::nullopt;
  return plain;
}

std::string AddressTicketText(const unsigned char (&bytes)[4]) {
  // Room for the "I", eight digits and the closing NUL.
  char text[10];
  std::snprintf(text, sizeof text, "I%02X%02X%02X%02X", bytes[0], bytes[1], bytes[2], bytes[3]);
  return text;
}

int CopyResolvedIPAddress(const std::string& host, char* buffer, size_t size) {
  if (!buffer || size == 0) return 1;
  // Cleared first, so that every later failure leaves an empty text. The helper below writes only
  // when the text and its NUL both fit.
  buffer[0] = '\0';
  auto answer = [&](const std::string& text) {
    if (text.empty() || text.size() >= size) return 1;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return 0;
  };
  zor::net::Address numeric;
  // A numeric host needs no lookup and keeps its own spelling; the parsed address serves only as
  // the test.
  if (!host.empty() && zor::net::AddressFromText(host, &numeric)) return answer(host);
  std::vector<zor::net::Address> found;
  if (host.empty() || zor::net::LookupHost(host, &found) != zor::noErr || found.empty()) {
    zor::logging::StandardError("CopyResolvedIPAddress - getaddrinfo failed.\n");
    return 1;
  }
  // Starting from the first address found gives a host without IPv4 an answer too.
  const zor::net::Address* chosen = &found.front();
  for (const zor::net::Address& a : found)
    if (a.family == zor::net::Family::IPv4) {
      chosen = &a;
      break;
    }
  std::string text = zor::net::AddressToText(*chosen);
  // fe80::/10: the address means something only on its interface.
  const bool linkLocal = chosen->family == zor::net::Family::IPv6 && chosen->bytes.size() == 16 &&
                         chosen->bytes[0] == 0xfe && (chosen->bytes[1] & 0xc0) == 0x80;
  // When the interface index has no name, the address is answered without a suffix.
  char name[IF_NAMESIZE];
  if (linkLocal && chosen->scopeId != 0 && if_indextoname(chosen->scopeId, name)) text += std::string("%") + name;
  return answer(text);
}

bool CheckUserGroups(const std::string& userName, const std::string& groupName) {
  return zor::isUserInGroup(userName, groupName);
}

bool IsUserAdmin() { return zor::isAdministrator(); }

int getOSMinorVersion() {
  static int minor = -1;
  // A failed query leaves -1 in place, so the next call asks again.
  if (minor < 0) {
    int32_t v = 0;
    if (zor::osversion::Gestalt(zor::osversion::kSelectorMinor, &v) == zor::noErr) minor = v;
  }
  return minor;
}

namespace {
// Folds a missing bundle and a failed lookup into nullopt, so the callers below can chain
// fall-backs.
std::optional<std::string> InfoString(const zor::Bundle* bundle, const std::string& key) {
  std::string v;
  if (!bundle || bundle->infoString(key, &v) != zor::noErr) return std::nullopt;
  return v;
}
}  // namespace

void RegisterHelpBook(const zor::Bundle* bundle) {
  if (!bundle) return;
  // The help module records a registration that fails; the panel works without its book.
  (void)zor::help::RegisterHelpBook(bundle->path(), InfoString(bundle, "CFBundleHelpBookName").value_or(""));
}

void GotoHelpPage(const zor::Bundle* bundle, const std::string& page, const std::string& anchor) {
  std::optional<std::string> book = InfoString(bundle, "CFBundleHelpBookName");
  // The help module records a page that cannot open; the panel stays as it is.
  if (book) (void)zor::help::GotoPage(*book, page, anchor);
}

void GotoHelpPage2_105(ppd_file_t* ppd, const char* attributeName, const zor::Bundle* bundle,
                       const std::string& page, const std::string& anchor) {
  if (!bundle) return;
  std::optional<std::string> book;
  if (std::optional<std::string> key = CopyPPDAttribute(ppd, attributeName))
    book = InfoString(bundle, *key);
  // Also reached when the PPD names a key that the bundle does not hold.
  if (!book) {
    std::optional<std::string> named = InfoString(bundle, "CFBundleHelpBookName");
    if (named) book = InfoString(bundle, *named);
    if (!book) book = named;
  }
  if (book) (void)zor::help::GotoPage(*book, page, anchor);  // as above
}

void GotoHelpPage2_106(ppd_file_t* ppd, const char* attributeName, const zor::Bundle* bundle,
                       const std::string& defaultFolder, const std::string& page,
                       const std::string& anchor) {
  // Without a page the path would end in a slash and name only a folder, so nothing is opened.
  if (!bundle || page.empty()) return;
  std::optional<std::string> folder = CopyPPDAttribute(ppd, attributeName);
  const std::string path = (folder ? *folder : defaultFolder) + "/" + page;
  std::optional<std::string> book = InfoString(bundle, "CFBundleHelpBookName");
  if (book) (void)zor::help::GotoPage(*book, path, anchor);  // as above
}

}  // namespace kbwlib
