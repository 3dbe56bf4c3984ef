// Table views and tab views: columns with their header cells, rows of text
// cells, and tabs that each show one view.
#include "platform/views/Views.h"

#include <utility>

namespace zor {
namespace ui {

void TableView::addTableColumn(const TableColumn& column) {
  columns_.push_back(column);
  notifyChanged("tableColumns");
}

// The pointer leads into columns_, so use it only until the next addTableColumn.
TableColumn* TableView::tableColumnAtIndex(int index) {
  if (index < 0 || index >= static_cast<int>(columns_.size())) return nullptr;
  return &columns_[static_cast<size_t>(index)];
}

void TableView::setHeaderTitle(int column, const std::string& title) {
  TableColumn* c = tableColumnAtIndex(column);
  if (!c || c->headerTitle == title) return;
  c->headerTitle = title;
  notifyChanged("tableColumns");
}

void TableView::setRows(std::vector<std::vector<std::string>> rows) {
  rows_ = std::move(rows);
  notifyChanged("rows");
}

std::string TableView::cellText(int row, int column) const {
  // Rows may differ in length: a row with fewer cells than the table has columns reads as empty
  // text in the rest.
  if (row < 0 || row >= numberOfRows() || column < 0) return std::string();
  const std::vector<std::string>& cells = rows_[static_cast<size_t>(row)];
  return static_cast<size_t>(column) < cells.size() ? cells[static_cast<size_t>(column)] : std::string();
}

std::string TableView::valueDescription() const { return std::to_string(numberOfRows()); }

Rect TabView::contentRect() const {
  // A frame no taller than the tabs gives a content height of 0, never a negative one.
  const double height = frame().height > kTabHeight ? frame().height - kTabHeight : 0;
  return Rect{0, 0, frame().width, height};
}

void TabView::addTabViewItem(const std::string& identifier, const std::string& label, std::shared_ptr<View> view) {
  // A null view is replaced by an empty one, because selecting a tab uses the item's view without
  // a check.
  items_.push_back(TabViewItem{identifier, label, view ? std::move(view) : std::make_shared<View>()});
  notifyChanged("tabViewItems");
  // The first tab added becomes the selected one. Observers of "tabViewItems" hear of it while
  // selected_ is still negative.
  if (selected_ < 0) selectTabViewItemAtIndex(0);
}

TabViewItem* TabView::tabViewItemAtIndex(int index) {
  return const_cast<TabViewItem*>(std::as_const(*this).tabViewItemAtIndex(index));
}

const TabViewItem* TabView::tabViewItemAtIndex(int index) const {
  if (index < 0 || index >= numberOfTabViewItems()) return nullptr;
  return &items_[static_cast<size_t>(index)];
}

std::vector<std::string> TabView::itemLabels() const {
  std::vector<std::string> out;
  for (const auto& item : items_) out.push_back(item.label);
  return out;
}

void TabView::selectTabViewItemAtIndex(int index) {
  TabViewItem* next = tabViewItemAtIndex(index);
  // An index out of range keeps the current tab.
  if (!next || index == selected_) return;
  // Only the selected tab's view is a subview. The one taken out stays alive because its item
  // still holds a shared_ptr to it.
  if (TabViewItem* shown = tabViewItemAtIndex(selected_)) shown->view->removeFromSuperview();
  selected_ = index;
  // The frame is worked out at each switch, so a view that was out of sight takes the size the tab
  // view has now.
  next->view->setFrame(contentRect());
  addSubview(next->view);
  notifyChanged("indexOfSelectedTabViewItem");
}

bool TabView::userSelectTabViewItemAtIndex(int index) {
  if (!acceptsUserEvents() || !tabViewItemAtIndex(index)) return false;
  selectTabViewItemAtIndex(index);
  sendAction();
  return true;
}

std::string TabView::valueDescription() const { return std::to_string(selected_); }

}  // namespace ui
}  // namespace zor
