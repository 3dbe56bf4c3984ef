// What any print dialog does with a PPD before a panel adds anything: open
// it with libcups, mark its defaults and check its conflicts. Prints the
// number of conflicts so the work cannot be skipped.
#include <cstdio>

#include "platform/cups/Cups.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bench_ppd_baseline FILE.ppd\n");
    return 2;
  }
  ppd_file_t* ppd = ppdOpenFile(argv[1]);
  if (!ppd) {
    std::fprintf(stderr, "bench_ppd_baseline: cannot read %s\n", argv[1]);
    return 1;
  }
  ppdMarkDefaults(ppd);
  std::printf("%d\n", ppdConflicts(ppd));
  ppdClose(ppd);
  return 0;
}
