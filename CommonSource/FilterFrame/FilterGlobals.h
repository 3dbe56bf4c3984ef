#pragma once
// Per-job state of a prefilter run: fixed-size global records that live for
// the whole run (one run is one job). Sizes are the usable bytes; every
// buffer has one more byte for the terminating zero. Zero-filled at start.
#include <csignal>
#include <cstdio>

constexpr int kStdNameSize = 255;       // StdDocumentName, PTStdDocumentName; the user name's usual limit
constexpr int kStdJBAUserNameSize = 32; // the login name's usual limit (bytes)
// A UTF-8 printer (FilterEdition::utf8PrinterAttribute) keeps the user name
// in UTF-8: up to 765 bytes, its login part up to 96 bytes (32 UTF-16 units).
constexpr int kStdUserNameUTF8Size = 765;
constexpr int kStdJBAUserNameUTF8Size = 96;
constexpr int kJBAUserNameUnits = 32;
constexpr int kUserNameUnits = 255;     // a longer UTF-8 user name keeps this many UTF-16 units
constexpr int kHostNameUnits = 32;      // a UTF-8 printer's host name
constexpr int kHostNameSize = 96;
constexpr int kIPAddressSize = 40;
constexpr int kStdInfoSize = 255;       // layout and paper texts

extern char StdUserName[kStdUserNameUTF8Size + 1];  // converted, validated user (argument 2)
extern char StdJBAUserName[kStdJBAUserNameUTF8Size + 1];  // its login part (first 32 bytes before validation)
extern char StdDocumentName[kStdNameSize + 1];      // converted, fitted title (argument 3)
extern char PTStdDocumentName[kStdNameSize + 1];    // document name of the print-type JOBNAME line
extern char HostNameStr[kHostNameSize + 1];         // client host name
extern char IPAddressStr[kIPAddressSize + 1];       // "I"+8 hex / "6"+32 hex, or empty

// N-up, layout and paper-rectangle texts, filled by the accounting ticket table.
extern char StdNUpInfo[kStdInfoSize + 1];
extern char StdLayoutInfo[kStdInfoSize + 1];
extern char StdLayoutDirectionInfo[kStdInfoSize + 1];
extern char StdLayoutRowInfo[kStdInfoSize + 1];
extern char StdLayoutColumnInfo[kStdInfoSize + 1];
extern char StdPaperInfoRectOriginXKey[kStdInfoSize + 1];
extern char StdPaperInfoRectOriginYKey[kStdInfoSize + 1];
extern char StdPaperInfoRectHeightKey[kStdInfoSize + 1];
extern char StdPaperInfoRectWidthKey[kStdInfoSize + 1];
extern char StdAdobePaperInfoRectOriginXKey[kStdInfoSize + 1];
extern char StdAdobePaperInfoRectOriginYKey[kStdInfoSize + 1];
extern char StdAdobePaperInfoRectHeightKey[kStdInfoSize + 1];
extern char StdAdobePaperInfoRectWidthKey[kStdInfoSize + 1];

// Run state.
extern FILE* gJobFilefp;                     // job copy, or null
extern volatile sig_atomic_t CancelJob;      // set by SIGTERM
extern volatile sig_atomic_t CancelJobForPipe;  // set by SIGPIPE; exit status 1

// Zero every per-job text and the run state (tests run several jobs in one
// process; the program calls it once at start).
void ResetFilterGlobals();
