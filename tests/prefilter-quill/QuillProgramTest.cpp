// prefilter-quill as the printing system runs it: a separate process with
// the CUPS filter arguments, $PPD, the job on standard input.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "QuillTestUtil.h"
#include "tests/support/Subprocess.h"

#ifndef ZOR_PREFILTER_QUILL
#define ZOR_PREFILTER_QUILL "prefilter-quill"
#endif

namespace {

using namespace qtest;

using testsupport::Child;
using testsupport::Drain;

// The filter with its logs pointed where they cannot be written.
Child Spawn(const std::vector<std::string>& args, const std::string& ppd) {
  return testsupport::Spawn(args, {"PPD=" + ppd, "ZOR_QUILL_LOG=/nonexistent/QFLOG", "ZOR_QUILL_ERRLOG=/nonexistent/QFERR"},
                            "", /*keepStdinOpen=*/true);
}

// Closes the input, reads to the end and waits: the exit status.
int Finish(Child& c) {
  if (c.in >= 0) close(c.in);
  c.in = -1;
  EXPECT_TRUE(Drain(c));
  return testsupport::Wait(c);
}

class QuillProgramTest : public ::testing::Test {
 protected:
  TempDir dir_;
  std::string ppd_ = MakePPD(dir_, "");
};

TEST_F(QuillProgramTest, WrongArgumentCount) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{ZOR_PREFILTER_QUILL, "1", "alice", "title", "1"},
        std::vector<std::string>{ZOR_PREFILTER_QUILL, "1", "alice", "title", "1", "", "job", "extra"}}) {
    Child c = Spawn(args, ppd_);
    EXPECT_EQ(Finish(c), 1);
    EXPECT_EQ(c.out, "");
    EXPECT_EQ(c.err, std::string("Usage: ") + ZOR_PREFILTER_QUILL + " job-id user title copies options [file]\n");
  }
}

// SIGTERM during page 3: its page end is not written, so the page is not
// reported (the page log tells the pages the printer got), no 0x04
// follows, and the end of job closes the stream.
TEST_F(QuillProgramTest, SigtermInPageThree) {
  Child c = Spawn({ZOR_PREFILTER_QUILL, "1", "alice", "title", "1", ""}, ppd_);
  std::string first = kDialogJob + "page one\nep\npage two\nep\n";
  ASSERT_EQ(write(c.in, first.data(), first.size()), static_cast<ssize_t>(first.size()));
  ASSERT_TRUE(Drain(c, [&] { return c.err.find("PAGE:2 1\n") != std::string::npos; }));
  kill(c.pid, SIGTERM);
  std::string rest = "page three\nep\npage four\nep\n%%EOF\n";
  ASSERT_EQ(write(c.in, rest.data(), rest.size()), static_cast<ssize_t>(rest.size()));
  EXPECT_EQ(Finish(c), 0);
  EXPECT_EQ(c.out, first + "page three\n" + kEOJ);
  EXPECT_EQ(c.err, "PAGE:1 1\nPAGE:2 1\n");
}

// Output that cannot be written (a full disk, a closed standard output) is
// a failure in the plain copy and in decomposition mode: an "ERROR: " line,
// status 1, and no page line for a page that never reached the output.
TEST_F(QuillProgramTest, UnwritableOutputIsAnError) {
  const std::string job = dir_ / "job.ps";
  WriteFile(job, "%!PS\n(x) show\nep\n(y) show\nep\n");
  const std::function<void()> full = [] {
    int fd = open("/dev/full", O_WRONLY);
    dup2(fd, 1);
  };
  const std::function<void()> closed = [] { close(1); };
  struct Case {
    const char* what;
    std::string ppdExtra;
    const std::function<void()>* setup;
  } cases[] = {
      {"full disk", "", &full},
      {"closed output", "", &closed},
      {"full disk, decomposition", "*WQPSDecompMode: \"0\"\n", &full},
      {"closed output, decomposition", "*WQPSDecompMode: \"0\"\n", &closed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::Result r =
        testsupport::Run({ZOR_PREFILTER_QUILL, "1", "alice", "title", "1", "", job},
                         {"PPD=" + MakePPD(dir_, c.ppdExtra), "ZOR_QUILL_LOG=/nonexistent/QFLOG",
                          "ZOR_QUILL_ERRLOG=/nonexistent/QFERR"},
                         "", *c.setup);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.compare(0, 7, "ERROR: "), 0) << r.err;
    EXPECT_EQ(r.err.find("PAGE:"), std::string::npos) << r.err;
  }
}

// The page lines carry the copies argument as a number: a line end in the
// argument cannot add a line of its own to what the printing system reads.
TEST_F(QuillProgramTest, PageLinesCarryTheCopiesAsANumber) {
  const std::string job = dir_ / "job.ps";
  WriteFile(job, kDialogJob + "ep\n");
  struct Case {
    const char* copies;
    const char* err;
  } cases[] = {
      {"3", "PAGE:1 3\n"},
      {"2\nATTR: job-sheets=none", "PAGE:1 1\n"},
      {"1\rDEBUG: x", "PAGE:1 1\n"},
      {"", "PAGE:1 1\n"},
      {"0", "PAGE:1 1\n"},
      {"-2", "PAGE:1 1\n"},
      {"99999999999999999999", "PAGE:1 2147483647\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.copies);
    testsupport::Result r = testsupport::Run({ZOR_PREFILTER_QUILL, "1", "alice", "title", c.copies, "", job},
                                             {"PPD=" + ppd_, "ZOR_QUILL_LOG=/nonexistent/QFLOG",
                                              "ZOR_QUILL_ERRLOG=/nonexistent/QFERR"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, c.err);
  }
}

}  // namespace
