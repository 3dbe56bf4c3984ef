// The chosen watermark as print-settings keys for the prefilters: the
// stored fields, the paper and orientation, the printer font and the text
// as a PostScript string, the position in points and the measured size,
// and for a picture a private BMP copy in the user's temporary folder.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "CommonSource/PDEBase/ImageConvert.h"
#include "CommonSource/PDEBase/SettingsAccess.h"
#include "WMControls.h"
#include "WaterMarkPanel.h"
#include "platform/fonts/Fonts.h"
#include "platform/text/Text.h"

namespace watermark {

namespace {

constexpr size_t kValueLimit = 255;      // a value's bytes, terminator not counted
constexpr size_t kConvertedLimit = 511;  // the converted text's buffer, less its terminator

// The user's temporary folder, with a final "/".
std::string TemporaryFolder() {
  const char* t = std::getenv("TMPDIR");
  std::string dir = t && *t ? t : "/tmp";
  if (dir.back() != '/') dir += '/';
  return dir;
}

// Each UTF-16 unit on its own in Shift-JIS (JIS X 0213 form); backslash
// and tilde stay one byte each; a unit the encoding lacks is dropped. One
// piece per unit, so later steps can cut between characters.
std::vector<std::string> ConvertedUnits(const std::string& utf8) {
  std::vector<std::string> pieces;
  std::u16string units;
  if (!zor::text::UTF8ToUTF16(utf8, &units)) return pieces;
  size_t total = 0;
  for (char16_t u : units) {
    std::string piece;
    if (u == 0x5C || u == 0x7E)
      piece.assign(1, static_cast<char>(u));
    else if (zor::text::EncodeCharacter(u, zor::text::Encoding::ShiftJISX0213, &piece) != zor::noErr)
      continue;
    if (total + piece.size() > kConvertedLimit) break;
    total += piece.size();
    pieces.push_back(piece);
  }
  return pieces;
}

// The PostScript string of the converted text, closed within 255 bytes:
// a character that would not fit with the closing delimiter is left out
// with everything after it.
std::string PostScriptString(const std::vector<std::string>& pieces, const std::string& fontType) {
  const bool latin = fontType == kEnglishFont;
  const bool japanese = fontType == kJapaneseFont;
  std::string out = japanese ? "<" : "(";
  const char* close = japanese ? ">" : ")";
  for (const auto& piece : latin || japanese ? pieces : std::vector<std::string>()) {
    std::string form;
    if (japanese) {
      form = WMHexText(piece);
    } else {
      for (char c : piece) {
        if (c == '\\' || c == '(' || c == ')') form += '\\';
        if (c == '%' && Edition().doublePercent) form += '%';
        form += c;
      }
    }
    if (out.size() + form.size() + 1 > kValueLimit) break;
    out += form;
  }
  return out + close;
}

struct FontFacts {
  std::string printName;
  std::string type = kEnglishFont;
  std::string screenName;
  double xRate = 1;
  double yRate = 1;
};

// A font outside the table is written under its own name as a Latin font
// and measured unscaled.
FontFacts FontFactsFor(const std::string& display) {
  FontFacts f;
  const int row = WaterMarkFontRowForDisplayName(display);
  if (row < 0) {
    f.printName = display;
    f.screenName = display;
    return f;
  }
  const WaterMarkFontRow& r = WaterMarkFontTable()[static_cast<size_t>(row)];
  f.printName = r.columns[kWaterMarkPrintFontName];
  f.type = r.columns[kWaterMarkFontType];
  f.screenName = r.screenFontName;
  f.xRate = WMParseDouble(r.columns[kWaterMarkFontXRate]);
  f.yRate = WMParseDouble(r.columns[kWaterMarkFontYRate]);
  if (!(f.xRate > 0)) f.xRate = 1;
  if (!(f.yRate > 0)) f.yRate = 1;
  return f;
}

double ClampToHalf(double offset, double half) {
  if (offset >= half) return half - 1;
  if (offset <= -half) return 1 - half;
  return offset;
}

}  // namespace

int WaterMarkPanel::SetValueToTicket(zor::PrintSettings* settings, bool lock) {
  SetValueToTicketForWatermarkCtrl(settings, lock);
  return BasePrintPanel::SetValueToTicket(settings, lock);
}

bool WaterMarkPanel::setCStringToTicket(const std::string& value, const char* keyName,
                                            zor::PrintSettings* settings, bool lock) {
  std::string text = value.substr(0, kValueLimit);
  // Bytes that are not UTF-8 (Shift-JIS text in a Latin font) cannot be
  // stored as they are: the escaped form is plain ASCII.
  if (NeedsEscape(text) || !zor::text::IsValidUTF8(text)) text = EscapeText(text);
  return SetValueToSettingsWithTicketKeyAndLock(text.c_str(), settings, WMTicketKey(keyName).c_str(), lock) ==
         zor::noErr;
}

bool WaterMarkPanel::setWaterMarkParamToTicket(int list, size_t index, const char* keyName,
                                                   zor::PrintSettings* settings, bool lock) {
  if (index >= wmArrays[list].size()) return false;
  return setCStringToTicket(zor::text::CutUTF8(wmArrays[list][index], kValueLimit), keyName, settings, lock);
}

bool WaterMarkPanel::SetWaterMarkOrientationAndSizeToTicket(const char* keyName, zor::PrintSettings* settings,
                                                                bool lock, int value) {
  return setCStringToTicket(std::to_string(value), keyName, settings, lock);
}

bool WaterMarkPanel::setWaterMarkImagePathParamToTicket(size_t index, const char* keyName,
                                                            zor::PrintSettings* settings, bool lock) {
  const std::string source = zor::text::CutUTF8(wmArrays[kWMPath][index], kValueLimit);
  if (source.empty()) return false;
  std::string path = TemporaryFolder() + "XXXXXXXXXXXX";
  if (path.size() > kValueLimit) return false;
  const int fd = ::mkstemp(&path[0]);
  if (fd < 0) return false;
  ::close(fd);
  // Only the owner reads the copy: it may show what the user prints.
  if (ConvertImgType(source.c_str(), path.c_str(), kPDEImageBMP, false, nullptr, 0600) != 0 ||
      ::chmod(path.c_str(), 0600) != 0) {
    ::unlink(path.c_str());
    return false;
  }
  return setCStringToTicket(path, keyName, settings, lock);
}

bool WaterMarkPanel::setWaterMarkFontNameAndTypeToTicket(size_t index, zor::PrintSettings* settings,
                                                             bool lock) {
  const FontFacts font = FontFactsFor(wmArrays[kWMFontName][index]);
  if (!setCStringToTicket(font.printName, "WMARKFontTicket", settings, lock)) return false;
  if (!setCStringToTicket(font.type, "WMARKFontTypeTicket", settings, lock)) return false;
  const std::string ps = PostScriptString(ConvertedUnits(wmArrays[kWMText][index]), font.type);
  return setCStringToTicket(ps, "WMARKTextTicket", settings, lock);
}

bool WaterMarkPanel::setWaterMarkPositonToTicket(size_t index, zor::PrintSettings* settings, bool lock) {
  const bool turned = orientation == 2 || orientation == 4;
  const double hHalf = (turned ? curPaperSize.height() : curPaperSize.width()) / 2;
  const double vHalf = (turned ? curPaperSize.width() : curPaperSize.height()) / 2;
  std::string h, v, width, height;
  if (wmArrays[kWMType][index] == "1") {
    double w = 0, ht = 0;
    GetPictureSizeInPoints(wmArrays[kWMPath][index].c_str(), &w, &ht);
    h = v = "0.00";
    width = WMFixedText(w, 6);
    height = WMFixedText(ht, 6);
  } else {
    const bool mm = std::atoi(wmArrays[kWMSizeRadio][index].c_str()) == 1;
    const double hValue = std::atoi(wmArrays[mm ? kWMHMMOffset : kWMHOffset][index].c_str());
    const double vValue = std::atoi(wmArrays[mm ? kWMVMMOffset : kWMVOffset][index].c_str());
    const double perUnit = mm ? 72.0 / 25.4 : 72.0 / 10.0;
    h = WMFixedText(ClampToHalf(hValue * perUnit, hHalf), 2);
    v = WMFixedText(ClampToHalf(vValue * perUnit, vHalf), 2);

    const FontFacts font = FontFactsFor(wmArrays[kWMFontName][index]);
    const double size = static_cast<int>(WMParseDouble(wmArrays[kWMSize][index]));
    std::shared_ptr<zor::fonts::Face> face;
    if (zor::fonts::FontIsPresent(font.screenName)) face = zor::fonts::OpenFont(font.screenName, size);
    if (!face) {
      std::string fallback;
      zor::Bundle* b = bundle();
      if (!b || !b->findLocalizedString("DefaultFont String", "", &fallback)) fallback = "Courier";
      face = zor::fonts::OpenFont(fallback, size);
    }
    // Neither font here: fontconfig's own stand-in for the screen font, so
    // the printer is never told a width or height of 0.
    if (!face) face = zor::fonts::OpenFontOrSubstitute(font.screenName, size);
    zor::fonts::TextExtent extent;
    if (face) extent = zor::fonts::MeasureText(*face, wmArrays[kWMText][index]);
    width = WMFixedText(static_cast<float>(extent.width / font.xRate), 2);
    height = WMFixedText(static_cast<float>(extent.height / font.yRate), 2);
  }
  return setCStringToTicket(h, "WMARKhOffsetTicket", settings, lock) &&
         setCStringToTicket(v, "WMARKvOffsetTicket", settings, lock) &&
         setCStringToTicket(width, "WMARKWidthTicket", settings, lock) &&
         setCStringToTicket(height, "WMARKHeightTicket", settings, lock);
}

bool WaterMarkPanel::SetValueToTicketForWatermarkCtrl(zor::PrintSettings* settings, bool lock) {
  PMGetPhysicalPaperSize(&curPaperSize);
  getOrientation();
  if (!watermarkListPtr) return false;
  const int index = watermarkListPtr->value() - 2;
  if (index < 0 || static_cast<size_t>(index) >= WMCount()) return false;
  const size_t i = static_cast<size_t>(index);
  const bool picture = wmArrays[kWMType][i] == "1";
  const std::string& path = wmArrays[kWMPath][i];
  if (!path.empty() && picture && !LoadPicture(path.c_str(), nullptr)) return false;

  // The picture copy is made only for a picture watermark.
  if (picture) setWaterMarkImagePathParamToTicket(i, "WMARKFilePathTicket", settings, lock);
  static const std::pair<int, const char*> kStored[] = {
      {kWMType, "WMARKTypeTicket"},       {kWMRed, "WMARKColorRTicket"},     {kWMGreen, "WMARKColorGTicket"},
      {kWMBlue, "WMARKColorBTicket"},     {kWMAlpha, "WMARKColorATicket"},   {kWMSize, "WMARKFontSizeTicket"},
      {kWMAngle, "WMARKAngleTicket"},     {kWMDensity, "WMARKDensityTicket"}, {kWMScale, "WMARKScaleTicket"},
  };
  for (const auto& k : kStored) setWaterMarkParamToTicket(k.first, i, k.second, settings, lock);
  SetWaterMarkOrientationAndSizeToTicket("WMARKOrientationTicket", settings, lock, static_cast<int>(orientation));
  SetWaterMarkOrientationAndSizeToTicket("WMARKPaperHeightTicket", settings, lock,
                                         static_cast<int>(curPaperSize.height()));
  SetWaterMarkOrientationAndSizeToTicket("WMARKPaperWidthTicket", settings, lock,
                                         static_cast<int>(curPaperSize.width()));
  if (wmArrays[kWMType][i] == "0") setWaterMarkFontNameAndTypeToTicket(i, settings, lock);
  setWaterMarkPositonToTicket(i, settings, lock);
  return false;
}

}  // namespace watermark
