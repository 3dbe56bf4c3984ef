// Nib loading: objects, outlets, actions, awakeFromNib, load-once, errors.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include <stdlib.h>
#include <unistd.h>

#include "platform/nib/Nib.h"
#include "platform/views/Views.h"

using namespace zor;
using namespace zor::ui;

namespace {

// Feeds JSON descriptions to the nib loader and checks the objects, wiring and error texts that
// come back. The fixture types declare outlets and actions by name in their constructors, so the
// loader can fill plain pointer members, and their awakeFromNib overrides append to the one static
// log returned here, which makes the wake order visible. The log outlives a test, so a test that
// reads it has to clear it first. Bad descriptions sit in tables that pair JSON with the text
// expected beside kBadFormatErr. Tests that load from disk write into a temporary directory of
// their own and remove it at the end.
std::vector<std::string>& awakeLog() {
  static std::vector<std::string> log;
  return log;
}

// The declarations take addresses of this object's members and the action captures this, so an
// Owner must stay where it was built while a nib is wired to it.
struct Owner : Object {
  View* view = nullptr;
  PopUpButton* selector = nullptr;
  Window* setup = nullptr;
  int actions = 0;
  Owner() {
    declareOutlet<View>("view", &view);
    // The type given here limits what the nib may connect: the error table wires a button to
    // "selector" and expects the load to fail.
    declareOutlet<PopUpButton>("selector", &selector);
    // The declared name is the link to the nib, not the member's name: "setupWindow" in the
    // owner's outlets fills setup.
    declareOutlet<Window>("setupWindow", &setup);
    // The name must match the nib's "selector" text exactly, colon included.
    declareAction("changed:", [this](View*) { ++actions; });
  }
  void awakeFromNib() override { awakeLog().push_back("owner"); }
};

struct Model : Object {
  std::string className() const override { return "Model"; }
  void awakeFromNib() override { awakeLog().push_back("model"); }
};

struct Controller : Object {
  Model* model = nullptr;
  Window* window = nullptr;
  Controller() {
    declareOutlet<Model>("model", &model);
    declareOutlet<Window>("window", &window);
  }
  // The text depends on whether model is already set, so the log shows that outlets are connected
  // before objects are woken, as well as the order of waking.
  void awakeFromNib() override { awakeLog().push_back(model ? "controller+model" : "controller"); }
};

// Reports the same kind as a plain view, so a test has to use dynamic_cast to see that the nib's
// "class" key produced this type.
struct Preview : View {
  std::string kind() const override { return "view"; }
};

// Some references point forward: "nextKeyView" names f2 and "initialFirstResponder" names wf
// before either is described, so they can be resolved only once those views exist. Two values lie
// outside their range on purpose of the checks below: the switch has state 2, and the stepper has
// value 12 with a maximum of 9. Tags are what the test uses to find the nested views, so they must
// stay unique within the panel.
const char* kNib = R"({
  "format": 1,
  "objects": [
    {"kind": "view", "id": "panel", "frame": [0, 0, 400, 300], "subviews": [
      {"kind": "box", "title": "Paper", "tag": 10, "subviews": [
        {"kind": "popup", "id": "sel", "tag": 101, "frame": [150, 112, 180, 25],
         "items": ["A4", {"title": "Letter", "tag": 2, "enabled": false, "represented": "L"}],
         "selected": 1, "autoenablesItems": false,
         "action": {"target": "owner", "selector": "changed:"}},
        {"kind": "button", "type": "switch", "tag": 102, "title": "Staple", "state": 2},
        {"kind": "textfield", "id": "f1", "tag": 103, "text": "1", "nextKeyView": "f2",
         "font": {"name": "Mono", "size": 11}, "alignment": "right", "textColor": [0.5, 0.5, 0.5]},
        {"kind": "textfield", "id": "f2", "tag": 104, "secure": true},
        {"kind": "statictext", "tag": 105, "title": "Copies:"},
        {"kind": "stepper", "tag": 106, "min": 1, "max": 9, "value": 12},
        {"kind": "slider", "tag": 107, "max": 10, "value": 4, "enabled": false},
        {"kind": "colorwell", "tag": 108, "color": [1, 0, 0]},
        {"kind": "imageview", "tag": 109, "image": "AlertIcon.png"},
        {"kind": "timepicker", "tag": 110, "time": "09:30"},
        {"kind": "view", "class": "Preview", "tag": 111}
      ]}
    ]},
    {"kind": "window", "id": "setup", "title": "Setup", "initialFirstResponder": "wf",
     "subviews": [{"kind": "textfield", "id": "wf", "tag": 201}]},
    {"class": "Model", "id": "model"},
    {"class": "Controller", "outlets": {"model": "model", "window": "setup"}}
  ],
  "owner": {"outlets": {"view": "panel", "selector": "sel", "setupWindow": "setup"}}
})";

// The strings are the names that a nib's "class" key looks up. The error table relies on "Nope"
// being absent, and on "Model" being present but not a popup.
nib::ClassRegistry registry() {
  nib::ClassRegistry r;
  r.registerClass<Model>("Model");
  r.registerClass<Controller>("Controller");
  r.registerClass<Preview>("Preview");
  return r;
}

}  // namespace

TEST(Nib, LoadsObjectsOutletsAndActions) {
  // An earlier load in the same process that woke a fixture would leave its entries here and break
  // the exact comparison at the end.
  awakeLog().clear();
  Owner owner;
  nib::TopLevelObjects list;
  auto reg = registry();
  std::string error;
  ASSERT_EQ(nib::loadNibFromString(kNib, &owner, &list, &reg, &error), noErr) << error;
  // Panel, setup window, model and controller. Nested views and the owner, which the caller
  // supplies, are not counted.
  EXPECT_EQ(list.count(), 4u);
  ASSERT_NE(owner.view, nullptr);
  ASSERT_NE(owner.selector, nullptr);
  EXPECT_EQ(owner.view->viewWithTag(101), owner.selector);
  // "selected": 1 names the disabled item, so loading selects as the program does and is not held
  // to the rule for user picks.
  EXPECT_EQ(owner.selector->indexOfSelectedItem(), 1);
  EXPECT_FALSE(owner.selector->itemAtIndex(1)->enabled);
  EXPECT_EQ(std::any_cast<std::string>(owner.selector->itemAtIndex(1)->representedObject), "L");
  EXPECT_TRUE(owner.selector->hasMenu());
  EXPECT_EQ(owner.selector->frame(), (Rect{150, 112, 180, 25}));
  // Moves the selection from item 1 to the enabled item 0, which runs the owner's "changed:"
  // action through the target named in the nib.
  owner.selector->userSelectItem(0);
  EXPECT_EQ(owner.actions, 1);

  View* panel = owner.view;
  EXPECT_EQ(static_cast<Button*>(panel->viewWithTag(102))->state(), 1);  // clamped
  auto* f1 = static_cast<TextField*>(panel->viewWithTag(103));
  EXPECT_EQ(f1->nextKeyView(), panel->viewWithTag(104));
  EXPECT_EQ(f1->font().name, "Mono");
  EXPECT_EQ(f1->alignment(), TextAlignment::Right);
  EXPECT_EQ(f1->textColor(), Color::calibratedWhite(0.5));
  EXPECT_TRUE(static_cast<TextField*>(panel->viewWithTag(104))->isSecure());
  auto* label = static_cast<StaticText*>(panel->viewWithTag(105));
  EXPECT_EQ(label->stringValue(), "Copies:");
  EXPECT_FALSE(label->isEditable());
  // The nib's 12 is cut to the maximum of 9.
  EXPECT_EQ(static_cast<Stepper*>(panel->viewWithTag(106))->intValue(), 9);
  auto* slider = static_cast<Slider*>(panel->viewWithTag(107));
  EXPECT_EQ(slider->intValue(), 4);
  EXPECT_FALSE(slider->isEnabled());
  EXPECT_EQ(static_cast<ColorWell*>(panel->viewWithTag(108))->color(), Color::calibratedRGB(1, 0, 0));
  // A nib loaded from a string has no directory, so the image name stays as written. The bundle
  // test below gets a full path for the same name.
  EXPECT_EQ(static_cast<ImageView*>(panel->viewWithTag(109))->image().path, "AlertIcon.png");
  EXPECT_EQ(static_cast<TimePicker*>(panel->viewWithTag(110))->timeString(), "09:30");
  // Needs dynamic_cast: a static_cast would give a non-null pointer for a plain view too.
  EXPECT_NE(dynamic_cast<Preview*>(panel->viewWithTag(111)), nullptr);

  ASSERT_NE(owner.setup, nullptr);
  EXPECT_EQ(owner.setup->title(), "Setup");
  // Loading a window does not show it; that takes the orderFront call below, after which the nib's
  // initial first responder is checked.
  EXPECT_FALSE(owner.setup->isVisible());
  owner.setup->orderFront();
  EXPECT_EQ(owner.setup->firstResponder(), owner.setup->viewWithTag(201));

  // The controller has no "id" in the nib, so it is looked up by type, while the model can be
  // found by identifier.
  auto* controller = list.first<Controller>();
  ASSERT_NE(controller, nullptr);
  // Pointer equality: the outlet refers to the very object in the list, not to a second Model.
  EXPECT_EQ(controller->model, list.objectWithIdentifier("model"));
  EXPECT_EQ(controller->window, owner.setup);
  // Model before controller (nib order), owner last.
  EXPECT_EQ(awakeLog(), (std::vector<std::string>{"model", "controller+model", "owner"}));
}

TEST(Nib, BadDescriptionsFailWithWhereAndWhat) {
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {"{", "not valid JSON"},
      {R"({"objects": [{"kind": "knob"}]})", "objects[0]: unknown view kind \"knob\""},
      {R"({"objects": [{"kind": "view", "subviews": [{"kind": "button", "tga": 1}]}]})",
       "objects[0].subviews[0]: unknown key \"tga\""},
      {R"({"objects": [{"class": "Nope"}]})", "objects[0]: unknown class \"Nope\""},
      {R"({"objects": [{"kind": "popup", "class": "Model"}]})", "class \"Model\" is not a popup"},
      {R"({"objects": [{"kind": "view", "id": "a"}, {"kind": "view", "id": "a"}]})",
       "identifier \"a\" used twice"},
      {R"({"objects": [{"kind": "view"}], "owner": {"outlets": {"view": "missing"}}})",
       "names \"missing\", which the nib does not define"},
      {R"({"objects": [{"kind": "view", "id": "v"}], "owner": {"outlets": {"nothing": "v"}}})",
       "the owner has no outlet \"nothing\""},
      {R"({"objects": [{"kind": "button", "id": "b"}], "owner": {"outlets": {"selector": "b"}}})",
       "outlet \"selector\" cannot take that object"},
      {R"({"objects": [{"kind": "button", "action": {"selector": "nothing:"}}]})",
       "has no action \"nothing:\""},
      {R"({"objects": [{"kind": "button", "tag": 1.5}]})", "\"tag\" must be an integer"},
      {R"({"objects": [{"kind": "imageview", "image": "../../etc/passwd"}]})", "leaves the resources"},
      {R"({"format": 2})", "unsupported format 2"},
  };
  auto reg = registry();
  for (const Case& c : cases) {
    // A new owner and list for each case keep outlets or objects from one description out of the
    // next.
    Owner owner;
    nib::TopLevelObjects list;
    std::string error;
    EXPECT_EQ(nib::loadNibFromString(c.json, &owner, &list, &reg, &error), kBadFormatErr) << c.json;
    // A substring search, because the loader puts the place of the fault before the message. The
    // table therefore gives just the telling part.
    EXPECT_NE(error.find(c.message), std::string::npos) << c.json << " -> " << error;
    // A refused nib hands over nothing, even where part of it is valid, as with the first of the
    // two views named "a".
    EXPECT_EQ(list.count(), 0u);
  }
}

// A nib that does not load says on which line: where the parser stopped
// (and the column), or where the faulty description, key or outlet is.
TEST(Nib, FailuresNameTheLine) {
  struct Case {
    const char* name;
    const char* json;
    const char* error;
  };
  const Case cases[] = {
      {"a missing comma", "{\n  \"objects\": [\n    {\"kind\": \"view\"}\n    {\"kind\": \"box\"}\n  ]\n}\n",
       "line 4, column 5: not valid JSON: syntax error while parsing array - unexpected '{'; expected ']'"},
      {"a file cut short", "{\n  \"objects\": [\n", "line 3, column 1: not valid JSON: syntax error"},
      {"a number past the double's range", "{\"objects\": [{\"kind\": \"view\",\n \"tag\": 1e999}]}",
       "line 2, column 13: not valid JSON: number overflow parsing '1e999'"},
      {"not an object", "\n\n[1]", "line 3: the nib must be a JSON object"},
      {"an unknown key, on its own line",
       "{\"objects\": [\n  {\"kind\": \"view\", \"subviews\": [\n    {\"kind\": \"button\",\n     \"tga\": 1}]}]}",
       "line 4: objects[0].subviews[0]: unknown key \"tga\""},
      {"a value of the wrong type, inside a key that names a list",
       "{\"objects\": [{\"kind\": \"view\"},\n {\"kind\": \"popup\", \"items\": [\"a\",\n  {\"title\":\n   7}]}]}",
       "line 3: objects[1].items[1]: \"title\" must be a string"},
      {"an outlet of the owner",
       "{\"objects\": [{\"kind\": \"view\", \"id\": \"v\"}],\n \"owner\": {\"outlets\": {\n  \"view\": \"v\",\n  "
       "\"nothing\": \"v\"}}}",
       "line 4: owner: the owner has no outlet \"nothing\""},
      {"a key given twice: the parser keeps the last",
       "{\"objects\": [\n {\"kind\": \"view\"}],\n \"objects\": [\n {\"kind\": \"view\"},\n {\"kind\": \"knob\"}]}",
       "line 5: objects[1]: unknown view kind \"knob\""},
      {"a byte-order mark and escapes in keys",
       "\xEF\xBB\xBF{\"obj\\u0065cts\": [{\"kind\": \"view\",\n \"t\\\"ag\": 1}]}",
       "line 2: objects[0]: unknown key \"t\"ag\""},
  };
  auto reg = registry();
  for (const Case& c : cases) {
    Owner owner;
    nib::TopLevelObjects list;
    std::string error;
    EXPECT_EQ(nib::loadNibFromString(c.json, &owner, &list, &reg, &error), kBadFormatErr) << c.name;
    // rfind from position 0 can match just at the start, so the text must open with the line. What
    // follows the expected part is left free, which allows for a longer parser message.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.name << " -> " << error;
  }
}

// A table with its columns and rows; a tab view whose items hold their
// views, the chosen one shown, the others kept with their identifiers.
TEST(Nib, TablesAndTabViews) {
  // The second column has no width and the second row is one cell short, so both must be accepted.
  // "selected": 1 picks the tab that is not first.
  const char* json = R"({"objects": [{"kind": "view", "subviews": [
    {"kind": "tableview", "tag": 10, "frame": [0, 100, 300, 80],
     "columns": [{"identifier": "name", "title": "Name", "width": 200}, {"identifier": "size", "title": "Size"}],
     "rows": [["Report", "2"], ["Letter"]]},
    {"kind": "tabview", "tag": 20, "frame": [0, 0, 300, 90], "selected": 1, "items": [
      {"identifier": "general", "label": "General", "subviews": [{"kind": "button", "tag": 21, "id": "b21"}]},
      {"identifier": "advanced", "label": "Advanced", "subviews": [{"kind": "textfield", "tag": 22}]}]}
  ]}]})";
  Owner owner;
  nib::TopLevelObjects list;
  std::string error;
  auto reg = registry();
  ASSERT_EQ(nib::loadNibFromString(json, &owner, &list, &reg, &error), noErr) << error;
  auto* root = dynamic_cast<View*>(list.at(0));
  ASSERT_NE(root, nullptr);
  auto* table = dynamic_cast<TableView*>(root->viewWithTag(10));
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->tableColumns().size(), 2u);
  EXPECT_EQ(table->tableColumns()[0].width, 200);
  EXPECT_EQ(table->tableColumns()[1].headerTitle, "Size");
  EXPECT_EQ(table->tableColumns()[1].identifier, "size");
  EXPECT_EQ(table->cellText(0, 1), "2");
  // The short second row still counts as a row.
  EXPECT_EQ(table->numberOfRows(), 2);
  auto* tabs = dynamic_cast<TabView*>(root->viewWithTag(20));
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->itemLabels(), (std::vector<std::string>{"General", "Advanced"}));
  EXPECT_EQ(tabs->tabViewItemAtIndex(0)->identifier, "general");
  EXPECT_EQ(tabs->indexOfSelectedTabViewItem(), 1);
  // viewWithTag walks the view tree, and just the selected item's view is in it: 22 belongs to
  // item 1 and is found, 21 belongs to item 0 and is not.
  EXPECT_NE(root->viewWithTag(22), nullptr);
  EXPECT_EQ(root->viewWithTag(21), nullptr);
  EXPECT_NE(list.objectWithIdentifier("b21"), nullptr);  // not shown, still made and named

  // Tab items accept their own set of keys: "tag" is valid on a view but refused on an item. A
  // "selected" of 1 with one item is past the end, since indexes start at 0.
  const struct {
    const char* json;
    const char* message;
  } bad[] = {
      {R"({"objects": [{"kind": "tabview", "subviews": []}]})", "a tab view's views go in its \"items\""},
      {R"({"objects": [{"kind": "tabview", "items": [{"label": "A"}], "selected": 1}]})", "\"selected\" names no item"},
      {R"({"objects": [{"kind": "tabview", "items": [{"label": "A", "tag": 3}]}]})",
       "objects[0].items[0]: unknown key \"tag\""},
      {R"({"objects": [{"kind": "tableview", "columns": [{"title": 4}]}]})", "\"title\" must be a string"},
      {R"({"objects": [{"kind": "tableview", "rows": [["a", 2]]}]})", "objects[0].rows[0]: a row must be a list"},
  };
  for (const auto& c : bad) {
    // A separate list, so the failing loads do not touch the one that holds root, table and tabs.
    nib::TopLevelObjects failed;
    EXPECT_EQ(nib::loadNibFromString(c.json, &owner, &failed, &reg, &error), kBadFormatErr) << c.json;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.json << " -> " << error;
  }
}

// A button under `levels` levels of views.
std::string NestedNib(int levels) {
  std::string s = R"({"objects": [)";
  for (int i = 0; i < levels; ++i) s += R"({"kind": "view", "subviews": [)";
  s += R"({"kind": "button", "tag": 7})";
  for (int i = 0; i < levels; ++i) s += "]}";
  return s + "]}";
}

// Deep nesting loads up to a limit far beyond any dialog; beyond it the nib
// is refused at once with an error that names it.
TEST(Nib, NestingIsBounded) {
  auto reg = registry();
  {
    nib::TopLevelObjects list;
    std::string error;
    // 256 is the deepest nesting that loads, counted in views above the button. The owner may be
    // null here because the nib has no "owner" entry.
    ASSERT_EQ(nib::loadNibFromString(NestedNib(256), nullptr, &list, &reg, &error), noErr) << error;
    auto* top = dynamic_cast<View*>(list.at(0));
    ASSERT_NE(top, nullptr);
    // Finding the button at the bottom shows that the whole chain was built, not just its top.
    EXPECT_NE(top->viewWithTag(7), nullptr);
  }
  // mkdtemp replaces the X characters in place, so this must be a writable array and not a pointer
  // to a literal.
  char dir[] = "/tmp/zor-nib-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string path = std::string(dir) + "/Deep.nib.json";
  // 257 is the first depth past the limit; 20000 checks that the answer is the same far beyond it.
  for (int levels : {257, 20000}) {
    SCOPED_TRACE(levels);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded. Opening it again truncates the text of the previous pass.
    std::ofstream(path) << NestedNib(levels);
    nib::TopLevelObjects list;
    std::string error;
    EXPECT_EQ(nib::loadNibFile(path, nullptr, &list, &reg, &error), kBadFormatErr);
    // A load from a file puts its path first. The place named is the outermost view, objects[0],
    // not the long path down to the level that went too far.
    EXPECT_EQ(error, path + ": line 1: objects[0]: views nested more than 256 deep");
    EXPECT_EQ(list.count(), 0u);
  }
  // rmdir removes empty directories only, so the file has to go first.
  std::remove(path.c_str());
  rmdir(dir);
}

TEST(Nib, NamedFromBundleLoadsOnce) {
  char dir[] = "/tmp/zor-nib-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  std::string path = std::string(dir) + "/Panel.nib.json";
  {
    // The enclosing block closes the stream, so the text is on disk before the bundle looks for
    // it.
    std::ofstream out(path);
    out << R"({"objects": [{"kind": "view", "id": "v", "subviews": [
              {"kind": "imageview", "tag": 5, "image": "AlertIcon.png"}]}],
              "owner": {"outlets": {"view": "v"}}})";
  }
  auto bundle = Bundle::makeVirtual(PlistValue::dict(), dir);
  Owner owner;
  // Starts null and is filled by the first call. The second call gets the same pointer, now
  // holding the loaded list.
  std::unique_ptr<nib::TopLevelObjects> list;
  std::string error;
  // No registry is needed, as this nib uses built-in kinds and no "class" key.
  ASSERT_EQ(nib::loadNibNamedOnce(*bundle, "Panel", &owner, &list, nullptr, &error), noErr) << error;
  ASSERT_TRUE(list);
  EXPECT_EQ(list->count(), 1u);
  // Kept for comparison after the second call: a real reload would make a new view and point the
  // outlet at it.
  View* first = owner.view;
  EXPECT_EQ(static_cast<ImageView*>(first->viewWithTag(5))->image().path,
            std::string(dir) + "/AlertIcon.png");
  // Second call: nothing happens, the same objects stay.
  ASSERT_EQ(nib::loadNibNamedOnce(*bundle, "Panel", &owner, &list, nullptr, &error), noErr);
  EXPECT_EQ(owner.view, first);

  nib::TopLevelObjects other;
  // A nib that is not there gives a code of its own, different from the one for a nib that is
  // malformed.
  EXPECT_EQ(nib::loadNibNamed(*bundle, "Missing", &owner, &other, nullptr, &error), kFileNotFound);
  std::remove(path.c_str());
  rmdir(dir);
}
