// Perfect-binding PJL: computed from the binding PPD options the job
// carries and from the PPD's page sizes, written right after the template
// tables of the header.
#pragma once

#include <cstddef>

struct FilterJob;

// One row of the binding value table: PPD choice keyword -> printer keyword.
struct PBindParamRow {
  const char* ppdValue;
  const char* pjlValue;
};
// 77 rows, then an end row of two nulls.
extern const PBindParamRow PerfectBindParam[];
extern const int PerfectBindParamNum;  // 77

// Zero-fills the binding record, reads its ticket table and normalises the
// position, direction, trimming, cut positions and minimum-cut flag.
int PBindGetTicketFromPDE(FilterJob& job);

// Writes the binding lines; nothing when the position is empty or "OFF".
void OutputVQJLCommandforPerfectBind(FilterJob& job);

// "@PJL SET JOBATTR=\"@<name>=<text>\"\n".
void OutputVQJLCommandforPBindNormal(FilterJob& job, const char* text, const char* name);
// When text is non-empty: "@PJL SET JOBATTR=\"@<name>=<n>\"\n" with n the
// text's leading integer times factor, negated by the sign rule: 0 never,
// 1 when the position is "RIGHT", 2 when it is "TOP" or "LEFT".
void OutputVQJLCommandforPBindDigital(FilterJob& job, const char* text, int factor, const char* name,
                                      const char* position, int signRule);

// Looks a PPD choice keyword up in the value table and copies the printer
// keyword into out (at most size - 1 bytes). Answers 1 when found; 0 leaves
// out unchanged.
int convertPBindPPDValue(const char* ppdValue, char* out, size_t size);

// Length in tenths of a millimetre of a PPD page size dimension in points:
// ((whole points) * 60 / 170) * 10, so 595.3 points give 2100.
int PBindPointsToTenthMM(float points);
