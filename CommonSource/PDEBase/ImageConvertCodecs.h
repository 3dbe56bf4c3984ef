#pragma once
// The picture conversion's own declarations, shared by its parts (not part
// of the library's interface): ImageConvert.cpp (reading a file, telling its
// format, the conversion) and one file per format with its reader and
// writer: ImageConvertBMP, -PNG, -JPEG, -TIFF, -GIF and -JP2.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "CommonSource/PDEBase/ImageConvert.h"

namespace pdebase {
namespace picture_codec {

// A decoded picture: 8-bit RGBA, rows top to bottom.
struct Picture {
  uint32_t width = 0;
  uint32_t height = 0;
  std::vector<uint8_t> rgba;
  double xdpi = 0;  // the file's resolution; 0 when it names none
  double ydpi = 0;
};

// A picture header may claim any size; the decoded picture is bounded so a
// crafted file cannot make the dialog allocate gigabytes.
constexpr uint32_t kMaxSide = 32768;
constexpr uint64_t kMaxPixels = 1ull << 25;

inline bool SizeOk(uint32_t w, uint32_t h) {
  return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide && static_cast<uint64_t>(w) * h <= kMaxPixels;
}

constexpr double kMetresPerInch = 0.0254;

// Writes all n bytes to the descriptor; false on a write error.
bool WriteAll(int fd, const uint8_t* p, size_t n);

// Readers: false when the data is not a picture of the format they read.
bool DecodePNG(const std::vector<uint8_t>& data, Picture* pic);
bool DecodeJPEG(const std::vector<uint8_t>& data, Picture* pic);
bool DecodeTIFF(const char* path, Picture* pic);  // from the file: libtiff reads files best
bool DecodeGIF(const std::vector<uint8_t>& data, Picture* pic);
bool DecodeBMP(const std::vector<uint8_t>& data, Picture* pic);
// A JP2 file, or with codestream a bare JPEG 2000 codestream.
bool DecodeJP2(std::vector<uint8_t>& data, bool codestream, Picture* pic);
extern const uint8_t kJp2Signature[12];   // the first bytes of a JP2 file
extern const uint8_t kJ2kCodestream[4];   // ... and of a bare codestream

// Writers, each to an open descriptor (RenderBMP: the BMP bytes, before
// VerticalReverse normalises them).
bool EncodePNG(const Picture& pic, int fd);
bool EncodeJPEG(const Picture& pic, int fd);
bool EncodeTIFF(const Picture& pic, int fd, const char* name);
bool EncodeGIF(const Picture& pic, int fd);
std::vector<uint8_t> RenderBMP(const Picture& pic);
bool EncodeJP2(const Picture& pic, int fd);

}  // namespace picture_codec
}  // namespace pdebase
