#pragma once
// The system version as the prefilters ask for it (the page log writes its
// lines only on systems newer than a given version): the one door from the
// frame to the platform's version query.

// System version query ('sysv', 'sys1', 'sys2', 'sys3'); 0, or -1 with a
// "DEBUG: " line for any other selector.
int Gestalt_ALT(unsigned int selector, int* out);
