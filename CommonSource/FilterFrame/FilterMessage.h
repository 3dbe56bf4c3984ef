#pragma once
// Messages of a prefilter to the printing system: one line each on standard
// error, as CUPS's own filters write them. "ERROR: " is for what fails the
// job, and only for that: a filter that writes it ends with status 1.
// What the job goes on without is a "WARNING: " (the user should know) or a
// "DEBUG: " (only a log reader needs it). Page lines ("PAGE: ...") are the
// copy's own.
enum class FilterMessageLevel { Error, Warning, Debug };

void FilterMessage(FilterMessageLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));

// "Usage: <program> job-id user title copies options [file]" for a program
// started with the wrong arguments; answers the exit status, 1.
int FilterUsage(const char* program);
