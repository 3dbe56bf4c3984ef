#pragma once
// Static records of the accounting panel's own controls (initial data,
// binding records, constraint tables), in the order the panel creates them.
// The binding records' keys join the edition's prefix: each record is made
// at its first use, once the plug-in has set its edition, and kept (the
// controls hold on to it).

#include "CommonSource/PDEBase/PDEBaseTypes.h"
#include "LibraryNamespace.h"

namespace account {

// View tags of the panel.
constexpr int32_t kJBAManageTypeListTag = 1001;
constexpr int32_t kJBADetailSettingTag = 1002;
constexpr int32_t kJBAHelpButtonTag = 1003;
constexpr int32_t kJBAInfoListTag = 1007;
constexpr int32_t kJBAInfoSetListTag = 1008;

extern ListCtrlIniData gJBAManageTypeIni;
const AccessInfo &kJBAManageTypeAccess();
// Every control of the administrator window but OK, Cancel and Help: what a
// non-administrator sees disabled while the administrator settings apply.
extern const int32_t *const kJBAAdminControlList[];
// The same for the earlier generation's administrator window.
extern const int32_t *const kJBAAdminControlListEarlier[];

extern ListCtrlIniData gJBAInfoListIni;
const AccessInfo &kJBAInfoListAccess();
extern const ConstrainArray kJBAInfoListConstrain;  // any change updates the case list

extern ListCtrlIniData gJBAInfoSetListIni;
const AccessInfo &kJBAInfoSetListAccess();

// Default choices of ZRSelectID the prompt index counts in (0 to 3).
extern const char *const kJBASelectIDChoices[4];
// The case (1 to 9) for a prompt index (0 to 3, else -1) and an
// account-info item (1 to 3).
int JBACaseFor(int promptIndex, int infoItem);

}  // namespace account
