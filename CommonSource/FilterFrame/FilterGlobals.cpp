// Per-job state of a prefilter run.
#include "CommonSource/FilterFrame/FilterGlobals.h"

#include <cstring>

#include "CommonSource/FilterFrame/FilterEdition.h"

// Keeps the texts of one job in fixed global buffers, together with the cancel flags, the job
// copy's stream and a pointer to the edition in use. ResetFilterGlobals clears the texts and flags
// between jobs but leaves the chosen edition set. Until SetCurrentEdition is called,
// CurrentEdition answers with an empty edition, so callers always get a valid reference.
char StdUserName[kStdUserNameUTF8Size + 1];
char StdJBAUserName[kStdJBAUserNameUTF8Size + 1];
char StdDocumentName[kStdNameSize + 1];
char PTStdDocumentName[kStdNameSize + 1];
char HostNameStr[kHostNameSize + 1];
char IPAddressStr[kIPAddressSize + 1];

char StdNUpInfo[kStdInfoSize + 1];
char StdLayoutInfo[kStdInfoSize + 1];
char StdLayoutDirectionInfo[kStdInfoSize + 1];
char StdLayoutRowInfo[kStdInfoSize + 1];
char StdLayoutColumnInfo[kStdInfoSize + 1];
char StdPaperInfoRectOriginXKey[kStdInfoSize + 1];
char StdPaperInfoRectOriginYKey[kStdInfoSize + 1];
char StdPaperInfoRectHeightKey[kStdInfoSize + 1];
char StdPaperInfoRectWidthKey[kStdInfoSize + 1];
char StdAdobePaperInfoRectOriginXKey[kStdInfoSize + 1];
char StdAdobePaperInfoRectOriginYKey[kStdInfoSize + 1];
char StdAdobePaperInfoRectHeightKey[kStdInfoSize + 1];
char StdAdobePaperInfoRectWidthKey[kStdInfoSize + 1];

FILE* gJobFilefp = nullptr;
// A signal handler may interrupt the program anywhere; volatile sig_atomic_t makes its write whole
// and has the main flow read the flag afresh.
volatile sig_atomic_t CancelJob = 0;
volatile sig_atomic_t CancelJobForPipe = 0;

void ResetFilterGlobals() {
  // These buffers differ in length, so texts and sizes run in parallel and must keep the same
  // order. The sizes are taken from the arrays by name, because sizeof texts[i] would give only a
  // pointer's size.
  char* texts[] = {StdUserName, StdJBAUserName, StdDocumentName, PTStdDocumentName,
                   HostNameStr, IPAddressStr};
  const size_t sizes[] = {sizeof StdUserName, sizeof StdJBAUserName, sizeof StdDocumentName,
                          sizeof PTStdDocumentName, sizeof HostNameStr, sizeof IPAddressStr};
  for (size_t i = 0; i < sizeof texts / sizeof texts[0]; ++i) memset(texts[i], 0, sizes[i]);
  char* infos[] = {StdNUpInfo, StdLayoutInfo, StdLayoutDirectionInfo, StdLayoutRowInfo,
                   StdLayoutColumnInfo, StdPaperInfoRectOriginXKey, StdPaperInfoRectOriginYKey,
                   StdPaperInfoRectHeightKey, StdPaperInfoRectWidthKey,
                   StdAdobePaperInfoRectOriginXKey, StdAdobePaperInfoRectOriginYKey,
                   StdAdobePaperInfoRectHeightKey, StdAdobePaperInfoRectWidthKey};
  // One length serves for all of these, so a buffer of another size does not belong in infos.
  for (char* t : infos) memset(t, 0, kStdInfoSize + 1);
  CancelJob = 0;
  CancelJobForPipe = 0;
}

namespace {
// What the frame sees before an edition is set: no prefix, no modules, no
// text tables, a scanner that raises no event.
const FilterModules kNoModules = {};
const FilterEdition kNoEdition = [] {
  FilterEdition e{};
  // Empty strings rather than null let name and keyPrefix be read as text before an edition is
  // chosen.
  e.name = "";
  e.keyPrefix = "";
  e.modules = &kNoModules;
  return e;
}();
// Only the address is kept, so the edition passed to SetCurrentEdition must outlive every later
// use; a temporary would not.
const FilterEdition* gEdition = nullptr;
}  // namespace

const FilterEdition& CurrentEdition() { return gEdition ? *gEdition : kNoEdition; }
void SetCurrentEdition(const FilterEdition& e) { gEdition = &e; }
