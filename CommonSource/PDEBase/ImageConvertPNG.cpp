// Picture conversion: PNG.
#include <cstring>

#include <png.h>

#include "CommonSource/PDEBase/ImageConvertCodecs.h"

namespace pdebase {
namespace picture_codec {

namespace {

// The resolution a PNG's pHYs chunk gives (pixels per metre), before the
// first IDAT chunk.
void ReadPNGResolution(const std::vector<uint8_t>& d, Picture* pic) {
  // Skips the 8-byte PNG signature.
  size_t at = 8;
  // Eight bytes must remain for the chunk's length and type, which are read next.
  while (at + 8 <= d.size()) {
    const uint32_t len = (uint32_t(d[at]) << 24) | (uint32_t(d[at + 1]) << 16) | (uint32_t(d[at + 2]) << 8) | d[at + 3];
    const char* type = reinterpret_cast<const char*>(&d[at + 4]);
    if (std::memcmp(type, "IDAT", 4) == 0) return;
    // 17 is the 8-byte chunk header plus the 9 data bytes: two 4-byte densities and the unit.
    if (std::memcmp(type, "pHYs", 4) == 0 && len == 9 && at + 17 <= d.size()) {
      const uint8_t* b = &d[at + 8];
      const uint32_t x = (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | b[3];
      const uint32_t y = (uint32_t(b[4]) << 24) | (uint32_t(b[5]) << 16) | (uint32_t(b[6]) << 8) | b[7];
      // Unit 1 means per metre; 11811 pixels per metre is about 300 dpi. Otherwise the densities
      // give only a pixel shape and pic is left as it was.
      if (b[8] == 1 && x && y) {
        pic->xdpi = x * kMetresPerInch;
        pic->ydpi = y * kMetresPerInch;
      }
      return;
    }
    // Bounding len first keeps the addition below from wrapping where size_t has 32 bits.
    if (len > d.size()) return;
    // Length, type and checksum take 12 bytes besides the data: a 13-byte IHDR at 8 leads to the
    // next chunk at 33.
    at += 12 + static_cast<size_t>(len);
  }
}

}  // namespace

// ---- PNG ----
bool DecodePNG(const std::vector<uint8_t>& data, Picture* pic) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data.data(), data.size())) return false;
  // Set after the header is read and before PNG_IMAGE_SIZE, which depends on it; libpng then
  // converts any PNG to 8-bit RGBA.
  image.format = PNG_FORMAT_RGBA;
  if (!SizeOk(image.width, image.height)) {
    // A successful begin leaves libpng state in image, which an early exit has to release.
    png_image_free(&image);
    return false;
  }
  pic->width = image.width;
  pic->height = image.height;
  pic->rgba.assign(PNG_IMAGE_SIZE(image), 0);
  if (!png_image_finish_read(&image, nullptr, pic->rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  ReadPNGResolution(data, pic);
  return true;
}

bool EncodePNG(const Picture& pic, int fd) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = pic.width;
  image.height = pic.height;
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // A first pass that only measures; this libpng macro takes image and size by name, not by
  // address.
  if (!png_image_write_get_memory_size(image, size, 0, pic.rgba.data(), 0, nullptr)) return false;
  std::vector<uint8_t> out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, pic.rgba.data(), 0, nullptr))
    return false;
  // The second pass has set size to the bytes really written.
  return WriteAll(fd, out.data(), size);
}

}  // namespace picture_codec
}  // namespace pdebase
