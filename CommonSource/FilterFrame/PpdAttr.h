#pragma once
// PPD access of the prefilters. The PPD named by the environment variable
// "PPD" is opened once per job, at its start, into the job (FilterJob::ppd).
// A PPD that will not open (none named, missing, not a regular file,
// broken) is reported by a "DEBUG: " line and the job goes on as with a PPD
// without attributes or options: every lookup answers "none".
#include "platform/cups/Cups.h"

struct FilterJob;

// Each option's choice of the job's PPD as CUPS marks it for the job: the
// PPD's defaults (the queue's copy of the PPD, which `lpadmin -o` changes),
// then the job's options (ppdMarkDefaults, cupsMarkOptions). CUPS hands a
// filter only the options the job or the queue named, while the dialog
// system hands it every option's choice; read so, a choice the job leaves
// out is the PPD's default and not absent, as CUPS's own chain prints it.
// A job value that is none of the option's choices marks nothing: the
// default stands. Kept apart from the job's options list, which CUPS's
// own options ("collate", "number-up") are read from as they came.
class MarkedChoices {
 public:
  struct Choice {
    bool inPPD = false;            // the PPD has the option
    const char* choice = nullptr;  // its marked choice; null: none marked
    bool byJob = false;            // the job's options chose it (else the PPD's default stands)
  };

  // Marks the PPD's defaults, then the job's options (count, list, kept by
  // pointer: the job's own, which outlive the open PPD). A null PPD marks
  // nothing.
  void Mark(ppd_file_t* ppd, int count, cups_option_t* options);
  void Clear() { ppd_ = nullptr; }

  // The option named `keyword` (in any letter case, as libcups finds PPD
  // options); inPPD false when the PPD has no such option. A choice
  // "Custom" is the job's own text ("Custom.12mm").
  Choice Find(const char* keyword) const;

 private:
  ppd_file_t* ppd_ = nullptr;  // its marks are the record: nothing is copied
  int count_ = 0;
  cups_option_t* options_ = nullptr;
};

// Opens the PPD named by "PPD" into the job, marks its choices for the job
// (job.ppdChoices), decodes the job's page options against it and decides
// the job's colour (job.color); without a PPD, as for a PPD without options.
void OpenFilterPPD(FilterJob& job);
// Closes the job's PPD (the job's end).
void CloseFilterPPD(FilterJob& job);

// The first attribute of the PPD, in its file order, whose name begins with
// `name` (so "CommentOn" also finds "CommentOnX"); null when there is none
// or no PPD. `spec` is ignored.
ppd_attr_t* ppdFindAttr_ALT(const ppd_file_t* ppd, const char* name, const char* spec);

// The first attribute of the job's PPD, in its file order, found by the
// edition's rule: the name as a prefix (ppdFindAttr_ALT), or the exact name
// for an edition that asks for it (FilterEdition::exactAttributeNames);
// null when there is none or no PPD.
ppd_attr_t* FindPPDAttrByEditionRule(const FilterJob& job, const char* name);

// Value of FindPPDAttrByEditionRule(job, name) or null (also for a null value).
const char* FilterPPDAttrValue(const FilterJob& job, const char* name);
