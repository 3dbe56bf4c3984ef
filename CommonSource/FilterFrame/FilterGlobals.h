#pragma once
// Per-job state of a prefilter run: fixed-size global records that live for
// the whole run (one run is one job). Sizes are the usable bytes; every
// buffer has one more byte for the terminating zero. Zero-filled at start.
#include <csignal>
#include <cstdio>

constexpr int kStdNameSize = 255;       // StdUserName, StdDocumentName, PTStdDocumentName
constexpr int kStdJBAUserNameSize = 32;
constexpr int kHostNameSize = 96;
constexpr int kIPAddressSize = 40;
constexpr int kStdInfoSize = 255;       // layout and paper texts

extern char StdUserName[kStdNameSize + 1];          // converted, validated user (argument 2)
extern char StdJBAUserName[kStdJBAUserNameSize + 1];  // first 32 bytes before validation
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
