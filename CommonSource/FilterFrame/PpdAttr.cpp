// PPD access of the prefilters.
#include "CommonSource/FilterFrame/PpdAttr.h"

#include <unistd.h>

#include <strings.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/FilterMessage.h"
#include "CommonSource/FilterFrame/JobColor.h"
#include "platform/core/RegularFile.h"

namespace {

// The PPD must be a regular file: a FIFO in its place would block the open
// for ever (zor::OpenRegularFile). Null with a "DEBUG: " line when it will
// not open.
ppd_file_t* OpenRegularPPD(const char* path) {
  int fd = -1;
  const zor::OSStatus opened = zor::OpenRegularFile(path, &fd);
  if (opened != zor::noErr) {
    const int err = errno;
    FilterMessage(FilterMessageLevel::Debug, "PPD file \"%s\": %s: %s", path, ppdErrorString(PPD_FILE_OPEN_ERROR),
                  opened == zor::kNotAFileErr ? "not a regular file" : strerror(err));
    return nullptr;
  }
  cups_file_t* fp = cupsFileOpenFd(fd, "r");
  if (!fp) {
    FilterMessage(FilterMessageLevel::Debug, "PPD file \"%s\": %s", path, ppdErrorString(PPD_FILE_OPEN_ERROR));
    close(fd);
    return nullptr;
  }
  ppd_file_t* ppd = ppdOpen2(fp);
  cupsFileClose(fp);  // closes fd
  if (!ppd) {
    int line = 0;
    const ppd_status_t status = ppdLastError(&line);
    FilterMessage(FilterMessageLevel::Debug, "PPD file \"%s\": %s on line %d", path, ppdErrorString(status), line);
  }
  return ppd;
}

// A job value that names a custom choice: "Custom.<value>" or "{...}" for
// several parameters, as cupsMarkOptions takes them.
bool IsCustomValue(const char* value) { return strncasecmp(value, "Custom.", 7) == 0 || value[0] == '{'; }

}  // namespace

void MarkedChoices::Mark(ppd_file_t* ppd, int count, cups_option_t* options) {
  ppd_ = ppd;
  count_ = count;
  options_ = options;
  if (!ppd) return;
  ppdMarkDefaults(ppd);
  cupsMarkOptions(ppd, count, options);
}

MarkedChoices::Choice MarkedChoices::Find(const char* keyword) const {
  Choice found;
  ppd_option_t* o = ppd_ && keyword ? ppdFindOption(ppd_, keyword) : nullptr;
  if (!o) return found;
  found.inPPD = true;
  const ppd_choice_t* c = ppdFindMarkedChoice(ppd_, o->keyword);
  if (!c) return found;
  // The job's own value for the option: libcups matched its name in any
  // letter case, and cupsParseOptions keeps one value per such name.
  const char* asked = cupsGetOption(o->keyword, count_, options_);
  const bool custom = strcasecmp(c->choice, "Custom") == 0;
  found.choice = custom && asked && IsCustomValue(asked) ? asked : c->choice;
  found.byJob = asked && (custom ? IsCustomValue(asked) : strcasecmp(asked, c->choice) == 0);
  return found;
}

void OpenFilterPPD(FilterJob& job) {
  CloseFilterPPD(job);
  const char* path = getenv("PPD");
  if (path && *path)
    job.ppd = OpenRegularPPD(path);
  else
    FilterMessage(FilterMessageLevel::Debug, "No PPD file: the variable PPD is not set");
  job.ppdChoices.Mark(job.ppd, job.options.count(), job.options.options());
  ReadPageOptions(job);
  job.color = DecideJobColor(job);
}

void CloseFilterPPD(FilterJob& job) {
  if (job.ppd) ppdClose(job.ppd);
  job.ppd = nullptr;
  job.ppdChoices.Clear();
}

ppd_attr_t* ppdFindAttr_ALT(const ppd_file_t* ppd, const char* name, const char* /*spec*/) {
  if (!ppd || !name || !ppd->attrs) return nullptr;
  const size_t n = strlen(name);
  for (int i = 0; i < ppd->num_attrs; ++i) {
    ppd_attr_t* a = ppd->attrs[i];
    if (a && strncmp(a->name, name, n) == 0) return a;
  }
  return nullptr;
}

ppd_attr_t* FindPPDAttrByEditionRule(const FilterJob& job, const char* name) {
  const ppd_file_t* ppd = job.ppd;
  if (!job.edition.exactAttributeNames) return ppdFindAttr_ALT(ppd, name, nullptr);
  if (!ppd || !name || !ppd->attrs) return nullptr;
  for (int i = 0; i < ppd->num_attrs; ++i) {
    ppd_attr_t* a = ppd->attrs[i];
    if (a && strcmp(a->name, name) == 0) return a;
  }
  return nullptr;
}

const char* FilterPPDAttrValue(const FilterJob& job, const char* name) {
  ppd_attr_t* a = FindPPDAttrByEditionRule(job, name);
  return a ? a->value : nullptr;
}
