// Picture conversion: BMP, and the normalisation of a BMP the printers expect.
#include <cstring>

#include "CommonSource/PDEBase/ImageConvertCodecs.h"

namespace pdebase {

namespace {

uint16_t ReadWord(const uint8_t* b) { return static_cast<uint16_t>(b[0] | b[1] << 8); }
void WriteWord(uint8_t* b, uint16_t v) {
  b[0] = static_cast<uint8_t>(v);
  b[1] = static_cast<uint8_t>(v >> 8);
}

// Bytes of one pixel row, padded to a multiple of 4 bytes.
uint64_t BMPRowBytes(uint64_t width, unsigned bits) { return (width * bits + 31) / 32 * 4; }

// 32 bits is not in this list: callers test for it separately, because VerticalReverse must narrow
// such rows to 24 bits instead of keeping them.
bool IsKnownBMPDepth(unsigned bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 24; }

}  // namespace

int VerticalReverse(std::vector<uint8_t>* bmp) {
  // The result is built in a second buffer and swapped in as the last step, so a failing return
  // leaves the caller's bytes unchanged.
  if (!bmp || bmp->empty()) return -50;
  std::vector<uint8_t>& d = *bmp;
  if (d.size() < kBMPHeaderSize || d[0] != 'B' || d[1] != 'M') return kPDEImageErr;
  const int32_t width = static_cast<int32_t>(ReadDword(&d[18]));
  const int32_t height = static_cast<int32_t>(ReadDword(&d[22]));
  const unsigned bits = ReadWord(&d[28]);
  const uint32_t xres = ReadDword(&d[38]);
  const uint32_t yres = ReadDword(&d[42]);

  // Already in the wanted form, so there is nothing to rewrite.
  if (height > 0 && xres == kBMPPixelsPerMetre && yres == kBMPPixelsPerMetre &&
      IsKnownBMPDepth(bits))
    return 0;
  if (!IsKnownBMPDepth(bits) && bits != 32) return kPDEImageErr;

  // The header must describe a pixel area the data holds: rows start where
  // the header says (after the palette of a paletted picture).
  const uint32_t infoSize = ReadDword(&d[14]);
  const uint32_t offset = ReadDword(&d[10]);
  // A negative height means rows stored top down. INT32_MIN is refused because its magnitude does
  // not fit the positive 32-bit height written back below.
  if (infoSize < 40 || width <= 0 || height == 0 || height == INT32_MIN) return kPDEImageErr;
  if (offset < kBMPHeaderSize || offset > d.size()) return kPDEImageErr;
  const uint64_t rows = height < 0 ? static_cast<uint64_t>(-static_cast<int64_t>(height))
                                   : static_cast<uint64_t>(height);
  const unsigned newBits = bits == 32 ? 24 : bits;
  // Row sizes differ when 32 bits become 24: a width of 5 takes 20 bytes before and 16 after (15
  // bytes of pixels and 1 of padding).
  const uint64_t oldRow = BMPRowBytes(static_cast<uint64_t>(width), bits);
  const uint64_t newRow = BMPRowBytes(static_cast<uint64_t>(width), newBits);
  // The offset was checked against the size above, so the subtraction cannot wrap. rows is below
  // 2^31 and oldRow below 2^33, so the product fits in 64 bits.
  if (rows * oldRow > d.size() - offset) return kPDEImageErr;

  // Zero filling matters for narrowed rows: their padding bytes are not written by the loop below.
  std::vector<uint8_t> out(d.size(), 0);
  // Everything before the pixels is carried over, palette included; the fields that change are
  // then overwritten in the copy.
  std::memcpy(out.data(), d.data(), offset);
  // A top-down picture becomes bottom-up (rows reversed, height positive);
  // a bottom-up one keeps its row order.
  const bool topDown = height < 0;
  WriteDword(&out[22], static_cast<uint32_t>(static_cast<int32_t>(rows)));
  WriteDword(&out[38], kBMPPixelsPerMetre);
  WriteDword(&out[42], kBMPPixelsPerMetre);
  WriteWord(&out[28], static_cast<uint16_t>(newBits));
  if (bits == 32 && ReadDword(&out[30]) == 3) WriteDword(&out[30], 0);  // no bit fields at 24 bits

  for (uint64_t r = 0; r < rows; ++r) {
    // With three top-down rows, output row 0 comes from source row 2, row 1 from 1 and row 2 from
    // 0.
    const uint64_t from = topDown ? rows - 1 - r : r;
    const uint8_t* src = &d[offset + from * oldRow];
    uint8_t* dst = &out[offset + r * newRow];
    if (bits == 32) {
      // Keeps blue, green and red in their stored order and drops the fourth byte.
      for (int32_t x = 0; x < width; ++x) std::memcpy(dst + 3 * x, src + 4 * x, 3);
    } else {
      // Without narrowing, oldRow equals newRow, so the row is copied whole with its padding.
      std::memcpy(dst, src, oldRow);
    }
  }
  d.swap(out);
  return 0;
}

namespace picture_codec {

// ---- BMP (uncompressed 1, 4, 8, 24 and 32 bits, either row order) ----
bool DecodeBMP(const std::vector<uint8_t>& d, Picture* pic) {
  // The 54-byte minimum covers the fixed header fields read below, the last of which is the colour
  // count at 46.
  if (d.size() < kBMPHeaderSize || d[0] != 'B' || d[1] != 'M') return false;
  const uint32_t infoSize = ReadDword(&d[14]);
  const int32_t width = static_cast<int32_t>(ReadDword(&d[18]));
  const int32_t height = static_cast<int32_t>(ReadDword(&d[22]));
  const unsigned bits = ReadWord(&d[28]);
  const uint32_t compression = ReadDword(&d[30]);
  const uint32_t offset = ReadDword(&d[10]);
  if (infoSize < 40 || width <= 0 || height == 0 || height == INT32_MIN) return false;
  // Run-length and other packed forms are refused; value 3, bit fields, is accepted at 32 bits
  // alone.
  if (compression != 0 && !(compression == 3 && bits == 32)) return false;
  if (!IsKnownBMPDepth(bits) && bits != 32) return false;
  const uint32_t rows = static_cast<uint32_t>(height < 0 ? -static_cast<int64_t>(height) : height);
  if (!SizeOk(static_cast<uint32_t>(width), rows)) return false;
  const uint64_t rowBytes = BMPRowBytes(static_cast<uint64_t>(width), bits);
  if (offset > d.size() || rows * rowBytes > d.size() - offset) return false;
  const size_t paletteAt = 14 + infoSize;
  uint32_t colors = ReadDword(&d[46]);
  // A count of 0 stands for a full palette: 16 entries at 4 bits. A count too large for the depth
  // is cut to the same number.
  if (bits <= 8 && (colors == 0 || colors > (1u << bits))) colors = 1u << bits;
  if (bits <= 8 && paletteAt + 4ull * colors > offset) return false;
  pic->width = static_cast<uint32_t>(width);
  pic->height = rows;
  const uint32_t xppm = ReadDword(&d[38]);
  const uint32_t yppm = ReadDword(&d[42]);
  // Unless both axes are given, the resolution stays 0 and LoadPicture puts 72 in its place. 2835
  // pixels per metre come out as about 72.01 dpi.
  if (xppm && yppm) {
    pic->xdpi = xppm * kMetresPerInch;
    pic->ydpi = yppm * kMetresPerInch;
  }
  // Alpha starts at 255 and the loop does not touch it, so the decoded picture is opaque, even
  // from 32-bit rows.
  pic->rgba.assign(static_cast<size_t>(pic->width) * rows * 4, 255);
  for (uint32_t y = 0; y < rows; ++y) {
    // Output rows run top to bottom, so a bottom-up file is read from its last row: with 10 rows,
    // y = 0 reads file row 9.
    const uint32_t fileRow = height < 0 ? y : rows - 1 - y;
    const uint8_t* src = &d[offset + fileRow * rowBytes];
    uint8_t* dst = &pic->rgba[static_cast<size_t>(y) * pic->width * 4];
    for (int32_t x = 0; x < width; ++x) {
      uint8_t* p = dst + 4 * x;
      if (bits >= 24) {
        const uint8_t* s = src + (bits / 8) * x;
        p[0] = s[2];
        p[1] = s[1];
        p[2] = s[0];
      } else {
        // The leftmost pixel sits in the highest bits. At 4 bits, x = 0 is the high half of byte 0
        // and x = 1 the low half; at 1 bit, x = 9 is bit 6 of byte 1.
        unsigned idx;
        if (bits == 8)
          idx = src[x];
        else if (bits == 4)
          idx = (src[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F;
        else
          idx = (src[x / 8] >> (7 - x % 8)) & 1;
        // An index past the palette takes entry 0 instead of reading beyond the entries counted
        // above.
        if (idx >= colors) idx = 0;
        // Palette entries are four bytes: blue, green, red and one that is not used.
        const uint8_t* c = &d[paletteAt + 4 * idx];
        p[0] = c[2];
        p[1] = c[1];
        p[2] = c[0];
      }
    }
  }
  return true;
}

// The form the bitmap representation renders: 32-bit BGRA rows stored top
// down at 72 dpi; VerticalReverse then normalises it.
std::vector<uint8_t> RenderBMP(const Picture& pic) {
  // Four-byte pixels make each row a multiple of 4 already, so no padding is needed.
  const uint64_t rowBytes = static_cast<uint64_t>(pic.width) * 4;
  const uint64_t size = kBMPHeaderSize + rowBytes * pic.height;
  std::vector<uint8_t> out(size, 0);
  out[0] = 'B';
  out[1] = 'M';
  WriteDword(&out[2], static_cast<uint32_t>(size));
  WriteDword(&out[10], kBMPHeaderSize);
  WriteDword(&out[14], 40);
  WriteDword(&out[18], pic.width);
  // The negative height marks the rows as top down. Together with the 32-bit depth it sends
  // VerticalReverse down its rewriting path, which yields the bottom-up 24-bit form.
  WriteDword(&out[22], static_cast<uint32_t>(-static_cast<int32_t>(pic.height)));
  WriteWord(&out[26], 1);
  WriteWord(&out[28], 32);
  WriteDword(&out[34], static_cast<uint32_t>(rowBytes * pic.height));
  WriteDword(&out[38], kBMPPixelsPerMetre);
  WriteDword(&out[42], kBMPPixelsPerMetre);
  for (size_t i = 0; i < static_cast<size_t>(pic.width) * pic.height; ++i) {
    uint8_t* p = &out[kBMPHeaderSize + 4 * i];
    p[0] = pic.rgba[4 * i + 2];
    p[1] = pic.rgba[4 * i + 1];
    p[2] = pic.rgba[4 * i];
    p[3] = pic.rgba[4 * i + 3];
  }
  return out;
}

}  // namespace picture_codec
}  // namespace pdebase
