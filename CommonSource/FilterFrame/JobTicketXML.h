// Special pages (covers, inserted sheets, page exceptions) as a job-ticket
// XML document at the very start of the stream, before the PJL header.
//
// Three counts and, per count, one option per record
// (<prefix>VQIFCoverValueTicket_<i>, ...InsertionValueTicket_<i>,
// ...ExceptionValueTicket_<i>) whose value is a comma-separated list.
#pragma once

struct FilterJob;

// Most records of each kind a job may carry; larger counts are cut to it.
constexpr int kMaxSpecialPageRecords = 999;
// Bytes kept of one field of a record.
constexpr int kSpecialPageFieldMax = 49;

// Sets the job's three counts to 0.
void SpecialPageInializeDescriptionTable(FilterJob& job);

// Writes the document when the counts (negative ones taken as 0) add up to
// at least 1; nothing otherwise. Field texts are kept in UTF-8 (the
// document's declared encoding), cut on a character boundary and
// XML-escaped.
void InjectVQIFCommandSP(FilterJob& job);

// Copies the text from *pos up to the next comma (at most 49 bytes kept)
// into field and answers its length plus 1; with no comma left, copies the
// rest and answers 0, so every later field reads the same rest again.
// -1 for a missing argument.
int getOneValue(const char* pos, char* field, int fieldSize);

// The text with &, <, >, " and ' as entities and control bytes dropped.
void AppendXMLEscaped(const char* text, char* out, int outSize);
