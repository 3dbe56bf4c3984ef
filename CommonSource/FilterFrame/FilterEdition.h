#pragma once
// What makes one prefilter program differ from another: data only.
//
// Every prefilter program runs the same frame
// (job flow, output routines, PostScript pass, template engine, text
// conversion, host lookup). An edition is a `FilterEdition` value: key
// prefix, switches of the job flow, the scanner profile, text rules, the
// decomposition table and the table of feature-module entry points. The
// program's main() only picks its edition and calls RunPrefilter().
#include <cstddef>
#include <cstdio>

struct ValidateDataScale;
struct FilterJob;
struct EditionJob;
struct EditionTickets;
struct EditionPJLTables;

// ---- Feature modules -------------------------------------------------------
// Entry points of the feature modules, called by the frame at fixed places
// of the job flow (see JobFlow.h for the order) with the job record
// (FilterJob.h). A null entry is skipped, so an edition without a module
// simply leaves it empty.
struct FilterModules {
  // Start-up, once, before anything is read or written: choose the job's
  // ticket and template tables (FilterJob::tickets, ::pjlTables; the
  // edition's are FilterEdition::tables), set the fields they fill to their
  // absent state and the special-page counts to 0.
  int (*InializeDescriptionTableFromFilter)(FilterJob& job);
  // Read every ticket table from the job's options into the option records
  // (print type, accounting, finishing, watermark, perfect binding,
  // comments, special pages). Runs after the host lookup, before the header.
  int (*GetTicketFromPDE)(FilterJob& job);

  // Header, in stream order (each writes through the YW output routines to
  // the job's printer stream):
  void (*InjectVQIFCommandSP)(FilterJob& job);      // job-ticket XML, before the universal exit
  void (*OutputCodeSetLine)(FilterJob& job);        // after the universal exit (the STRINGCODESET line)
  void (*OutputVQJLCommandFromFilter)(FilterJob& job);  // print type, accounting, finishing tables
  void (*OutputVQJLCommandforPerfectBind)(FilterJob& job);
  void (*OutputVQJLCommandforBooklet)(FilterJob& job);
  void (*OutputVQJLCommandOthers)(FilterJob& job);  // line weight, render mode
  void (*OutputVQJLCommandforCommentBegin)(FilterJob& job);
  void (*OutputVQJLCommandforCommentBasic)(FilterJob& job);

  // Stream hooks (events of PassModes.h). The watermark writer answers
  // first, then the features writer; both write to `out` through the YW
  // routines only (out is the printer stream, or the staging file in
  // decomposition mode): the copy holds the job's bytes back in spans and
  // the YW routines put them out first, so a hook's bytes land at its line.
  void (*WatermarkOutputPSCommandFromFilter)(FilterJob& job, int event, int page, FILE* out);
  void (*FeaturesOutputPSCommandFromFilter)(FilterJob& job, int event, int page, FILE* out);

  // ---- Phases an edition does its own way (null: the frame's) ----
  // The edition's own record of the job (FilterJob::editionJob), made with
  // the job record, for an edition with records and texts of its own.
  EditionJob* (*MakeEditionJob)(FilterJob& job) = nullptr;
  // First of all, before the PPD is opened: the edition's logs
  // (FilterJob::debugLog, ::errorLog; closed with the job).
  void (*OpenLogs)(FilterJob& job) = nullptr;
  // The whole header, in place of the frame's (OutputVQJLCommand).
  void (*OutputHeader)(FilterJob& job) = nullptr;
  // The end of job, in place of the frame's trailer table (when the
  // edition writes one: FilterEdition::writeTrailer).
  void (*OutputTrailer)(FilterJob& job) = nullptr;
};

// ---- Stream scanner profile -----------------------------------------------
// Which optional hook events an edition raises (PassModes.h: every
// other event is every edition's) and where page reports and cancellation
// happen.
struct ScannerProfile {
  bool endPrologFirstOnly;  // kEventEndProlog only before the first "%%EndProlog"
  bool setPageDeviceEvent;  // kEventSetPageDevice before "userdict/setpagedevice{pop}bind put"
  bool countShowpage;       // "showpage" raises the page counter too
  // Which page ends get a page line ("PAGE:n copies" on standard error,
  // PageLog.h), in the dialog system's PostScript (in CUPS's a page is what
  // "%%Page:" opens, in every edition). A page is reported once its end has
  // gone out.
  bool reportEp, reportEndp, reportShowpage;
  // Page lines only on systems newer than 10.6 (version code above 0x106F).
  bool pageLogNeedsModernSystem;
  // Cancellation: stop before writing the page-end line (false: after it).
  bool cancelBeforeLine;
  // Write the final 0x04 also when the copy stopped for a cancellation.
  bool eotAfterCancel;
  // Leave out the final 0x04 when the job's last byte already was 0x04.
  bool eotUnlessPresent;
  // An empty job gives no output at all (no 0x04).
  bool emptyJobNoEot;
  // A last line without CR or LF is handled like every other line (a final
  // "ep" is counted, raises its event and is reported); false: it is
  // written as it stands.
  bool lastLineIsALine = false;
};

// One row of the decomposition mode's feature table: the PPD option keyword
// (without "*"), the choice keyword and the PJL line it becomes. A printer
// keyword stands here without the printer line's prefix
// (FilterEdition::featureKeywordPrefix: "ZRSetTrapMode" is "SetTrapMode");
// a keyword of the PPD standard stands as it is.
struct FeaturePJLRow {
  const char* keyword;
  const char* choice;
  const char* pjl;
  bool standardKeyword = false;
};
// The feature table of the decomposition mode (FeatureTable.cpp), one for
// every printer line: its first kFeatureTableCommonCount rows are every
// line's; the rows after them (the toner saver's modes) only the lines whose
// printers have them. The counts are constants so that edition values stay
// constant data; the compiler holds them to the table (a row added or taken
// away without them does not compile).
constexpr size_t kFeatureTableCount = 123;
constexpr size_t kFeatureTableCommonCount = 120;
extern const FeaturePJLRow kFeatureTable[];

// The code-set line: the PPD attribute that names the printer's encoding,
// the line's format (one "%s" for the code-set name), and the name for each
// attribute value (null-terminated list of pairs). An attribute value not
// listed gives no line; an absent attribute gives `absentName` (null: no
// line); an unreadable PPD gives no line.
struct CodeSetName {
  const char* value;  // attribute value, "UTF-8"
  const char* name;   // code-set name, "UTF8"
};
struct CodeSetRule {
  const char* attribute;
  const char* format;
  const char* absentName;
  const CodeSetName* names;
};

// Text encoding of the printer texts of an edition.
enum class PrinterTextMode {
  ShiftJISPerCharacter,  // character by character into Shift-JIS X0213
  UTF8,                  // kept in UTF-8
  // Whole text at once into the encoding FilterEdition::wholeText names for
  // the printer; a text that does not fit, or holds a character the encoding
  // lacks, is left empty (converted whole or not at all).
  WholeText,
};

// The printer's text encoding of a WholeText edition, chosen by a PPD
// attribute. `encoding` and `userNameScale` of each entry: the text
// encoding (zor::text::Encoding as an int, to keep this header free of the
// platform layer) and the ranges a valid user name keeps in it.
struct TextEncodingName {
  const char* value;  // attribute value, "UTF-8"; null ends the list
  int encoding;
  const ValidateDataScale* userNameScale;
};
struct TextEncodingRule {
  const char* attribute;
  const TextEncodingName* names;
  int otherEncoding;                          // another value, an absent attribute or no PPD
  const ValidateDataScale* otherUserNameScale;
};

struct FilterEdition {
  const char* name;       // the edition's folder name
  const char* keyPrefix;  // custom print-settings keys, "com.zor.qam.printsettings."

  // Job flow switches.
  bool ywfprintfCollapsesPercent;  // false: YWfprintf writes its text literally
  bool writeJobModeLine;           // "@PJL JOB MODE=PRINTER" CR LF after the universal exit
  bool writeTrailer;               // universal exit + "@PJL EOJ" at the end
  bool keepJobFile;                // the printer stream kept in a job file, when its switch file exists
  bool handleSigpipe;              // SIGPIPE -> exit status 1
  bool clientHostLookup;           // resolve the client host name and address
  bool jobInfoBlock;               // the job-information comment block (rules of JobFlow)

  // Text rules.
  PrinterTextMode textMode;
  const ValidateDataScale* userNameScale;
  const ValidateDataScale* docuNameScale;          // product types other than 2 and 3
  const ValidateDataScale* docuNameScaleProduct02;
  const ValidateDataScale* docuNameScaleProduct03;
  int docNameLimitProduct02;  // display columns
  int docNameLimitProduct03;
  int docNameLimitOther;

  // Printer-model codes (in PCFileName) that take the job-information block
  // without a printer-language encoding attribute; null-terminated.
  const char* const* modelsWithComment;

  // Decomposition mode: the PPD attribute that turns it on (value "1"), the
  // feature table, how many of its rows the edition's printers take, and
  // the prefix of the printers' own keywords.
  const char* decompAttribute;  // "ZRPSDecompMode"; null: no decomposition mode
  const FeaturePJLRow* featureTable;
  size_t featureTableCount;
  const char* featureKeywordPrefix;  // "ZR"

  ScannerProfile scanner;
  const FilterModules* modules;  // never null; entries may be

  // The edition's ticket and template tables (its folder's), which the
  // start-up sets into the job (FilterJob::tickets, ::pjlTables:
  // UseEditionTables). A UTF-8 printer (utf8PrinterAttribute) reads
  // `ticketsForUTF8` where the edition has them. All null: the edition's
  // start-up chooses its own.
  struct Tables {
    const EditionTickets* tickets;
    const EditionTickets* ticketsForUTF8;
    const EditionPJLTables* pjl;
  };
  Tables tables;

  // ---- Switches an edition may leave out (their defaults keep the frame's
  // usual behaviour) ----

  // The PPD attribute whose value "UTF-8" makes the printer a UTF-8 printer:
  // the user name, its login part, the document names and the host name are
  // then kept in UTF-8 with the wider limits of FilterJob.h, and PJL
  // values are cut on UTF-8 character boundaries. Null: no such branch.
  const char* utf8PrinterAttribute = nullptr;
  // The code-set line after the universal exit (null: none).
  const CodeSetRule* codeSet = nullptr;
  // With no colour mode chosen by the job: colour when the PPD's
  // ColorDevice is "True" and its ZRColorMode default is "Color", else
  // grayscale (false: always grayscale). Decided once (JobColor.h).
  bool colorDefaultsFromPPD = false;
  // Size of a PJL template line buffer, at most kFmtWideBufferSize
  // (TemplateEngine.h); 0: kFmtBufferSize.
  int templateLineSize = 0;
  // Decomposition mode: a line written before the PJL of the job's first
  // "%%BeginFeature:" line, in place of the output-mode and halftone rules;
  // null: those rules.
  const char* decompFirstFeatureLine = nullptr;
  // Decomposition mode reports no page lines.
  bool decompNoPageLines = false;
  // PPD attributes are found by their exact name (false: by the name as a
  // prefix, the frame's usual lookup).
  bool exactAttributeNames = false;
  // The printer encoding of a PrinterTextMode::WholeText edition.
  const TextEncodingRule* wholeText = nullptr;
  // The feature-PostScript blocks' comments carry one percent sign
  // ("%BeginNonPPDFeatures") instead of two.
  bool singlePercentFeatureComments = false;
  // The document name is cut to this many bytes of whole characters right
  // after its conversion (0: no such cut), and the print-type document name
  // of product types 2 and 3 is the name itself when it holds at most
  // docNameLimitProduct02/03 bytes (never cut; empty when longer or
  // invalid), a copy of the name for any other or no product type.
  int docNameByteLimit = 0;
  // The frame's per-job texts from the arguments (StdUserName and its login
  // part, StdDocumentName, PTStdDocumentName); false: the edition makes its
  // own texts (in its InializeDescriptionTableFromFilter).
  bool stdJobTexts = true;
  // Decomposition mode whenever the PPD has decompAttribute (by its exact
  // name), whatever its value (false: only for the value "1").
  bool decompWhenPresent = false;
  // The edition's debug log (FilterJob::debugLog) also takes the copied
  // PostScript, as the printer stream gets it (the header and the end of
  // job stay out).
  bool debugLogTakesCopy = false;
};

// Each edition's value, its tables and its program sit in the edition's own
// folder (CommonSource/FilterFrame/<edition>/), which declares them in its
// Edition<Name>.h. The job record carries the edition it runs
// (FilterJob::edition).
