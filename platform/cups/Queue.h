#pragma once
// A CUPS queue as a print dialog opens it: the PPD as the server holds it
// (with the defaults `lpadmin -o` wrote into it), and the destination's
// options, which are the queue's defaults on the server and the system's
// and the user's lpoptions for it. The server is the one the client
// configuration names (CUPS_SERVER, client.conf, the local socket).

#include <string>
#include <utility>
#include <vector>

namespace zor {
namespace cups {

class Queue {
 public:
  Queue() = default;
  ~Queue();  // removes the PPD copy
  Queue(const Queue&) = delete;
  Queue& operator=(const Queue&) = delete;

  // Asks the server for the queue; every wait for it ends within about
  // timeoutMs in all. False with *why, naming the queue and the server,
  // when the server cannot be reached or does not answer, when it has no
  // such queue, or when the queue has no PPD.
  bool open(const std::string& name, int timeoutMs, std::string* why);

  // The queue's name as the server spells it (without an instance).
  const std::string& name() const { return name_; }
  // A temporary copy of the queue's PPD; it goes with the object (or with
  // removePPD, once the PPD has been read).
  const std::string& ppdPath() const { return ppdPath_; }
  void removePPD();
  // The destination's options, in the server's order.
  const std::vector<std::pair<std::string, std::string>>& options() const { return options_; }

 private:
  std::string name_;
  std::string ppdPath_;
  std::vector<std::pair<std::string, std::string>> options_;
};

// The server the client configuration names, as people write it
// ("localhost:631", "/run/cups/cups.sock").
std::string ServerName();

}  // namespace cups
}  // namespace zor
