#pragma once
// In-process runs of the k15 prefilter for the module tests: the stream is
// captured, the host name and its addresses are injected so no run depends
// on the machine or the network.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CommonSource/FilterFrame/FilterEdition.h"
#include "CommonSource/FilterFrame/k15/EditionK15.h"
#include "CommonSource/FilterFrame/JobFlow.h"
#include "CommonSource/FilterFrame/YWOutput.h"
#include "platform/net/Net.h"

namespace k15test {

inline std::string Fixtures() {
  const char* f = getenv("ZOR_FIXTURES");
  return std::string(f ? f : "tests/fixtures") + "/prefilter-k15";
}

inline bool FileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

inline std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

inline void WriteFile(const std::string& path, const std::string& data) {
  std::ofstream f(path, std::ios::binary);
  f.write(data.data(), static_cast<std::streamsize>(data.size()));
}

// The client the job comes from: its host name and the addresses its name
// resolves to (none: the lookup fails).
struct Client {
  std::string host = "maclab";
  std::vector<std::string> addresses = {"192.168.1.10"};
  int* lookups = nullptr;  // counts the resolver's calls when set
};

inline void InjectClient(const Client& c) {
  zor::net::SetHostNameForTesting(c.host.c_str());
  std::vector<std::string> texts = c.addresses;
  int* lookups = c.lookups;
  zor::net::SetResolverForTesting([texts, lookups](const std::string&, std::vector<zor::net::Address>* out) {
    if (lookups) ++*lookups;
    for (const std::string& t : texts) {
      zor::net::Address a;
      if (zor::net::AddressFromText(t, &a)) out->push_back(a);
    }
    return out->empty() ? -2 : 0;  // EAI_NONAME when nothing resolves
  });
}

struct Job {
  std::string options;
  std::string ppdPath;   // empty: no PPD
  std::string jobPath;
  std::string user = "alice";
  std::string title = "report";
  Client client;
};

// Runs one job with the edition; answers the captured stream.
inline std::string RunJob(const FilterEdition& edition, const Job& job, int* status = nullptr) {
  InjectClient(job.client);
  if (job.ppdPath.empty())
    unsetenv("PPD");
  else
    setenv("PPD", job.ppdPath.c_str(), 1);
  FILE* out = tmpfile();
  std::vector<std::string> args = {"prefilter-k15", "7", job.user, job.title, "1", job.options,
                                   job.jobPath};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(&a[0]);
  argv.push_back(nullptr);
  int rc = RunPrefilter(7, argv.data(), edition, out);
  if (status) *status = rc;
  fflush(out);
  long size = ftell(out);
  std::string result(static_cast<size_t>(size > 0 ? size : 0), '\0');
  rewind(out);
  if (size > 0 && fread(&result[0], 1, result.size(), out) != result.size()) result.clear();
  fclose(out);
  zor::net::ResetNetForTesting();
  return result;
}

// Bytes shown so a mismatch can be read: ESC, CR and 0x04 spelled out.
inline std::string Visible(const std::string& s) {
  std::string v;
  for (unsigned char c : s) {
    if (c == 0x1b) v += "<ESC>";
    else if (c == '\r') v += "<CR>";
    else if (c == 0x04) v += "<EOT>";
    else v += static_cast<char>(c);
  }
  return v;
}

}  // namespace k15test
