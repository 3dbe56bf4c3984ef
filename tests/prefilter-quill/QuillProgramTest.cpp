// prefilter-quill as the printing system runs it: a separate process with
// the CUPS filter arguments, $PPD, the job on standard input.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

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
    EXPECT_EQ(c.err, "ERROR: (filter) job-id user title copies options [file]\n");
  }
}

// SIGTERM during page 3: that page is reported, its page end is not
// written, no 0x04 follows, and the end of job closes the stream.
TEST_F(QuillProgramTest, SigtermInPageThree) {
  Child c = Spawn({ZOR_PREFILTER_QUILL, "1", "alice", "title", "1", ""}, ppd_);
  std::string first = "%!PS\npage one\nep\npage two\nep\n";
  ASSERT_EQ(write(c.in, first.data(), first.size()), static_cast<ssize_t>(first.size()));
  ASSERT_TRUE(Drain(c, [&] { return c.err.find("PAGE:2 1\n") != std::string::npos; }));
  kill(c.pid, SIGTERM);
  std::string rest = "page three\nep\npage four\nep\n%%EOF\n";
  ASSERT_EQ(write(c.in, rest.data(), rest.size()), static_cast<ssize_t>(rest.size()));
  EXPECT_EQ(Finish(c), 0);
  EXPECT_EQ(c.out, first + "page three\n" + kEOJ);
  EXPECT_EQ(c.err, "PAGE:1 1\nPAGE:2 1\nPAGE:3 1\n");
}

}  // namespace
