#include "platform/fonts/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cctype>
#include <mutex>
#include <utility>

namespace zor {
namespace fonts {

namespace {

// One fontconfig configuration and one FreeType library for the process.
// The dialog runs on one thread; the lock only guards the set-up and the
// shared FreeType library object.
std::mutex gLock;
FT_Library gLibrary = nullptr;
bool gReady = false;

bool SetUp() {
  if (gReady) return true;
  if (!FcInit()) return false;
  if (FT_Init_FreeType(&gLibrary) != 0) return false;
  gReady = true;
  return true;
}

// The face that serves a name: its file, face index and family.
struct Found {
  std::string file;
  int index = 0;
  std::string family;
};

bool TakeFace(FcPattern* font, const std::string& name, Found* found) {
  FcChar8* f = nullptr;
  if (FcPatternGetString(font, FC_FILE, 0, &f) != FcResultMatch) return false;
  int idx = 0;
  FcPatternGetInteger(font, FC_INDEX, 0, &idx);
  FcChar8* fam = nullptr;
  FcPatternGetString(font, FC_FAMILY, 0, &fam);
  if (found) *found = Found{reinterpret_cast<const char*>(f), idx, fam ? reinterpret_cast<const char*>(fam) : name};
  return true;
}

// The first font fontconfig lists whose property equals name.
bool ListedBy(const char* property, const std::string& name, Found* found) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, property, reinterpret_cast<const FcChar8*>(name.c_str()));
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, nullptr);
  FcFontSet* set = FcFontList(nullptr, pattern, objects);
  bool ok = false;
  if (set) {
    for (int i = 0; i < set->nfont && !ok; ++i) ok = TakeFace(set->fonts[i], name, found);
    FcFontSetDestroy(set);
  }
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return ok;
}

// A style asked for: fontconfig weight and slant, -1 where the name says
// nothing (fontconfig's defaults, regular and upright, then apply).
struct Style {
  int weight = -1;
  int slant = -1;
};

// fontconfig's best face of the family in that style (its own order: a
// strong family first, then slant and weight), or of its substitute.
bool BestFace(const std::string& family, const Style& style, Found* found) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  if (style.weight >= 0) FcPatternAddInteger(pattern, FC_WEIGHT, style.weight);
  if (style.slant >= 0) FcPatternAddInteger(pattern, FC_SLANT, style.slant);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  const bool ok = match && TakeFace(match, family, found);
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return ok;
}

// A family the configuration binds strongly in the name's place, and that
// is itself listed.
bool StrongSubstitute(const std::string& name, std::string* family) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  bool found = false;
  FcValue value;
  FcValueBinding binding;
  for (int i = 0; !found && FcPatternGetWithBinding(pattern, FC_FAMILY, i, &value, &binding) == FcResultMatch;
       ++i) {
    if (value.type != FcTypeString || binding != FcValueBindingStrong) continue;
    const std::string candidate = reinterpret_cast<const char*>(value.u.s);
    if (candidate == name || !ListedBy(FC_FAMILY, candidate, nullptr)) continue;
    *family = candidate;
    found = true;
  }
  FcPatternDestroy(pattern);
  return found;
}

// The listed family that serves a family name: itself, or its strong
// substitute.
bool PresentFamily(const std::string& name, std::string* family) {
  if (ListedBy(FC_FAMILY, name, nullptr)) {
    *family = name;
    return true;
  }
  return StrongSubstitute(name, family);
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// One style word into the style; false for a word that names no style.
bool TakeStyleWord(const std::string& word, Style* style) {
  static const std::pair<const char*, int> kWeights[] = {
      {"thin", FC_WEIGHT_THIN},          {"extralight", FC_WEIGHT_EXTRALIGHT}, {"ultralight", FC_WEIGHT_EXTRALIGHT},
      {"light", FC_WEIGHT_LIGHT},        {"book", FC_WEIGHT_BOOK},             {"regular", FC_WEIGHT_REGULAR},
      {"roman", FC_WEIGHT_REGULAR},      {"normal", FC_WEIGHT_REGULAR},        {"plain", FC_WEIGHT_REGULAR},
      {"medium", FC_WEIGHT_MEDIUM},      {"demi", FC_WEIGHT_DEMIBOLD},         {"demibold", FC_WEIGHT_DEMIBOLD},
      {"semibold", FC_WEIGHT_DEMIBOLD},  {"bold", FC_WEIGHT_BOLD},             {"extrabold", FC_WEIGHT_EXTRABOLD},
      {"ultrabold", FC_WEIGHT_EXTRABOLD}, {"heavy", FC_WEIGHT_BLACK},          {"black", FC_WEIGHT_BLACK},
  };
  const std::string w = Lower(word);
  if (w == "italic") {
    style->slant = FC_SLANT_ITALIC;
    return true;
  }
  if (w == "oblique" || w == "slanted" || w == "inclined") {
    style->slant = FC_SLANT_OBLIQUE;
    return true;
  }
  for (const auto& [text, weight] : kWeights)
    if (w == text) {
      // "Roman" and the like say upright as well as regular.
      if (weight == FC_WEIGHT_REGULAR && style->slant < 0) style->slant = FC_SLANT_ROMAN;
      style->weight = weight;
      return true;
    }
  return false;
}

// A PostScript style part ("BoldOblique", "MediumItalic", "Roman"): every
// capitalised word must name a style.
bool ParseStyle(const std::string& text, Style* style) {
  if (text.empty()) return false;
  Style s;
  size_t start = 0;
  for (size_t i = 1; i <= text.size(); ++i) {
    if (i < text.size() && !std::isupper(static_cast<unsigned char>(text[i]))) continue;
    if (!TakeStyleWord(text.substr(start, i - start), &s)) return false;
    start = i;
  }
  *style = s;
  return true;
}

// The family and style a name means when it names no font itself:
// "Family-Style" (PostScript) or "Family Style words" (a full name).
bool SplitName(const std::string& name, std::string* family, Style* style) {
  const size_t dash = name.find('-');
  if (dash != std::string::npos) {
    *family = name.substr(0, dash);
    return dash > 0 && ParseStyle(name.substr(dash + 1), style);
  }
  size_t cut = name.size();
  Style scratch;
  for (size_t space = name.rfind(' ', cut); space != std::string::npos && space > 0;
       space = name.rfind(' ', cut - 1)) {
    if (!TakeStyleWord(name.substr(space + 1, cut - space - 1), &scratch)) break;
    cut = space;
  }
  if (cut == name.size()) return false;
  // The style words in reading order ("Bold Italic").
  Style s;
  size_t start = cut + 1;
  while (start < name.size()) {
    size_t end = name.find(' ', start);
    if (end == std::string::npos) end = name.size();
    TakeStyleWord(name.substr(start, end - start), &s);
    start = end + 1;
  }
  *family = name.substr(0, cut);
  *style = s;
  return true;
}

// The face a present name is served by (see the header); false when the
// name is not present.
bool Resolve(const std::string& name, Found* found) {
  if (name.empty() || !SetUp()) return false;
  std::string family;
  if (ListedBy(FC_FAMILY, name, nullptr)) return BestFace(name, Style{}, found);
  if (ListedBy(FC_FULLNAME, name, found) || ListedBy(FC_POSTSCRIPT_NAME, name, found)) return true;
  if (StrongSubstitute(name, &family)) return BestFace(family, Style{}, found);
  Style style;
  if (SplitName(name, &family, &style) && PresentFamily(family, &family)) return BestFace(family, style, found);
  return false;
}

}  // namespace

bool FontIsPresent(const std::string& name) {
  std::lock_guard<std::mutex> hold(gLock);
  return Resolve(name, nullptr);
}

Face::~Face() {
  if (face_) {
    std::lock_guard<std::mutex> hold(gLock);
    FT_Done_Face(static_cast<FT_Face>(face_));
  }
}

// Opens the face found for a name at size points (the caller holds the lock).
class FaceOpener {
 public:
  static std::shared_ptr<Face> Open(const std::string& name, const std::string& file, int index,
                                    const std::string& family, double size);
};

std::shared_ptr<Face> FaceOpener::Open(const std::string& name, const std::string& file, int index,
                                       const std::string& family, double size) {
  FT_Face ft = nullptr;
  if (FT_New_Face(gLibrary, file.c_str(), index, &ft) != 0) return nullptr;
  // 72 dots per inch: one pixel is one point.
  if (FT_Set_Char_Size(ft, 0, static_cast<FT_F26Dot6>(size * 64.0 + 0.5), 72, 72) != 0) {
    FT_Done_Face(ft);
    return nullptr;
  }
  std::shared_ptr<Face> face(new Face());
  face->requested_ = name;
  face->family_ = family;
  face->file_ = file;
  face->index_ = index;
  face->size_ = size;
  face->face_ = ft;
  return face;
}

std::shared_ptr<Face> OpenFont(const std::string& name, double size) {
  std::lock_guard<std::mutex> hold(gLock);
  Found found;
  if (!(size > 0) || !Resolve(name, &found)) return nullptr;
  return FaceOpener::Open(name, found.file, found.index, found.family, size);
}

std::shared_ptr<Face> OpenFontOrSubstitute(const std::string& name, double size) {
  std::lock_guard<std::mutex> hold(gLock);
  Found found;
  if (!(size > 0) || !SetUp()) return nullptr;
  if (!Resolve(name, &found)) {
    // fontconfig's own stand-in, in the style the name means.
    std::string family = name;
    Style style;
    if (!SplitName(name, &family, &style)) family = name, style = Style{};
    if (!BestFace(family, style, &found)) return nullptr;
  }
  return FaceOpener::Open(name, found.file, found.index, found.family, size);
}

double FaceDescent(const Face& face) {
  FT_Face ft = static_cast<FT_Face>(face.nativeFace());
  return ft ? -ft->descender * face.size() / ft->units_per_EM : 0;
}

TextExtent MeasureText(const Face& face, const std::string& utf8) {
  std::lock_guard<std::mutex> hold(gLock);
  TextExtent extent;
  FT_Face ft = static_cast<FT_Face>(face.nativeFace());
  if (!ft) return extent;
  const double perUnit = face.size() / ft->units_per_EM;
  extent.height = ft->height * perUnit;
  FT_UInt previous = 0;
  double width = 0;
  for (char32_t cp : text::DecodeUTF8Lenient(utf8)) {
    const FT_UInt glyph = FT_Get_Char_Index(ft, cp);
    if (previous && FT_HAS_KERNING(ft)) {
      FT_Vector kern;
      if (FT_Get_Kerning(ft, previous, glyph, FT_KERNING_UNSCALED, &kern) == 0) width += kern.x * perUnit;
    }
    // Unhinted advance in font units, scaled: independent of pixel fitting.
    if (FT_Load_Glyph(ft, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0)
      width += ft->glyph->advance.x * perUnit;
    previous = glyph;
  }
  extent.width = width;
  return extent;
}

}  // namespace fonts
}  // namespace zor
