#pragma once
// C utilities of the QuillMark-line base layer: PPD attributes, the
// printer's text encoding, the QuillMark escaping codec, the password
// scrambling wrappers, help books and the system's minor version.
//
// Texts are UTF-8 std::strings; "nil" is std::nullopt.

#include <optional>
#include <string>

#include "CommonSource/KBWLib/LibraryNamespace.h"
#include "platform/bundle/Bundle.h"
#include "platform/ppd/PPDModel.h"
#include "platform/text/Text.h"

namespace kbwlib {

using zor::text::Encoding;

// The value of the first attribute of that name; nil without PPD or
// attribute, or when the value is not UTF-8.
std::optional<std::string> CopyPPDAttribute(ppd_file_t* ppd, const char* name);

// The printer's encoding from ZRPrinterLanguageEncoding (case-sensitive):
// "UTF-8", "JIS83-RKSJ" (Shift-JIS X0213), "ISOLatin1", "WindowsANSI"
// (code page 1252); any other value, no attribute or no PPD: Shift-JIS
// X0213.
Encoding GetEncodingInfoFromPPD(ppd_file_t* ppd);

// Escaped form: the text's bytes in the encoding (at most 255). Without a
// comma, apostrophe, backslash or "/" among them, the text itself; else "/"
// and the signed decimal value of each byte, ending after the element that
// brings the text to 1023 characters or more (at most 1027). Nil (with a
// line on standard error) when the encoding cannot hold the text or it takes
// more than 255 bytes; nil without a text.
std::optional<std::string> CopyEncodedString(const std::optional<std::string>& text,
                                             Encoding encoding);

// Plain text from an escaped one. A text that is empty or does not begin
// with "/" is answered unchanged. Each field gives the low 8 bits of its
// decimal value (256 and above count as 255, an empty field as 0); a 0 byte
// ends the text. Reads escaped texts up to the 1027 characters
// CopyEncodedString writes. Nil (with a line on standard error) without a
// text or for a longer one; nil when the bytes are not valid in the
// encoding.
std::optional<std::string> CopyDecodedString(const std::optional<std::string>& text,
                                             Encoding encoding);

// Scrambled form: the text's bytes in the encoding, scrambled with the
// build's key and Base64-encoded (at most 255 characters). Nil without a
// text, for the empty text, a text the encoding cannot hold whole, or one of
// more than 189 bytes. A password is never scrambled in part (the characters
// before the first that does not convert): the printer would hold the job
// under another password than the one the user typed.
std::optional<std::string> CreateEncryptedString(const std::optional<std::string>& text,
                                                 Encoding encoding);
// Plain text from a scrambled one; nil when any step fails (not Base64, not
// valid in the encoding, more than 255 bytes).
std::optional<std::string> CreateDecryptedString(const std::optional<std::string>& text,
                                                 Encoding encoding);

// The address form of the stored keys: "I" and two upper-case hexadecimal
// digits per byte of an IPv4 address, in network order ("IC0A8010A").
std::string AddressTicketText(const unsigned char (&bytes)[4]);

// The address of a host for the printer: a numeric IPv4 or IPv6 text is
// copied as it stands; otherwise the name is resolved (platform/net, within
// its time limit) and the first IPv4 address is taken, else the first IPv6
// address, with "%" and the interface name appended for a link-local one.
// 0 with the text in buffer (NUL-terminated). 1 with an empty buffer when
// the resolution fails or times out (with "CopyResolvedIPAddress -
// getaddrinfo failed.\n" on standard error), for an empty name, and when
// the text does not fit in size bytes.
int CopyResolvedIPAddress(const std::string& host, char* buffer, size_t size);

// The user's primary group is the group, or the group lists the user.
bool CheckUserGroups(const std::string& userName, const std::string& groupName);
// The process user (its user id) is a member of the administrator group.
bool IsUserAdmin();

// The system's minor version (6 on 10.6), asked once, then cached.
int getOSMinorVersion();

// Help books (platform/help). Nothing without a bundle.
void RegisterHelpBook(const zor::Bundle* bundle);
// The page of the book named by the bundle's CFBundleHelpBookName.
void GotoHelpPage(const zor::Bundle* bundle, const std::string& page, const std::string& anchor);
// Systems before 10.6: the book name is the information value under the key
// the PPD attribute names; else the value under the key CFBundleHelpBookName
// names; else CFBundleHelpBookName's own value.
void GotoHelpPage2_105(ppd_file_t* ppd, const char* attributeName, const zor::Bundle* bundle,
                       const std::string& page, const std::string& anchor);
// From 10.6: the page "<attribute value>/<page>" when the PPD has the
// attribute, else "<defaultFolder>/<page>", in the book CFBundleHelpBookName.
void GotoHelpPage2_106(ppd_file_t* ppd, const char* attributeName, const zor::Bundle* bundle,
                       const std::string& defaultFolder, const std::string& page,
                       const std::string& anchor);

}  // namespace kbwlib
