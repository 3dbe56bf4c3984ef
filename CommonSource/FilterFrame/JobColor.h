#pragma once
// The job's colour, decided once when the job's PPD opens (OpenFilterPPD)
// and read by every line that tells the printer about colour: the render
// mode, the job information's colour mode and, in decomposition mode, the
// halftone lines of a monochrome printer. It reads the colour mode's choice
// as CUPS marks it for the job (PpdAttr.h: MarkedChoices) and the PPD's
// *ColorDevice, each once.
struct FilterJob;

struct JobColor {
  // What the header says: colour, grayscale, or no colour line.
  enum class Mode { NoLine, Grayscale, Color };
  Mode mode = Mode::Grayscale;
  // The PPD's *ColorDevice (found by the edition's attribute rule): "True"
  // a colour printer, "False" a monochrome one; absent, or no PPD, neither.
  bool colorDevice = false;
  bool monochromeDevice = false;
};

// The colour mode, from the choice of ZRColorMode as CUPS marks it (the
// PPD's default unless the job chose one of its choices; where the PPD has
// no such option, the job's own value): "Color" colour; none, empty or
// "Black" grayscale; any other choice no line where the PPD has the option,
// else grayscale. An edition with colour defaults from the PPD
// (FilterEdition::colorDefaultsFromPPD), where the job chose no colour
// mode, takes colour only on a colour device whose marked choice, its
// default, is "Color", else grayscale.
JobColor DecideJobColor(const FilterJob& job);
