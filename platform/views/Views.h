#pragma once
// Headless views. They hold the state a dialog's controls have on screen
// (tag, enabled, hidden, frame, title, the kind's own value) and behave as
// the controls of the desktop dialogs do where the panels rely on it, with
// nothing drawn. Two ways to change a view:
//   - program calls (setStringValue, selectItemAtIndex, setState, ...): they
//     change the value and notify observers, but never fire the action;
//   - user events (the user* calls: userClick, userType, userSelectItem, ...):
//     what a person would do; they change the value first and then fire the
//     view's action, so the action reads the new value from the view.
// A disabled or hidden control ignores user events (the call answers false).

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/views/Color.h"
#include "platform/views/Object.h"

namespace zor {
namespace graphics {
class Context;
}
namespace ui {

class Window;

// Frames use double precision; origin bottom left, as the nibs give them.
struct Rect {
  double x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Rect& o) const {
    return x == o.x && y == o.y && width == o.width && height == o.height;
  }
  bool operator!=(const Rect& o) const { return !(*this == o); }
};

struct Font {
  std::string name = "System";
  double size = 13.0;
  bool bold = false;
  bool operator==(const Font& o) const {
    return name == o.name && size == o.size && bold == o.bold;
  }
};

enum class TextAlignment { Left, Right, Center, Justified, Natural };

// Deterministic text width in points, the stand-in for measuring with a
// font: each character below U+0100 is 0.55 x size wide, every other
// character (CJK, full-width forms, ...) 1.0 x size. Invalid UTF-8 bytes
// count as narrow characters. The same text and font always give the same
// width on every machine.
double measureTextWidth(const std::string& utf8, const Font& font = Font());

// ---------------------------------------------------------------------------
// View: the base of every kind.

class View : public Object {
 public:
  using Action = std::function<void(View& sender)>;

  View();
  ~View() override;
  std::string className() const override { return "View"; }
  // Short kind name used by the nib format and by dumps: "view", "box",
  // "popup", "button", "textfield", "statictext", "stepper", "slider",
  // "colorwell", "imageview", "timepicker", "tableview", "tabview".
  virtual std::string kind() const { return "view"; }

  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  bool isEnabled() const { return enabled_; }
  virtual void setEnabled(bool enabled);
  bool isHidden() const { return hidden_; }
  void setHidden(bool hidden);
  // Hidden itself or inside a hidden superview.
  bool isHiddenOrHasHiddenAncestor() const;

  const Rect& frame() const { return frame_; }
  void setFrame(const Rect& frame);

  // The title (button title, box title, label text for a static text).
  const std::string& title() const { return title_; }
  virtual void setTitle(const std::string& title);

  // Target/action. The action runs on user events only (see the top of this
  // file), or from performClick / sendAction.
  void setAction(Action action) { action_ = std::move(action); }
  bool hasAction() const { return static_cast<bool>(action_); }
  // Action connected by selector name to a target object (a nib's action
  // connection); used when no Action function is set.
  void setTargetAction(Object* target, const std::string& selector);
  Object* target() const { return target_; }
  const std::string& actionSelector() const { return selector_; }
  // Runs the action as a user event would. False when there is none.
  bool sendAction();

  // ---- Hierarchy ----
  // Appends view as the last subview (removing it from its old superview).
  void addSubview(std::shared_ptr<View> view);
  void removeFromSuperview();
  const std::vector<std::shared_ptr<View>>& subviews() const { return subviews_; }
  View* superview() const { return superview_; }
  // The window whose content holds this view; nullptr when none.
  Window* window() const;
  // This view or the first descendant (depth first, in subview order) with
  // the tag; nullptr when none.
  View* viewWithTag(int tag);
  // Every view of the tree in depth-first order, this view first.
  void forEach(const std::function<void(View&)>& fn);

  // Keyboard order: the view that follows this one when the user tabs.
  View* nextKeyView() const { return nextKeyView_; }
  void setNextKeyView(View* view) { nextKeyView_ = view; }
  // Whether the view can take the keyboard focus (editable, enabled fields).
  virtual bool acceptsFirstResponder() const { return false; }

  // One-line text value as shown in dumps: the kind's value ("2", "hello",
  // "1", "0.000 0.000 1.000 1.000"), empty for views without one.
  virtual std::string valueDescription() const { return std::string(); }

  // Drawing step: the view draws its own content into context, whose user
  // space is the view's bounds (points, origin bottom left); the subviews
  // are drawn after it by the caller (platform/graphics RenderView).
  // Nothing by default.
  virtual void draw(graphics::Context& context) { (void)context; }

 protected:
  // Whether a user event may reach this control now.
  bool acceptsUserEvents() const;

 private:
  friend class Window;
  int tag_ = 0;
  bool enabled_ = true;
  bool hidden_ = false;
  Rect frame_;
  std::string title_;
  Action action_;
  Object* target_ = nullptr;
  std::string selector_;
  std::vector<std::shared_ptr<View>> subviews_;
  View* superview_ = nullptr;
  Window* window_ = nullptr;  // set on the content view only
  View* nextKeyView_ = nullptr;
};

using ViewPtr = std::shared_ptr<View>;

// A titled container. Its subviews are its content.
class Box : public View {
 public:
  std::string className() const override { return "Box"; }
  std::string kind() const override { return "box"; }
};

// ---------------------------------------------------------------------------
// Pop-up button

class MenuItem {
 public:
  std::string title;
  std::any representedObject;
  bool enabled = true;
  int tag = 0;
};

class PopUpButton : public View {
 public:
  std::string className() const override { return "PopUpButton"; }
  std::string kind() const override { return "popup"; }

  // Pull-down mode is never used here; the flag is kept only to be read.
  bool pullsDown() const { return pullsDown_; }
  void setPullsDown(bool flag) { pullsDown_ = flag; }

  // Menu presence. A pop-up made in a nib has a menu; one made at run time
  // has none until setMenu. Without a menu the item calls still work on the
  // (then implicit) item list, but hasMenu answers false.
  bool hasMenu() const { return hasMenu_; }
  void setMenu(const std::string& menuTitle);
  void removeMenu();
  const std::string& menuTitle() const { return menuTitle_; }
  // Recorded only: items are never enabled or disabled automatically.
  bool autoenablesItems() const { return autoenables_; }
  void setAutoenablesItems(bool flag) { autoenables_ = flag; }

  int numberOfItems() const { return static_cast<int>(items_.size()); }
  // Appends an item. When nothing is selected yet, the first item added
  // becomes the selected one (as the desktop pop-up does).
  void addItemWithTitle(const std::string& title);
  void addItemsWithTitles(const std::vector<std::string>& titles);
  // index 0..count; out of range appends.
  void insertItemWithTitle(const std::string& title, int index);
  void removeItemAtIndex(int index);  // out of range: nothing
  void removeAllItems();              // selection becomes -1
  // nullptr out of range.
  MenuItem* itemAtIndex(int index);
  const MenuItem* itemAtIndex(int index) const;
  std::string itemTitleAtIndex(int index) const;  // "" out of range
  std::vector<std::string> itemTitles() const;
  int indexOfItemWithTitle(const std::string& title) const;  // -1 when absent
  int indexOfItemWithTag(int tag) const;                     // -1 when absent
  void setItemEnabled(int index, bool enabled);              // out of range: nothing
  // Goes up at every change of the items made by the calls above (an item
  // added, removed, enabled or disabled), not by writing a MenuItem: a
  // control that set the items' states tells by it whether they are still
  // as it left them.
  uint64_t itemsVersion() const { return itemsVersion_; }

  // Selection: -1 selects nothing; an index out of range also selects nothing.
  void selectItemAtIndex(int index);
  void selectItemWithTitle(const std::string& title);  // absent: nothing selected
  int indexOfSelectedItem() const { return selected_; }
  MenuItem* selectedItem();
  std::string titleOfSelectedItem() const;  // "" when none

  // The user picks an item: refused (false) for a disabled control or item
  // and for an index out of range; otherwise selects it and fires the action
  // (also when the item was already selected, as a real menu does).
  bool userSelectItem(int index);
  bool userSelectItemWithTitle(const std::string& title);

  std::string valueDescription() const override;

 private:
  void itemsChanged();

  std::vector<MenuItem> items_;
  uint64_t itemsVersion_ = 0;
  int selected_ = -1;
  bool pullsDown_ = false;
  bool hasMenu_ = false;
  bool autoenables_ = true;
  std::string menuTitle_;
};

// ---------------------------------------------------------------------------
// Buttons

enum class ButtonType { Push, Switch, Radio };

class Button : public View {
 public:
  explicit Button(ButtonType type = ButtonType::Push) : type_(type) {}
  std::string className() const override { return "Button"; }
  std::string kind() const override { return "button"; }

  ButtonType buttonType() const { return type_; }
  void setButtonType(ButtonType type) { type_ = type; }

  // State 0 (off) or 1 (on); any other value is clamped into 0..1 (a stored
  // "2" reads back as 1, a negative one as 0).
  int state() const { return state_; }
  void setState(int state);

  // Radio buttons sharing a non-empty group name inside one window (or one
  // view tree when not in a window) are exclusive: a user click on one turns
  // the others of its group off. Program setState changes only the button.
  const std::string& radioGroup() const { return radioGroup_; }
  void setRadioGroup(const std::string& group) { radioGroup_ = group; }

  // Key equivalent, recorded ("\r" for a default button).
  const std::string& keyEquivalent() const { return keyEquivalent_; }
  void setKeyEquivalent(const std::string& key) { keyEquivalent_ = key; }

  // The user clicks: a switch toggles, a radio turns on (and its group's
  // others off), a push button keeps state 0; then the action fires.
  bool userClick();
  // The user sets a check box or radio to a state (a switch is clicked only
  // when its state differs; a radio only to turn it on). Answers false for a
  // push button, a disabled or hidden button, or turning a radio off.
  bool userSetState(int state);
  // Only inside the action of a user click on a radio (the handler refused
  // the switch): the button takes back the state it had before the click,
  // the buttons of its group that the click switched off are on again, and
  // the answer is true. Anywhere else nothing changes and the answer is false.
  bool undoUserClick();

  std::string valueDescription() const override;

 private:
  ButtonType type_;
  int state_ = 0;
  std::string radioGroup_;
  std::string keyEquivalent_;
};

// ---------------------------------------------------------------------------
// Text field and formatter

// A formatter attached to a text field. The field calls
//  - isPartialStringValid for every edit the user types (one character at a
//    time); false keeps the previous text (newEditingString, when the
//    formatter sets it, replaces the typed text instead);
//  - getObjectValue for every text the field receives: each accepted typed
//    edit, each setStringValue, and when the text is taken with stringValue
//    while an edit is still uncommitted. Calls made while the same field is
//    already inside its formatter are not repeated (no re-entry).
// The field owns its formatter (shared, so one may serve several fields).
class Formatter {
 public:
  virtual ~Formatter();
  virtual bool getObjectValue(std::string* object, const std::string& string,
                              std::string* errorDescription);
  virtual std::string stringForObjectValue(const std::string& object);
  virtual bool isPartialStringValid(const std::string& partial, std::string* newEditingString,
                                    std::string* errorDescription);
};

class TextField : public View {
 public:
  std::string className() const override { return "TextField"; }
  std::string kind() const override { return "textfield"; }

  // Setting runs the formatter's getObjectValue on the text (see Formatter).
  void setStringValue(const std::string& text);
  // The text. When a typed edit is pending validation, it is validated first.
  std::string stringValue();
  // The text without any formatter call (for dumps and observers).
  const std::string& currentText() const { return text_; }
  // The last object value the formatter gave (the text itself without one).
  const std::string& objectValue() const { return object_; }
  int intValue();        // leading decimal integer of the text, 0 when none
  double doubleValue();  // leading decimal number of the text, 0 when none
  void setIntValue(int value);

  bool isEditable() const { return editable_; }
  void setEditable(bool flag);
  bool isSelectable() const { return selectable_ || editable_; }
  void setSelectable(bool flag) { selectable_ = flag; }
  bool isBordered() const { return bordered_; }
  void setBordered(bool flag) { bordered_ = flag; }
  // Secure (password) fields: dumps show bullets in place of the text.
  bool isSecure() const { return secure_; }
  void setSecure(bool flag) { secure_ = flag; }

  const Color& textColor() const { return textColor_; }
  void setTextColor(const Color& color);
  const Font& font() const { return font_; }
  void setFont(const Font& font) { font_ = font; }
  TextAlignment alignment() const { return alignment_; }
  void setAlignment(TextAlignment a) { alignment_ = a; }
  // Copies font, alignment, text colour, editable, bordered and selectable
  // (the "cell") of another field.
  void copyCellFrom(const TextField& other);

  const std::shared_ptr<Formatter>& formatter() const { return formatter_; }
  void setFormatter(std::shared_ptr<Formatter> formatter) { formatter_ = std::move(formatter); }

  bool acceptsFirstResponder() const override;

  // ---- User events ----
  // Types text key by key at the end of the field (after userClear when a
  // fresh text is wanted): each character (one UTF-8 sequence) is one edit
  // checked by the formatter's partial check; a refused edit is dropped and
  // the following characters still go on. The field becomes first responder
  // of its window. Answers the number of accepted characters, or -1 when the
  // field does not take typing (not editable, disabled or hidden).
  int userType(const std::string& text);
  // Deletes the last character (one edit, partial-checked). False when empty
  // or not typeable.
  bool userBackspace();
  // Selects all and deletes (one edit to the empty text).
  bool userClear();
  // Ends editing (return/tab or focus leaving): validates a pending edit and
  // fires the action. False when not typeable.
  bool userEndEditing();

  std::string valueDescription() const override;

 protected:
  // Runs after every change of the text, before the formatter sees it.
  virtual void textDidChange();

 private:
  bool applyEdit(const std::string& candidate);
  void validate(const std::string& text);

  std::string text_;
  std::string object_;
  bool pendingValidation_ = false;
  bool inFormatter_ = false;
  bool editable_ = true;
  bool selectable_ = true;
  bool bordered_ = true;
  bool secure_ = false;
  Color textColor_ = Color::black();
  Font font_;
  TextAlignment alignment_ = TextAlignment::Natural;
  std::shared_ptr<Formatter> formatter_;
};

// A label: a text field that is neither editable nor bordered. Its text is
// both title() and stringValue().
class StaticText : public TextField {
 public:
  StaticText();
  std::string className() const override { return "StaticText"; }
  std::string kind() const override { return "statictext"; }
  void setTitle(const std::string& title) override;

 protected:
  void textDidChange() override;
};

// ---------------------------------------------------------------------------
// Stepper and slider

class Stepper : public View {
 public:
  std::string className() const override { return "Stepper"; }
  std::string kind() const override { return "stepper"; }

  double minValue() const { return min_; }
  double maxValue() const { return max_; }
  // Changing a limit re-clamps the value.
  void setMinValue(double v);
  void setMaxValue(double v);
  double increment() const { return increment_; }
  void setIncrement(double v) { increment_ = v; }
  // Never wraps: recorded only (always false in effect).
  bool valueWraps() const { return false; }

  double doubleValue() const { return value_; }
  int intValue() const;  // rounded towards zero
  // Clamped into min..max.
  void setDoubleValue(double v);
  void setIntValue(int v) { setDoubleValue(v); }

  // User clicks up / down: value +/- increment, clamped at the limits (a
  // click at the maximum leaves the maximum); the action fires either way.
  bool userIncrement();
  bool userDecrement();

  std::string valueDescription() const override;

 private:
  double min_ = 0, max_ = 59, increment_ = 1, value_ = 0;
};

class Slider : public View {
 public:
  std::string className() const override { return "Slider"; }
  std::string kind() const override { return "slider"; }

  double minValue() const { return min_; }
  double maxValue() const { return max_; }
  void setMinValue(double v);
  void setMaxValue(double v);
  int numberOfTickMarks() const { return ticks_; }
  void setNumberOfTickMarks(int n) { ticks_ = n < 0 ? 0 : n; }
  // With at least two tick marks and this flag on, values snap to the
  // nearest tick value.
  bool allowsTickMarkValuesOnly() const { return ticksOnly_; }
  void setAllowsTickMarkValuesOnly(bool flag) { ticksOnly_ = flag; }

  double doubleValue() const { return value_; }
  int intValue() const;  // rounded to nearest
  // Values set from outside: clamped (and snapped); ignored entirely while
  // the slider is disabled.
  void setDoubleValue(double v);
  void setIntValue(int v) { setDoubleValue(v); }

  // The user drags to a value: clamped and snapped, then the action fires.
  bool userSetValue(double v);

  std::string valueDescription() const override;

 private:
  double clampSnap(double v) const;
  double min_ = 0, max_ = 100, value_ = 0;
  int ticks_ = 0;
  bool ticksOnly_ = false;
};

// ---------------------------------------------------------------------------
// Colour well, image view, time picker

class ColorWell : public View {
 public:
  std::string className() const override { return "ColorWell"; }
  std::string kind() const override { return "colorwell"; }
  const Color& color() const { return color_; }
  void setColor(const Color& c);
  // The user picks a colour in the colour panel; the action fires.
  bool userSetColor(const Color& c);
  std::string valueDescription() const override;

 private:
  Color color_ = Color::standardBlue();
};

// An image: a file path and its size in pixels (0 when unknown).
struct Image {
  std::string path;
  int width = 0;
  int height = 0;
  bool empty() const { return path.empty(); }
};

class ImageView : public View {
 public:
  std::string className() const override { return "ImageView"; }
  std::string kind() const override { return "imageview"; }
  const Image& image() const { return image_; }
  void setImage(const Image& image);
  std::string valueDescription() const override { return image_.path; }

 private:
  Image image_;
};

// Hours and minutes of a clock control.
class TimePicker : public View {
 public:
  std::string className() const override { return "TimePicker"; }
  std::string kind() const override { return "timepicker"; }
  int hour() const { return hour_; }
  int minute() const { return minute_; }
  // Each part clamped (hour 0..23, minute 0..59).
  void setTime(int hour, int minute);
  // "hh:mm"
  std::string timeString() const;
  // Accepts "h:mm" / "hh:mm"; false (nothing changed) otherwise.
  bool setTimeString(const std::string& hhmm);
  bool userSetTime(int hour, int minute);
  std::string valueDescription() const override { return timeString(); }

 private:
  int hour_ = 0, minute_ = 0;
};

// ---------------------------------------------------------------------------
// Table view and tab view

// A column of a table: its identifier, the string value of its header cell
// and its width in points.
struct TableColumn {
  std::string identifier;
  std::string headerTitle;
  double width = 100;
};

// A table of text cells: columns with their header cells, then rows of
// texts, one per column (a missing cell is empty).
class TableView : public View {
 public:
  std::string className() const override { return "TableView"; }
  std::string kind() const override { return "tableview"; }

  const std::vector<TableColumn>& tableColumns() const { return columns_; }
  void addTableColumn(const TableColumn& column);
  // nullptr out of range.
  TableColumn* tableColumnAtIndex(int index);
  void setHeaderTitle(int column, const std::string& title);  // out of range: nothing

  int numberOfRows() const { return static_cast<int>(rows_.size()); }
  void setRows(std::vector<std::vector<std::string>> rows);
  // "" out of range.
  std::string cellText(int row, int column) const;

  // The row count.
  std::string valueDescription() const override;

 private:
  std::vector<TableColumn> columns_;
  std::vector<std::vector<std::string>> rows_;
};

// One tab of a tab view: its identifier, its label and the view it shows.
struct TabViewItem {
  std::string identifier;
  std::string label;
  std::shared_ptr<View> view;
};

// Tabs along the top, one item's view below them: the selected item's view
// is the tab view's only subview (the others are kept, outside the tree,
// as the desktop tab view keeps them), framed to the content area.
class TabView : public View {
 public:
  std::string className() const override { return "TabView"; }
  std::string kind() const override { return "tabview"; }

  // Height of the row of tabs above the content (points).
  static constexpr double kTabHeight = 24;
  // The area below the tabs, in the tab view's own coordinates.
  Rect contentRect() const;

  int numberOfTabViewItems() const { return static_cast<int>(items_.size()); }
  // Appends an item (a plain view is made when view is null). The first
  // item added becomes the selected one.
  void addTabViewItem(const std::string& identifier, const std::string& label, std::shared_ptr<View> view);
  // nullptr out of range.
  TabViewItem* tabViewItemAtIndex(int index);
  const TabViewItem* tabViewItemAtIndex(int index) const;
  std::vector<std::string> itemLabels() const;

  // -1 when there are no items.
  int indexOfSelectedTabViewItem() const { return selected_; }
  // Out of range: nothing.
  void selectTabViewItemAtIndex(int index);
  // The user clicks a tab: refused (false) for a disabled or hidden tab view
  // and an index out of range; otherwise selects it and fires the action.
  bool userSelectTabViewItemAtIndex(int index);

  std::string valueDescription() const override;

 private:
  std::vector<TabViewItem> items_;
  int selected_ = -1;
};

// ---------------------------------------------------------------------------
// Window

class Window : public Object {
 public:
  Window();
  ~Window() override;
  std::string className() const override { return "Window"; }

  const std::string& title() const { return title_; }
  void setTitle(const std::string& title);
  const Rect& frame() const { return frame_; }
  // The content view covers the window: a picture of it is the window's size.
  void setFrame(const Rect& r) {
    frame_ = r;
    content_->setFrame(Rect{0, 0, r.width, r.height});
  }

  // The content view (a plain View made with the window; never null).
  View* contentView() const { return content_.get(); }
  void setContentView(std::shared_ptr<View> view);
  // Shortcut for contentView()->viewWithTag.
  View* viewWithTag(int tag) { return content_->viewWithTag(tag); }

  // Keyboard focus. makeFirstResponder answers false (focus unchanged) for a
  // view that is not in this window or does not accept it; nullptr clears it.
  View* firstResponder() const { return firstResponder_; }
  bool makeFirstResponder(View* view);
  View* initialFirstResponder() const { return initialFirstResponder_; }
  void setInitialFirstResponder(View* v) { initialFirstResponder_ = v; }

  // On screen or not. orderFront shows it; close hides it and, when the
  // window is running modally, ends that run as Cancel (see modal/Modal.h).
  bool isVisible() const { return visible_; }
  void orderFront();
  void orderOut();
  void close();
  // Sheets are recorded only (their modal runs work as windows' do).
  bool isSheet() const { return sheet_; }
  void setSheet(bool flag) { sheet_ = flag; }
  // Times close() was called.
  int closeCount() const { return closeCount_; }

 private:
  std::string title_;
  Rect frame_;
  std::shared_ptr<View> content_;
  View* firstResponder_ = nullptr;
  View* initialFirstResponder_ = nullptr;
  bool visible_ = false;
  bool sheet_ = false;
  int closeCount_ = 0;
};

using WindowPtr = std::shared_ptr<Window>;

// Text tree of a view (one line per view, two spaces per level):
//   kind tag=101 title="Paper" value="2" enabled=1 hidden=0
// and of a window (its title line, then its content view's subviews).
std::string dumpView(const View& view, int indent = 0);
std::string dumpWindow(const Window& window, int indent = 0);

// Beeps (the system alert sound): counted, with the reason a caller gives
// (a strings-table key or a short text; may be empty).
void beep(const std::string& reason = std::string());
int beepCount();
const std::vector<std::string>& beepReasons();
void resetBeeps();

}  // namespace ui
}  // namespace zor
