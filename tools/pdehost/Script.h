#pragma once
// The user-action script of pdehost: parsed whole before anything runs, so
// a bad line is reported before any panel sees an event. One table (Script.cpp)
// holds every verb: its arguments, where it may stand and the Runner
// function that carries it out.

#include <memory>
#include <string>
#include <vector>

namespace zor::ui {
class Window;
}

namespace pdehost {

class Runner;
struct Command;

// Where a verb may stand.
enum class Place { Anywhere, TopOnly, BlockOnly };

struct Verb {
  const char* name;
  // Argument shapes: t tag, i integer, n number, w any word, c repeat count,
  // s snapshot scale, and the fixed word sets b (on off 1 0), d (up down),
  // o (ok cancel). A '?' makes the rest optional.
  const char* args;
  Place place;
  // Carries out one command of this verb, in the running window (nullptr
  // outside "modal").
  void (Runner::*run)(const Command& c, zor::ui::Window* window);
};

struct Command {
  int line = 0;
  std::string verb;
  std::vector<std::string> args;
  // For "modal": the steps of the block; for others empty.
  std::vector<Command> block;
  // The verb's row of the table; set by parseScript.
  const Verb* spec = nullptr;
};

// Splits one line into words: blanks separate, "..." quotes (with \" \\ \n
// \t escapes), # starts a comment outside quotes. False with *error on an
// unterminated quote or a bad escape.
bool tokenize(const std::string& line, std::vector<std::string>* words, std::string* error);

// Limits of a script: "modal" blocks nested inside one another, the count
// of a repeated event ("step TAG up N", "backspace TAG N"), and the scale of
// a snapshot (pixels per point: above 0, at most this).
constexpr int kMaxModalDepth = 16;
constexpr long kMaxRepeatCount = 100000;
constexpr double kMaxSnapshotScale = 64;

// The row of a verb; nullptr for an unknown one.
const Verb* findVerb(const std::string& name);

// Parses a whole script. False with *error ("line N: ...") on the first bad
// line; nothing is executed then.
bool parseScript(const std::string& text, std::vector<Command>* out, std::string* error);

}  // namespace pdehost
