// Pop-up buttons: items, selection and the user's pick.
#include "platform/views/Views.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

namespace zor {
namespace ui {

// Callers bring the list and selected_ into line before calling this, so observers of "items" see
// the two agree. During the "indexOfSelectedItem" notification that may come first, the list is
// already new but itemsVersion_ is still the old one.
void PopUpButton::itemsChanged() {
  // One count for all pop-ups: a pop-up made where one that is gone lived
  // never shows a version the other had.
  static std::atomic<uint64_t> changes{0};
  itemsVersion_ = ++changes;
  notifyChanged("items");
}

void PopUpButton::setMenu(const std::string& menuTitle) {
  hasMenu_ = true;
  menuTitle_ = menuTitle;
  notifyChanged("menu");
}

void PopUpButton::removeMenu() {
  hasMenu_ = false;
  menuTitle_.clear();
  notifyChanged("menu");
}

void PopUpButton::addItemWithTitle(const std::string& title) {
  MenuItem item;
  item.title = title;
  items_.push_back(std::move(item));
  // Only the first item of an empty pop-up is selected by itself. With two items and nothing
  // selected, adding a third leaves selected_ at -1.
  if (selected_ < 0 && items_.size() == 1) {
    selected_ = 0;
    notifyChanged("indexOfSelectedItem");
  }
  itemsChanged();
}

void PopUpButton::addItemsWithTitles(const std::vector<std::string>& titles) {
  // Each title notifies "items" on its own, so three titles mean three notifications.
  for (const auto& t : titles) addItemWithTitle(t);
}

void PopUpButton::insertItemWithTitle(const std::string& title, int index) {
  // An index equal to the count also goes through addItemWithTitle, so inserting into an empty
  // pop-up selects the new item as adding does.
  if (index < 0 || index >= numberOfItems()) {
    addItemWithTitle(title);
    return;
  }
  MenuItem item;
  item.title = title;
  items_.insert(items_.begin() + index, std::move(item));
  // The selection stays with its item, not its position: with 2 selected, inserting at 1 moves it
  // to 3, and inserting at 3 leaves it at 2.
  if (selected_ >= index) {
    ++selected_;
    notifyChanged("indexOfSelectedItem");
  }
  itemsChanged();
}

void PopUpButton::removeItemAtIndex(int index) {
  if (index < 0 || index >= numberOfItems()) return;
  items_.erase(items_.begin() + index);
  // Removing the selected item leaves nothing selected; no neighbour takes over. With 3 selected,
  // removing 1 moves the selection to 2.
  if (selected_ == index) {
    selected_ = -1;
    notifyChanged("indexOfSelectedItem");
  } else if (selected_ > index) {
    --selected_;
    notifyChanged("indexOfSelectedItem");
  }
  itemsChanged();
}

void PopUpButton::removeAllItems() {
  items_.clear();
  if (selected_ != -1) {
    selected_ = -1;
    notifyChanged("indexOfSelectedItem");
  }
  itemsChanged();
}

// The pointer leads into items_, so use it only until items are next added or removed.
MenuItem* PopUpButton::itemAtIndex(int index) {
  if (index < 0 || index >= numberOfItems()) return nullptr;
  return &items_[static_cast<size_t>(index)];
}

const MenuItem* PopUpButton::itemAtIndex(int index) const {
  if (index < 0 || index >= numberOfItems()) return nullptr;
  return &items_[static_cast<size_t>(index)];
}

std::string PopUpButton::itemTitleAtIndex(int index) const {
  const MenuItem* item = itemAtIndex(index);
  return item ? item->title : std::string();
}

std::vector<std::string> PopUpButton::itemTitles() const {
  std::vector<std::string> out;
  for (const auto& item : items_) out.push_back(item.title);
  return out;
}

int PopUpButton::indexOfItemWithTitle(const std::string& title) const {
  for (size_t i = 0; i < items_.size(); ++i) {
    // The first match wins, so a later item with the same title can only be reached by its index.
    if (items_[i].title == title) return static_cast<int>(i);
  }
  return -1;
}

int PopUpButton::indexOfItemWithTag(int tag) const {
  for (size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].tag == tag) return static_cast<int>(i);
  }
  return -1;
}

void PopUpButton::setItemEnabled(int index, bool enabled) {
  MenuItem* item = itemAtIndex(index);
  if (!item || item->enabled == enabled) return;
  item->enabled = enabled;
  itemsChanged();
}

void PopUpButton::selectItemAtIndex(int index) {
  // An index out of range clears the selection. Through this, selectItemWithTitle with an unknown
  // title deselects as well.
  int next = (index >= 0 && index < numberOfItems()) ? index : -1;
  if (next == selected_) return;
  selected_ = next;
  notifyChanged("indexOfSelectedItem");
}

void PopUpButton::selectItemWithTitle(const std::string& title) {
  selectItemAtIndex(indexOfItemWithTitle(title));
}

MenuItem* PopUpButton::selectedItem() { return itemAtIndex(selected_); }

std::string PopUpButton::titleOfSelectedItem() const { return itemTitleAtIndex(selected_); }

bool PopUpButton::userSelectItem(int index) {
  if (!acceptsUserEvents()) return false;
  const MenuItem* item = itemAtIndex(index);
  // Only the user's pick is stopped by a disabled item; selectItemAtIndex does not look at the
  // flag. Picking the current item again changes nothing but still sends the action.
  if (!item || !item->enabled) return false;
  selectItemAtIndex(index);
  sendAction();
  return true;
}

bool PopUpButton::userSelectItemWithTitle(const std::string& title) {
  return userSelectItem(indexOfItemWithTitle(title));
}

std::string PopUpButton::valueDescription() const { return std::to_string(selected_); }

}  // namespace ui
}  // namespace zor
