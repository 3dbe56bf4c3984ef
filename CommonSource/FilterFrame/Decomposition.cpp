// Decomposition mode: the job's printer features as PJL.
#include "CommonSource/FilterFrame/Decomposition.h"

#include <cstring>
#include <string>
#include <vector>

#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/PpdAttr.h"
#include "CommonSource/FilterFrame/YWOutput.h"

namespace {

// Turns the job's feature comments and attribute lines into PJL, written to job.out as the lines
// come in. Decomposer::Line hands each line to Feature or to Numbers, and both write through
// PutPJL. Two fields last from line to line: resolution_ holds the latest known output mode, and
// resolutionWritten_ lets the resolution lines out only once. The feature table lookup keeps no
// state.
void PutPJL(FilterJob& job, const char* line) { YWfputs(job, line, job.out); }

bool ContainsAll(const std::string& s, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (s.find(w) == std::string::npos) return false;
  return true;
}

}  // namespace

void Decomposer::Line(const char* p, size_t n) {
  if (n >= 15 && memcmp(p, "%%BeginFeature:", 15) == 0)
    Feature(p, n);
  else
    Numbers(p, n);
}

void Decomposer::Feature(const char* p, size_t n) {
  FilterJob& job = job_;
  const std::string line(p, n);
  std::vector<std::string> tokens;
  size_t k = 0;
  // Three tokens are enough: "%%BeginFeature: *ZROutputMode 600x600" gives the comment, the
  // keyword and the choice. Words after the choice are ignored.
  while (k < line.size() && tokens.size() < 3) {
    while (k < line.size() && (line[k] == ' ' || line[k] == '\t')) ++k;
    size_t start = k;
    while (k < line.size() && line[k] != ' ' && line[k] != '\t') ++k;
    if (k > start) tokens.push_back(line.substr(start, k - start));
  }
  const char* firstLine = job.edition.decompFirstFeatureLine;
  if (firstLine && !resolutionWritten_) {
    // An edition with its own resolution line: written once, at the job's
    // first feature line (whatever it holds).
    PutPJL(job, firstLine);
    resolutionWritten_ = true;
  }
  // A feature without a choice has no table row to look for; the check stands after the edition's
  // first line so that such a feature still triggers it.
  if (tokens.size() < 3) return;
  const std::string& keyword = tokens[1];
  const std::string& choice = tokens[2];
  if (firstLine) {
    // Such an edition has no output-mode or halftone rules.
    if (const char* pjl = GetThePJLCommandfromKeywordsandMarkedValue(job.edition, keyword.c_str(), choice.c_str()))
      PutPJL(job, pjl);
    return;
  }
  // Another choice leaves resolution_ as it is: 0 if no known mode has come, else the earlier one.
  if (keyword == "*ZROutputMode") {
    if (choice == "600x600") resolution_ = 600;
    if (choice == "1200x1200") resolution_ = 1200;
  }
  if (job.color.monochromeDevice && keyword == "*ZRHalftone") {
    // Another choice gives null and writes no halftone lines; "Fineness" gives six, the first
    // being @PJL SET JOBATTR="@TTRC=64".
    const char* v = choice == "Fineness" ? "64" : choice == "Gradation" ? "66" : nullptr;
    if (v) {
      for (const char* a : {"TTRC", "GTRC", "ITRC", "TSCR", "GSCR", "ISCR"}) {
        std::string l = std::string("@PJL SET JOBATTR=\"@") + a + "=" + v + "\"\n";
        PutPJL(job, l.c_str());
      }
    }
  }
  // Goes out ahead of the feature's own table line, once per job: a later output mode still
  // changes resolution_ but writes no second block.
  if (!resolutionWritten_ && (resolution_ == 600 || resolution_ == 1200)) {
    PutPJL(job, resolution_ == 600 ? "@PJL SET RESOLUTION=600\n" : "@PJL SET RESOLUTION=1200\n");
    PutPJL(job, "@PJL SET BITSPERPIXEL=1\n");
    PutPJL(job, "@PJL SET JOBATTR=\"@DRDM=RASTER\"\n");
    resolutionWritten_ = true;
  }
  // The rules above add to the table and do not replace it: an output mode or halftone with a row
  // of its own gives that line too.
  if (const char* pjl = GetThePJLCommandfromKeywordsandMarkedValue(job.edition, keyword.c_str(), choice.c_str()))
    PutPJL(job, pjl);
}

void Decomposer::Numbers(const char* p, size_t n) {
  const std::string line(p, n);
  // A line must name a whole set; otherwise digits anywhere in the job's code would become
  // attributes.
  if (!ContainsAll(line, {"TSCR", "GSCR", "ISCR", "TTRC", "GTRC", "ITRC"}) &&
      !ContainsAll(line, {"TCPR", "GCPR", "ICPR"}))
    return;
  std::vector<size_t> digits;
  for (size_t k = 0; k < line.size() && digits.size() < 100; ++k)
    if (line[k] >= '0' && line[k] <= '9') digits.push_back(k);
  for (size_t d = 0; d < digits.size(); ++d) {
    size_t pos = digits[d];
    std::string value(1, line[pos]);
    // Two adjacent digits form one value, and ++d passes over the second. In "/TSCR 64" the 6 is
    // at position 6, so the name is the four characters from position 1, "TSCR", and the value is
    // "64".
    if (d + 1 < digits.size() && digits[d + 1] == pos + 1) {
      value += line[pos + 1];
      ++d;
    }
    // The name is the four characters that end two before the value; digits
    // too near the start of the line have none and give no line.
    if (pos < 5) continue;
    char name[8];
    PJLSafeText(line.substr(pos - 5, 4).c_str(), name, sizeof name);
    std::string l = std::string("@PJL SET JOBATTR=\"@") + name + "=" + value + "\"\n";
    PutPJL(job_, l.c_str());
  }
}

const char* GetThePJLCommandfromKeywordsandMarkedValue(const FilterEdition& e, const char* keyword,
                                                        const char* choice) {
  if (!keyword || !choice || keyword[0] != '*') return nullptr;
  const char* name = keyword + 1;
  // The name without the printer line's prefix, for the rows of printer keywords.
  const char* prefix = e.featureKeywordPrefix ? e.featureKeywordPrefix : "";
  const size_t prefixLength = strlen(prefix);
  // With the prefix "ZR", "ZRBrightness" becomes "Brightness". A name without the prefix gives
  // null and can match only standardKeyword rows; an empty prefix matches every name and leaves it
  // whole.
  const char* unprefixed = strncmp(name, prefix, prefixLength) == 0 ? name + prefixLength : nullptr;
  for (size_t i = 0; i < e.featureTableCount; ++i) {
    const FeaturePJLRow& r = e.featureTable[i];
    const char* wanted = r.standardKeyword ? name : unprefixed;
    // Keyword and choice must match exactly, case included, and the first such row wins.
    if (wanted && strcmp(wanted, r.keyword) == 0 && strcmp(choice, r.choice) == 0) return r.pjl;
  }
  return nullptr;
}
