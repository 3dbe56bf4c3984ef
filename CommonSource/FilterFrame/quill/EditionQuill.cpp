// Edition data of the QuillMark-line prefilter.
#include "CommonSource/FilterFrame/quill/EditionQuill.h"

#include "CommonSource/FilterFrame/PassModes.h"
#include "CommonSource/FilterFrame/TextConvert.h"
#include "CommonSource/FilterFrame/WatermarkPS.h"
#include "CommonSource/FilterFrame/quill/QuillJobFlow.h"
#include "CommonSource/FilterFrame/quill/QuillLog.h"
#include "PluginSource/quill/Edition.h"

// Page ends by "ep", "endp" and "showpage" all count and are reported on
// every system, before the stop check; no 0x04 after a stop, none added
// after a job's own final 0x04, and an empty job gives no output.
constexpr ScannerProfile kScannerQuill = {
    /*endPrologFirstOnly*/ true,
    /*setPageDeviceEvent*/ false,
    /*countShowpage*/ true,
    /*reportEp*/ true,
    /*reportEndp*/ true,
    /*reportShowpage*/ true,
    /*pageLogNeedsModernSystem*/ false,
    /*cancelBeforeLine*/ true,
    /*eotAfterCancel*/ false,
    /*eotUnlessPresent*/ true,
    /*emptyJobNoEot*/ true,
    /*lastLineIsALine*/ true,
};

// The line's own record, logs, tables, header and end of job
// (QuillJobFlow.h); only the watermark answers the stream's events.
const FilterModules kModulesQuill = {
    quill::InializeQuillJob,
    quill::GetQuillTickets,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    WatermarkOutputPSCommandFromFilter,
    nullptr,
    quill::MakeQuillJob,
    quill::OpenQuillLogs,
    quill::OutputQuillHeader,
    quill::OutputQuillTrailer,
};

const FilterEdition kEditionQuill = {
    /*name*/ quill_edition::kCode,
    /*keyPrefix*/ quill_edition::kKeyPrefix,
    /*ywfprintfCollapsesPercent*/ false,
    /*writeJobModeLine*/ false,
    /*writeTrailer*/ true,
    /*keepJobFile*/ false,
    /*handleSigpipe*/ false,
    /*clientHostLookup*/ false,
    /*jobInfoBlock*/ false,
    /*textMode*/ PrinterTextMode::UTF8,
    /*userNameScale*/ &userNameValidateDataScaleForUTF8,
    /*docuNameScale*/ &userNameValidateDataScaleForUTF8,
    /*docuNameScaleProduct02*/ &userNameValidateDataScaleForUTF8,
    /*docuNameScaleProduct03*/ &docuNameValidateDataScaleForProduct03UTF8,
    /*docNameLimitProduct02*/ 0,
    /*docNameLimitProduct03*/ 0,
    /*docNameLimitOther*/ 0,
    /*modelsWithComment*/ nullptr,
    /*decompAttribute*/ "WQPSDecompMode",
    /*featureTable*/ kFeatureTable,
    // The line's printers have no toner-saver modes.
    /*featureTableCount*/ kFeatureTableCommonCount,
    /*featureKeywordPrefix*/ "WQ",
    /*scanner*/ kScannerQuill,
    /*modules*/ &kModulesQuill,
    /*tables*/ {nullptr, nullptr, nullptr},  // the line's own (QuillJob.h)
    /*utf8PrinterAttribute*/ nullptr,
    /*codeSet*/ nullptr,
    /*colorDefaultsFromPPD*/ false,
    /*templateLineSize*/ 1024,
    /*decompFirstFeatureLine*/ "@PJL SET RESOLUTION=600\n",
    /*decompNoPageLines*/ true,
    /*exactAttributeNames*/ false,
    /*wholeText*/ nullptr,
    /*singlePercentFeatureComments*/ false,
    /*docNameByteLimit*/ 0,
    // The line's user and document texts are its own (QuillJob.h).
    /*stdJobTexts*/ false,
    /*decompWhenPresent*/ true,
    /*debugLogTakesCopy*/ true,
};
