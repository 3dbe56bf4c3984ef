// The text trees of views and windows that the dialog host's report shows.
#include "platform/views/Views.h"

#include <string>
#include <vector>

namespace zor {
namespace ui {

namespace {
// The escapes keep a text with line breaks on one line, which the one-line-per-view layout depends
// on. The text a"b comes out as "a\"b"; bytes not named here, UTF-8 sequences included, pass
// through unchanged.
std::string quote(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string quoteList(const std::vector<std::string>& texts) {
  std::string out = "[";
  for (size_t i = 0; i < texts.size(); ++i) out += (i ? "," : "") + quote(texts[i]);
  return out + "]";
}
}  // namespace

std::string dumpView(const View& view, int indent) {
  // indent counts levels, not spaces, and must not be negative: the cast to size_t would turn -1
  // into an enormous length.
  std::string line(static_cast<size_t>(indent) * 2, ' ');
  line += view.kind();
  line += " tag=" + std::to_string(view.tag());
  if (!view.title().empty()) line += " title=" + quote(view.title());
  if (auto* popup = dynamic_cast<const PopUpButton*>(&view)) {
    line += " items=[";
    for (int i = 0; i < popup->numberOfItems(); ++i) {
      if (i) line += ",";
      const MenuItem* item = popup->itemAtIndex(i);
      line += quote(item->title);
      // The mark stands outside the quotes, so a title that itself contains "(disabled)" can't be
      // mistaken for it.
      if (!item->enabled) line += "(disabled)";
    }
    line += "]";
  }
  if (auto* table = dynamic_cast<const TableView*>(&view)) {
    std::vector<std::string> headers;
    for (const auto& column : table->tableColumns()) headers.push_back(column.headerTitle);
    line += " columns=" + quoteList(headers);
  }
  if (auto* tabs = dynamic_cast<const TabView*>(&view)) line += " items=" + quoteList(tabs->itemLabels());
  std::string value = view.valueDescription();
  // Text fields, labels included since StaticText derives from TextField, print value="" when
  // empty; other kinds leave the part out.
  if (!value.empty() || dynamic_cast<const TextField*>(&view)) line += " value=" + quote(value);
  if (auto* slider = dynamic_cast<const Slider*>(&view)) {
    // %g gives at most 13 characters per number here, so the longest line still fits. A slider
    // with its initial settings adds " range=0..100 ticks=0".
    char range[96];
    std::snprintf(range, sizeof range, " range=%g..%g ticks=%d%s", slider->minValue(), slider->maxValue(),
                  slider->numberOfTickMarks(), slider->allowsTickMarkValuesOnly() ? " ticksonly" : "");
    line += range;
  }
  line += std::string(" enabled=") + (view.isEnabled() ? "1" : "0");
  line += std::string(" hidden=") + (view.isHidden() ? "1" : "0");
  line += "\n";
  // Hidden views are descended into as well, so the tree shows controls that are not on screen.
  for (const auto& child : view.subviews()) line += dumpView(*child, indent + 1);
  return line;
}

std::string dumpWindow(const Window& window, int indent) {
  std::string line(static_cast<size_t>(indent) * 2, ' ');
  line += "window";
  if (!window.identifier().empty()) line += " id=" + window.identifier();
  line += " title=" + quote(window.title());
  line += std::string(" visible=") + (window.isVisible() ? "1" : "0");
  line += "\n";
  // The content view gets no line of its own; its subviews appear one level below the window, and
  // its own state is not shown.
  for (const auto& child : window.contentView()->subviews()) line += dumpView(*child, indent + 1);
  return line;
}

}  // namespace ui
}  // namespace zor
