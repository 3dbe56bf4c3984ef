#pragma once
// The form of the control library a plug-in is built on. The library's
// classes are the same for every edition; a few behaviours differ between
// the generations of the library the editions ship with. A plug-in hands
// its edition's record (PluginSource/<edition>/LibraryForm.h) to
// SetLibraryForm before it creates any panel; without one the library
// behaves in its standard form. The record is per plug-in: every plug-in
// links its own hidden copy of the library.

#include "CommonSource/PDEBase/LibraryNamespace.h"

namespace pdebase {

struct LibraryForm {
  // The ticket writer empties the text of a control whose
  // IsOutputNullToTicket answers YES.
  bool hasOutputNullToTicket = true;
  // InvalidateDataOnPrintCommand validates the control at print time; without
  // it the call answers YES and validates nothing.
  bool hasInvalidateDataOnPrintCommand = true;

  // ---- The earlier library generation (edition b14) ----
  // Every control localises its texts from "Localizable" + the PPD's
  // ZRLocalizableFileIndex (found by its full name), not only the panel.
  bool controlsUsePPDTable = false;
  // PPD pop-ups and check boxes mark the panel's PPD themselves and never
  // ask the host; the pop-up has its own preset, value-0 and constraint
  // rules, and its menu is always emptied before it is rebuilt.
  bool ppdControlsMarkThemselves = false;
  // Text fields keep at most this display width (0: no width limit) and
  // validate each UTF-16 unit on its own.
  int textFieldMaxWidth = 0;
  bool validatePerUTF16Unit = false;
  // The print-settings store keeps U+FFE4 as it is instead of "|".
  bool keepsFullWidthBrokenBar = false;
  // Remembered values follow the system's minor version: the preferences
  // below 7, the settings cache from 7 on (instead of the 'sysv' split with
  // nothing remembered from 10.7 on).
  bool remembersByMinorVersion = false;
  // A panel takes the host's PPD when it is created (initWithCallback).
  bool panelTakesPPDAtCreation = false;
  // A sub-window's set-up runs the whole panel set-up, the title, then the
  // control initialisation a second time.
  bool subWindowSecondInitialisation = false;
  // LittleArray's Default step is the base step; StaticTextEditControl
  // ignores external values; BaseButton's initialisation answers YES even
  // without a title.
  bool earlierSmallControls = false;
  // VersionStringSText is a visible static text: "ver." + the bundle's
  // CFBundleShortVersionString (a "." added when the constraint cache
  // cannot be read), shown again by every reset.
  bool earlierVersionLabel = false;

  // The identifier of the plug-in's bundle, looked up first by
  // GetAppBundleRef (null: the bundle the plug-in was loaded from).
  const char *bundleIdentifier = nullptr;
};

// The form in use (the standard form until a plug-in sets its own).
const LibraryForm &Form();
// Sets the form; the record must outlive the plug-in.
void SetLibraryForm(const LibraryForm &form);

}  // namespace pdebase
