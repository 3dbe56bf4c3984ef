// Perfect-binding commands.
#include "CommonSource/FilterFrame/PerfectBinding.h"

#include <climits>
#include <cstring>
#include <string>

#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/PpdAttr.h"
#include "CommonSource/FilterFrame/TemplateEngine.h"
#include "CommonSource/FilterFrame/OptionTables.h"
#include "CommonSource/FilterFrame/YWOutput.h"

// Turns a job's binding options into PJL job-attribute lines on the printer stream.
// PBindGetTicketFromPDE runs first: it refills job.psoptionpbind from the ticket table and brings
// position, direction, trimming and cut fields into agreement. OutputVQJLCommandforPerfectBind
// then works from that shared record, taking sizes from the PPD and printer keywords from the
// table below. It overwrites fields with their printer keywords as it goes, so a size has to be
// looked up under its PPD name before the field is converted, and the record has to be read again
// before another writing.
const PBindParamRow PerfectBindParam[] = {
    {"A3", "A3"},
    {"A4", "A4"},
    {"A5", "A5"},
    {"B4", "JISB4"},
    {"B5", "JISB5"},
    {"SRA3", "SA3"},
    {"8x10", "8X10"},
    {"ZR11x15", "11X15"},
    {"ZR889x122", "SPECIALA4"},
    {"ZR122x170", "DT_SPECIALA3"},
    {"ZR126x192", "126X192"},
    {"ZR13x18", "13X18"},
    {"ZR13x19", "13X19"},
    {"ZR16-KAI", "ROC16K"},
    {"ZR16-KAI-GCO", "16KAIGCO"},
    {"ZR8-KAI", "ROC8K"},
    {"ZR8-KAI-GCO", "8KAIGCO"},
    {"ZRA4Cover", "A4COVER"},
    {"9x11", "LETTERCOVER"},
    {"Letter", "LETTER"},
    {"Executive", "EXECUTIVE"},
    {"Tabloid", "LEDGER"},
    {"TabloidExtra", "12X18"},
    {"Default", "OFF"},
    {"Stationary", "NORMAL"},
    {"StationaryS1", "NORMALS1"},
    {"RecyclePaper", "RECYCLE"},
    {"RecyclePaperS1", "RECYCLES1"},
    {"ThickPaper", "THICK"},
    {"ThickPaperS1", "THICKS1"},
    {"ThickPaper2", "SUPERTHICK"},
    {"ThickPaper2S1", "SUPERTHICKS1"},
    {"CoatingPaper1", "COATEDPAPER"},
    {"CoatingPaper1A", "COATEDPAPERA"},
    {"CoatingPaper1B", "COATEDPAPERB"},
    {"CoatingPaper2", "COATEDPAPER2"},
    {"PrePrintedPaper", "PREPRINTED"},
    {"PrePrintedThickPaper1", "PREPRINTEDTHICK1"},
    {"PrePrintedThickPaper1S1", "PREPRINTEDTHICK1S1"},
    {"PrePrintedThickPaper2", "PREPRINTEDTHICK2"},
    {"PrePrintedThickPaper2S1", "PREPRINTEDTHICK2S1"},
    {"PrePrintedPlainPaperS1", "PREPRINTEDS1"},
    {"CustomSizedPaper1", "USER1"},
    {"CustomSizedPaper2", "USER2"},
    {"CustomSizedPaper3", "USER3"},
    {"CustomSizedPaper4", "USER4"},
    {"CustomSizedPaper5", "USER5"},
    {"White", "WHITE"},
    {"Blue", "BLUE"},
    {"Yellow", "YELLOW"},
    {"Green", "GREEN"},
    {"Pink", "PINK"},
    {"Clear", "CLEAR"},
    {"Ivory", "IVORY"},
    {"Gray", "GRAY"},
    {"Buff", "BUFF"},
    {"Goldenrod", "GOLDENROD"},
    {"Red", "RED"},
    {"Orange", "ORANGE"},
    {"Custom1", "CUSTOM1"},
    {"Custom2", "CUSTOM2"},
    {"Custom3", "CUSTOM3"},
    {"Custom4", "CUSTOM4"},
    {"Custom5", "CUSTOM5"},
    {"Other", "OTHER"},
    {"Any", "UNSPECIFIED"},
    {"AutoTray", "AUTO"},
    {"1stTray", "INTRAY1"},
    {"2ndTray", "INTRAY2"},
    {"3rdTray", "INTRAY3"},
    {"4thTray", "INTRAY4"},
    {"MSI", "INTRAY5"},
    {"6thTrayOverSized", "INTRAY6"},
    {"7thTrayOverSized", "INTRAY7"},
    {"HCF1", "INTRAY6"},
    {"HCF2", "INTRAY7"},
    {"PBindInserter", "INTRAY9"},
    {nullptr, nullptr},
};const int PerfectBindParamNum = sizeof(PerfectBindParam) / sizeof(PerfectBindParam[0]) - 1;
// The count includes the null row that ends the table search, so a new binding value raises this
// number by one.
static_assert(sizeof(PerfectBindParam) / sizeof(PerfectBindParam[0]) == 78,
              "77 binding values and the end row");

namespace {

bool Is(const char* field, const char* text) { return std::strcmp(field, text) == 0; }
bool StartsWith(const char* field, const char* text) {
  return std::strncmp(field, text, std::strlen(text)) == 0;
}
// Copies at most 255 bytes and zeroes the rest of the field, so the result stays terminated and no
// tail of a longer old value remains.
void Set(char (&field)[256], const char* text) {
  if (field == text) return;
  size_t len = strnlen(text, sizeof field - 1);
  std::memmove(field, text, len);
  std::memset(field + len, 0, sizeof field - len);
}
// An emptied field counts as not chosen: the writer tests the first byte before it uses an
// optional field.
void Clear(char (&field)[256]) { std::memset(field, 0, sizeof field); }

// Sums are made in long long and cut to the int range only here, so 3000000000 is written as
// 2147483647 instead of wrapping.
int ClampToInt(long long v) {
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

void WriteLine(FilterJob& job, const std::string& line) { YWfputs(job, line.c_str(), job.out); }

void WriteNumber(FilterJob& job, const char* name, long long value) {
  WriteLine(job, std::string("@PJL SET JOBATTR=\"@") + name + "=" + std::to_string(ClampToInt(value)) + "\"\n");
}

// Length and width of a PPD page size in tenths of a millimetre; 0 and 0
// when the PPD lists no such size.
void PageSizeTenthMM(const FilterJob& job, const char* name, long long* length, long long* width) {
  *length = 0;
  *width = 0;
  // The name must still be the PPD's own keyword. Without a PPD, a name or a match, both sizes
  // stay 0.
  ppd_file_t* ppd = job.ppd;
  if (!ppd || !name || !*name) return;
  ppd_size_t* size = ppdPageSize(ppd, name);
  if (!size) return;
  *length = PBindPointsToTenthMM(size->length);
  *width = PBindPointsToTenthMM(size->width);
}

// Leading integer of a cut position such as "7mm", read without its last
// two characters.
long long CutPositionValue(const char* text) {
  std::string s(text);
  // Drops the unit, so "7mm" becomes "7" and gives 7; a text shorter than two characters becomes
  // empty.
  s.resize(s.size() >= 2 ? s.size() - 2 : 0);
  return ParseLeadingInt(s.c_str());
}

// Replaces the field by its printer keyword (an unknown keyword stays).
void Convert(char (&field)[256]) { convertPBindPPDValue(field, field, sizeof field); }

}  // namespace

int PBindPointsToTenthMM(float points) {
  // Written as a negation so that a NaN gives 0 too, as zero and negative sizes do.
  if (!(points > 0)) return 0;
  // The cap keeps the cast below and the int result in range: 10000000 points give 35294110.
  if (points > 1e7f) points = 1e7f;
  long long whole = static_cast<long long>(points);
  // The division comes before the times 10, so the result is cut to whole millimetres: 841.9
  // points give 841 * 60 / 170 = 296, hence 2960.
  return static_cast<int>((whole * 60 / 170) * 10);
}

// The source and out may be the same buffer, as in Convert: out is written only after the
// comparison has matched, and the search ends there. The match is exact, including case.
int convertPBindPPDValue(const char* ppdValue, char* out, size_t size) {
  if (!ppdValue || !out || size == 0) return 0;
  for (const PBindParamRow* row = PerfectBindParam; row->ppdValue; ++row) {
    if (std::strcmp(row->ppdValue, ppdValue) == 0) {
      // A bounded copy: the printer keyword is cut at the room given.
      size_t len = strnlen(row->pjlValue, size - 1);
      std::memmove(out, row->pjlValue, len);
      out[len] = '\0';
      return 1;
    }
  }
  return 0;
}

// Has no check for an empty text, unlike the numeric variant, so callers test the optional size,
// media and tray fields themselves.
void OutputVQJLCommandforPBindNormal(FilterJob& job, const char* text, const char* name) {
  WriteLine(job, FitPJLLine(job, std::string("@PJL SET JOBATTR=\"@") + name + "=", text, "\"\n"));
}

void OutputVQJLCommandforPBindDigital(FilterJob& job, const char* text, int factor, const char* name,
                                      const char* position, int signRule) {
  if (!text || !*text) return;
  // Widened before multiplying, so neither the product nor the negation below overflows an int;
  // WriteNumber does the limiting. With sign rule 1 and position "RIGHT", "12" times 1 goes out as
  // -12.
  long long v = static_cast<long long>(ParseLeadingInt(text)) * factor;
  bool negate = (signRule == 1 && Is(position, "RIGHT")) ||
                (signRule == 2 && (Is(position, "TOP") || Is(position, "LEFT")));
  WriteNumber(job, name, negate ? -v : v);
}

int PBindGetTicketFromPDE(FilterJob& job) {
  PsOptionPBind& B = job.psoptionpbind;
  // Starts from an empty record, so options the ticket table does not fill keep no value from an
  // earlier reading.
  B = PsOptionPBind();
  GetTicketFromArrayForPJL(job, job.tickets->pbind);

  // Position and the direction that goes with it.
  if (Is(B.ZRPBindPosition, "None")) {
    // The direction is left alone here, since the writer stops at "OFF" before using it.
    Set(B.ZRPBindPosition, "OFF");
  } else if (Is(B.ZRPBindPosition, "BindLeft")) {
    Set(B.ZRPBindPosition, "LEFT");
    Set(B.bindingDirection, "ROTSEFLAND");
  } else if (Is(B.ZRPBindPosition, "BindRight")) {
    Set(B.ZRPBindPosition, "RIGHT");
    Set(B.bindingDirection, "ROTLEFPORT");
  } else if (Is(B.ZRPBindPosition, "BindTop")) {
    Set(B.ZRPBindPosition, "TOP");
    Set(B.bindingDirection, "ROTSEFLAND");
  }

  // What the trimming leaves of the cut size and cut positions.
  if (Is(B.ZRPBindTrimming, "None")) {
    // These tests need the PPD's trimming keywords, so they come before the step that replaces
    // them with printer keywords.
    Clear(B.ZRPBindCutPageSize);
    Clear(B.ZRPBindCutPositionTop);
    Clear(B.ZRPBindCutPositionFore);
  } else if (Is(B.ZRPBindTrimming, "3EdgeSpecifySize") ||
             Is(B.ZRPBindTrimming, "1EdgeSpecifySize")) {
    Clear(B.ZRPBindCutPositionTop);
    Clear(B.ZRPBindCutPositionFore);
  } else {
    // Trimming by cut positions and trimming by page size exclude each other, so the writer never
    // finds both a cut size and a cut position.
    Clear(B.ZRPBindCutPageSize);
    if (Is(B.ZRPBindTrimming, "1EdgeCut")) {
      Clear(B.ZRPBindCutPositionTop);
    } else if (Is(B.ZRPBindTrimming, "3EdgeCutMinimum")) {
      // A minimum cut has a fixed 7 mm, whatever positions the job carried; the flag later
      // suppresses the image shift lines.
      Set(B.ZRPBindCutPositionTop, "7mm");
      Set(B.ZRPBindCutPositionFore, "7mm");
      B.minimumCut = 1;
    } else if (Is(B.ZRPBindTrimming, "1EdgeCutMinimum")) {
      Set(B.ZRPBindCutPositionFore, "7mm");
      Clear(B.ZRPBindCutPositionTop);
      B.minimumCut = 1;
    }
  }

  // The trimming's printer keyword.
  if (Is(B.ZRPBindTrimming, "None")) {
    Set(B.ZRPBindTrimming, "OFF");
  } else if (StartsWith(B.ZRPBindTrimming, "1Edge")) {
    // The prefix covers the one-edge choices, whose differences now survive only in the cut fields
    // and minimumCut.
    Set(B.ZRPBindTrimming, "FACE");
  } else if (StartsWith(B.ZRPBindTrimming, "3Edge")) {
    Set(B.ZRPBindTrimming, "FULLBLEED");
  }
  return 1;
}

void OutputVQJLCommandforPerfectBind(FilterJob& job) {
  PsOptionPBind& B = job.psoptionpbind;
  const char* position = B.ZRPBindPosition;
  // Without a binding position nothing is written, not even the closing PBCI line.
  if (!*position || Is(position, "OFF")) return;

  OutputVQJLCommandforPBindNormal(job, position, "PBRE");
  OutputVQJLCommandforPBindNormal(job, B.bindingDirection, "MSDA");
  OutputVQJLCommandforPBindNormal(job, B.ZRPBindTrimming, "PBTC");

  // Book length and width.
  long long BL = 0, BW = 0;
  if (*B.ZRPBindPageSize) {
    // The lookup has to precede Convert: "B4" becomes "JISB4", which is the printer's name and not
    // the PPD's.
    PageSizeTenthMM(job, B.ZRPBindPageSize, &BL, &BW);
    Convert(B.ZRPBindPageSize);
    OutputVQJLCommandforPBindNormal(job, B.ZRPBindPageSize, "PBBP");
  }

  // Cut length and width, and the image shift that centres the cut.
  long long CL = 0, CW = 0, shift = 0;
  const bool trimmingOff = Is(B.ZRPBindTrimming, "OFF");
  if (*B.ZRPBindCutPageSize) {
    PageSizeTenthMM(job, B.ZRPBindCutPageSize, &CL, &CW);
    long long d = BW - CW;
    // Half the width difference, with an odd difference raised by one first: a 2160 book and a
    // 2100 cut differ by 60, giving a shift of 30.
    shift = (d + (d & 1)) / 2;
    Convert(B.ZRPBindCutPageSize);
  } else if (!trimmingOff) {
    // Trimming without a page size is described by the PBTW and PBTH numbers below.
    Set(B.ZRPBindCutPageSize, "CUSTOM");
  } else {
    // Copies the page size after its conversion, so the field already holds the printer keyword.
    Set(B.ZRPBindCutPageSize, B.ZRPBindPageSize);
    CL = BL;
    CW = BW;
  }
  OutputVQJLCommandforPBindNormal(job, B.ZRPBindCutPageSize, "PBTP");

  if (!trimmingOff) {
    const bool fore = *B.ZRPBindCutPositionFore != '\0';
    const bool top = *B.ZRPBindCutPositionTop != '\0';
    if (fore) {
      long long n = CutPositionValue(B.ZRPBindCutPositionFore);
      // The fore edge is cut once, and n is in millimetres while widths are in tenths. For "7mm" a
      // width of 2100 becomes 2030, and the shift is half the loss, 35.
      BW -= 10 * n;
      WriteNumber(job, "PBTW", BW);
      shift = 5 * n;
    }
    if (top) {
      long long m = CutPositionValue(B.ZRPBindCutPositionTop);
      // The length loses the cut at both ends, hence 20 per millimetre: 2960 with "7mm" becomes
      // 2820.
      BL -= 20 * m;
      WriteNumber(job, "PBTH", BL);
    } else if (fore) {
      // With a fore cut alone, the book's full length still goes out beside the reduced width.
      WriteNumber(job, "PBTH", BL);
    } else {
      // Neither position is set, so the size comes from the chosen cut page.
      WriteNumber(job, "PBTW", CW);
      WriteNumber(job, "PBTH", CL);
    }
    if (B.minimumCut == 0) {
      const bool right = Is(position, "RIGHT");
      // The two lines carry opposite signs and swap them for right binding: a shift of 35 gives
      // ISXO=-35 and ISXT=35, or the reverse for "RIGHT".
      WriteNumber(job, "ISXO", right ? shift : -shift);
      WriteNumber(job, "ISXT", right ? -shift : shift);
    }
  }

  OutputVQJLCommandforPBindDigital(job, B.ZRPBindCutPageAdjustmentFore, 1, "PBAW", position, 0);
  OutputVQJLCommandforPBindDigital(job, B.ZRPBindCutPageAdjustmentTB, 1, "PBAH", position, 0);
  // For right binding the top and bottom rotation values trade attributes, the top one going to
  // PBAB.
  if (Is(position, "RIGHT")) {
    OutputVQJLCommandforPBindDigital(job, B.ZRPBindRotationAdjustTop, 1, "PBAB", position, 0);
    OutputVQJLCommandforPBindDigital(job, B.ZRPBindRotationAdjustBot, 1, "PBAT", position, 0);
  } else {
    OutputVQJLCommandforPBindDigital(job, B.ZRPBindRotationAdjustTop, 1, "PBAT", position, 0);
    OutputVQJLCommandforPBindDigital(job, B.ZRPBindRotationAdjustBot, 1, "PBAB", position, 0);
  }
  // From here signs depend on the position: rule 1 negates for "RIGHT", rule 2 for "TOP" and
  // "LEFT".
  OutputVQJLCommandforPBindDigital(job, B.ZRPBindRotationAdjustFore, 1, "PBAF", position, 1);
  OutputVQJLCommandforPBindDigital(job, B.ZRPBindCoverAdjustX, 1, "PBAX", position, 1);
  OutputVQJLCommandforPBindDigital(job, B.ZRPBindCoverAdjustY, 1, "PBAY", position, 2);
  OutputVQJLCommandforPBindDigital(job, B.ZRPBindCutPositionAdjustmentTB, 1, "PBAV", position, 1);

  if (*B.ZRPBindCoverPageSize) {
    // The table has no "DL" row, so it is replaced before the conversion and goes out as "LEDGER".
    if (Is(B.ZRPBindCoverPageSize, "DL")) Set(B.ZRPBindCoverPageSize, "Tabloid");
    Convert(B.ZRPBindCoverPageSize);
    OutputVQJLCommandforPBindNormal(job, B.ZRPBindCoverPageSize, "PBCP");
  }
  if (*B.ZRPBindCoverMediaType) {
    Convert(B.ZRPBindCoverMediaType);
    OutputVQJLCommandforPBindNormal(job, B.ZRPBindCoverMediaType, "PBCQ");
  }
  // The tray is handled inside this branch, so its line goes out only together with a colour.
  if (*B.ZRPBindCoverMediaColor) {
    Convert(B.ZRPBindCoverMediaColor);
    OutputVQJLCommandforPBindNormal(job, B.ZRPBindCoverMediaColor, "PBCC");
    // A colour without a tray names no tray: no tray line.
    if (*B.ZRPBindCoverPaperTray) {
      Convert(B.ZRPBindCoverPaperTray);
      OutputVQJLCommandforPBindNormal(job, B.ZRPBindCoverPaperTray, "PBCT");
    }
  }
  YWfputs(job, "@PJL SET JOBATTR=\"@PBCI=OFF\"\n", job.out);
}
