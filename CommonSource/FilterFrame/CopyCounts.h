#pragma once
// How many copies a job makes, and who makes them: one value for every
// reader (the job information, the page log, the first page's place).
// CUPS's chain may make copies itself (pstops repeats the pages for collated
// copies on a printer without a Collate option, pdftopdf for a PDF) and says
// in the job how many the printer must still make ("%RBINumCopies: N").
// The copies asked for are known from the arguments; the rest once the job's
// header comments have been read (TakeHeader).
struct CopyCounts {
  // CUPS's copies argument (argument 4): a whole number of at least 1
  // (saturating); anything else, an empty or missing argument included, 1.
  int asked = 1;
  // The job says how many copies the printer must make ("%RBINumCopies:").
  bool saidByJob = false;
  // The copies the printer makes of what it gets: what the job says, else
  // those asked for.
  int printer = 1;
  // The copies of the document CUPS's chain made itself: those asked for
  // over those left to the printer, where the job says and they divide;
  // else 1.
  int chain = 1;

  // The copies of a job made from its arguments.
  static CopyCounts Asked(const char* argument);
  // The header comments' word (leftToPrinter: N of "%RBINumCopies: N", 0
  // when the job does not say).
  void TakeHeader(int leftToPrinter);
};

// Argument 4 read as CopyCounts::asked.
int CopiesArgument(const char* text);
