// Which PostScript a job is, from the names its prolog defines.
#include "CommonSource/FilterFrame/JobForm.h"

#include <cstring>

namespace {

// Delimiters of PostScript: they end a name.
bool Delimiter(char c) {
  switch (c) {
    case ' ': case '\t': case '\r': case '\n': case '\f': case '\0':
    case '{': case '}': case '[': case ']': case '(': case ')': case '<': case '>': case '/': case '%':
      return true;
    default:
      return false;
  }
}

}  // namespace

JobForm JobFormOfNames(const JobPageEndNames& n) {
  JobForm form(JobForm::Cups);
  form.definesEp_ = n.ep && n.pgsave;
  form.definesEndp_ = n.endp && n.pm;
  if (form.definesEp_ || form.definesEndp_) form.kind_ = JobForm::Dialog;
  form.keepsMatrix_ = n.keepsMatrix;
  return form;
}

void DefinitionReader::Feed(const char* p, size_t n) {
  for (size_t k = 0; k < n; ++k) {
    const char c = p[k];
    switch (state_) {
      case State::Comment:
        return;  // to the line's end
      case State::String:
        if (escaped_) escaped_ = false;
        else if (c == '\\') escaped_ = true;
        else if (c == '(') ++stringDepth_;
        else if (c == ')' && --stringDepth_ == 0) state_ = State::Code;
        break;
      case State::Hex:
        if (c == '>') state_ = State::Code;
        break;
      case State::ASCII85:
        if (tilde_ && c == '>') state_ = State::Code;
        tilde_ = c == '~';
        break;
      case State::Name:
      case State::Word:
        if (!Delimiter(c)) {
          if (nameLength_ < kNameMax) name_[nameLength_] = c;
          if (nameLength_ <= kNameMax) ++nameLength_;
          break;
        }
        if (state_ == State::Name) EndName();
        else EndWord();
        Code(c);
        break;
      case State::Code:
        Code(c);
        break;
    }
  }
}

// A byte of code: what it opens, given what came just before it.
void DefinitionReader::Code(char c) {
  if (lessThan_) {
    lessThan_ = false;
    if (c == '<') return;  // a dictionary
    if (c == '~') {
      state_ = State::ASCII85;
      tilde_ = false;
      return;
    }
    state_ = State::Hex;
    if (c == '>') state_ = State::Code;
    return;
  }
  if (slash_) {
    slash_ = false;
    if (c == '/') {
      // An immediately evaluated name is no definition, nor run: a word
      // longer than any of ours.
      state_ = State::Word;
      nameLength_ = kNameMax + 1;
      return;
    }
    if (!Delimiter(c)) {
      state_ = State::Name;
      name_[0] = c;
      nameLength_ = 1;
      return;
    }
  }
  switch (c) {
    case '%':
      state_ = State::Comment;
      break;
    case '(':
      state_ = State::String;
      stringDepth_ = 1;
      escaped_ = false;
      break;
    case '<':
      lessThan_ = true;
      break;
    case '/':
      slash_ = true;
      break;
    case '{':
      ++depth_;
      break;
    case '}':
      if (depth_ > 0) --depth_;
      break;
    default:
      if (!Delimiter(c)) {
        state_ = State::Word;
        name_[0] = c;
        nameLength_ = 1;
      }
      break;
  }
}

void DefinitionReader::EndName() {
  state_ = State::Code;
  auto is = [this](const char* w) { return nameLength_ == strlen(w) && memcmp(name_, w, nameLength_) == 0; };
  if (is("ep")) names_->ep = true;
  else if (is("pgsave")) names_->pgsave = true;
  else if (is("endp")) names_->endp = true;
  else if (is("pm")) names_->pm = true;
}

// An executable name ends: "currentmatrix" outside a procedure runs as the
// prolog or setup is read.
void DefinitionReader::EndWord() {
  state_ = State::Code;
  static const char kCurrentMatrix[] = "currentmatrix";
  if (depth_ == 0 && nameLength_ == sizeof kCurrentMatrix - 1 && memcmp(name_, kCurrentMatrix, nameLength_) == 0)
    names_->keepsMatrix = true;
}

void DefinitionReader::EndLine() {
  // A line end ends a comment and a name and is blank space in code; a
  // string and a hexadecimal or ASCII85 string go on over it.
  if (state_ == State::Name) EndName();
  if (state_ == State::Word) EndWord();
  if (state_ == State::Comment) state_ = State::Code;
  if (lessThan_) state_ = State::Hex;  // "<" and the line's end: a hexadecimal string opens
  lessThan_ = slash_ = escaped_ = tilde_ = false;
}
