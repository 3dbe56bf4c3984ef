// PPD access of the prefilters.
#include "CommonSource/FilterFrame/PpdAttr.h"

#include "CommonSource/FilterFrame/FilterEdition.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

static ppd_file_t* gPPD = nullptr;
static bool gPPDTried = false;

// The PPD must be a regular file: it is opened without blocking (a FIFO in
// its place would block the open for ever) and refused, with an "ERROR: "
// line, when it is anything else; the job then runs as without a PPD.
static ppd_file_t* OpenRegularPPD(const char* path) {
  int fd = open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return nullptr;  // a missing PPD: a PPD without attributes
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    fprintf(stderr, "ERROR: PPD file \"%s\" is not a regular file\n", path);
    close(fd);
    return nullptr;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  cups_file_t* fp = cupsFileOpenFd(fd, "r");
  if (!fp) {
    close(fd);
    return nullptr;
  }
  ppd_file_t* ppd = ppdOpen2(fp);  // null for a broken file
  cupsFileClose(fp);                // closes fd
  return ppd;
}

ppd_file_t* FilterPPD() {
  if (!gPPDTried) {
    gPPDTried = true;
    const char* path = getenv("PPD");
    if (path && *path) gPPD = OpenRegularPPD(path);
  }
  return gPPD;
}

void CloseFilterPPD() {
  if (gPPD) ppdClose(gPPD);
  gPPD = nullptr;
  gPPDTried = false;
}

ppd_attr_t* ppdFindAttr_ALT(ppd_file_t* ppd, const char* name, const char* /*spec*/) {
  if (!ppd || !name || !ppd->attrs) return nullptr;
  // An edition may ask for exact names; the usual lookup takes the name as
  // a prefix.
  const bool exact = CurrentEdition().exactAttributeNames;
  size_t n = strlen(name);
  for (int i = 0; i < ppd->num_attrs; ++i) {
    ppd_attr_t* a = ppd->attrs[i];
    if (a && (exact ? strcmp(a->name, name) == 0 : strncmp(a->name, name, n) == 0)) return a;
  }
  return nullptr;
}

const char* FilterPPDAttrValue(const char* name) {
  ppd_attr_t* a = ppdFindAttr_ALT(FilterPPD(), name, nullptr);
  return a ? a->value : nullptr;
}
