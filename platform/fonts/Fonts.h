#pragma once
// Fonts: presence, faces and text metrics, on fontconfig and FreeType.
//
// A font name is looked up as fontconfig sees it: present when fontconfig
// lists a font whose family, full name or PostScript name equals it, or when
// its configuration puts another, listed family in its place with a strong
// binding (an alias with binding "same" or "strong"), or when the name
// means a family and style ("Times-Roman", "Times Roman") whose family is
// present so. Weak substitutes (the generic fall-backs every configuration
// has) do not count: the callers then use a stand-in of their own.
//
// fontconfig is set up once per process from its usual configuration, or
// from FONTCONFIG_FILE when set (tests point it at a fixture folder).
//
// Built as its own shared library (zorfonts), loaded only by the panels
// that measure or draw text; prefilters never load it.

#include <memory>
#include <string>

#include "platform/text/Text.h"

namespace zor {
namespace fonts {

// True when a font of this name is present (see above).
bool FontIsPresent(const std::string& name);

// One font at one size: a FreeType face opened from the file fontconfig
// names. Shared between the measuring and the drawing code.
class Face {
 public:
  ~Face();
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;

  // The name asked for, and the family of the file that serves it.
  const std::string& requestedName() const { return requested_; }
  const std::string& family() const { return family_; }
  const std::string& file() const { return file_; }
  int faceIndex() const { return index_; }
  double size() const { return size_; }
  // The FreeType face (an FT_Face), for the drawing module.
  void* nativeFace() const { return face_; }

 private:
  friend class FaceOpener;
  Face() = default;
  std::string requested_, family_, file_;
  int index_ = 0;
  double size_ = 0;
  void* face_ = nullptr;
};

// The font of this name at size points; nullptr when it is not present or
// its file cannot be opened. The face is fontconfig's best match for the
// family and style the name means: a family name gives the family's
// regular face; a full or PostScript name that fontconfig lists gives that
// face; a name that lists nothing itself is read as "Family-Style"
// (PostScript, "Times-Roman", "Helvetica-BoldOblique") or "Family Style"
// (a full name, "Times Roman", "ITC Bookman Demi"), and the family, when
// present (listed or strongly substituted), gives its face nearest that
// weight and slant.
std::shared_ptr<Face> OpenFont(const std::string& name, double size);

// As OpenFont; for a name that is not present, the face fontconfig itself
// substitutes (weak bindings and its last resort included), so text can
// always be measured where any font exists. nullptr only without a font.
std::shared_ptr<Face> OpenFontOrSubstitute(const std::string& name, double size);

struct TextExtent {
  double width = 0;   // sum of unhinted advances with kerning, points
  double height = 0;  // the face's line height at its size, points
};

// The extent of a UTF-8 text set in the face. Bytes that are not UTF-8 are
// taken one by one as Latin-1 characters; characters the face lacks take
// the width of its missing-glyph box.
TextExtent MeasureText(const Face& face, const std::string& utf8);

// The face's descent at its size: from the baseline down to the bottom of
// its line (points, positive).
double FaceDescent(const Face& face);

// UTF-8 to code points, with the Latin-1 fall-back of MeasureText: the
// platform's one lenient reading (platform/text).
using text::DecodeUTF8Lenient;

}  // namespace fonts
}  // namespace zor
