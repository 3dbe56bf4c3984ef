#include "platform/fonts/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <mutex>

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

// The first font fontconfig lists whose property equals name: its file,
// face index and family.
bool ListedBy(const char* property, const std::string& name, std::string* file, int* index,
              std::string* family) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, property, reinterpret_cast<const FcChar8*>(name.c_str()));
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, nullptr);
  FcFontSet* set = FcFontList(nullptr, pattern, objects);
  bool found = false;
  if (set) {
    for (int i = 0; i < set->nfont && !found; ++i) {
      FcChar8* f = nullptr;
      if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &f) != FcResultMatch) continue;
      int idx = 0;
      FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &idx);
      FcChar8* fam = nullptr;
      FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &fam);
      if (file) *file = reinterpret_cast<const char*>(f);
      if (index) *index = idx;
      if (family) *family = fam ? reinterpret_cast<const char*>(fam) : name;
      found = true;
    }
    FcFontSetDestroy(set);
  }
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return found;
}

bool ListedAnyWay(const std::string& name, std::string* file, int* index, std::string* family) {
  return ListedBy(FC_FAMILY, name, file, index, family) ||
         ListedBy(FC_FULLNAME, name, file, index, family) ||
         ListedBy(FC_POSTSCRIPT_NAME, name, file, index, family);
}

// A family the configuration binds strongly in the name's place, and that
// is itself listed.
bool StrongSubstitute(const std::string& name, std::string* file, int* index, std::string* family) {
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
    if (candidate == name) continue;
    found = ListedBy(FC_FAMILY, candidate, file, index, family);
  }
  FcPatternDestroy(pattern);
  return found;
}

bool Resolve(const std::string& name, std::string* file, int* index, std::string* family) {
  if (name.empty() || !SetUp()) return false;
  return ListedAnyWay(name, file, index, family) || StrongSubstitute(name, file, index, family);
}

}  // namespace

bool FontIsPresent(const std::string& name) {
  std::lock_guard<std::mutex> hold(gLock);
  return Resolve(name, nullptr, nullptr, nullptr);
}

Face::~Face() {
  if (face_) {
    std::lock_guard<std::mutex> hold(gLock);
    FT_Done_Face(static_cast<FT_Face>(face_));
  }
}

std::shared_ptr<Face> OpenFont(const std::string& name, double size) {
  std::lock_guard<std::mutex> hold(gLock);
  std::string file, family;
  int index = 0;
  if (!(size > 0) || !Resolve(name, &file, &index, &family)) return nullptr;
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
