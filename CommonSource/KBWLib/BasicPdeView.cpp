/*
 * Translates the controls of a panel's view and ties some of them to PPD options. Strings come
 * from a table whose name the PPD can select, with a second lookup when that table has no
 * translation. setPPD therefore has to run before the localizing calls that depend on the PPD.
 * Popups filled from a PPD option are recorded in keywords_, and the later calls that set a value
 * or enable a control by keyword find them through that map.
 */
#include "CommonSource/KBWLib/BasicPdeView.h"

#include "CommonSource/KBWLib/KbwUtilities.h"

namespace kbwlib {

std::string ywtssnLocalizedStringForKey(const zor::Bundle* bundle, const std::string& key,
                                        const std::string& value, const std::string& table) {
  // Without a bundle the caller still gets readable text: the given value, or the key itself when
  // the value is empty.
  if (!bundle) return value.empty() ? key : value;
  std::string text = bundle->localizedString(key, value, table);
  // A result equal to the key counts as a miss in the named table. A translation that happens to
  // match its key is looked up again too, which is the cost of having no separate miss signal.
  if (!table.empty() && text == key) text = bundle->localizedString(key, value, "");
  return text;
}

std::string LocalizedFileNameFromPPD(ppd_file_t* ppd) {
  std::optional<std::string> index = CopyPPDAttribute(ppd, "ZRLocalizableFileIndex");
  // An index of "2" gives "Localizable2"; a PPD without the attribute gives an empty name.
  return index ? "Localizable" + *index : std::string();
}

void BasicPdeView::setPPD(ppd_file_t* ppd) {
  ppd_ = ppd;
  std::string name = LocalizedFileNameFromPPD(ppd);
  // A PPD without an index leaves the table name set earlier in place.
  if (!name.empty()) localizedFileName_ = name;
}

// The text now shown serves as the key, so a second pass over a control looks up its translation,
// not the original text.
std::string BasicPdeView::localize(const std::string& text) const {
  return ywtssnLocalizedStringForKey(thisBundle_.get(), text, "", localizedFileName_);
}

void BasicPdeView::localizeWindowTitle(zor::ui::Window* window) {
  if (window && !window->title().empty()) window->setTitle(localize(window->title()));
}

void BasicPdeView::localizeAllControls() {
  localizeWindowTitle(window());
  // A copy: localising never changes the tree, but stay safe if it did.
  auto subviews = this->subviews();
  for (auto& v : subviews) localizeControl(v.get());
}

void BasicPdeView::localizeControl(zor::ui::View* control) {
  if (!control) return;
  // The exact class decides: a registered subclass is treated as any view.
  const std::string cls = control->className();
  if (cls == "PopUpButton") {
    auto* popup = static_cast<zor::ui::PopUpButton*>(control);
    // Only titles change; a representedObject stored on an item stays as it was.
    for (int i = 0; i < popup->numberOfItems(); ++i) popup->itemAtIndex(i)->title = localize(popup->itemAtIndex(i)->title);
  } else if (cls == "TextField" || cls == "StaticText") {
    auto* field = static_cast<zor::ui::TextField*>(control);
    // An editable field holds a value to be entered, not a label, so its text is left alone.
    if (!field->isEditable()) field->setStringValue(localize(field->currentText()));
  } else if (cls == "Button") {
    control->setTitle(localize(control->title()));
  } else if (cls == "TableView") {
    auto* table = static_cast<zor::ui::TableView*>(control);
    for (int i = 0; i < static_cast<int>(table->tableColumns().size()); ++i)
      table->setHeaderTitle(i, localize(table->tableColumns()[static_cast<size_t>(i)].headerTitle));
  } else if (cls == "TabView") {
    // Every item, shown or not: its label, then its view.
    auto* tabs = static_cast<zor::ui::TabView*>(control);
    for (int i = 0; i < tabs->numberOfTabViewItems(); ++i) {
      zor::ui::TabViewItem* item = tabs->tabViewItemAtIndex(i);
      item->label = localize(item->label);
      // An item without a view is harmless here, as the null check at the top returns.
      localizeControl(item->view.get());
    }
  } else {
    if (!control->title().empty()) control->setTitle(localize(control->title()));
    auto subviews = control->subviews();
    for (auto& v : subviews) localizeControl(v.get());
  }
}

void BasicPdeView::localizePPDTextField(zor::ui::TextField* field, const std::string& keyword) {
  if (!field || !ppd_) return;
  ppd_option_t* option = zor::ppd::FindOption(ppd_, keyword.c_str());
  if (option) field->setStringValue(option->text);
}

void BasicPdeView::localizePPDPopup(zor::ui::PopUpButton* popup, const std::string& keyword) {
  if (!popup || !ppd_) return;
  // Recorded before the option is looked up, so the popup can be found by keyword even when the
  // PPD lacks the option. In that case its existing items also stay.
  keywords_[popup] = keyword;
  ppd_option_t* option = zor::ppd::FindOption(ppd_, keyword.c_str());
  if (!option) return;
  popup->removeAllItems();
  for (int i = 0; i < option->num_choices; ++i) {
    popup->addItemWithTitle(option->choices[i].text);
    // The title shows the PPD's readable text, while representedObject keeps the choice keyword,
    // so the selection can be mapped back without parsing the title.
    popup->itemAtIndex(popup->numberOfItems() - 1)->representedObject =
        std::string(option->choices[i].choice);
  }
}

void BasicPdeView::localizePPDControl(zor::ui::View* control, const std::string& keyword) {
  if (auto* popup = dynamic_cast<zor::ui::PopUpButton*>(control)) localizePPDPopup(popup, keyword);
  else if (auto* field = dynamic_cast<zor::ui::TextField*>(control)) localizePPDTextField(field, keyword);
}

std::string BasicPdeView::ppdKeywordForObject(zor::ui::View* control) const {
  auto it = keywords_.find(control);
  return it == keywords_.end() ? std::string() : it->second;
}

// The map is keyed by control, so this searches its values; if two controls share a keyword, only
// the first in map order is answered.
zor::ui::View* BasicPdeView::controlForKeyword(const std::string& keyword) const {
  for (const auto& entry : keywords_)
    if (entry.second == keyword) return entry.first;
  return nullptr;
}

void BasicPdeView::setValueForPPDKeyword(const std::string& value, const std::string& keyword) {
  zor::ui::View* control = controlForKeyword(keyword);
  // The value is compared with item titles, not with the choice keywords in representedObject. An
  // unknown keyword gives a null control, both casts fail and nothing happens.
  if (auto* popup = dynamic_cast<zor::ui::PopUpButton*>(control)) popup->selectItemWithTitle(value);
  else if (auto* field = dynamic_cast<zor::ui::TextField*>(control)) field->setStringValue(value);
}

void BasicPdeView::setEnabledForPPDKeyword(bool enabled, const std::string& keyword) {
  if (zor::ui::View* control = controlForKeyword(keyword)) control->setEnabled(enabled);
}

}  // namespace kbwlib
