/*
 * Escapes texts character by character so that they can be read back from a report line, and cuts
 * a path down to a bare name.
 */
#include "Quoting.h"

namespace pdehost {

std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out + "\"";
}

std::string lineValue(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else out += c;
  }
  return out;
}

std::string baseName(const std::string& path) {
  std::string p = path;
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  size_t slash = p.rfind('/');
  std::string b = slash == std::string::npos ? p : p.substr(slash + 1);
  size_t dot = b.rfind('.');
  // A leading dot starts no extension: ".ppd" stays whole, while "a.b.ppd" gives "a.b".
  return dot == std::string::npos || dot == 0 ? b : b.substr(0, dot);
}

}  // namespace pdehost
