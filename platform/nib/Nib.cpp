#include "platform/nib/Nib.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/nib/NibLoader.h"

namespace zor {
namespace nib {

// ---------------------------------------------------------------------------
// ClassRegistry / TopLevelObjects

void ClassRegistry::registerClass(const std::string& name, Factory factory) {
  factories_[name] = std::move(factory);
}

bool ClassRegistry::hasClass(const std::string& name) const { return factories_.count(name) != 0; }

std::shared_ptr<ui::Object> ClassRegistry::create(const std::string& name) const {
  auto it = factories_.find(name);
  if (it == factories_.end() || !it->second) return nullptr;
  return it->second();
}

ui::Object* TopLevelObjects::objectWithIdentifier(const std::string& id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

void TopLevelObjects::clear() {
  byId_.clear();
  objects_.clear();
}

// ---------------------------------------------------------------------------
// Where a place is in the nib's text

namespace {

// A reader of JSON text already known to be well formed, which finds where
// a value starts without building it. Iterative: a nib nested as deep as
// the parser takes is walked without recursion.
class TextCursor {
 public:
  explicit TextCursor(const std::string& text) : t_(text) {
    if (t_.compare(0, 3, "\xEF\xBB\xBF") == 0) pos_ = 3;  // a byte-order mark
    skipBlanks();
  }
  size_t pos() const { return pos_; }
  // Where the key last entered starts.
  size_t keyStart() const { return keyStart_; }

  // Into the value under key of the object here (the last one, as the
  // parser keeps the last of a repeated key). False, staying here, when
  // there is none.
  bool enterKey(const std::string& key) {
    if (peek() != '{') return false;
    const size_t here = pos_++;
    size_t found = std::string::npos;
    for (skipBlanks(); peek() == '"';) {
      const size_t start = pos_;
      skipString();
      const json name = json::parse(t_.begin() + start, t_.begin() + pos_, nullptr, false);
      skipBlanks();
      if (peek() == ':') ++pos_;
      skipBlanks();
      if (name.is_string() && name.get<std::string>() == key) {
        found = pos_;
        keyStart_ = start;
      }
      skipValue();
      skipBlanks();
      if (peek() != ',') break;
      ++pos_;
      skipBlanks();
    }
    pos_ = found == std::string::npos ? here : found;
    return found != std::string::npos;
  }

  // Into item i of the list here. False, staying here, when there is none.
  bool enterIndex(size_t i) {
    if (peek() != '[') return false;
    const size_t here = pos_++;
    skipBlanks();
    for (size_t n = 0; peek() != ']' && pos_ < t_.size(); ++n) {
      if (n == i) return true;
      skipValue();
      skipBlanks();
      if (peek() != ',') break;
      ++pos_;
      skipBlanks();
    }
    pos_ = here;
    return false;
  }

 private:
  char peek() const { return pos_ < t_.size() ? t_[pos_] : '\0'; }
  void skipBlanks() {
    while (pos_ < t_.size() && (t_[pos_] == ' ' || t_[pos_] == '\t' || t_[pos_] == '\n' || t_[pos_] == '\r'))
      ++pos_;
  }
  // From the opening quote to just past the closing one.
  void skipString() {
    for (++pos_; pos_ < t_.size() && t_[pos_] != '"'; ++pos_)
      if (t_[pos_] == '\\') ++pos_;
    ++pos_;
  }
  void skipValue() {
    size_t depth = 0;
    do {
      const char c = peek();
      if (c == '"') {
        skipString();
      } else if (c == '{' || c == '[') {
        ++depth;
        ++pos_;
      } else if (c == '}' || c == ']') {
        --depth;
        ++pos_;
      } else if (depth > 0) {
        ++pos_;
      } else {
        // A number, true, false or null: up to what ends it.
        while (pos_ < t_.size() && std::strchr(",]} \t\n\r", t_[pos_]) == nullptr) ++pos_;
      }
    } while (depth > 0 && pos_ < t_.size());
  }

  const std::string& t_;
  size_t pos_ = 0;
  size_t keyStart_ = 0;
};

size_t lineAt(const std::string& text, size_t offset) {
  offset = std::min(offset, text.size());
  return 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// Why the parser refused a text, and where: a second, reading-only pass
// that the parser tells its failure to (with the place, which a refused
// value no longer carries).
class SyntaxFault : public nlohmann::json_sax<json> {
 public:
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t position, const std::string&, const json::exception& e) override {
    read = position;
    what = e.what();
    return false;
  }

  std::size_t read = 0;  // the characters read, the one the parser stopped at included
  std::string what;
};

// "line 3, column 7: not valid JSON: <the parser's reason>" for a text the
// parser refused.
std::string syntaxError(const std::string& text) {
  SyntaxFault fault;
  json::sax_parse(text, &fault);
  const size_t at = std::min<size_t>(fault.read > 0 ? fault.read - 1 : 0, text.size());
  const size_t newline = at == 0 ? std::string::npos : text.rfind('\n', at - 1);
  const size_t column = at - (newline == std::string::npos ? 0 : newline + 1) + 1;
  // The parser's words without its label and place: "[json.exception.
  // parse_error.101] parse error at line 3, column 7: syntax error ..."
  // gives "syntax error ...".
  std::string why = fault.what;
  if (const size_t label = why.find("] "); label != std::string::npos) why.erase(0, label + 2);
  if (why.compare(0, 11, "parse error") == 0) {
    if (const size_t place = why.find(": "); place != std::string::npos) why.erase(0, place + 2);
  }
  return "line " + std::to_string(lineAt(text, at)) + ", column " + std::to_string(column) +
         ": not valid JSON: " + why;
}

}  // namespace

size_t Where::lineIn(const std::string& nibText) const {
  std::vector<const Node*> nodes;
  for (const Node* n = node_.get(); n->parent; n = n->parent.get()) nodes.push_back(n);
  TextCursor cursor(nibText);
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    const Node& n = **it;
    if (!(n.isKey ? cursor.enterKey(n.text) : cursor.enterIndex(n.index))) return lineAt(nibText, cursor.pos());
  }
  // A place that ends in a key is the key's line; its value may start on a
  // later one.
  const bool endsInKey = !nodes.empty() && nodes.front()->isKey;
  return lineAt(nibText, endsInKey ? cursor.keyStart() : cursor.pos());
}

// ---------------------------------------------------------------------------
// Loader

OSStatus Loader::load(const std::string& text, TopLevelObjects* list, std::string* error) {
  if (!list) {
    if (error) *error = "no list for the top-level objects";
    return kParamErr;
  }
  list->clear();
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    if (error) *error = syntaxError(text);
    return kBadFormatErr;
  }
  OSStatus status = noErr;
  if (!root.is_object()) {
    fail("", "the nib must be a JSON object");
    status = kBadFormatErr;
  } else {
    bool ok = checkKeys(root, {"format", "objects", "owner"}, {}, "nib");
    int format = 1;
    if (ok) ok = getInt(root, "format", &format, "nib");
    if (ok && format != 1) ok = fail("nib", "unsupported format " + std::to_string(format), Where().key("format"));
    auto objects = root.find("objects");
    if (ok && objects != root.end() && !objects->is_array())
      ok = fail("nib", "\"objects\" must be a list", Where().key("objects"));
    if (ok && objects != root.end()) {
      for (size_t i = 0; ok && i < objects->size(); ++i) {
        topWhere_ = Where().key("objects").index(i);
        auto o = makeObject((*objects)[i], topWhere_);
        if (!o) ok = false;
        else top_.push_back(o);
      }
    }
    auto owner = root.find("owner");
    if (ok && owner != root.end()) {
      if (!owner->is_object()) ok = fail(Where().key("owner"), "must be an object");
      else if (!checkKeys(*owner, {"outlets"}, {}, Where().key("owner"))) ok = false;
      else ownerDesc_ = &*owner;
    }
    if (ok) ok = connect();
    if (!ok) status = kBadFormatErr;
  }
  if (status != noErr) {
    if (error) *error = "line " + std::to_string(errorLine_.lineIn(text)) + ": " + error_;
    return status;
  }
  list->objects_ = top_;
  list->byId_ = ids_;
  for (const Made& m : made_) m.object->awakeFromNib();
  if (owner_) owner_->awakeFromNib();
  return noErr;
}

// ---------------------------------------------------------------------------

OSStatus loadNibFromString(const std::string& json, ui::Object* owner, TopLevelObjects* list,
                           const ClassRegistry* registry, std::string* error) {
  Loader loader(owner, registry, std::string());
  return loader.load(json, list, error);
}

namespace {
OSStatus readFile(const std::string& path, std::string* out, std::string* error) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    if (error) *error = "no nib at " + path;
    return kFileNotFound;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot read " + path;
    return kIOErr;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  *out = ss.str();
  return noErr;
}

std::string dirName(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}
}  // namespace

OSStatus loadNibFile(const std::string& path, ui::Object* owner, TopLevelObjects* list,
                     const ClassRegistry* registry, std::string* error) {
  if (!list) return kParamErr;
  list->clear();
  std::string text;
  OSStatus st = readFile(path, &text, error);
  if (st != noErr) return st;
  Loader loader(owner, registry, dirName(path));
  std::string err;
  st = loader.load(text, list, &err);
  if (st != noErr && error) *error = path + ": " + err;
  return st;
}

OSStatus loadNibNamed(const Bundle& bundle, const std::string& name, ui::Object* owner,
                      TopLevelObjects* list, const ClassRegistry* registry, std::string* error) {
  if (!list) return kParamErr;
  list->clear();
  std::string path;
  OSStatus st = bundle.resourcePath(name + ".nib", "json", "", &path);
  if (st != noErr) {
    if (error) *error = "no nib \"" + name + "\" in " + bundle.resourcesPath();
    return st == kParamErr ? kParamErr : kFileNotFound;
  }
  return loadNibFile(path, owner, list, registry, error);
}

OSStatus loadNibNamedOnce(const Bundle& bundle, const std::string& name, ui::Object* owner,
                          std::unique_ptr<TopLevelObjects>* list, const ClassRegistry* registry,
                          std::string* error) {
  if (!list) return kParamErr;
  if (*list) return noErr;
  auto fresh = std::make_unique<TopLevelObjects>();
  OSStatus st = loadNibNamed(bundle, name, owner, fresh.get(), registry, error);
  if (st == noErr) *list = std::move(fresh);
  return st;
}

}  // namespace nib
}  // namespace zor
