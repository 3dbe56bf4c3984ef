#pragma once
// The base view of the QuillMark-line panels: localises the controls of a
// nib view, whose texts are strings-table keys, and answers strings with the
// default-table fall-back.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "CommonSource/KBWLib/LibraryNamespace.h"
#include "platform/bundle/Bundle.h"
#include "platform/ppd/PPDModel.h"
#include "platform/views/Views.h"

namespace kbwlib {

// The text for key in table; when a table was given and it does not hold the
// key, the text from the default table ("Localizable").
std::string ywtssnLocalizedStringForKey(const zor::Bundle* bundle, const std::string& key,
                                        const std::string& value, const std::string& table);

// "Localizable<n>" from the PPD's ZRLocalizableFileIndex; empty (the default
// table) without it.
std::string LocalizedFileNameFromPPD(ppd_file_t* ppd);

class BasicPdeView : public zor::ui::View {
 public:
  std::string className() const override { return "BasicPdeView"; }

  void setBundle(std::shared_ptr<zor::Bundle> bundle) { thisBundle_ = std::move(bundle); }
  const std::shared_ptr<zor::Bundle>& bundle() const { return thisBundle_; }
  // Keeps the PPD and takes the strings table it names.
  void setPPD(ppd_file_t* ppd);
  const std::string& localizedFileName() const { return localizedFileName_; }

  // The window's title, then every direct subview.
  void localizeAllControls();
  // By the control's exact class: a pop-up's item titles; a text field's
  // text only when it is not editable (labels); a button's title; a table's
  // column header cells; a tab view's item labels and each item's view; any
  // other view its title, then its subviews.
  void localizeControl(zor::ui::View* control);
  void localizeWindowTitle(zor::ui::Window* window);

  // PPD-driven controls: a label showing an option's translation text; a
  // pop-up filled with one item per choice (choice keyword as the item's
  // represented object), recorded against the option keyword.
  void localizePPDTextField(zor::ui::TextField* field, const std::string& keyword);
  void localizePPDPopup(zor::ui::PopUpButton* popup, const std::string& keyword);
  void localizePPDControl(zor::ui::View* control, const std::string& keyword);
  std::string ppdKeywordForObject(zor::ui::View* control) const;
  void setValueForPPDKeyword(const std::string& value, const std::string& keyword);
  void setEnabledForPPDKeyword(bool enabled, const std::string& keyword);

 private:
  std::string localize(const std::string& text) const;
  zor::ui::View* controlForKeyword(const std::string& keyword) const;

  std::shared_ptr<zor::Bundle> thisBundle_;
  ppd_file_t* ppd_ = nullptr;
  std::string localizedFileName_;
  std::map<zor::ui::View*, std::string> keywords_;
};

}  // namespace kbwlib
