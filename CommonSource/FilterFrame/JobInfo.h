// Job-information comments and the computed PJL lines of the header:
// booklet lines (printers whose printer-language encoding is UTF-8), line
// weight and render mode, and the "@PJL COMMENT YWJOBINFO" lines.
#pragma once

// Zero-fills the comment record, reads its ticket table and completes it:
// copies (CUPS's copies argument when the dialog's key is absent), collate
// from whole option names, sides, orientation and layout direction.
int CommentGetTicketFromPDE(int argc, char* argv[]);

// The copies CUPS's chain left to the printer, as the job says
// ("%RBINumCopies: N"; 0: it does not say): they become the copies field in
// place of the dialog's key and the copies argument, so the job information
// describes the stream as it reaches the printer.
void CommentTakeChainCopies(int copies);

// CUPS's copies argument: a whole number of at least 1 (saturating);
// anything else, an empty or missing argument included, reads as 1.
int CopiesArgument(const char* text);

void OutputVQJLCommandforCommentBegin(int argc, char* argv[]);
void OutputVQJLCommandforCommentBasic(int argc, char* argv[]);
void OutputVQJLCommandforBooklet(int argc, char* argv[]);
void OutputVQJLCommandOthers(int argc, char* argv[]);

// Colour defaults of editions that take them from the PPD
// (FilterEdition::colorDefaultsFromPPD): 1 when the PPD's ColorDevice is
// "True" / the default choice of ZRColorMode is "Color", else 0 (also
// without a PPD).
int IsColorDeivce();
int getDefaultColorMode();
