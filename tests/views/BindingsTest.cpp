// Key-value coding and bindings: values both ways, program changes that do
// not fire actions, flags and colours one way, computed properties that
// refuse a value, and the nib's "bindings" key.
#include <gtest/gtest.h>

#include "platform/bindings/Bindings.h"
#include "platform/nib/Nib.h"
#include "platform/views/Views.h"

using namespace zor;
using namespace zor::ui;

namespace {

// Checks key-value coding first, then bindings made in code, then bindings read from a nib. Model
// publishes plain fields as properties, and Controller publishes a computed key that reads and
// writes through to a Model. A value set with setValueForKey notifies observers and so reaches
// bound views, while a direct write to the C++ field tells nobody. Several tests depend on that
// difference to show where a view got its value.
struct Model : Object {
  double printType = 0;
  double canStore = 0;
  std::string userName;
  Color labelColor = Color::lightGray();
  Model() {
    declareNumberProperty("printType", &printType);
    declareNumberProperty("canStore", &canStore);
    declareTextProperty("userName", &userName);
    declareColorProperty("labelColor", &labelColor);
  }
  std::string className() const override { return "Model"; }
};

// A controller whose computed key refuses values while the model cannot
// store, and relays the model's changes under its own key.
struct Controller : Object {
  Model* model = nullptr;
  Controller() {
    declareOutlet<Model>("model", &model);
    // The getter hides the stored value rather than clearing it: with printType 2 and canStore 0
    // it answers 0, and once canStore is 1 it answers 2 again. A missing model also reads as 0.
    declareProperty(
        "printType",
        [this] { return Value::number(model && model->canStore ? model->printType : 0); },
        [this](const Value& v) {
          // A refused value is dropped without any report from this setter, so the refusal shows
          // only when the key is read back.
          if (model && model->canStore) model->setValueForKey("printType", v);
        });
  }
  void awakeFromNib() override {
    // The computed key depends on two model keys, so a change of either is announced as
    // "printType"; without this relay a view bound to the controller would keep a stale value. The
    // observer is added here and not in the constructor because the model outlet is still null
    // there.
    model->addObserver([this](Object&, const std::string& key) {
      if (key == "printType" || key == "canStore") didChangeValueForKey("printType");
    });
  }
  std::string className() const override { return "Controller"; }
};

TEST(KeyValueCoding, StoredAndComputedPropertiesAnswerAndNotify) {
  Model m;
  std::vector<std::string> seen;
  m.addObserver([&](Object&, const std::string& k) { seen.push_back(k); });
  EXPECT_TRUE(m.setValueForKey("userName", Value::text("ann")));
  EXPECT_TRUE(m.setValueForKey("userName", Value::text("ann")));  // same value: no notice
  EXPECT_TRUE(m.setValueForKey("printType", Value::text("3")));   // a text read as a number
  EXPECT_EQ(m.valueForKey("printType"), Value::number(3));
  EXPECT_EQ(m.valueForKey("userName").asText(), "ann");
  // An unknown key is refused on write and reads as nil, and neither call adds a notice.
  EXPECT_FALSE(m.setValueForKey("nothing", Value::number(1)));
  EXPECT_TRUE(m.valueForKey("nothing").isNil());
  // Four writes leave two notices: the repeated "ann" and the unknown key add none.
  EXPECT_EQ(seen, (std::vector<std::string>{"userName", "printType"}));
}

TEST(Bindings, ValuesFlowBothWaysWithoutFiringActions) {
  auto model = std::make_shared<Model>();
  auto field = std::make_shared<TextField>();
  auto popup = std::make_shared<PopUpButton>();
  popup->addItemsWithTitles({"a", "b", "c"});
  int actions = 0;
  field->setAction([&](View&) { ++actions; });
  popup->setAction([&](View&) { ++actions; });
  // Set directly before binding, so "start" can reach the field only if bind itself reads the
  // model's current value.
  model->userName = "start";
  ASSERT_TRUE(ui::bind(*field, "value", *model, "userName"));
  ASSERT_TRUE(ui::bind(*popup, "value", *model, "printType"));
  EXPECT_EQ(field->currentText(), "start");  // shown when bound

  // Each accepted key reaches the model.
  field->userClear();
  field->userType("bo");
  EXPECT_EQ(model->userName, "bo");
  // The popup's bound value is the item index, so choosing "c" stores 2.
  popup->userSelectItem(2);
  EXPECT_EQ(model->printType, 2);
  // Clears whatever the user input above counted, so the final zero speaks only for changes coming
  // from the model.
  actions = 0;

  // Model changes reach the views as program changes.
  model->setValueForKey("userName", Value::text("carl"));
  model->setValueForKey("printType", Value::number(1));
  EXPECT_EQ(field->currentText(), "carl");
  EXPECT_EQ(popup->indexOfSelectedItem(), 1);
  EXPECT_EQ(actions, 0);
}

TEST(Bindings, FlagsAndColoursFollowTheModelOneWay) {
  auto model = std::make_shared<Model>();
  auto field = std::make_shared<TextField>();
  auto label = std::make_shared<StaticText>();
  ASSERT_TRUE(ui::bind(*field, "enabled", *model, "canStore"));
  // The option set to true negates the flag: canStore 0 gives hidden, and 1 gives shown. The
  // "enabled" binding on the same key is not negated, so the two always move in opposite
  // directions.
  ASSERT_TRUE(ui::bind(*field, "hidden", *model, "canStore", BindingOptions{true}));
  ASSERT_TRUE(ui::bind(*label, "textColor", *model, "labelColor"));
  EXPECT_FALSE(field->isEnabled());
  EXPECT_TRUE(field->isHidden());
  EXPECT_EQ(label->textColor(), Color::lightGray());
  model->setValueForKey("canStore", Value::number(1));
  model->setValueForKey("labelColor", Value::color(Color::black()));
  EXPECT_TRUE(field->isEnabled());
  EXPECT_FALSE(field->isHidden());
  EXPECT_EQ(label->textColor(), Color::black());
  // The view's own change does not flow back for one-way bindings.
  field->setEnabled(false);
  // The field is now disabled while canStore keeps the 1 set above.
  EXPECT_EQ(model->canStore, 1);
}

TEST(Bindings, RefusedValueIsUndoneInTheView) {
  const char* nib = R"({
    "objects": [
      { "class": "Model", "id": "model" },
      { "class": "Controller", "id": "ctl", "outlets": { "model": "model" } },
      { "kind": "view", "id": "main", "subviews": [
        { "kind": "popup", "tag": 1, "items": ["none", "secure", "sample"],
          "bindings": { "value": { "to": "ctl", "key": "printType" },
                        "enabled": { "to": "model", "key": "canStore" } } } ] } ]
  })";
  nib::ClassRegistry reg;
  reg.registerClass<Model>("Model");
  reg.registerClass<Controller>("Controller");
  nib::TopLevelObjects list;
  std::string error;
  ASSERT_EQ(nib::loadNibFromString(nib, nullptr, &list, &reg, &error), noErr) << error;
  auto* model = list.first<Model>();
  auto* popup = dynamic_cast<PopUpButton*>(list.first<View>()->viewWithTag(1));
  ASSERT_TRUE(model && popup);
  EXPECT_FALSE(popup->isEnabled());
  model->printType = 2;  // stored, but the controller answers 0 while it cannot store
  // The selection offers 2 to the controller, which drops it; the popup then shows what the
  // controller answers, 0, and not the item just selected.
  popup->selectItemAtIndex(2);
  EXPECT_EQ(popup->indexOfSelectedItem(), 0);
  // The model's canStore notice is relayed as "printType", so the popup reads the key again. The 2
  // it now shows is the one written directly to the model, not the refused selection.
  model->setValueForKey("canStore", Value::number(1));
  EXPECT_EQ(popup->indexOfSelectedItem(), 2);
  EXPECT_TRUE(popup->isEnabled());
  // With canStore at 1 the same route accepts the value, and it passes through the controller into
  // the model.
  popup->userSelectItem(1);
  EXPECT_EQ(model->printType, 1);
}

TEST(Bindings, NibRefusesBadBindings) {
  struct Case {
    const char* name;
    const char* view;
  };
  // Each entry has a single defect and is otherwise well formed, so a refusal can be put down to
  // the named cause. Keys other than "nope" exist on Model, and targets other than "ghost" name
  // the object in the nib.
  const Case cases[] = {
      {"unknown key", R"({ "kind": "textfield", "bindings": { "value": { "to": "model", "key": "nope" } } })"},
      {"unknown binding", R"({ "kind": "textfield", "bindings": { "colour": { "to": "model", "key": "userName" } } })"},
      {"no value on a box", R"({ "kind": "box", "bindings": { "value": { "to": "model", "key": "userName" } } })"},
      {"text colour on a button", R"({ "kind": "button", "bindings": { "textColor": { "to": "model", "key": "labelColor" } } })"},
      {"unknown target", R"({ "kind": "textfield", "bindings": { "value": { "to": "ghost", "key": "userName" } } })"},
  };
  nib::ClassRegistry reg;
  reg.registerClass<Model>("Model");
  for (const Case& c : cases) {
    std::string nib = std::string(R"({ "objects": [ { "class": "Model", "id": "model" }, )") +
                      c.view + " ] }";
    nib::TopLevelObjects list;
    std::string error;
    EXPECT_EQ(nib::loadNibFromString(nib, nullptr, &list, &reg, &error), kBadFormatErr) << c.name;
    // The message must mention the bindings, so a nib rejected for some unrelated format error
    // does not pass.
    EXPECT_NE(error.find("bindings"), std::string::npos) << c.name << ": " << error;
    // A failed load hands out nothing, not even the valid Model that stands before the bad view.
    EXPECT_TRUE(list.empty()) << c.name;
  }
}

}  // namespace
