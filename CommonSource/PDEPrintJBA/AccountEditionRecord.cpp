#include "AccountEditionRecord.h"

#include "CommonSource/PDEBase/EditionSlot.h"

#include <mutex>
#include <set>
#include <string>

namespace account {

namespace {

pdebase::EditionSlot<AccountEdition> gEdition("account");

// What the panel code relies on without checking again.
const char *Unfit(const AccountEdition &e) {
  if (!e.bundleIdentifier || !e.accountKind || !e.printTypeKind || !e.keyPrefix)
    return "the edition's record lacks an identifier, a panel kind or the key prefix";
  if (!e.jbaProducts.rows || e.jbaProducts.count <= 0 || !e.ptProducts.rows || e.ptProducts.count <= 0)
    return "the edition's record has an empty product table";
  if (!e.printType.menu || e.printType.menuCount <= 0 || e.printType.menuCount >= 16)
    return "the edition's print-type menu must have 1 to 15 items";
  return nullptr;
}

}  // namespace

const AccountEdition &Edition() { return gEdition.get(); }

// A broken record is a fault of the plug-in (or test) that hands it over,
// reported where it happens.
void SetEdition(const AccountEdition &edition) {
  if (const char *why = Unfit(edition)) pdebase::EditionFault("account", why);
  gEdition.set(edition);
}

const char *AccountKey(const char *suffix) {
  static std::mutex lock;
  static std::set<std::string> keys;  // nodes never move: the texts stay put
  const std::lock_guard<std::mutex> hold(lock);
  return keys.insert(std::string(Edition().keyPrefix) + suffix).first->c_str();
}

}  // namespace account
