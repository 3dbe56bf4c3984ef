// Nib loading: the properties of each view kind.
#include <sstream>

#include "platform/nib/NibLoader.h"

namespace zor {
namespace nib {

namespace {

// Accepts a relative name with no ".." among its parts. Whole parts are compared: "icons/../x" is
// refused, while "icons/a..b" passes.
bool safeResourceName(const std::string& name) {
  if (name.empty() || name[0] == '/') return false;
  std::stringstream ss(name);
  std::string part;
  while (std::getline(ss, part, '/')) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

// Sets the common properties, then those of the kind. The casts below rely on makeView having
// matched the object to its kind. Each group of keys is read before its setters run, but a later
// fault leaves the earlier settings in place, so a view that failed must be dropped.
bool Loader::configureView(ui::View& v, const std::string& kind, const json& d,
                           const Where& where) {
  // Tag, enabled, hidden and title are set even when absent, to 0, true, false and empty, so a
  // registered class cannot keep its own values for them. An absent frame leaves the view's frame
  // alone.
  int tag = 0;
  if (!getInt(d, "tag", &tag, where)) return false;
  v.setTag(tag);
  auto fr = d.find("frame");
  if (fr != d.end()) {
    if (!fr->is_array() || fr->size() != 4) return fail(where, "\"frame\" must be [x, y, width, height]");
    double f[4];
    for (size_t i = 0; i < 4; ++i) {
      if (!(*fr)[i].is_number()) return fail(where, "\"frame\" must hold numbers");
      f[i] = (*fr)[i].get<double>();
    }
    v.setFrame(ui::Rect{f[0], f[1], f[2], f[3]});
  }
  bool enabled = true, hidden = false;
  if (!getBool(d, "enabled", &enabled, where) || !getBool(d, "hidden", &hidden, where)) return false;
  v.setEnabled(enabled);
  v.setHidden(hidden);
  std::string title;
  if (!getString(d, "title", &title, where)) return false;
  // A static text takes its title as its default text instead, further down.
  if (kind != "statictext") v.setTitle(title);

  if (kind == "popup") {
    auto& p = static_cast<ui::PopUpButton&>(v);
    bool menu = true, autoenable = true, pulls = false;
    std::string menuTitle;
    if (!getBool(d, "menu", &menu, where) || !getBool(d, "autoenablesItems", &autoenable, where) ||
        !getBool(d, "pullsDown", &pulls, where) || !getString(d, "menuTitle", &menuTitle, where))
      return false;
    // Settled before any item is added; menuTitle is used only when "menu" is true.
    if (menu) p.setMenu(menuTitle);
    else p.removeMenu();
    p.setAutoenablesItems(autoenable);
    p.setPullsDown(pulls);
    auto items = d.find("items");
    if (items != d.end()) {
      if (!items->is_array()) return fail(where, "\"items\" must be a list");
      for (size_t i = 0; i < items->size(); ++i) {
        const json& item = (*items)[i];
        const Where itemWhere = where.key("items").index(i);
        // A plain string is the short form of an item: it gives the title, and the tag and enabled
        // state stay as the popup made them.
        if (item.is_string()) {
          p.addItemWithTitle(item.get<std::string>());
          continue;
        }
        if (!item.is_object()) return fail(itemWhere, "an item must be a string or an object");
        if (!checkKeys(item, {"title", "tag", "enabled", "represented"}, {}, itemWhere)) return false;
        std::string t, rep;
        int itemTag = 0;
        bool itemEnabled = true;
        if (!getString(item, "title", &t, itemWhere) || !getInt(item, "tag", &itemTag, itemWhere) ||
            !getBool(item, "enabled", &itemEnabled, itemWhere) ||
            !getString(item, "represented", &rep, itemWhere))
          return false;
        p.addItemWithTitle(t);
        // Adding returns no item, so the new one is fetched as the last: after the third add the
        // count is 3 and the index 2.
        ui::MenuItem* mi = p.itemAtIndex(p.numberOfItems() - 1);
        mi->tag = itemTag;
        mi->enabled = itemEnabled;
        // Tests for the key and not for an empty text, so "represented": "" still sets an empty
        // represented object.
        if (item.contains("represented")) mi->representedObject = rep;
      }
    }
    // Read after the items are in, so the default is the popup's own selection among them and an
    // absent key selects that same index again.
    int selected = p.indexOfSelectedItem();
    if (!getInt(d, "selected", &selected, where)) return false;
    p.selectItemAtIndex(selected);
  } else if (kind == "button") {
    auto& b = static_cast<ui::Button&>(v);
    std::string type = "push", group, key;
    int state = 0;
    if (!getString(d, "type", &type, where) || !getInt(d, "state", &state, where) ||
        !getString(d, "radioGroup", &group, where) || !getString(d, "keyEquivalent", &key, where))
      return false;
    // "switch" and "checkbox" mean the same type. An absent type gives a push button, but an
    // explicit empty one is an error.
    if (type == "push") b.setButtonType(ui::ButtonType::Push);
    else if (type == "switch" || type == "checkbox") b.setButtonType(ui::ButtonType::Switch);
    else if (type == "radio") b.setButtonType(ui::ButtonType::Radio);
    else return fail(where, "unknown button type \"" + type + "\"");
    b.setState(state);
    b.setRadioGroup(group);
    b.setKeyEquivalent(key);
  } else if (kind == "textfield" || kind == "statictext") {
    auto& t = static_cast<ui::TextField&>(v);
    bool isStatic = kind == "statictext";
    // Both kinds share this branch and differ in their defaults: a static text starts not
    // editable, not selectable and without a border, and the nib may override each of these.
    bool editable = !isStatic, selectable = !isStatic, bordered = !isStatic, secure = false;
    // A static text with only the title "Name:" shows "Name:". If "text" is given too it wins,
    // even when empty. A text field keeps its title apart and starts with an empty text.
    std::string text = isStatic ? title : std::string();
    std::string align;
    if (!getString(d, "text", &text, where) || !getBool(d, "editable", &editable, where) ||
        !getBool(d, "selectable", &selectable, where) || !getBool(d, "bordered", &bordered, where) ||
        !getBool(d, "secure", &secure, where) || !getString(d, "alignment", &align, where))
      return false;
    t.setEditable(editable);
    t.setSelectable(selectable);
    t.setBordered(bordered);
    t.setSecure(secure);
    // An empty alignment counts as absent and leaves the field's own.
    if (!align.empty()) {
      if (align == "left") t.setAlignment(ui::TextAlignment::Left);
      else if (align == "right") t.setAlignment(ui::TextAlignment::Right);
      else if (align == "center") t.setAlignment(ui::TextAlignment::Center);
      else if (align == "justified") t.setAlignment(ui::TextAlignment::Justified);
      else if (align == "natural") t.setAlignment(ui::TextAlignment::Natural);
      else return fail(where, "unknown alignment \"" + align + "\"");
    }
    auto font = d.find("font");
    if (font != d.end()) {
      if (!font->is_object()) return fail(where, "\"font\" must be an object");
      const Where fontWhere = where.key("font");
      if (!checkKeys(*font, {"name", "size", "bold"}, {}, fontWhere)) return false;
      // Starts from the default font, not the field's present one, so a font that gives only
      // "bold" takes the default name and size.
      ui::Font f;
      if (!getString(*font, "name", &f.name, fontWhere) || !getNumber(*font, "size", &f.size, fontWhere) ||
          !getBool(*font, "bold", &f.bold, fontWhere))
        return false;
      t.setFont(f);
    }
    // Black only fills the variable; without "textColor" the field's own colour stays. A list of
    // three numbers gets an alpha of 1.
    ui::Color color = ui::Color::black();
    bool hasColor = false;
    if (!getColor(d, "textColor", &color, &hasColor, where)) return false;
    if (hasColor) t.setTextColor(color);
    t.setStringValue(text);
  } else if (kind == "stepper") {
    auto& s = static_cast<ui::Stepper&>(v);
    // The defaults are the control's present values, so a nib may change just one of them and a
    // registered class keeps the rest.
    double mn = s.minValue(), mx = s.maxValue(), inc = s.increment(), val = s.doubleValue();
    if (!getNumber(d, "min", &mn, where) || !getNumber(d, "max", &mx, where) ||
        !getNumber(d, "increment", &inc, where) || !getNumber(d, "value", &val, where))
      return false;
    s.setMinValue(mn);
    s.setMaxValue(mx);
    s.setIncrement(inc);
    // The value goes in last, when the limits and increment are already the nib's, so that it is
    // never measured against the old range.
    s.setDoubleValue(val);
  } else if (kind == "slider") {
    auto& s = static_cast<ui::Slider&>(v);
    double mn = s.minValue(), mx = s.maxValue(), val = s.doubleValue();
    // Unlike the range and value, the tick settings do not start from the control: absent keys set
    // no tick marks and free values.
    int ticks = 0;
    bool only = false;
    if (!getNumber(d, "min", &mn, where) || !getNumber(d, "max", &mx, where) ||
        !getNumber(d, "value", &val, where) || !getInt(d, "ticks", &ticks, where) ||
        !getBool(d, "ticksOnly", &only, where))
      return false;
    s.setMinValue(mn);
    s.setMaxValue(mx);
    s.setNumberOfTickMarks(ticks);
    s.setAllowsTickMarkValuesOnly(only);
    // A slider disabled in the nib still starts at the nib's value.
    bool wasEnabled = s.isEnabled();
    // The nib's "enabled" was applied with the common properties, so the slider may be disabled by
    // now. It is enabled for this one call and then put back as it was.
    s.setEnabled(true);
    s.setDoubleValue(val);
    s.setEnabled(wasEnabled);
  } else if (kind == "colorwell") {
    auto& c = static_cast<ui::ColorWell&>(v);
    ui::Color color = c.color();
    bool has = false;
    if (!getColor(d, "color", &color, &has, where)) return false;
    // Called only when the nib gives a colour; otherwise the well is not touched.
    if (has) c.setColor(color);
  } else if (kind == "imageview") {
    auto& iv = static_cast<ui::ImageView&>(v);
    ui::Image image;
    std::string name;
    if (!getString(d, "image", &name, where) || !getInt(d, "imageWidth", &image.width, where) ||
        !getInt(d, "imageHeight", &image.height, where))
      return false;
    if (!name.empty()) {
      if (!safeResourceName(name)) return fail(where, "image name \"" + name + "\" leaves the resources");
      // With "res" as the resources directory, "icons/a.png" becomes "res/icons/a.png"; with none,
      // the name stays as written. The file is not opened here, so a missing image is no load
      // error at this point.
      image.path = resources_.empty() ? name : resources_ + "/" + name;
    }
    // Runs without an image name too, so the view then gets an image with an empty path and
    // whatever size was given.
    iv.setImage(image);
  } else if (kind == "timepicker") {
    auto& tp = static_cast<ui::TimePicker&>(v);
    std::string time;
    if (!getString(d, "time", &time, where)) return false;
    // An absent or empty time leaves the picker as it is. Otherwise the picker parses the text
    // itself, and its refusal becomes the load error.
    if (!time.empty() && !tp.setTimeString(time)) return fail(where, "\"time\" must be \"hh:mm\"");
  } else if (kind == "tableview") {
    return configureTable(static_cast<ui::TableView&>(v), d, where);
  } else if (kind == "tabview") {
    return configureTabs(static_cast<ui::TabView&>(v), d, where);
  }
  // Plain views and boxes come straight here, having only the common properties.
  return true;
}

// A list of objects under key (absent: nothing to do): each checked for its
// keys and handed to fn with its place ("key[i]").
bool Loader::eachObject(const json& d, const char* key, const std::set<std::string>& keys, const Where& where,
                        const std::function<bool(const json&, const Where&)>& fn) {
  auto list = d.find(key);
  if (list == d.end()) return true;
  if (!list->is_array()) return fail(where, std::string("\"") + key + "\" must be a list");
  for (size_t i = 0; i < list->size(); ++i) {
    const json& o = (*list)[i];
    const Where at = where.key(key).index(i);
    if (!o.is_object()) return fail(at, std::string("an entry of \"") + key + "\" must be an object");
    // The first fault ends the walk, and entries already handed to fn keep their effect. fn must
    // record its error through fail before it returns false, since none is added here.
    if (!checkKeys(o, keys, {}, at) || !fn(o, at)) return false;
  }
  return true;
}

// Adds the columns first, then hands over all the rows in one call.
bool Loader::configureTable(ui::TableView& table, const json& d, const Where& where) {
  const bool columnsRead = eachObject(d, "columns", {"identifier", "title", "width"}, where,
                                     [&](const json& c, const Where& at) {
                                       // Made anew for each entry, so a missing key takes the
                                       // column's default and not the value of the entry before.
                                       ui::TableColumn column;
                                       if (!getString(c, "identifier", &column.identifier, at) ||
                                           !getString(c, "title", &column.headerTitle, at) ||
                                           !getNumber(c, "width", &column.width, at))
                                         return false;
                                       table.addTableColumn(column);
                                       return true;
                                     });
  if (!columnsRead) return false;
  auto rows = d.find("rows");
  // Absent rows leave the table's own, while an empty list goes on to setRows and passes it no
  // rows.
  if (rows == d.end()) return true;
  if (!rows->is_array()) return fail(where, "\"rows\" must be a list");
  std::vector<std::vector<std::string>> cells;
  for (size_t i = 0; i < rows->size(); ++i) {
    const json& row = (*rows)[i];
    const Where rowWhere = where.key("rows").index(i);
    if (!row.is_array()) return fail(rowWhere, "a row must be a list of texts");
    // Added before the cells are read, so an empty list still makes a row. Rows may differ in
    // length: [["a","b"],["c"]] gives one of two cells and one of one.
    cells.emplace_back();
    for (const json& cell : row) {
      if (!cell.is_string()) return fail(rowWhere, "a row must be a list of texts");
      cells.back().push_back(cell.get<std::string>());
    }
  }
  // Reached only when every cell has proved to be a string, so a faulty row never leaves the table
  // partly filled.
  table.setRows(std::move(cells));
  return true;
}

// Each item's views are made as a view's subviews are; the tab view itself
// takes none, since it shows one item's view at a time.
bool Loader::configureTabs(ui::TabView& tabs, const json& d, const Where& where) {
  // The common keys allow "subviews", so it is refused here, even as an empty list. makeView calls
  // addSubviews after this, and that call then finds nothing to add.
  if (d.contains("subviews")) return fail(where, "a tab view's views go in its \"items\"");
  const bool itemsRead = eachObject(d, "items", {"identifier", "label", "subviews"}, where,
                                   [&](const json& item, const Where& at) {
                                     std::string identifier, label;
                                     if (!getString(item, "identifier", &identifier, at) ||
                                         !getString(item, "label", &label, at))
                                       return false;
                                     // This container is not entered in made_ or ids_, so no
                                     // outlet can name it; the views inside it are entered as
                                     // usual.
                                     auto view = std::make_shared<ui::View>();
                                     // Passing the item as the description lets addSubviews read
                                     // its "subviews" key, with places such as
                                     // "items[0].subviews[1]". The depth count carries on from the
                                     // tab view's own level.
                                     if (!addSubviews(*view, item, at)) return false;
                                     tabs.addTabViewItem(identifier, label, view);
                                     return true;
                                   });
  if (!itemsRead) return false;
  // Read after the items are added, so the default is the tab view's own choice among them.
  int selected = tabs.indexOfSelectedTabViewItem();
  if (!getInt(d, "selected", &selected, where)) return false;
  // With three items, -1 to 2 are accepted and 3 is refused; -1 stands for no selection. The
  // default goes through the same check.
  if (selected < -1 || selected >= tabs.numberOfTabViewItems())
    return fail(where, "\"selected\" names no item");
  tabs.selectTabViewItemAtIndex(selected);
  return true;
}

}  // namespace nib
}  // namespace zor
