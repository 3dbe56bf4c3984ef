#pragma once
// The product-type checker. Printer models differ in which of the 24 image
// keywords their PPD offers; the panel tells their product type from that
// set rather than from a model name. While the panel and its windows
// initialise, every image control reports whether its keyword is present
// (AddCheck); RunCheck then finds the first product-type row whose keyword
// set equals what was reported.
//
// One checker per plug-in (each plug-in links its own hidden copy of the
// library); panels initialise one at a time on the main thread.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "CommonSource/PDEBase/PopupControl.h"
#include "CommonSource/PDEImageOptions/LibraryNamespace.h"

namespace imageoptions {

// One row of the product-type table: a null-terminated keyword array and
// the product type it stands for. The table ends with a row whose array is
// null.
struct ProductTypeList {
  const char *const *keys;
  int type;
};

// The 24 keywords the checker tracks, and the rows of the four product
// types (1 "Type00-1", 2 "Type00-2", 4 "Type02", 5 "Type03"; type 3
// "Type01" has no row and is never found).
extern const char *const arrayAllKeys[];
extern const char *const arrayType00_1Keys[];
extern const char *const arrayType00_2Keys[];
extern const char *const arrayType02Keys[];
extern const char *const arrayType03Keys[];
extern const ProductTypeList graphicsPTList[];

class CPPDChecker {
 public:
  CPPDChecker(const char *const *keys, const ProductTypeList *table);

  static CPPDChecker &Instance();

  // Product type -1; every keyword absent.
  void Init();
  // Sets the keyword's presence (the last report wins); a keyword outside
  // the tracked set is ignored. YES.
  bool AddCheck(const char *keyword, bool present);
  // The first row whose keyword set equals the reported one becomes the
  // product type; NO (type -1) when none matches.
  bool RunCheck();
  int GetProductType() const { return productType_; }

 private:
  using PresenceMap = std::map<std::string, bool>;
  PresenceMap presence_;
  std::vector<std::pair<int, PresenceMap>> rows_;
  int productType_ = -1;
};

// The hidden product-type list of the panel (and its copy in the adjustment
// window): value 1 "Type00-1" .. 5 "Type03", so the value is the type.
class PluginTypeListCtrl : public PopupControl {
 public:
  // A type of 1 or more becomes the default of the list's IniData record.
  bool SetPluginType(int type);
};

}  // namespace imageoptions
