// The nib reader: any JSON (or not) is loaded or refused with an error text;
// a refused nib leaves nothing behind and connects nothing.
#include "FuzzSupport.h"
#include "platform/nib/Nib.h"
#include "platform/views/Views.h"

namespace {

using namespace zor;

struct Model : ui::Object {
  std::string className() const override { return "Model"; }
};
struct Controller : ui::Object {
  Model* model = nullptr;
  ui::Window* window = nullptr;
  Controller() {
    declareOutlet<Model>("model", &model);
    declareOutlet<ui::Window>("window", &window);
  }
};
struct Preview : ui::View {
  std::string kind() const override { return "view"; }
};
struct Owner : ui::Object {
  ui::View* view = nullptr;
  ui::PopUpButton* selector = nullptr;
  ui::Window* window = nullptr;
  int actions = 0;
  Owner() {
    declareOutlet<ui::View>("view", &view);
    declareOutlet<ui::PopUpButton>("selector", &selector);
    declareOutlet<ui::Window>("window", &window);
    declareAction("changed:", [this](ui::View*) { ++actions; });
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  nib::ClassRegistry registry;
  registry.registerClass<Model>("Model");
  registry.registerClass<Controller>("Controller");
  registry.registerClass<Preview>("Preview");
  Owner owner;
  nib::TopLevelObjects list;
  std::string error;
  OSStatus rc = nib::loadNibFromString(fuzz::Bytes(data, size), &owner, &list, &registry, &error);
  if (rc != noErr) {
    FUZZ_CHECK(list.empty(), "a refused nib left objects");
    FUZZ_CHECK(!error.empty(), "a refused nib without a reason");
    return 0;
  }
  // The loaded views answer their tags; a selector's action reaches the owner.
  if (owner.view) owner.view->viewWithTag(101);
  if (owner.selector && owner.selector->numberOfItems() > 0) owner.selector->userSelectItem(0);
  return 0;
}
