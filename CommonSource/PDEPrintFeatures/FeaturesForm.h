#pragma once
// The switches and tables by which an edition of the print-features panel
// differs from the standard build, part of the edition's record
// (FeaturesEdition.h); the standard values are those of the m15 and k15
// builds.

namespace features {

// A keyword list ending with nullptr.
using KeywordList = const char* const*;

// Keyword lists the panel claims from the print dialog: per product mode
// ("Default00" to "Default03") a head, then the body and the tail.
struct ModeKeywordLists {
  KeywordList heads[4];
  KeywordList body;
  KeywordList tail;
};

struct FeaturesForm {
  // The panel's class name in reports.
  const char* panelClassName = "PrintFeaturesZRPDE";

  // ---- Tables (nullptr: the standard tables) ----
  const ModeKeywordLists* modeKeys = nullptr;
  KeywordList mailboxConstrain = nullptr;  // disabled while the job goes to a mailbox
  KeywordList mailboxRestore = nullptr;    // set to default and disabled then

  // ---- Mailbox flag ----
  // The PrintTypeReference value that sends the job to a mailbox.
  int mailboxPrintType = 5;
  // Read from the preferences on every system (else the preferences up to
  // 10.6 and the print settings from 10.7 on).
  bool mailboxFromPreferencesOnly = false;

  // ---- Features and rules ----
  bool hasTrimmer = true;
  // ZREjectOptions gets its own list, which writes EjectOptionsListTicket.
  bool hasEjectOptionsList = true;
  // The special-page and watermark rules, and the greying of choices against
  // the page-size, media-type, media-colour and interposer settings.
  bool specialPageAndWatermarkRules = true;
  bool greysAgainstSettings = true;
  // The panel writes CoilPunchFaceTicket and featuresMediaTypeTabTicket.
  bool writesPanelKeys = true;

  // ---- PPD and bundle ----
  // ZRXFeaturesSettings, ZRXLayoutSettings and ZRLocalizableFileIndex are
  // found by their full name (else by prefix).
  bool exactAttributeNames = false;
  // The factory wants the help page "Margins_" + the layout's suffix.
  bool needsLayoutMarginsPage = true;
  // A help button whose page is missing opens the layout's page instead.
  bool helpPageByLayout = true;
  // The nib's loading is logged.
  bool logsNibLoad = true;

  // ---- Writes ----
  // A print writes the keys once: the save that follows shouldPrint skips.
  bool printWritesOnce = true;
  // The PPD lists and check boxes tell the host their choice at every write
  // (else only after a change); their presets ask the host nothing.
  bool tellsHostAtEveryWrite = false;

  // ---- Layout ----
  double popupWidth = 340;            // a pop-up with its title
  double popupWithButtonWidth = 245;  // the offset-stacking list
  double separatorListWidth = 220;
  double buttonHoffset = 240;  // setup buttons at the title x offset + this

  // ---- Number entries ----
  // The tab-margin inch entry needs exactly two decimals (else three or more
  // characters with a point).
  bool tabInchTwoDecimals = false;
  // A value set from outside (typed text, default) moves the stepper and
  // leaves its last value; a click refused by its field keeps the clicked
  // value.
  bool stepperPlainExternalValue = false;
};

}  // namespace features
