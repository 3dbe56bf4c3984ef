/*
 * Turns the text of a user-action script into a list of commands, all checked before one is run.
 * parseScript takes the text line by line, has tokenize split each line into words, finds the
 * verb's row with findVerb and lets checkArgs hold the words against the shapes in that row. Each
 * command keeps a pointer to its row, and a "modal" command also holds the commands up to its
 * "end" in its own block. The first bad line empties the output list, so a caller gets the whole
 * script or nothing.
 */
#include "Script.h"

#include <cstdlib>
#include <sstream>

#include "Runner.h"

namespace pdehost {

// On failure the words read before the bad one stay in *words, so a caller must look at the result
// first.
bool tokenize(const std::string& line, std::vector<std::string>* words, std::string* error) {
  words->clear();
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    // Seen only where a word would begin: a#b is one word, and a # between quotes is taken by the
    // loop below.
    if (c == '#') break;
    std::string word;
    if (c == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char d = line[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        if (d == '\\') {
          // A backslash that ends the line leaves closed false, so it is reported as an
          // unterminated quote.
          if (i >= line.size()) break;
          char e = line[i++];
          switch (e) {
            case '"': word += '"'; break;
            case '\\': word += '\\'; break;
            case 'n': word += '\n'; break;
            case 't': word += '\t'; break;
            default:
              *error = std::string("unknown escape \\") + e;
              return false;
          }
          continue;
        }
        word += d;
      }
      if (!closed) {
        *error = "unterminated quote";
        return false;
      }
      // A closing quote must be followed by a blank or the line's end: "ab"c is refused rather
      // than read as one word or two.
      if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
        *error = "text after a closing quote";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
        if (line[i] == '"') {
          *error = "quote inside a word";
          return false;
        }
        word += line[i++];
      }
    }
    // An empty pair of quotes reaches this too and counts as an argument, which is how a script
    // passes an empty text.
    words->push_back(word);
  }
  return true;
}

namespace {

// An optional sign and one to nine digits: the largest value is 999999999, which fits a 32-bit
// int, so later conversions cannot overflow.
bool isInteger(const std::string& s) {
  if (s.empty()) return false;
  size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
  if (i == s.size() || s.size() - i > 9) return false;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
  }
  return true;
}

// Takes whatever strtod reads to the last character, so this check sets no range; a shape that
// needs one must add it, as 's' does.
bool isNumber(const std::string& s) {
  if (s.empty()) return false;
  char* end = nullptr;
  std::strtod(s.c_str(), &end);
  return end && *end == '\0';
}

// Walks the shape string and the arguments side by side; '?' uses up no argument. With "td?c", the
// arguments "5 up" satisfy t and d, and c then finds nothing left but optional is set, so the
// command passes. "5" alone runs out at d, before the '?', and is a missing argument.
bool checkArgs(const Command& c, std::string* why) {
  const char* p = c.spec->args;
  size_t n = 0;
  bool optional = false;
  for (; *p; ++p) {
    if (*p == '?') {
      optional = true;
      continue;
    }
    if (n >= c.args.size()) {
      if (optional) return true;
      *why = "missing argument";
      return false;
    }
    const std::string& a = c.args[n++];
    switch (*p) {
      case 't':
        if (!isInteger(a) && !(a.size() > 1 && a[0] == '@')) {
          *why = "\"" + a + "\" is not a view tag";
          return false;
        }
        break;
      case 'i':
        if (!isInteger(a)) {
          *why = "\"" + a + "\" is not a whole number";
          return false;
        }
        break;
      case 'n':
        if (!isNumber(a)) {
          *why = "\"" + a + "\" is not a number";
          return false;
        }
        break;
      case 'b':
        if (a != "on" && a != "off" && a != "1" && a != "0") {
          *why = "\"" + a + "\" is not on, off, 1 or 0";
          return false;
        }
        break;
      case 'd':
        if (a != "up" && a != "down") {
          *why = "\"" + a + "\" is not up or down";
          return false;
        }
        break;
      case 'o':
        if (a != "ok" && a != "cancel") {
          *why = "\"" + a + "\" is not ok or cancel";
          return false;
        }
        break;
      case 's': {
        // Refused here, by its value, before the drawing turns it into a
        // picture size: inf, nan and 1e300 are numbers too.
        const double scale = isNumber(a) ? std::strtod(a.c_str(), nullptr) : 0;
        // Written as a negated range so that nan, for which every comparison is false, is refused.
        // A word that is no number became 0 above and fails the same way.
        if (!(scale > 0 && scale <= kMaxSnapshotScale)) {
          *why = "scale " + a + " is not a number above 0 and at most " + std::to_string(static_cast<int>(kMaxSnapshotScale));
          return false;
        }
        break;
      }
      case 'c': {
        // A repeat count drives a loop of user events: bounded, so that no
        // script runs for ever.
        if (!isInteger(a)) {
          *why = "\"" + a + "\" is not a whole number";
          return false;
        }
        // isInteger has limited the digits, so strtol needs no overflow check here.
        const long count = std::strtol(a.c_str(), nullptr, 10);
        if (count < 1 || count > kMaxRepeatCount) {
          *why = "count " + a + " is not between 1 and " + std::to_string(kMaxRepeatCount);
          return false;
        }
        break;
      }
      // The shape w ends here: any word will do, even an empty one.
      default:
        break;
    }
  }
  if (n < c.args.size()) {
    *why = "too many arguments";
    return false;
  }
  return true;
}

}  // namespace

// Every verb of the script. Runner's handlers are private: this function is
// their friend, so the table is the one place where a verb is defined.
const Verb* findVerb(const std::string& name) {
  // Static, because each parsed command keeps a pointer to its row for as long as it lives. "end"
  // has no row: parseScript handles it before looking here.
  static const Verb kVerbs[] = {
      {"panel", "w", Place::TopOnly, &Runner::choosePanel},
      {"select", "ti", Place::Anywhere, &Runner::select},
      {"choose", "tw", Place::Anywhere, &Runner::choose},
      {"check", "tb", Place::Anywhere, &Runner::check},
      {"click", "t", Place::Anywhere, &Runner::click},
      {"type", "tw", Place::Anywhere, &Runner::type},
      {"clear", "t", Place::Anywhere, &Runner::clear},
      {"backspace", "t?c", Place::Anywhere, &Runner::backspace},
      {"commit", "t", Place::Anywhere, &Runner::commit},
      {"step", "td?c", Place::Anywhere, &Runner::step},
      {"slide", "tn", Place::Anywhere, &Runner::slide},
      {"color", "tnnn?n", Place::Anywhere, &Runner::color},
      {"time", "tw", Place::Anywhere, &Runner::time},
      {"alert", "i", Place::Anywhere, &Runner::alert},
      {"alert-title", "w", Place::Anywhere, &Runner::alertTitle},
      {"open", "o?w", Place::Anywhere, &Runner::open},
      {"modal", "?w", Place::Anywhere, &Runner::modal},
      {"close", "", Place::BlockOnly, &Runner::close},
      {"help", "", Place::TopOnly, &Runner::help},
      {"snapshot", "tw?s", Place::Anywhere, &Runner::snapshot},
      {"dump", "?t", Place::Anywhere, &Runner::dump},
      {"hide", "", Place::TopOnly, &Runner::hidePanels},
      {"show", "", Place::TopOnly, &Runner::showPanels},
      {"mark", "ww", Place::TopOnly, &Runner::mark},
  };
  for (const Verb& v : kVerbs)
    if (name == v.name) return &v;
  return nullptr;
}

bool parseScript(const std::string& text, std::vector<Command>* out, std::string* error) {
  out->clear();
  // Stack of open blocks: the list commands go to.
  std::vector<std::vector<Command>*> stack{out};
  std::istringstream in(text);
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& what) {
    *error = "line " + std::to_string(number) + ": " + what;
    // Emptying the output also destroys the blocks that the stack points into, so parsing has to
    // stop once this has been called.
    out->clear();
    return false;
  };
  while (std::getline(in, line)) {
    ++number;
    std::vector<std::string> words;
    std::string why;
    if (!tokenize(line, &words, &why)) return fail(why);
    // Blank and comment lines are skipped only after being counted, so error messages give the
    // line as an editor shows it.
    if (words.empty()) continue;
    Command c;
    c.line = number;
    c.verb = words[0];
    c.args.assign(words.begin() + 1, words.end());
    if (c.verb == "end") {
      if (!c.args.empty()) return fail("\"end\" takes no argument");
      if (stack.size() == 1) return fail("\"end\" without \"modal\"");
      stack.pop_back();
      continue;
    }
    c.spec = findVerb(c.verb);
    if (!c.spec) return fail("unknown command \"" + c.verb + "\"");
    // The stack's bottom entry is the script itself, so its size is one more than the number of
    // open blocks. With a limit of 16, a "modal" that finds the size at 17 would be the
    // seventeenth level and is refused below.
    const bool inBlock = stack.size() > 1;
    if (c.spec->place == Place::TopOnly && inBlock)
      return fail("\"" + c.verb + "\" is not allowed inside \"modal\"");
    if (c.spec->place == Place::BlockOnly && !inBlock)
      return fail("\"" + c.verb + "\" is only allowed inside \"modal\"");
    if (!checkArgs(c, &why)) return fail(c.verb + ": " + why);
    // Each block is a window run inside the one around it: nesting is bounded
    // so copying and running the blocks cannot exhaust the stack.
    if (c.verb == "modal" && stack.size() > static_cast<size_t>(kMaxModalDepth))
      return fail("\"modal\" blocks nested deeper than " + std::to_string(kMaxModalDepth));
    stack.back()->push_back(c);
    // The pointer leads into the command just stored, so it must be taken after the push, not from
    // c. It stays good while the block is open, because commands then go only to the innermost
    // list and the outer ones do not grow or move.
    if (c.verb == "modal") stack.push_back(&stack.back()->back().block);
  }
  if (stack.size() > 1) {
    ++number;
    return fail("\"modal\" block not closed with \"end\"");
  }
  return true;
}

}  // namespace pdehost
