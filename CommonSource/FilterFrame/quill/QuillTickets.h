#pragma once
// Ticket tables and readers of the QuillMark-line prefilter.
//
// Three tables read the job's options: colour accounting and job type
// (secure print), written by the two QuillMark-line panels under the line's
// key prefix, and the watermark, written under edition m15's prefix (both
// in PluginSource/<edition>/Edition.h) into the frame's watermark record
// (OptionRecords.h), which the frame's watermark writer draws from.
//
// Every row carries a default length limit and a force flag: a text over
// its limit is cut (force 1) or dropped (0). A module is on only when all
// its integer keys are present: the accounting and job-type tables stop at
// the first reader that fails, and only the integer reader fails.
#include "platform/cups/Cups.h"

namespace quill {

constexpr int kQuillTextSize = 1024;  // every text field and work buffer

typedef int (*LimitTicketReader)(const char* key, int numOptions, cups_option_t* options, void* dest,
                                 int size, int limit, int force, ppd_file_t* ppd,
                                 const char* versionKey, int password);

struct LimitTicketDataItem {
  const char* key;   // full job-option key
  void* dest;        // field of an option record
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

extern VqjlOptionJBA vqjlOptionJBA;
extern VqjlOptionSecure vqjlOptionSecure;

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
int GetTicketInteger(const char* key, int n, cups_option_t* o, void* dest, int size, int limit, int force,
                     ppd_file_t* ppd, const char* versionKey, int password);
int GetTicketFloat(const char* key, int n, cups_option_t* o, void* dest, int size, int limit, int force,
                   ppd_file_t* ppd, const char* versionKey, int password);
int GetTicketString(const char* key, int n, cups_option_t* o, void* dest, int size, int limit, int force,
                    ppd_file_t* ppd, const char* versionKey, int password);
int GetTicketStringConvertedToPrtLang(const char* key, int n, cups_option_t* o, void* dest, int size,
                                      int limit, int force, ppd_file_t* ppd, const char* versionKey,
                                      int password);

// The integer value of the version key among the options, 0 when absent.
int GetPDEVersion(int n, cups_option_t* o, const char* versionKey);

// Decodes an escaped text ("/97/44/98" -> "a,b") in place, with log lines:
// the source, each number and the decoded text, or for a secret (a password
// or passcode) only that the option `key` was decoded.
void numstrtochar(char* text, int size, const char* key, bool secret);

// Table reads from the options argument (argv[5]). Accounting and job type
// answer 1 when every row was read, 0 at the first failing reader; the
// watermark reads every row and also prepares the text of the show line.
int GetJBATicketFromPDE(int argc, char* argv[], ppd_file_t* ppd);
int GetSecureTicketFromPDE(int argc, char* argv[], ppd_file_t* ppd);
int GetWaterMarkTicketFromPDE(int argc, char* argv[], ppd_file_t* ppd);

// The watermark text as a PostScript string: font type 0 a literal with
// backslash and parentheses escaped, 1 a hexadecimal string, else "()".
// The result replaces out's content (cut to outSize - 1 only when outSize is
// smaller than 2 * 255 + 3).
void getWMOuputText(char* out, const char* text, int outSize, int fontType);
// True when the text already is one PostScript string: a balanced literal
// "(...)" or a hexadecimal string "<...>" (as the m15 panel stores it).
bool IsPostScriptString(const char* text);
// The show line's string of this job (wrapped, or the stored string).
const char* WatermarkShowText();

// All records and texts back to zero (start of a job; tests run several).
void ResetQuillTickets();

}  // namespace quill
