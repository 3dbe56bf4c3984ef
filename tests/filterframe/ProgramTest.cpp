// The prefilter-k15 program as the printing system runs it: a separate
// process with the CUPS filter arguments, $PPD, the job on a file or on
// standard input, the stream on standard output.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <cstring>
#include <string>
#include <vector>

#include "FilterTestUtil.h"
#include "tests/support/Subprocess.h"

namespace {

using fftest::kDialogProlog;
using fftest::kEnterPS;
using fftest::kHead;
using fftest::kTrailer;
using fftest::TempDir;

#ifndef ZOR_PREFILTER_K15
#define ZOR_PREFILTER_K15 "prefilter-k15"
#endif

using testsupport::Child;
using testsupport::Drain;
using testsupport::Result;
using testsupport::Spawn;
using testsupport::Wait;

Result RunWithFile(const std::string& job, const std::vector<std::string>& vars) {
  return testsupport::Run({ZOR_PREFILTER_K15, "7", "alice", "report", "1", "", job}, vars);
}

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ppd_ = fftest::MakePPD(dir_, "");
    vars_ = {"PPD=" + ppd_, "ZOR_JOBCOPY_SWITCH=" + (dir_ / "no-switch"), "ZOR_KERNEL_RELEASE=19.6.0"};
  }
  TempDir dir_;
  std::string ppd_;
  std::vector<std::string> vars_;
};

// SIGTERM mid-job: the copy stops at the next page end, without that page's
// "ep" and without 0x04, and the end of job is still written.
TEST_F(ProgramTest, SigtermStopsAtNextPageEnd) {
  Child c = Spawn({ZOR_PREFILTER_K15, "7", "alice", "report", "1", ""}, vars_, "", /*keepStdinOpen=*/true);
  std::string page1 = "%!PS\n" + kDialogProlog + "%%EndProlog\nbp\npage one\nep\n";
  ASSERT_EQ(write(c.in, page1.data(), page1.size()), static_cast<ssize_t>(page1.size()));
  ASSERT_TRUE(Drain(c, [&] { return c.err.find("PAGE:1 1\n") != std::string::npos; }));
  kill(c.pid, SIGTERM);
  std::string rest = "bp\npage two\nep\nbp\npage three\nep\n";
  ASSERT_EQ(write(c.in, rest.data(), rest.size()), static_cast<ssize_t>(rest.size()));
  close(c.in);
  c.in = -1;
  ASSERT_TRUE(Drain(c));
  EXPECT_EQ(Wait(c), 0);
  const std::string& out = c.out;
  const std::string& err = c.err;
  std::string tail = "bp\npage one\nep\nbp\npage two\n" + kTrailer;
  ASSERT_GE(out.size(), tail.size());
  EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
  EXPECT_EQ(out.find("page three"), std::string::npos);
  EXPECT_EQ(out.find('\x04'), std::string::npos);
  EXPECT_EQ(err.find("PAGE:2"), std::string::npos);
}

// A reader that went away: the run goes to its end and exits with 1.
TEST_F(ProgramTest, ClosedPipeExitsWithOne) {
  std::string job = dir_ / "big.ps";
  std::string data;
  for (int i = 0; i < 20000; ++i) data += "bp\n0 0 moveto (some text on the page) show\nep\n";
  fftest::WriteFile(job, data);
  Child c = Spawn({ZOR_PREFILTER_K15, "7", "alice", "report", "1", "", job}, vars_);
  close(c.outFd);
  c.outFd = -1;
  ASSERT_TRUE(Drain(c));
  EXPECT_EQ(Wait(c), 1);
}

// A job file that cannot be opened: "ERROR: " on standard error and status
// 1, and nothing for the printer.
TEST_F(ProgramTest, UnopenableJobFileIsAnError) {
  Result r = RunWithFile(dir_ / "missing.ps", vars_);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.compare(0, 7, "ERROR: "), 0) << r.err;
  EXPECT_EQ(r.out, "");

  Result usage = testsupport::Run({ZOR_PREFILTER_K15, "7", "alice"}, vars_);
  EXPECT_EQ(usage.status, 1);
  EXPECT_TRUE(usage.out.empty());
}

// A broken PPD counts as a PPD without attributes: header and copy still run.
TEST_F(ProgramTest, BrokenPPDStillPrints) {
  std::string job = dir_ / "job.ps";
  fftest::WriteFile(job, "%!PS\nbp\nep\n");
  std::vector<std::string> vars = vars_;
  vars[0] = "PPD=" + fftest::Fixtures() + "/broken.ppd";
  Result r = RunWithFile(job, vars);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.compare(0, kHead.size(), kHead), 0);
  std::string tail = kEnterPS + "%!PS\nbp\nep\n\x04" + kTrailer;
  ASSERT_GE(r.out.size(), tail.size());
  EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail);
}

// With the switch file present the job copy holds exactly the stream's
// bytes, readable by its owner only.
TEST_F(ProgramTest, JobCopyHoldsTheStream) {
  TempDir copies;
  std::string flag = dir_ / "zrjobcopy";
  fftest::WriteFile(flag, "");
  std::string job = dir_ / "job.ps";
  fftest::WriteFile(job, "%!PS\nbp\n(100%) show\nep\n");
  std::vector<std::string> vars = vars_;
  vars[1] = "ZOR_JOBCOPY_SWITCH=" + flag;
  vars.push_back("ZOR_JOBCOPY_DIR=" + copies.path());
  Result r = RunWithFile(job, vars);
  EXPECT_EQ(r.status, 0);
  std::vector<std::string> names = fftest::ListDir(copies.path());
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].compare(0, 2, "zr"), 0);
  std::string path = copies / names[0];
  EXPECT_EQ(fftest::ReadFile(path), r.out);
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// A job copy that was asked for (the switch file is there) but cannot be
// made is said in one "WARNING: " line naming the file and the cause; the
// job prints exactly as it does without the switch.
TEST_F(ProgramTest, JobCopyThatCannotBeMadeIsSaid) {
  std::string flag = dir_ / "zrjobcopy";
  fftest::WriteFile(flag, "");
  std::string job = dir_ / "job.ps";
  fftest::WriteFile(job, "%!PS\n" + kDialogProlog + "bp\nep\n");
  std::string notAFolder = dir_ / "plain-file";
  fftest::WriteFile(notAFolder, "");
  const Result plain = RunWithFile(job, vars_);
  ASSERT_EQ(plain.status, 0);
  struct Case {
    const char* what;
    std::string folder;
    std::string said;
  } cases[] = {
      {"a folder that does not exist", "/nonexistent", "\" was not kept: No such file or directory"},
      {"a file in place of the folder", notAFolder, "\" was not kept: Not a directory"},
      {"a folder name too long", "/" + std::string(300, 'd'), "too long"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> vars = vars_;
    vars[1] = "ZOR_JOBCOPY_SWITCH=" + flag;
    vars.push_back("ZOR_JOBCOPY_DIR=" + c.folder);
    Result r = RunWithFile(job, vars);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out == plain.out) << "the printer stream changed";
    // One line more than without the switch, and that line says it.
    const size_t at = r.err.find("WARNING: The job copy");
    ASSERT_NE(at, std::string::npos) << r.err;
    const std::string line = r.err.substr(at, r.err.find('\n', at) + 1 - at);
    EXPECT_EQ(std::string(r.err).erase(at, line.size()), plain.err);
    EXPECT_NE(line.find(c.said), std::string::npos) << line;
    if (c.folder.size() < 100) {
      EXPECT_NE(line.find("\"" + c.folder + "/zr"), std::string::npos) << line;
    }
  }
}

// ---- Faults found by an outside campaign -------------------------------------------

// Runs the program with its standard input and output set up by `setup` in
// the child (before exec); answers status and standard error.
Result RunWith(const std::vector<std::string>& args, const std::vector<std::string>& vars,
               const std::function<void()>& setup) {
  return testsupport::Run(args, vars, "", setup);
}

// Output that cannot be written and a job that cannot be read are failures:
// an "ERROR: " line and status 1, never 0; a page that never reached the
// printer has no line (the job has pages in both forms: "ep" ends them in
// the dialog system's, "%%Page:" opens them in CUPS's).
TEST_F(ProgramTest, UnwritableOutputAndUnreadableJobAreErrors) {
  std::string job = dir_ / "job.ps";
  fftest::WriteFile(job, "%!PS\n" + kDialogProlog + "%%Page: 1 1\nbp\nep\n%%Page: 2 2\nbp\nep\n");
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::function<void()> setup;
  } cases[] = {
      {"full disk", {ZOR_PREFILTER_K15, "7", "alice", "report", "1", "", job},
       [] {
         int fd = open("/dev/full", O_WRONLY);
         dup2(fd, 1);
       }},
      {"a folder as the job", {ZOR_PREFILTER_K15, "7", "alice", "report", "1", "", dir_.path()},
       [] {
         int fd = open("/dev/null", O_WRONLY);
         dup2(fd, 1);
       }},
      {"closed standard input", {ZOR_PREFILTER_K15, "7", "alice", "report", "1", ""},
       [] {
         int fd = open("/dev/null", O_WRONLY);
         dup2(fd, 1);
         close(0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Result r = RunWith(c.args, vars_, c.setup);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("ERROR: "), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("PAGE:"), std::string::npos) << "a page that was not written: " << r.err;
  }
}

// The page lines carry the copies argument as a number, never its text, or
// the copies CUPS's chain left to the printer where the job says.
TEST_F(ProgramTest, PageLinesCarryTheCopiesAsANumber) {
  std::string job = dir_ / "job.ps";
  fftest::WriteFile(job, "%!PS\n" + kDialogProlog + "bp\nep\n");
  for (const char* copies : {"2\nATTR: job-sheets=none", "x"}) {
    Result r = testsupport::Run({ZOR_PREFILTER_K15, "7", "alice", "report", copies, "", job}, vars_);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "PAGE:1 1\n");
  }
  EXPECT_EQ(testsupport::Run({ZOR_PREFILTER_K15, "7", "alice", "report", "4", "", job}, vars_).err, "PAGE:1 4\n");
  fftest::WriteFile(job, "%!PS\n%RBINumCopies: 1\n" + kDialogProlog + "bp\nep\n");
  EXPECT_EQ(testsupport::Run({ZOR_PREFILTER_K15, "7", "alice", "report", "4", "", job}, vars_).err, "PAGE:1 1\n");
}

// A FIFO named as the job or as the PPD would block open() for ever: the job
// is refused at once (an error: the job fails); the PPD is refused and the
// job runs without it (a "DEBUG: " line, no error).
TEST_F(ProgramTest, FifosAreRefusedWithoutBlocking) {
  std::string fifo = dir_ / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  Result asJob = RunWithFile(fifo, vars_);
  EXPECT_EQ(asJob.status, 1);
  EXPECT_NE(asJob.err.find("ERROR: "), std::string::npos) << asJob.err;

  std::string job = dir_ / "job.ps";
  fftest::WriteFile(job, "%!PS\nbp\nep\n");
  std::vector<std::string> vars = vars_;
  vars[0] = "PPD=" + fifo;
  Result asPPD = RunWithFile(job, vars);
  EXPECT_EQ(asPPD.status, 0);
  EXPECT_EQ(asPPD.err.find("ERROR: "), std::string::npos) << asPPD.err;
  EXPECT_NE(asPPD.err.find("DEBUG: PPD file \"" + fifo + "\""), std::string::npos) << asPPD.err;
  EXPECT_NE(asPPD.out.find("%!PS\nbp\nep\n\x04"), std::string::npos);
}

// Waits (at most 5 s) until the child has read everything in its input pipe
// and waits for more: asleep in a read of its standard input, or in a poll
// of one descriptor without time limit (how the staging waits). Asleep alone
// is not enough: the filter may sleep elsewhere (a host lookup, whose waits
// have a time limit) with its input read but not yet handled.
bool WaitUntilBlockedOnInput(const Child& c) {
  const std::string proc = "/proc/" + std::to_string(c.pid);
  const std::string readingStdin = std::to_string(SYS_read) + " 0x0 ";
  auto waitsForInput = [&](const std::string& call) {
    if (call.rfind(readingStdin, 0) == 0) return true;
#ifdef SYS_poll
    // "nr fds nfds timeout ...": one descriptor, no time limit.
    return call.rfind(std::to_string(SYS_poll) + " ", 0) == 0 && call.find(" 0x1 0xffffffff ") != std::string::npos;
#else
    // "nr fds nfds timeout-pointer ...": one descriptor, no time limit.
    return call.rfind(std::to_string(SYS_ppoll) + " ", 0) == 0 && call.find(" 0x1 0x0 ") != std::string::npos;
#endif
  };
  for (int i = 0; i < 500; ++i) {
    int queued = -1;
    ioctl(c.in, FIONREAD, &queued);
    std::string stat = fftest::ReadFile(proc + "/stat");
    size_t paren = stat.rfind(')');
    bool sleeping = paren != std::string::npos && stat.compare(paren + 2, 1, "S") == 0;
    if (queued == 0 && sleeping && waitsForInput(fftest::ReadFile(proc + "/syscall"))) return true;
    usleep(10000);
  }
  return false;
}

// Decomposition mode: a SIGTERM while the job is still being staged (the
// filter waits on its input pipe, every page end read) ends the job's
// PostScript before any of it reaches the printer, whether the input then
// stays silent or its last lines come and it ends: the staging may
// complete, its job is not sent. The features' PJL lines and the end of job
// go out, no page does and none is reported, in either form.
TEST_F(ProgramTest, SigtermWhileStagingSendsNoPostScript) {
  struct {
    const char* name;
    std::string pages;
    std::string rest;  // written after the SIGTERM, then the input ends; none: it stays open
  } cases[] = {
      {"the dialog system's form", kDialogProlog + "bp\npage 1\nep\nbp\npage 2\nep\nbp\npage 3\nep\n", ""},
      {"CUPS's form", "%%EndSetup\n%%Page: 1 1\npage 1\nshowpage\n%%Page: 2 2\npage 2\nshowpage\n"
                      "%%Page: 3 3\npage 3\nshowpage\n", ""},
      {"the dialog system's form, one page, the input ending", kDialogProlog + "bp\npage 1\nep\n", "%%EOF\n"},
      {"CUPS's form, one page, the input ending", "%%EndSetup\n%%Page: 1 1\npage 1\nshowpage\n",
       "%%Trailer\n%%EOF\n"},
  };
  std::vector<std::string> vars = vars_;
  vars[0] = "PPD=" + fftest::MakePPD(dir_, "*ZRPSDecompMode: \"1\"\n", "decomp.ppd");
  for (const auto& c : cases) {
    Child child = Spawn({ZOR_PREFILTER_K15, "7", "alice", "report", "1", ""}, vars, "", /*keepStdinOpen=*/true);
    const std::string job = "%!PS\n%%BeginFeature: *ZRBrightness Dark2\n%%EndFeature\n" + c.pages;
    ASSERT_EQ(write(child.in, job.data(), job.size()), static_cast<ssize_t>(job.size())) << c.name;
    ASSERT_TRUE(WaitUntilBlockedOnInput(child)) << c.name;
    kill(child.pid, SIGTERM);
    if (!c.rest.empty()) {
      ASSERT_EQ(write(child.in, c.rest.data(), c.rest.size()), static_cast<ssize_t>(c.rest.size())) << c.name;
      close(child.in);
      child.in = -1;
    }
    ASSERT_TRUE(Drain(child)) << c.name;  // ends although the input may stay open
    EXPECT_EQ(Wait(child), 0) << c.name;
    const std::string& out = child.out;
    EXPECT_NE(out.find("@PSBR=-2"), std::string::npos) << c.name;
    EXPECT_EQ(out.find("ENTER LANGUAGE"), std::string::npos) << c.name << ": " << out;
    EXPECT_EQ(out.find("page 1"), std::string::npos) << c.name;
    EXPECT_EQ(child.err, "") << c.name;
    ASSERT_GE(out.size(), kTrailer.size()) << c.name;
    EXPECT_EQ(out.substr(out.size() - kTrailer.size()), kTrailer) << c.name;
  }
}

// A full temporary folder: the staging fails, no page was sent and none is
// reported; the failure is an error, said as the staging file's.
TEST_F(ProgramTest, DecompositionWithAFullTemporaryFolder) {
  std::string job = dir_ / "big.ps";
  std::string data = "%!PS\n";
  for (int i = 0; i < 2000; ++i) data += "bp\n0 0 moveto (some text on the page) show\nep\n";
  fftest::WriteFile(job, data);
  std::vector<std::string> vars = vars_;
  vars[0] = "PPD=" + fftest::MakePPD(dir_, "*ZRPSDecompMode: \"1\"\n", "decomp.ppd");
  Result r = RunWith({ZOR_PREFILTER_K15, "7", "alice", "report", "1", "", job}, vars, [] {
    int fd = open("/dev/null", O_WRONLY);
    dup2(fd, 1);
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = {16384, 16384};  // files (the staging file) stop at 16 KB
    setrlimit(RLIMIT_FSIZE, &small);
  });
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("ERROR: Unable to write temporary file: "), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("PAGE:"), std::string::npos) << r.err;
}

// With the job copy on, decomposition mode's copy holds exactly the stream
// (the feature lines before "@PJL ENTER LANGUAGE", then the job).
TEST_F(ProgramTest, DecompositionJobCopyHoldsTheStream) {
  TempDir copies;
  std::string flag = dir_ / "zrjobcopy";
  fftest::WriteFile(flag, "");
  std::string job = dir_ / "job.ps";
  std::string data = "%!PS\n%%BeginFeature: *ZRBrightness Dark2\n%%EndFeature\n";
  for (int i = 0; i < 20000; ++i) data += "bp\n0 0 moveto (some text on the page) show\nep\n";
  fftest::WriteFile(job, data);
  std::vector<std::string> vars = vars_;
  vars[0] = "PPD=" + fftest::MakePPD(dir_, "*ZRPSDecompMode: \"1\"\n", "decomp.ppd");
  vars[1] = "ZOR_JOBCOPY_SWITCH=" + flag;
  vars.push_back("ZOR_JOBCOPY_DIR=" + copies.path());
  Result r = RunWithFile(job, vars);
  EXPECT_EQ(r.status, 0);
  std::vector<std::string> names = fftest::ListDir(copies.path());
  ASSERT_EQ(names.size(), 1u);
  const std::string copy = fftest::ReadFile(copies / names[0]);
  EXPECT_EQ(copy.size(), r.out.size());
  EXPECT_TRUE(copy == r.out);
  EXPECT_LT(r.out.find("@PSBR=-2"), r.out.find("@PJL ENTER LANGUAGE"));
}

// Waits (at most 5 s) until the child sleeps in a write to its standard
// output, the pipe holding all it will take for now: the bytes in it (at
// least one). -1 when the child ended first.
int WaitUntilBlockedOnOutput(const Child& c) {
  const std::string proc = "/proc/" + std::to_string(c.pid);
  const std::string writingStdout = std::to_string(SYS_write) + " 0x1 ";
  for (int i = 0; i < 500; ++i) {
    int queued = -1;
    ioctl(c.outFd, FIONREAD, &queued);
    const std::string stat = fftest::ReadFile(proc + "/stat");
    const size_t paren = stat.rfind(')');
    if (paren == std::string::npos || stat.compare(paren + 2, 1, "Z") == 0) return -1;
    const bool sleeping = stat.compare(paren + 2, 1, "S") == 0;
    if (queued > 0 && sleeping && fftest::ReadFile(proc + "/syscall").rfind(writingStdout, 0) == 0) return queued;
    usleep(10000);
  }
  return -1;
}

// A page's line goes out only once the printer took the page's end: while
// the printer's pipe is full and the filter waits to write more, every page
// it has logged ends in what the printer holds (read so far, and the pipe's
// content), never in what is still in the filter's buffers.
TEST_F(ProgramTest, PageLinesOnlyForPagesThePrinterTook) {
  std::string job = dir_ / "job.ps";
  std::string data = "%!PS\n" + kDialogProlog;
  for (int p = 1; p <= 150; ++p) data += "bp\n(page " + std::to_string(p) + ")" + std::string(1000, 'x') + "\nep\n";
  fftest::WriteFile(job, data);
  // A printer that takes 4 KB at a time: far less than the filter's buffers.
  Child c = Spawn({ZOR_PREFILTER_K15, "7", "alice", "report", "1", "", job}, vars_, "", false,
                  [] { fcntl(1, F_SETPIPE_SZ, 4096); });
  int rounds = 0;
  for (int held; (held = WaitUntilBlockedOnOutput(c)) > 0;) {
    ++rounds;
    // What the filter logged while it waits, then what the printer holds.
    char buf[65536];
    const int flags = fcntl(c.errFd, F_GETFL);
    fcntl(c.errFd, F_SETFL, flags | O_NONBLOCK);
    for (ssize_t n; (n = read(c.errFd, buf, sizeof buf)) > 0;) c.err.append(buf, static_cast<size_t>(n));
    fcntl(c.errFd, F_SETFL, flags);
    for (int left = held; left > 0;) {
      const ssize_t n = read(c.outFd, buf, static_cast<size_t>(std::min<int>(left, sizeof buf)));
      ASSERT_GT(n, 0);
      c.out.append(buf, static_cast<size_t>(n));
      left -= static_cast<int>(n);
    }
    size_t ends = 0;
    for (size_t at = c.out.find("\nep\n"); at != std::string::npos; at = c.out.find("\nep\n", at + 1)) ++ends;
    const size_t last = c.err.rfind("PAGE:");
    const int logged = last == std::string::npos ? 0 : std::stoi(c.err.substr(last + 5));
    ASSERT_LE(static_cast<size_t>(logged), ends) << "page " << logged << " logged, " << ends << " taken";
  }
  EXPECT_GT(rounds, 2);
  ASSERT_TRUE(Drain(c));
  EXPECT_EQ(Wait(c), 0);
  EXPECT_NE(c.err.find("PAGE:150 1\n"), std::string::npos);
}

}  // namespace
