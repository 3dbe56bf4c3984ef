#pragma once
// What an edition's print-type panel is made of, as data: the menu of
// print types and the setup window each opens, the availability rule, the
// passcode minimum's sources, the width rule of the name fields and their
// tables by product type. An edition fills one PrintTypeEdition in its
// record (AccountEditionRecord.h, the data in
// PluginSource/<edition>/Account/AccountEdition.h); the print-type code
// reads nothing else that differs between editions.

#include <cstdint>

namespace account {

// The setup window a print type opens.
enum class PTWindowKind { None, Secure, Sample, Delayed, Mailbox };

// One item of the print-type menu; its value is its position + 1. A
// Mailbox item is left out when the PPD has no mailbox attribute.
struct PTMenuItem {
  const char* key;
  PTWindowKind window;
};

// How the name fields count a text's width against their limits.
enum class PTWidthRule {
  ShiftJIS,  // 1 per character Shift-JIS writes in one byte, else 2
  Latin1,    // 1 per character ISO Latin-1 writes in one byte, else 2
  UTF16,     // 1 per UTF-16 unit
};

struct PTCharRange {
  int32_t lo, hi;  // UTF-16 code units, both included
};

// Limits, allowed characters and messages of one text field.
struct PTFieldTable {
  uint32_t minWidth, maxWidth;
  const PTCharRange* ranges;
  int rangeCount;
  const char* messageKey;       // bad text
  const char* emptyMessageKey;  // user name left empty (else unused)
};

// Character sets several editions' fields take.
inline constexpr PTCharRange kPTDigits[] = {{0x30, 0x39}};
// Printable ASCII, yen sign, hiragana, katakana, CJK ideographs, full-width
// forms and half-width katakana.
inline constexpr PTCharRange kPTJapanese[] = {{0x20, 0x7e},     {0xa5, 0xa5},     {0x3040, 0x309f},
                                              {0x30a0, 0x30ff}, {0x4e00, 0x9fff}, {0xff01, 0xff9d}};
// Printable ASCII and half-width katakana.
inline constexpr PTCharRange kPTHalfWidthKana[] = {{0x20, 0x7e}, {0xff61, 0xff9f}};
constexpr int kPTJapaneseCount = sizeof kPTJapanese / sizeof kPTJapanese[0];
constexpr int kPTKanaCount = sizeof kPTHalfWidthKana / sizeof kPTHalfWidthKana[0];

// The mailbox window's number (1 to 3 digits, up to the printer's highest
// box) and password fields: alike in every edition.
inline constexpr PTFieldTable kPTMailBoxNumber = {1, 3, kPTDigits, 1, "Warning22", nullptr};
inline constexpr PTFieldTable kPTMailBoxPasscode = {0, 20, kPTDigits, 1, "Message40", nullptr};

constexpr int kPTProductTypes = 5;

struct PrintTypeEdition {
  const PTMenuItem* menu;
  int menuCount;
  // Items greyed by the storage options (ZRHardDisk, ZRRAMDisk) and
  // ZRPTSecurePrintDefault.
  bool availabilityRule;
  // Passcode minimum: start value, the PPD option whose default choice's
  // digits give it, and an attribute whose first number gives it too (null:
  // none); the one read later wins: the attribute, or the option when
  // passcodeOptionLast.
  int passcodeMinimumStart;
  const char* passcodeMinimumOption;
  const char* passcodeMinimumAttribute;
  bool passcodeOptionLast;
  PTWidthRule widthRule;
  // Name-field tables by product type 0..4.
  const PTFieldTable* userName[kPTProductTypes];
  const PTFieldTable* documentName[kPTProductTypes];
  const PTFieldTable* mailboxDocumentName[kPTProductTypes];
  const PTFieldTable* passcode;
  // The document-name type starts at "entered name" (2) for these types.
  bool documentNameEnteredByDefault[kPTProductTypes];
  // The user name, document-name type and document name live once in the
  // panel (shared blocks) and only the panel remembers and writes them; off:
  // each of those controls keeps, remembers and writes its own value.
  bool sharedBlocks;
  // The mailbox window's document-name list has its own item and summary
  // keys ("MailBox ..."); otherwise it uses the other windows' keys.
  bool mailboxOwnDocumentNameKeys;
  // Every print-type setting sits on the panel itself, in one group box:
  // no setup windows, each field bound to its own key.
  bool controlsOnPanel = false;
};

}  // namespace account
