// Text of the dialog's views: the faces the nib's fonts draw with, and
// labels laid out in a rectangle (one line centred, or wrapped from the top).

#include <iterator>
#include <map>
#include <tuple>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/fonts/Fonts.h"
#include "platform/graphics/ViewDrawing.h"

namespace zor {
namespace graphics {

namespace {

// Faces tried, in order, for a font the machine does not have (and for the
// system font): common sans-serif faces by their PostScript names (a family
// name may open any of its styles), then the stand-in every font lookup of
// the platform falls back to.
const char* const kRegular[] = {"LiberationSans", "NimbusSans-Regular", "ArialMT", "Helvetica",
                                "DejaVuSans", "Courier"};
const char* const kBold[] = {"LiberationSans-Bold", "NimbusSans-Bold", "Arial-BoldMT", "Helvetica-Bold",
                             "DejaVuSans-Bold", "Courier-Bold", "Courier"};

std::mutex gFacesLock;

std::shared_ptr<fonts::Face> Open(const std::string& name, bool bold, double size) {
  static std::map<std::tuple<std::string, bool, double>, std::shared_ptr<fonts::Face>> faces;
  static std::map<std::pair<std::string, bool>, std::string> resolved;  // asked -> face opened
  std::lock_guard<std::mutex> lock(gFacesLock);
  const auto key = std::make_tuple(name, bold, size);
  if (auto it = faces.find(key); it != faces.end()) return it->second;
  std::shared_ptr<fonts::Face> face;
  if (auto r = resolved.find({name, bold}); r != resolved.end()) {
    face = r->second.empty() ? nullptr : fonts::OpenFont(r->second, size);
  } else {
    std::vector<std::string> tries;
    if (!name.empty() && name != "System") {
      if (bold) tries.push_back(name + " Bold");
      tries.push_back(name);
    }
    if (bold) tries.insert(tries.end(), std::begin(kBold), std::end(kBold));
    else tries.insert(tries.end(), std::begin(kRegular), std::end(kRegular));
    std::string chosen;
    for (const auto& t : tries) {
      if ((face = fonts::OpenFont(t, size))) {
        chosen = t;
        break;
      }
    }
    resolved[{name, bold}] = chosen;
  }
  faces[key] = face;
  return face;
}

// UTF-8 split into words (blank-separated) and paragraphs (newlines).
std::vector<std::vector<std::string>> Paragraphs(const std::string& text) {
  std::vector<std::vector<std::string>> out(1);
  std::string word;
  auto flush = [&] {
    if (!word.empty()) out.back().push_back(word);
    word.clear();
  };
  for (char c : text) {
    if (c == '\n') {
      flush();
      out.emplace_back();
    } else if (c == ' ' || c == '\t') {
      flush();
    } else {
      word += c;
    }
  }
  flush();
  return out;
}

}  // namespace

std::shared_ptr<fonts::Face> UIFace(const ui::Font& font) {
  const double size = font.size > 0 ? font.size : 13.0;
  return Open(font.name, font.bold, size);
}

double TextWidth(const std::string& utf8, const ui::Font& font) {
  auto face = UIFace(font);
  return face ? fonts::MeasureText(*face, utf8).width : 0;
}

void DrawTextIn(Context& context, const std::string& utf8, const ui::Font& font, const Rect& rect, HAlign align,
                const Color& color, bool wrap) {
  auto face = UIFace(font);
  if (!face || utf8.empty()) return;
  const double lineHeight = fonts::MeasureText(*face, "Ag").height;
  const double descent = fonts::FaceDescent(*face);
  auto drawLine = [&](const std::string& line, double baseline) {
    const double width = fonts::MeasureText(*face, line).width;
    double x = rect.x;
    if (align == HAlign::Center) x = rect.x + (rect.width - width) / 2;
    else if (align == HAlign::Right) x = rect.maxX() - width;
    context.drawText(line, *face, Point{x, baseline}, color);
  };
  if (!wrap) {
    drawLine(utf8, rect.y + (rect.height - lineHeight) / 2 + descent);
    return;
  }
  // Greedy wrapping; a word wider than the line stands alone (and is cut).
  std::vector<std::string> lines;
  for (const auto& words : Paragraphs(utf8)) {
    std::string line;
    for (const auto& w : words) {
      const std::string candidate = line.empty() ? w : line + " " + w;
      if (!line.empty() && fonts::MeasureText(*face, candidate).width > rect.width) {
        lines.push_back(line);
        line = w;
      } else {
        line = candidate;
      }
    }
    lines.push_back(line);
  }
  double baseline = rect.maxY() - (lineHeight - descent);
  for (const auto& l : lines) {
    if (baseline + lineHeight - descent < rect.y) break;
    drawLine(l, baseline);
    baseline -= lineHeight;
  }
}

}  // namespace graphics
}  // namespace zor
