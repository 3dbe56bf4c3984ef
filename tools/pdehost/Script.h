#pragma once
// The user-action script of pdehost: parsed whole before anything runs, so
// a bad line is reported before any panel sees an event.

#include <memory>
#include <string>
#include <vector>

namespace pdehost {

struct Command {
  int line = 0;
  std::string verb;
  std::vector<std::string> args;
  // For "modal": the steps of the block; for others empty.
  std::vector<Command> block;
};

// Splits one line into words: blanks separate, "..." quotes (with \" \\ \n
// \t escapes), # starts a comment outside quotes. False with *error on an
// unterminated quote or a bad escape.
bool tokenize(const std::string& line, std::vector<std::string>* words, std::string* error);

// Limits of a script: "modal" blocks nested inside one another, and the
// count of a repeated event ("step TAG up N", "backspace TAG N").
constexpr int kMaxModalDepth = 16;
constexpr long kMaxRepeatCount = 100000;

// Parses a whole script. False with *error ("line N: ...") on the first bad
// line; nothing is executed then.
bool parseScript(const std::string& text, std::vector<Command>* out, std::string* error);

}  // namespace pdehost
