// PPD access of the prefilters.
#include "CommonSource/FilterFrame/PpdAttr.h"

#include <cstdlib>
#include <cstring>

static ppd_file_t* gPPD = nullptr;
static bool gPPDTried = false;

ppd_file_t* FilterPPD() {
  if (!gPPDTried) {
    gPPDTried = true;
    const char* path = getenv("PPD");
    if (path && *path) gPPD = ppdOpenFile(path);  // null for a missing or broken file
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
  size_t n = strlen(name);
  for (int i = 0; i < ppd->num_attrs; ++i) {
    ppd_attr_t* a = ppd->attrs[i];
    if (a && strncmp(a->name, name, n) == 0) return a;
  }
  return nullptr;
}

const char* FilterPPDAttrValue(const char* name) {
  ppd_attr_t* a = ppdFindAttr_ALT(FilterPPD(), name, nullptr);
  return a ? a->value : nullptr;
}
