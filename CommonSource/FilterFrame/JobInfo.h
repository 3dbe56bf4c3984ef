// Job-information comments and the computed PJL lines of the header:
// booklet lines (printers whose printer-language encoding is UTF-8), line
// weight and render mode, and the "@PJL COMMENT YWJOBINFO" lines.
#pragma once

// Zero-fills the comment record, reads its ticket table and completes it:
// collate from the options text, sides, orientation and layout direction.
int CommentGetTicketFromPDE(int argc, char* argv[]);

void OutputVQJLCommandforCommentBegin(int argc, char* argv[]);
void OutputVQJLCommandforCommentBasic(int argc, char* argv[]);
void OutputVQJLCommandforBooklet(int argc, char* argv[]);
void OutputVQJLCommandOthers(int argc, char* argv[]);
