#pragma once
// Bindings: a view property tied to a key of another object (a model or a
// controller of the same nib), as the model-view-controller panels use them.
//
//   value      the view's value, both ways: text field text, pop-up selected
//              index, button state, stepper / slider value, colour-well
//              colour. Each accepted change of the view (a typed key, a
//              picked item) is set on the object at once; a change of the
//              object's key is shown in the view with a program call, so the
//              view's action does not fire.
//   enabled    the object's flag enables the view (one way).
//   hidden     the object's flag hides the view (one way).
//   textColor  the object's colour is a text field's text colour (one way).
//
// When a binding is made, the object's current value is shown at once. The
// view and the object are held weakly where they live in shared_ptr (every
// nib object does): a binding whose view or object is gone does nothing.
// An object that is not in a shared_ptr (a nib's owner) must outlive the
// view. Nibs declare bindings with a "bindings" key (docs/nib-format.md).

#include <string>

#include "platform/views/Views.h"

namespace zor {
namespace ui {

struct BindingOptions {
  // enabled / hidden: use the flag's opposite (NO enables, YES shows).
  bool negate = false;
};

// Ties binding ("value", "enabled", "hidden", "textColor") of view to key of
// object. False, with *error when given, for an unknown binding name, a
// binding the view's kind cannot take, or a key the object does not declare.
[[nodiscard]] bool bind(View& view, const std::string& binding, Object& object, const std::string& key,
                        const BindingOptions& options = BindingOptions(), std::string* error = nullptr);

}  // namespace ui
}  // namespace zor
