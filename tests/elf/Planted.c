/* A library planted in the current folder under the names of ours: if a
   program ever loads it, it leaves a mark ($ZOR_PLANTED_MARK). */
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

__attribute__((constructor)) static void planted(void) {
  const char *mark = getenv("ZOR_PLANTED_MARK");
  if (mark) close(open(mark, O_WRONLY | O_CREAT, 0600));
}
