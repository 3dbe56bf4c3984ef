// The job-ticket XML of the special pages.
#include "CommonSource/FilterFrame/JobTicketXML.h"

#include <cstring>
#include <initializer_list>
#include <string>

#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/TicketTables.h"
#include "CommonSource/FilterFrame/YWOutput.h"
#include "platform/text/Text.h"

namespace {

// Turns the job's cover, insertion and exception records into one XML document, written block by
// block to the job's output. InjectVQIFCommandSP bounds the three counts and writes the head;
// then, for each index, ReadRecord fetches the decoded option text, a RecordReader splits it at
// commas, and Fill puts the fields into the template for the record's kind. The meaning of a field
// rests only on the order of the Next() calls. The counts live in the job record, so
// SpecialPageInializeDescriptionTable, which zeroes them, has to run before they are set.
const char* const kXMLVersion = "1.0";
const char* const kXMLEncoding = "UTF-8";
const char* const kDocType = "vqif-v02030a.dtd";
const char* const kVqifVersion = "1.0";
const char* const kCpssVersion = "2.01";
const char* const kLanguage = "en-US";

// Six slots, filled in the order of the list InjectVQIFCommandSP passes. Nothing checks the
// number: a slot without a field comes out empty, and a surplus field is dropped.
const char kHead[] =
    "<?xml version=\"%s\" encoding=\"%s\"?>\n"
    "<!DOCTYPE vqif SYSTEM \"%s\">\n"
    "<vqif version=\"%s\" cpss-version=\"%s\" xml:lang=\"%s\">\n"
    "  <job-template-attributes>\n";
const char kCoverFrontBegin[] =
    "    <cover-front syntax=\"collection\">\n";
// Kind 0 gives the medium by its type alone; kind 1 adds a colour and two dimensions. The same
// split holds for insertions and exceptions.
const char kCoverKind0[] =
    "        <cover-type syntax=\"keyword\">%s</cover-type>\n"
    "        <media-col syntax=\"collection\">\n"
    "            <media-type syntax=\"name\">%s</media-type>\n"
    "        </media-col>\n";
const char kCoverKind1[] =
    "        <cover-type syntax=\"keyword\">%s</cover-type>\n"
    "        <media-col syntax=\"collection\">\n"
    "            <media-type syntax=\"keyword\">%s</media-type>\n"
    "            <media-color syntax=\"keyword\">%s</media-color>\n"
    "            <media-size syntax=\"collection\">\n"
    "                <x-dimension syntax=\"integer\">%s</x-dimension>\n"
    "                <y-dimension syntax=\"integer\">%s</y-dimension>\n"
    "            </media-size>\n"
    "        </media-col>\n";
const char kCoverFrontEnd[] =
    "    </cover-front>\n";
const char kCoverBackBegin[] =
    "    <cover-back syntax=\"collection\">\n";
const char kCoverBackEnd[] =
    "    </cover-back>\n";
const char kInsertBegin[] =
    "    <insert-sheet syntax=\"1setOf\">\n";
const char kInsertKind0[] =
    "        <value syntax=\"collection\">\n"
    "                <insert-after-page-number syntax=\"integer\">%s</insert-after-page-number>\n"
    "                <insert-count syntax=\"integer\">%s</insert-count>\n"
    "                <media-col syntax=\"collection\">\n"
    "                    <media-type syntax=\"name\">%s</media-type>\n"
    "                </media-col>\n"
    "        </value>\n";
// The media type comes last here, after the size, where the cover and exception templates have it
// first. WriteInsertion reads and passes its fields in this order, so template, reads and list
// must change together.
const char kInsertKind1[] =
    "        <value syntax=\"collection\">\n"
    "                <insert-after-page-number syntax=\"integer\">%s</insert-after-page-number>\n"
    "                <insert-count syntax=\"integer\">%s</insert-count>\n"
    "                <media-col syntax=\"collection\">\n"
    "                    <media-color syntax=\"keyword\">%s</media-color>\n"
    "                    <media-size syntax=\"collection\">\n"
    "                        <x-dimension syntax=\"integer\">%s</x-dimension>\n"
    "                        <y-dimension syntax=\"integer\">%s</y-dimension>\n"
    "                    </media-size>\n"
    "                    <media-type syntax=\"keyword\">%s</media-type>\n"
    "                </media-col>\n"
    "        </value>\n";
const char kInsertEnd[] =
    "    </insert-sheet>\n";
const char kOverridesBegin[] =
    "    <page-overrides syntax=\"1setOf\">\n";
// The first pair of bounds is the document range, the second the page range. Both use the same
// element names, so swapped fields would still give well-formed XML.
const char kOverrideKind0[] =
    "        <value syntax=\"collection\">\n"
    "            <input-documents syntax=\"1setOf\">\n"
    "                <value syntax=\"rangeOfInteger\">\n"
    "                    <lower-bound syntax=\"integer\">%s</lower-bound>\n"
    "                    <upper-bound syntax=\"integer\">%s</upper-bound>\n"
    "                </value>\n"
    "            </input-documents>\n"
    "            <pages syntax=\"1setOf\">\n"
    "                <value syntax=\"rangeOfInteger\">\n"
    "                    <lower-bound syntax=\"integer\">%s</lower-bound>\n"
    "                    <upper-bound syntax=\"integer\">%s</upper-bound>\n"
    "                </value>\n"
    "            </pages>\n"
    "            <sides syntax=\"keyword\">%s</sides>\n"
    "            <media-col syntax=\"collection\">\n"
    "                <media-type syntax=\"name\">%s</media-type>\n"
    "            </media-col>\n"
    "        </value>\n";
const char kOverrideKind1[] =
    "        <value syntax=\"collection\">\n"
    "            <input-documents syntax=\"1setOf\">\n"
    "                <value syntax=\"rangeOfInteger\">\n"
    "                    <lower-bound syntax=\"integer\">%s</lower-bound>\n"
    "                    <upper-bound syntax=\"integer\">%s</upper-bound>\n"
    "                </value>\n"
    "            </input-documents>\n"
    "            <pages syntax=\"1setOf\">\n"
    "                <value syntax=\"rangeOfInteger\">\n"
    "                    <lower-bound syntax=\"integer\">%s</lower-bound>\n"
    "                    <upper-bound syntax=\"integer\">%s</upper-bound>\n"
    "                </value>\n"
    "            </pages>\n"
    "            <sides syntax=\"keyword\">%s</sides>\n"
    "            <media-col syntax=\"collection\">\n"
    "                <media-type syntax=\"name\">%s</media-type>\n"
    "                <media-color syntax=\"keyword\">%s</media-color>\n"
    "                <media-size syntax=\"collection\">\n"
    "                    <x-dimension syntax=\"integer\">%s</x-dimension>\n"
    "                    <y-dimension syntax=\"integer\">%s</y-dimension>\n"
    "                </media-size>\n"
    "            </media-col>\n"
    "        </value>\n";
const char kOverridesEnd[] =
    "    </page-overrides>\n";
const char kTail[] =
    "  </job-template-attributes>\n"
    "</vqif>\n";

std::string Escaped(const char* text) {
  std::string out;
  // Read as unsigned bytes so that UTF-8 bytes from 0x80 up pass the 0x20 test below; as signed
  // characters they would be negative and be dropped. The text must not be null.
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    switch (*p) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default:
        if (*p >= 0x20 && *p != 0x7f) out += static_cast<char>(*p);
        break;
    }
  }
  return out;
}

// Fills each "%s" of a template, in order, with the escaped field; the
// template is never used as a printf format.
std::string Fill(const char* tmpl, std::initializer_list<const char*> fields) {
  std::string out;
  auto field = fields.begin();
  for (const char* p = tmpl; *p; ++p) {
    if (p[0] == '%' && p[1] == 's') {
      // The field goes straight to the output and is not scanned again, so a field that itself
      // contains "%s" cannot use up a slot.
      if (field != fields.end()) out += Escaped(*field++);
      ++p;
    } else {
      out += *p;
    }
  }
  return out;
}

void Write(FilterJob& job, const std::string& block) { YWfwrite(job, block.data(), 1, block.size(), job.out); }

// Drops a last character whose UTF-8 bytes were cut off.
void DropTruncatedUTF8Tail(char* text) { text[zor::text::UTF8LengthWithoutCutTail(text)] = '\0'; }

// The fields of one record, read in order.
class RecordReader {
 public:
  // Keeps a pointer into the caller's text, which has to outlive the reader.
  explicit RecordReader(const char* value) : pos_(value) {}
  const char* Next() {
    // Each of the first ten calls gets its own buffer, so earlier results stay valid; from the
    // eleventh on, the tenth buffer is overwritten.
    char* field = fields_[used_ < kFields ? used_++ : kFields - 1];
    int step = getOneValue(pos_, field, kSpecialPageFieldMax + 1);
    // Step 0 marks the last field and leaves the position there. With "0,1,Plain" the steps are 2,
    // 2 and 0, and a fourth call answers "Plain" again.
    if (step > 0) pos_ += step;
    // The 49-byte cut never leaves half a character in the document.
    DropTruncatedUTF8Tail(field);
    return field;
  }

 private:
  // The longest record, an exception of kind 1, has ten fields: six common ones, then media,
  // colour, x and y.
  static constexpr int kFields = 10;
  const char* pos_;
  int used_ = 0;
  char fields_[kFields][kSpecialPageFieldMax + 1] = {};
};

// Bounding each count before they are added keeps a negative one from cancelling a positive one:
// -1 and 1 become 0 + 1, and the document is still written.
int Bounded(int count) {
  if (count < 0) return 0;
  return count > kMaxSpecialPageRecords ? kMaxSpecialPageRecords : count;
}

// Reads record <kind><index> with escapes decoded; false when the key is
// absent. The text stays in UTF-8, the encoding the document declares.
bool ReadRecord(const FilterJob& job, const char* kind, int index, char (&value)[256]) {
  // Indices start at 0, so a count of 2 asks for the keys ending in _0 and _1.
  const std::string key = kind + std::to_string(index);
  // The parameter is a reference to an array, which keeps sizeof at 256; with a plain pointer it
  // would be the size of the pointer.
  return GetTicketStringConvertedToPrtLangForUTF8(job, TicketValue(job, kPanelKey, key.c_str()), value,
                                                  sizeof value) != 0;
}

// The first field picks front (0) or back (1), the second the body. For example, "0,0,T,M" writes
// a cover-front element with cover type T and media type M.
void WriteCover(FilterJob& job, const char* value) {
  RecordReader r(value);
  const std::string side = r.Next();
  const std::string kind = r.Next();
  const std::string coverType = r.Next();
  const char* begin = nullptr;
  const char* end = nullptr;
  if (side == "0") {
    begin = kCoverFrontBegin;
    end = kCoverFrontEnd;
  } else if (side == "1") {
    begin = kCoverBackBegin;
    end = kCoverBackEnd;
  } else {
    // Leaves before anything is written, so a record with another side adds nothing to the
    // document.
    return;
  }
  std::string block = begin;
  if (kind == "0") {
    const std::string media = r.Next();
    block += Fill(kCoverKind0, {coverType.c_str(), media.c_str()});
  } else if (kind == "1") {
    const std::string media = r.Next();
    const std::string color = r.Next();
    const std::string x = r.Next();
    const std::string y = r.Next();
    block += Fill(kCoverKind1, {coverType.c_str(), media.c_str(), color.c_str(), x.c_str(), y.c_str()});
  }
  // With a kind other than 0 or 1 the element is closed without a body; insertions and exceptions
  // of such a kind write nothing at all.
  block += end;
  Write(job, block);
}

// The kind comes first here, not second as in a cover. "1,3,2,blue,10,20,plain" inserts 2 sheets
// after page 3, of colour blue, dimensions 10 and 20, and type plain.
void WriteInsertion(FilterJob& job, const char* value) {
  RecordReader r(value);
  const std::string kind = r.Next();
  const std::string page = r.Next();
  const std::string count = r.Next();
  if (kind == "0") {
    const std::string media = r.Next();
    Write(job, Fill(kInsertKind0, {page.c_str(), count.c_str(), media.c_str()}));
  } else if (kind == "1") {
    const std::string color = r.Next();
    const std::string x = r.Next();
    const std::string y = r.Next();
    const std::string media = r.Next();
    Write(job, Fill(kInsertKind1,
               {page.c_str(), count.c_str(), color.c_str(), x.c_str(), y.c_str(), media.c_str()}));
  }
}

// Document bounds come before page bounds: "0,1,1,2,5,S,M" covers pages 2 to 5 of document 1, with
// sides S and media type M.
void WriteException(FilterJob& job, const char* value) {
  RecordReader r(value);
  const std::string kind = r.Next();
  const std::string docFirst = r.Next();
  const std::string docLast = r.Next();
  const std::string pageFirst = r.Next();
  const std::string pageLast = r.Next();
  const std::string sides = r.Next();
  if (kind == "0") {
    const std::string media = r.Next();
    Write(job, Fill(kOverrideKind0, {docFirst.c_str(), docLast.c_str(), pageFirst.c_str(),
                                pageLast.c_str(), sides.c_str(), media.c_str()}));
  } else if (kind == "1") {
    const std::string media = r.Next();
    const std::string color = r.Next();
    const std::string x = r.Next();
    const std::string y = r.Next();
    Write(job, Fill(kOverrideKind1,
               {docFirst.c_str(), docLast.c_str(), pageFirst.c_str(), pageLast.c_str(),
                sides.c_str(), media.c_str(), color.c_str(), x.c_str(), y.c_str()}));
  }
}

}  // namespace

int getOneValue(const char* pos, char* field, int fieldSize) {
  if (!pos || !field || fieldSize <= 0) return -1;
  const char* comma = std::strchr(pos, ',');
  size_t len = comma ? static_cast<size_t>(comma - pos) : std::strlen(pos);
  // One byte is reserved for the terminator: with the size of 50 that RecordReader passes, at most
  // 49 are copied.
  size_t keep = len < static_cast<size_t>(fieldSize - 1) ? len : static_cast<size_t>(fieldSize - 1);
  std::memcpy(field, pos, keep);
  field[keep] = '\0';
  // The step counts the whole field, not just the part kept: a 60-byte field before a comma
  // answers 61, so the next read starts at the following field. An empty field answers 1 and still
  // moves on.
  return comma ? static_cast<int>(len) + 1 : 0;
}

// Adds to what out already holds, so out must be a terminated string on entry, and outSize is the
// whole buffer, not the room left. Null text adds nothing.
void AppendXMLEscaped(const char* text, char* out, int outSize) {
  if (!out || outSize <= 0) return;
  std::string s = std::string(out) + Escaped(text ? text : "");
  size_t keep = s.size() < static_cast<size_t>(outSize - 1) ? s.size() : static_cast<size_t>(outSize - 1);
  std::memcpy(out, s.data(), keep);
  out[keep] = '\0';
}

void SpecialPageInializeDescriptionTable(FilterJob& job) {
  job.psOptionSpecialPage.VQIFCoverCountTicket = 0;
  job.psOptionSpecialPage.VQIFInsertionCountTicket = 0;
  job.psOptionSpecialPage.VQIFExceptionCountTicket = 0;
}

void InjectVQIFCommandSP(FilterJob& job) {
  const int covers = Bounded(job.psOptionSpecialPage.VQIFCoverCountTicket);
  const int inserts = Bounded(job.psOptionSpecialPage.VQIFInsertionCountTicket);
  const int exceptions = Bounded(job.psOptionSpecialPage.VQIFExceptionCountTicket);
  // Returns before the head, so a job without special pages gets no byte of XML in front of its
  // stream.
  if (covers + inserts + exceptions < 1) return;

  Write(job, Fill(kHead, {kXMLVersion, kXMLEncoding, kDocType, kVqifVersion, kCpssVersion, kLanguage}));
  char value[256];
  for (int i = 0; i < covers; ++i) {
    // An absent record is skipped and the loop goes on, so a gap in the numbering does not hide
    // later records. Covers need no common wrapper, as each one brings its own element.
    if (ReadRecord(job, "VQIFCoverValueTicket_", i, value)) WriteCover(job, value);
  }
  // The wrapper depends on the count, not on the records found: a count of 2 with both keys absent
  // still writes an empty insert-sheet element. Exceptions below work the same way.
  if (inserts > 0) {
    Write(job, kInsertBegin);
    for (int i = 0; i < inserts; ++i) {
      if (ReadRecord(job, "VQIFInsertionValueTicket_", i, value)) WriteInsertion(job, value);
    }
    Write(job, kInsertEnd);
  }
  if (exceptions > 0) {
    Write(job, kOverridesBegin);
    for (int i = 0; i < exceptions; ++i) {
      if (ReadRecord(job, "VQIFExceptionValueTicket_", i, value)) WriteException(job, value);
    }
    Write(job, kOverridesEnd);
  }
  // Closes the two elements the head opened. Nothing returns between head and tail, so the two are
  // written as a pair.
  Write(job, kTail);
}
