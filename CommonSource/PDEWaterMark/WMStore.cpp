// The watermark store: 18 parallel lists of texts per printer, kept in the
// current user's preferences under the printer's identifier followed by
// each list's suffix. Loaded at the first restore, written only when the
// panel is hidden.

#include <algorithm>
#include <cstdlib>

#include "CommonSource/PDEBase/SettingsAccess.h"
#include "WaterMarkPanel.h"
#include "platform/prefs/Preferences.h"
#include "platform/text/Text.h"

namespace watermark {

namespace {

// The menu holds "None" and at most 255 watermarks.
constexpr size_t kMaxStoredWatermarks = 255;

std::string FloatText(float v) { return WMFixedText(static_cast<double>(v), 6); }

std::string ValueText(const void* value, int valueType) {
  if (!value) return std::string();
  switch (valueType) {
    case kWMValueText: return *static_cast<const std::string*>(value);
    case kWMValueFloat: return FloatText(*static_cast<const float*>(value));
    case kWMValueInt: return std::to_string(*static_cast<const int32_t*>(value));
    default: return std::string();
  }
}

}  // namespace

WMArray WaterMarkPanel::getArrayFromPreference(const std::string& suffix) {
  WMArray out;
  const std::string* printer = GetCurrentPrinterString();
  std::string key;
  if (!printer || printer->empty() || !CreateKeyWithCurrentPrinter(suffix.c_str(), printer, &key)) return out;
  zor::PlistValue value;
  if (zor::prefsCopyValue(key, zor::PrefsUser::Current, &value) != zor::noErr || !value.isArray()) return out;
  // Written by something other than this store: the list ends at the first
  // element that is not a text, or not one the store could write back (not
  // UTF-8): a list that cannot be saved would fall out of step with the
  // others at the next delete, and lend its values to the wrong watermarks.
  for (const auto& item : value.asArray()) {
    if (!item.isString() || !zor::text::IsValidUTF8(item.asString())) break;
    out.push_back(item.asString());
  }
  return out;
}

bool WaterMarkPanel::setArrayToPreference(const WMArray* list, const std::string& suffix) {
  if (!list) return true;
  const std::string* printer = GetCurrentPrinterString();
  std::string key;
  if (!printer || printer->empty() || !CreateKeyWithCurrentPrinter(suffix.c_str(), printer, &key)) return false;
  return zor::prefsSetStringArray(key, *list, zor::PrefsUser::Current) == zor::noErr &&
         zor::prefsSynchronize(zor::PrefsUser::Current) == zor::noErr;
}

void WaterMarkPanel::GetWMArrayValue() {
  size_t common = kMaxStoredWatermarks;
  for (int i = 0; i < kWMArrayCount; ++i) {
    wmArrays[i] = getArrayFromPreference(WMArraySuffix(i));
    common = std::min(common, wmArrays[i].size());
  }
  // Every reader indexes all 18 lists alike: lists of unequal length are cut
  // to the length they share.
  for (auto& list : wmArrays) list.resize(common);
}

void WaterMarkPanel::SetWMArrayValue() {
  for (int i = 0; i < kWMArrayCount; ++i) setArrayToPreference(&wmArrays[i], WMArraySuffix(i));
}

WMArray WaterMarkPanel::addValueToWMArray(const WMArray& list, const void* value, int valueType) {
  WMArray out = list;
  out.push_back(ValueText(value, valueType));
  return out;
}

WMArray WaterMarkPanel::updateValueToWMArray(const WMArray& list, size_t index, const void* value,
                                                 int valueType) {
  WMArray out = list;
  if (index < out.size()) out[index] = ValueText(value, valueType);
  return out;
}

WMArray WaterMarkPanel::removeValueFromArray(const WMArray& list, size_t index) {
  WMArray out = list;
  if (index < out.size()) out.erase(out.begin() + static_cast<std::ptrdiff_t>(index));
  return out;
}

namespace {

// The record's 18 fields in list order, each with its value type. Colour
// components are narrowed to float first, so 1.0 is stored as 1.000000.
struct RecordValues {
  float red, green, blue, alpha;
  const void* values[kWMArrayCount];
  int types[kWMArrayCount];
  explicit RecordValues(const WMRecord& r)
      : red(static_cast<float>(r.red)),
        green(static_cast<float>(r.green)),
        blue(static_cast<float>(r.blue)),
        alpha(static_cast<float>(r.alpha)),
        values{&r.name,     &r.text,     &r.imagePath, &r.type,      &red,       &green,
               &blue,       &alpha,      &r.fontName,  &r.fontSize,  &r.angle,   &r.density,
               &r.scale,    &r.sizeRadio, &r.hOffset,  &r.vOffset,   &r.hMMOffset, &r.vMMOffset},
        types{kWMValueText,  kWMValueText,  kWMValueText,  kWMValueInt, kWMValueFloat, kWMValueFloat,
              kWMValueFloat, kWMValueFloat, kWMValueText,  kWMValueFloat, kWMValueInt, kWMValueInt,
              kWMValueInt,   kWMValueInt,   kWMValueInt,   kWMValueInt, kWMValueInt,   kWMValueInt} {}
};

}  // namespace

void WaterMarkPanel::setWMArrayFromData(const WMRecord& record) {
  const RecordValues v(record);
  for (int i = 0; i < kWMArrayCount; ++i) wmArrays[i] = addValueToWMArray(wmArrays[i], v.values[i], v.types[i]);
}

void WaterMarkPanel::updateWMArrayFromData(const WMRecord& record, size_t index) {
  const RecordValues v(record);
  for (int i = 0; i < kWMArrayCount; ++i)
    wmArrays[i] = updateValueToWMArray(wmArrays[i], index, v.values[i], v.types[i]);
}

void WaterMarkPanel::removeWMRecord(int index) {
  if (index < 0) return;
  for (auto& list : wmArrays) list = removeValueFromArray(list, static_cast<size_t>(index));
}

bool WaterMarkPanel::WMRecordAtIndex(size_t index, WMRecord* out) const {
  if (!out || index >= WMCount()) return false;
  auto text = [&](int list) { return wmArrays[list][index]; };
  auto integer = [&](int list) { return static_cast<int32_t>(std::strtol(text(list).c_str(), nullptr, 10)); };
  auto real = [&](int list) { return WMParseDouble(text(list)); };
  out->name = text(kWMName);
  out->text = text(kWMText);
  out->imagePath = text(kWMPath);
  out->type = integer(kWMType);
  out->red = real(kWMRed);
  out->green = real(kWMGreen);
  out->blue = real(kWMBlue);
  out->alpha = real(kWMAlpha);
  out->fontName = text(kWMFontName);
  out->fontSize = static_cast<float>(real(kWMSize));
  out->angle = integer(kWMAngle);
  out->density = integer(kWMDensity);
  out->scale = integer(kWMScale);
  out->sizeRadio = integer(kWMSizeRadio);
  out->hOffset = integer(kWMHOffset);
  out->vOffset = integer(kWMVOffset);
  out->hMMOffset = integer(kWMHMMOffset);
  out->vMMOffset = integer(kWMVMMOffset);
  return true;
}

}  // namespace watermark
