// The account panels' edition record: every edition's plug-in links the same
// archive, so there is no edition to fall back on. Reading it before a
// plug-in has set it, a record that cannot be used, or a second record stops
// the program with a message; once set, every key the panels bind is the
// edition's prefix joined to the key's name.
#include <gtest/gtest.h>

#include <string>

#include "AccountEditionRecord.h"
#include "JBATables.h"
#include "PluginSource/m15/Account/AccountEdition.h"
#include "PrintTypeTables.h"

namespace {

TEST(AccountEditionDeathTest, MisuseStopsWithAMessage) {
  EXPECT_DEATH(account::Edition(), "account: the edition was read before the plug-in set it");
  EXPECT_DEATH(account::AccountKey("PrintTypeTicketKey"), "read before the plug-in set it");
  EXPECT_DEATH(account::printTypeListAccessInfo(), "read before the plug-in set it");
  account::AccountEdition noMenu = account_edition::kEdition;
  noMenu.printType.menuCount = 0;
  EXPECT_DEATH(account::SetEdition(noMenu), "print-type menu must have 1 to 15 items");
  account::AccountEdition noPrefix = account_edition::kEdition;
  noPrefix.keyPrefix = nullptr;
  EXPECT_DEATH(account::SetEdition(noPrefix), "lacks an identifier, a panel kind or the key prefix");
  const account::AccountEdition copy = account_edition::kEdition;
  EXPECT_DEATH(
      {
        account::SetEdition(account_edition::kEdition);
        account::SetEdition(copy);
      },
      "the edition was set twice with different records");
}

TEST(AccountEdition, BindingKeysJoinTheEditionsPrefix) {
  account::SetEdition(account_edition::kEdition);
  account::SetEdition(account_edition::kEdition);  // the same record again: nothing changes
  EXPECT_EQ(&account::Edition(), &account_edition::kEdition);
  struct Case {
    const pdebase::AccessInfo& access;
    const char* ticketKey;
    const char* prefKey;  // null: nothing remembered
  } cases[] = {
      {account::kJBAManageTypeAccess(), "JBAManageTypeListTicketKey", "JBAManageTypeListReference"},
      {account::kJBAInfoListAccess(), "JBAInfoListTicketKey", "JBAInfoListReference"},
      {account::kJBAInfoSetListAccess(), "JBAInfoSetListTicketKey", nullptr},
      {account::printTypeListAccessInfo(), "PrintTypeTicketKey", "PrintTypeReference"},
      {account::documentNameListAccessInfo(), "DocumentNameTypeTicketKey", "DocumentNameTypeReference"},
      {account::documentNameAccessInfo(), "DocumentNameTicketKey", "DocumentNameReference"},
      {account::printTypeUserNameAccessInfo(), "PrintTypeUserNameTicketKey", "PrintTypeUserNameReference"},
      {account::printTypePasswordAccessInfo(), "PrintTypePasswordTicketKey", "PrintTypePasswordReference"},
      {account::printTypeMBNAccessInfo(), "PrintTypeMBNTicketKey", "PrintTypeMBNReference"},
      {account::printTypeMBNPasswordAccessInfo(), "PrintTypeMBNPasswordTicketKey", "PrintTypeMBNPasswordReference"},
      {account::delayprintAccessInfo(), "DelayPrintTicketKey", "DelayPrintReference"},
  };
  const std::string prefix = "com.zor.qet.printsettings.";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ticketKey);
    ASSERT_TRUE(c.access.ticketKey);
    EXPECT_EQ(c.access.ticketKey, prefix + c.ticketKey);
    if (c.prefKey) {
      ASSERT_TRUE(c.access.prefKey);
      EXPECT_EQ(c.access.prefKey, prefix + c.prefKey);
    } else {
      EXPECT_EQ(c.access.prefKey, nullptr);
    }
  }
  EXPECT_EQ(account::PrintTypeProductTypeTicketKey(), prefix + "PrintTypeProductTypeTicketKey");
  // The controls keep the texts they are given: a key is made once.
  EXPECT_EQ(account::AccountKey("PrintTypeTicketKey"), account::printTypeListAccessInfo().ticketKey);
}

}  // namespace
