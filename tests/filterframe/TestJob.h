#pragma once
// A job record for tests that run the frame's phases themselves: the
// arguments (program, job-id, user, title, copies, options) live as long as
// the record, whose options are parsed from them as a program's are.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "CommonSource/FilterFrame/FilterEdition.h"
#include "CommonSource/FilterFrame/FilterJob.h"

namespace fftest {

class TestJob {
 public:
  explicit TestJob(const FilterEdition& edition, const std::string& options = "", FILE* out = stdout,
                   const std::string& title = "t", const std::string& copies = "1", const std::string& user = "alice")
      : args_{"prefilter", "1", user, title, copies, options} {
    for (std::string& a : args_) argv_.push_back(&a[0]);
    argv_.push_back(nullptr);
    job_.reset(new FilterJob(edition, static_cast<int>(args_.size()), argv_.data(), out));
  }
  FilterJob& operator*() { return *job_; }
  FilterJob* operator->() { return job_.get(); }

 private:
  std::vector<std::string> args_;
  std::vector<char*> argv_;
  std::unique_ptr<FilterJob> job_;
};

}  // namespace fftest
