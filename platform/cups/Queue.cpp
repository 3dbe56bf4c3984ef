#include "platform/cups/Queue.h"

#include <unistd.h>

#include <chrono>
#include <cstring>

#include "platform/cups/Cups.h"

namespace zor {
namespace cups {

namespace {

using Clock = std::chrono::steady_clock;

// libcups asks at each silent second whether to go on waiting: until the
// deadline of the whole exchange.
int stillWaiting(http_t*, void* deadline) { return Clock::now() < *static_cast<Clock::time_point*>(deadline); }

// Why an exchange with the server failed: libcups's words, or the time it
// had when it ran out of it (libcups then reports no error of its own).
std::string failure(Clock::time_point deadline, int timeoutMs) {
  if (Clock::now() >= deadline) return "no answer within " + std::to_string((timeoutMs + 999) / 1000) + " s";
  const char* text = cupsLastErrorString();
  return text && *text ? text : "no answer";
}

}  // namespace

std::string ServerName() {
  const std::string server = cupsServer();
  if (!server.empty() && server[0] == '/') return server;
  // A name that carries its port already ("host:631") is left alone.
  if (server.find(':') != std::string::npos) return server;
  return server + ":" + std::to_string(ippPort());
}

Queue::~Queue() { removePPD(); }

void Queue::removePPD() {
  if (!ppdPath_.empty()) unlink(ppdPath_.c_str());
  ppdPath_.clear();
}

bool Queue::open(const std::string& name, int timeoutMs, std::string* why) {
  const std::string server = ServerName();
  const std::string queue = "queue \"" + name + "\" on the CUPS server " + server;
  Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  // libcups words a refused connection as a host that is down: said
  // plainly instead.
  http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, timeoutMs, nullptr);
  if (!http) {
    *why = "cannot open " + queue + ": the server does not answer (it cannot be reached)";
    return false;
  }
  httpSetTimeout(http, 1.0, stillWaiting, &deadline);

  // Whether the server has the queue at all: cupsGetNamedDest, not finding
  // it, looks for printers on the network and then tells a server that did
  // not answer as a queue that does not exist.
  char uri[HTTP_MAX_URI];
  const std::string printer = name.substr(0, name.find('/'));  // "office/duplex": the instance's printer
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                   printer.c_str());
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
  ipp_t* response = cupsDoRequest(http, request, "/");
  const ipp_status_t status = cupsLastError();
  ippDelete(response);
  bool ok = false;
  if (status == IPP_STATUS_ERROR_NOT_FOUND) {
    *why = "no " + queue;
  } else if (!response || status > IPP_STATUS_OK_EVENTS_COMPLETE) {
    *why = "cannot open " + queue + ": the server does not answer (" + failure(deadline, timeoutMs) + ")";
  } else if (cups_dest_t* dest = cupsGetNamedDest(http, name.c_str(), nullptr); !dest) {
    *why = "cannot open " + queue + ": " + failure(deadline, timeoutMs);
  } else {
    name_ = dest->name;
    for (int i = 0; i < dest->num_options; ++i) options_.emplace_back(dest->options[i].name, dest->options[i].value);
    cupsFreeDests(1, dest);
    // The server writes its copy to a temporary file of ours.
    if (const char* ppd = cupsGetPPD2(http, name_.c_str())) {
      ppdPath_ = ppd;
      ok = true;
    } else {
      *why = "cannot get the PPD of " + queue + ": " + failure(deadline, timeoutMs);
    }
  }
  httpClose(http);
  return ok;
}

}  // namespace cups
}  // namespace zor
