#pragma once
// Ticket tables and readers of the QuillMark-line prefilter.
//
// Three tables read the job's options (parsed once, FilterJob::options):
// colour accounting and job type (secure print), written by the two
// QuillMark-line panels under the line's key prefix, and the watermark,
// written under edition m15's prefix (both in PluginSource/<edition>/Edition.h)
// into the frame's watermark record (OptionRecords.h), which the frame's
// watermark writer draws from.
//
// Every row carries a default length limit and a force flag: a text over
// its limit is cut (force 1) or dropped (0). A module is on only when all
// its integer keys are present: the accounting and job-type tables stop at
// the first reader that fails, and only the integer reader fails.
#include "platform/cups/Cups.h"

class JobOptions;
struct FilterJob;

namespace quill {

struct QuillJob;

constexpr int kQuillTextSize = 1024;  // every text field and work buffer

// A reader: the job (its options and PPD), the full key, destination and
// its size, the row's limit and force flag, the key of the panel version
// (escaped texts from version 200 on) and whether the value is a password.
typedef int (*LimitTicketReader)(const QuillJob& job, const char* key, void* dest, int size, int limit, int force,
                                 const char* versionKey, int password);

// Where a row's value goes: a field of the job record.
typedef void* (*LimitTicketField)(QuillJob& job);

struct LimitTicketDataItem {
  const char* key;   // full job-option key
  LimitTicketField dest;  // field of an option record
  int size;          // bytes of the field (4 for numbers)
  int limit;         // default length limit (the PPD may set another)
  char force;        // 1: a value over the limit is cut; 0: dropped
  LimitTicketReader reader;
  char password;     // 1: a PPD limit counts the Base64 text of that many bytes
};

// Colour-accounting record.
struct VqjlOptionJBA {
  char JBADateStringTicket[kQuillTextSize];
  char JBATimeStringTicket[kQuillTextSize];
  char JBAMacHostNameStringTicket[kQuillTextSize];
  char JBAHostNameStringTicket[kQuillTextSize];
  char JBAIPAddressStringTicket[kQuillTextSize];
  int JBAManageTypeListTicketKey;
  int JBAUserIDListCtrlTicket;
  char JBAUserIDTextEditTicket[kQuillTextSize];
  char JBAUserPasswordTextEditTicket[kQuillTextSize];
  int JBAAdminUserIDListCtrlTicket;
  char JBAAdminUserIDTextEditTicket[kQuillTextSize];
  char JBAAdminUserPasswordTextEditTicket[kQuillTextSize];
  char JBAGroupIDTextEditTicket[kQuillTextSize];
  char JBAAdminGroupIDTextEditTicket[kQuillTextSize];
};

// Job-type (secure print) record.
struct VqjlOptionSecure {
  int PrintType;
  char PrintTypeUserName[kQuillTextSize];
  char PrintTypePassword[kQuillTextSize];
  int DocumentNameType;
  char DocumentName[kQuillTextSize];
};

// Values the template conditions compare with.
enum {
  JBAModeListAdmin = 1,
  JBAModeListUser = 2,
  OptionComInUserTypeUseLogin = 1,
  OptionComInUserTypeEnterName = 2,
  OptionSecurePrintNone = 1,
  OptionPrivateMailBoxPrint = 2,
  OptionSamplePrint = 3,
  OptionPublicMailBoxPrint = 4,
  OptionSecuredPrint = 5,
  OptionDocumentNameAutoRetrieve = 1,
  OptionDocumentNameEnterName = 2,
};

extern const LimitTicketDataItem JBAticketData[];
extern const int JBATicketDataNum;
extern const LimitTicketDataItem secureTicketData[];
extern const int secureTicketDataNum;
extern const LimitTicketDataItem waterMarkTicketData[];
extern const int waterMarkTicketDataNum;

// Readers (row-reader signature; 1 success, 0 failure).
int GetTicketInteger(const QuillJob& job, const char* key, void* dest, int size, int limit, int force,
                     const char* versionKey, int password);
int GetTicketFloat(const QuillJob& job, const char* key, void* dest, int size, int limit, int force,
                   const char* versionKey, int password);
int GetTicketString(const QuillJob& job, const char* key, void* dest, int size, int limit, int force,
                    const char* versionKey, int password);
int GetTicketStringConvertedToPrtLang(const QuillJob& job, const char* key, void* dest, int size, int limit,
                                      int force, const char* versionKey, int password);

// The integer value of the version key among the job's options, 0 when
// absent.
int GetPDEVersion(const FilterJob& job, const char* versionKey);

// Decodes an escaped text ("/97/44/98" -> "a,b") in place, with lines in the
// job's logs: the source, each number and the decoded text, or for a secret
// (a password or passcode) only that the option `key` was decoded.
void numstrtochar(const FilterJob& job, char* text, int size, const char* key, bool secret);

// Table reads from the job's options. Accounting and job type answer 1 when
// every row was read, 0 at the first failing reader; the watermark reads
// every row and also prepares the text of the show line (QuillJob::showText).
int GetJBATicketFromPDE(QuillJob& job);
int GetSecureTicketFromPDE(QuillJob& job);
int GetWaterMarkTicketFromPDE(QuillJob& job);

// The watermark text as a PostScript string: font type 0 a literal with
// backslash and parentheses escaped, 1 a hexadecimal string, else "()".
// The result replaces out's content (cut to outSize - 1 only when outSize is
// smaller than 2 * 255 + 3).
void getWMOuputText(char* out, const char* text, int outSize, int fontType);
// True when the text already is one PostScript string: a balanced literal
// "(...)" or a hexadecimal string "<...>" (as the m15 panel stores it).
bool IsPostScriptString(const char* text);

}  // namespace quill
