#include "CommonSource/PDEBase/ImageConvert.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include <gif_lib.h>
#include <jpeglib.h>
#include <openjpeg.h>
#include <png.h>
#include <tiffio.h>

namespace pdebase {

uint32_t ReadDword(const uint8_t* b) {
  return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
         static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
}

void WriteDword(uint8_t* b, uint32_t v) {
  b[0] = static_cast<uint8_t>(v);
  b[1] = static_cast<uint8_t>(v >> 8);
  b[2] = static_cast<uint8_t>(v >> 16);
  b[3] = static_cast<uint8_t>(v >> 24);
}

const char* PDEImageTypeExtension(int type) {
  static const char* const kExt[] = {"tiff", "bmp", "gif", "jpg", "png", "jp2"};
  return (type >= 0 && type <= 5) ? kExt[type] : nullptr;
}

namespace {

uint16_t ReadWord(const uint8_t* b) { return static_cast<uint16_t>(b[0] | b[1] << 8); }
void WriteWord(uint8_t* b, uint16_t v) {
  b[0] = static_cast<uint8_t>(v);
  b[1] = static_cast<uint8_t>(v >> 8);
}

// Bytes of one pixel row, padded to a multiple of 4 bytes.
uint64_t BMPRowBytes(uint64_t width, unsigned bits) { return (width * bits + 31) / 32 * 4; }

bool IsKnownBMPDepth(unsigned bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 24; }

}  // namespace

int VerticalReverse(std::vector<uint8_t>* bmp) {
  if (!bmp || bmp->empty()) return -50;
  std::vector<uint8_t>& d = *bmp;
  if (d.size() < kBMPHeaderSize || d[0] != 'B' || d[1] != 'M') return kPDEImageErr;
  const int32_t width = static_cast<int32_t>(ReadDword(&d[18]));
  const int32_t height = static_cast<int32_t>(ReadDword(&d[22]));
  const unsigned bits = ReadWord(&d[28]);
  const uint32_t xres = ReadDword(&d[38]);
  const uint32_t yres = ReadDword(&d[42]);

  if (height > 0 && xres == kBMPPixelsPerMetre && yres == kBMPPixelsPerMetre &&
      IsKnownBMPDepth(bits))
    return 0;
  if (!IsKnownBMPDepth(bits) && bits != 32) return kPDEImageErr;

  // The header must describe a pixel area the data holds: rows start where
  // the header says (after the palette of a paletted picture).
  const uint32_t infoSize = ReadDword(&d[14]);
  const uint32_t offset = ReadDword(&d[10]);
  if (infoSize < 40 || width <= 0 || height == 0 || height == INT32_MIN) return kPDEImageErr;
  if (offset < kBMPHeaderSize || offset > d.size()) return kPDEImageErr;
  const uint64_t rows = height < 0 ? static_cast<uint64_t>(-static_cast<int64_t>(height))
                                   : static_cast<uint64_t>(height);
  const unsigned newBits = bits == 32 ? 24 : bits;
  const uint64_t oldRow = BMPRowBytes(static_cast<uint64_t>(width), bits);
  const uint64_t newRow = BMPRowBytes(static_cast<uint64_t>(width), newBits);
  if (rows * oldRow > d.size() - offset) return kPDEImageErr;

  std::vector<uint8_t> out(d.size(), 0);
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
    const uint64_t from = topDown ? rows - 1 - r : r;
    const uint8_t* src = &d[offset + from * oldRow];
    uint8_t* dst = &out[offset + r * newRow];
    if (bits == 32) {
      for (int32_t x = 0; x < width; ++x) std::memcpy(dst + 3 * x, src + 4 * x, 3);
    } else {
      std::memcpy(dst, src, oldRow);
    }
  }
  d.swap(out);
  return 0;
}

namespace {

// A decoded picture: 8-bit RGBA, rows top to bottom.
struct Picture {
  uint32_t width = 0;
  uint32_t height = 0;
  std::vector<uint8_t> rgba;
  double xdpi = 0;  // the file's resolution; 0 when it names none
  double ydpi = 0;
};

constexpr double kMetresPerInch = 0.0254;

// The resolution a PNG's pHYs chunk gives (pixels per metre), before the
// first IDAT chunk.
void ReadPNGResolution(const std::vector<uint8_t>& d, Picture* pic) {
  size_t at = 8;
  while (at + 8 <= d.size()) {
    const uint32_t len = (uint32_t(d[at]) << 24) | (uint32_t(d[at + 1]) << 16) | (uint32_t(d[at + 2]) << 8) | d[at + 3];
    const char* type = reinterpret_cast<const char*>(&d[at + 4]);
    if (std::memcmp(type, "IDAT", 4) == 0) return;
    if (std::memcmp(type, "pHYs", 4) == 0 && len == 9 && at + 17 <= d.size()) {
      const uint8_t* b = &d[at + 8];
      const uint32_t x = (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | b[3];
      const uint32_t y = (uint32_t(b[4]) << 24) | (uint32_t(b[5]) << 16) | (uint32_t(b[6]) << 8) | b[7];
      if (b[8] == 1 && x && y) {
        pic->xdpi = x * kMetresPerInch;
        pic->ydpi = y * kMetresPerInch;
      }
      return;
    }
    if (len > d.size()) return;
    at += 12 + static_cast<size_t>(len);
  }
}

// A picture header may claim any size; the decoded picture is bounded so a
// crafted file cannot make the dialog allocate gigabytes.
constexpr uint32_t kMaxSide = 32768;
constexpr uint64_t kMaxPixels = 1ull << 25;

bool SizeOk(uint32_t w, uint32_t h) {
  return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide && static_cast<uint64_t>(w) * h <= kMaxPixels;
}

bool ReadFile(const char* path, std::vector<uint8_t>* out) {
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > (512 << 20)) {
    ::close(fd);
    return false;
  }
  out->resize(static_cast<size_t>(st.st_size));
  size_t done = 0;
  while (done < out->size()) {
    ssize_t n = ::read(fd, out->data() + done, out->size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  ::close(fd);
  out->resize(done);
  return !out->empty();
}

// ---- PNG ----
bool DecodePNG(const std::vector<uint8_t>& data, Picture* pic) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data.data(), data.size())) return false;
  image.format = PNG_FORMAT_RGBA;
  if (!SizeOk(image.width, image.height)) {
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

// ---- JPEG ----
struct JpegError {
  jpeg_error_mgr mgr;
  jmp_buf jump;
};

void JpegErrorExit(j_common_ptr cinfo) {
  longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1);
}
void JpegSilence(j_common_ptr, int) {}

bool DecodeJPEG(const std::vector<uint8_t>& data, Picture* pic) {
  jpeg_decompress_struct cinfo;
  JpegError err;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = JpegErrorExit;
  err.mgr.emit_message = JpegSilence;
  std::vector<uint8_t> row;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, const_cast<unsigned char*>(data.data()), static_cast<unsigned long>(data.size()));
  jpeg_read_header(&cinfo, TRUE);
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  if (!SizeOk(cinfo.output_width, cinfo.output_height) || cinfo.output_components != 3) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  pic->width = cinfo.output_width;
  pic->height = cinfo.output_height;
  if (cinfo.X_density && cinfo.Y_density && (cinfo.density_unit == 1 || cinfo.density_unit == 2)) {
    const double perInch = cinfo.density_unit == 1 ? 1.0 : 2.54;
    pic->xdpi = cinfo.X_density * perInch;
    pic->ydpi = cinfo.Y_density * perInch;
  }
  pic->rgba.assign(static_cast<size_t>(pic->width) * pic->height * 4, 255);
  row.resize(static_cast<size_t>(pic->width) * 3);
  while (cinfo.output_scanline < cinfo.output_height) {
    const size_t y = cinfo.output_scanline;
    JSAMPROW rp = row.data();
    jpeg_read_scanlines(&cinfo, &rp, 1);
    uint8_t* dst = &pic->rgba[y * pic->width * 4];
    for (uint32_t x = 0; x < pic->width; ++x) std::memcpy(dst + 4 * x, &row[3 * x], 3);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return true;
}

// ---- TIFF (from a file path; libtiff reads files best) ----
bool DecodeTIFF(const char* path, Picture* pic) {
  TIFFSetWarningHandler(nullptr);
  TIFFSetErrorHandler(nullptr);
  TIFF* tif = TIFFOpen(path, "r");
  if (!tif) return false;
  uint32_t w = 0, h = 0;
  TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &w);
  TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &h);
  float xres = 0, yres = 0;
  uint16_t unit = RESUNIT_INCH;
  if (TIFFGetField(tif, TIFFTAG_XRESOLUTION, &xres) && TIFFGetField(tif, TIFFTAG_YRESOLUTION, &yres) &&
      xres > 0 && yres > 0) {
    TIFFGetFieldDefaulted(tif, TIFFTAG_RESOLUTIONUNIT, &unit);
    if (unit == RESUNIT_INCH || unit == RESUNIT_CENTIMETER) {
      const double perInch = unit == RESUNIT_INCH ? 1.0 : 2.54;
      pic->xdpi = xres * perInch;
      pic->ydpi = yres * perInch;
    }
  }
  bool ok = SizeOk(w, h);
  if (ok) {
    std::vector<uint32_t> raster(static_cast<size_t>(w) * h);
    ok = TIFFReadRGBAImageOriented(tif, w, h, raster.data(), ORIENTATION_TOPLEFT, 0) != 0;
    if (ok) {
      pic->width = w;
      pic->height = h;
      pic->rgba.resize(raster.size() * 4);
      for (size_t i = 0; i < raster.size(); ++i) {
        pic->rgba[4 * i] = static_cast<uint8_t>(TIFFGetR(raster[i]));
        pic->rgba[4 * i + 1] = static_cast<uint8_t>(TIFFGetG(raster[i]));
        pic->rgba[4 * i + 2] = static_cast<uint8_t>(TIFFGetB(raster[i]));
        pic->rgba[4 * i + 3] = static_cast<uint8_t>(TIFFGetA(raster[i]));
      }
    }
  }
  TIFFClose(tif);
  return ok;
}

// ---- GIF ----
struct GifMem {
  const std::vector<uint8_t>* data;
  size_t pos;
};

int GifRead(GifFileType* gif, GifByteType* buf, int len) {
  GifMem* m = static_cast<GifMem*>(gif->UserData);
  const size_t left = m->data->size() - m->pos;
  const size_t n = len < 0 ? 0 : (static_cast<size_t>(len) < left ? static_cast<size_t>(len) : left);
  std::memcpy(buf, m->data->data() + m->pos, n);
  m->pos += n;
  return static_cast<int>(n);
}

bool DecodeGIF(const std::vector<uint8_t>& data, Picture* pic) {
  GifMem mem{&data, 0};
  int err = 0;
  GifFileType* gif = DGifOpen(&mem, GifRead, &err);
  if (!gif) return false;
  if (!SizeOk(static_cast<uint32_t>(gif->SWidth), static_cast<uint32_t>(gif->SHeight))) {
    DGifCloseFile(gif, &err);
    return false;
  }
  bool ok = DGifSlurp(gif) == GIF_OK && gif->ImageCount > 0 && SizeOk(gif->SWidth, gif->SHeight);
  if (ok) {
    const SavedImage& img = gif->SavedImages[0];
    const ColorMapObject* map = img.ImageDesc.ColorMap ? img.ImageDesc.ColorMap : gif->SColorMap;
    int transparent = -1;
    GraphicsControlBlock gcb;
    if (DGifSavedExtensionToGCB(gif, 0, &gcb) == GIF_OK) transparent = gcb.TransparentColor;
    const int left = img.ImageDesc.Left, top = img.ImageDesc.Top;
    const int iw = img.ImageDesc.Width, ih = img.ImageDesc.Height;
    ok = map && img.RasterBits;
    if (ok) {
      pic->width = static_cast<uint32_t>(gif->SWidth);
      pic->height = static_cast<uint32_t>(gif->SHeight);
      pic->rgba.assign(static_cast<size_t>(pic->width) * pic->height * 4, 0);
      for (int y = 0; y < ih; ++y) {
        for (int x = 0; x < iw; ++x) {
          const int px = left + x, py = top + y;
          if (px < 0 || py < 0 || px >= gif->SWidth || py >= gif->SHeight) continue;
          const int idx = img.RasterBits[static_cast<size_t>(y) * iw + x];
          if (idx == transparent || idx >= map->ColorCount) continue;
          uint8_t* dst = &pic->rgba[(static_cast<size_t>(py) * pic->width + px) * 4];
          dst[0] = map->Colors[idx].Red;
          dst[1] = map->Colors[idx].Green;
          dst[2] = map->Colors[idx].Blue;
          dst[3] = 255;
        }
      }
    }
  }
  DGifCloseFile(gif, &err);
  return ok;
}

// ---- BMP (uncompressed 1, 4, 8, 24 and 32 bits, either row order) ----
bool DecodeBMP(const std::vector<uint8_t>& d, Picture* pic) {
  if (d.size() < kBMPHeaderSize || d[0] != 'B' || d[1] != 'M') return false;
  const uint32_t infoSize = ReadDword(&d[14]);
  const int32_t width = static_cast<int32_t>(ReadDword(&d[18]));
  const int32_t height = static_cast<int32_t>(ReadDword(&d[22]));
  const unsigned bits = ReadWord(&d[28]);
  const uint32_t compression = ReadDword(&d[30]);
  const uint32_t offset = ReadDword(&d[10]);
  if (infoSize < 40 || width <= 0 || height == 0 || height == INT32_MIN) return false;
  if (compression != 0 && !(compression == 3 && bits == 32)) return false;
  if (!IsKnownBMPDepth(bits) && bits != 32) return false;
  const uint32_t rows = static_cast<uint32_t>(height < 0 ? -static_cast<int64_t>(height) : height);
  if (!SizeOk(static_cast<uint32_t>(width), rows)) return false;
  const uint64_t rowBytes = BMPRowBytes(static_cast<uint64_t>(width), bits);
  if (offset > d.size() || rows * rowBytes > d.size() - offset) return false;
  const size_t paletteAt = 14 + infoSize;
  uint32_t colors = ReadDword(&d[46]);
  if (bits <= 8 && (colors == 0 || colors > (1u << bits))) colors = 1u << bits;
  if (bits <= 8 && paletteAt + 4ull * colors > offset) return false;
  pic->width = static_cast<uint32_t>(width);
  pic->height = rows;
  const uint32_t xppm = ReadDword(&d[38]);
  const uint32_t yppm = ReadDword(&d[42]);
  if (xppm && yppm) {
    pic->xdpi = xppm * kMetresPerInch;
    pic->ydpi = yppm * kMetresPerInch;
  }
  pic->rgba.assign(static_cast<size_t>(pic->width) * rows * 4, 255);
  for (uint32_t y = 0; y < rows; ++y) {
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
        unsigned idx;
        if (bits == 8)
          idx = src[x];
        else if (bits == 4)
          idx = (src[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F;
        else
          idx = (src[x / 8] >> (7 - x % 8)) & 1;
        if (idx >= colors) idx = 0;
        const uint8_t* c = &d[paletteAt + 4 * idx];
        p[0] = c[2];
        p[1] = c[1];
        p[2] = c[0];
      }
    }
  }
  return true;
}

// ---- JPEG 2000 (JP2 file format, or a bare codestream) ----
// libopenjp2 reads and writes through a stream object; these callbacks put
// that stream over a byte vector (the JP2 writer seeks back to finish its
// boxes, so writing needs a position of its own).
struct Jp2Mem {
  std::vector<uint8_t>* data;
  uint64_t pos;
};

OPJ_SIZE_T Jp2Read(void* buf, OPJ_SIZE_T n, void* user) {
  Jp2Mem* m = static_cast<Jp2Mem*>(user);
  if (m->pos >= m->data->size()) return static_cast<OPJ_SIZE_T>(-1);
  const uint64_t left = m->data->size() - m->pos;
  const OPJ_SIZE_T take = n < left ? n : static_cast<OPJ_SIZE_T>(left);
  std::memcpy(buf, m->data->data() + m->pos, take);
  m->pos += take;
  return take;
}

OPJ_SIZE_T Jp2Write(void* buf, OPJ_SIZE_T n, void* user) {
  Jp2Mem* m = static_cast<Jp2Mem*>(user);
  if (m->pos + n > m->data->size()) m->data->resize(static_cast<size_t>(m->pos + n));
  std::memcpy(m->data->data() + m->pos, buf, n);
  m->pos += n;
  return n;
}

OPJ_OFF_T Jp2Skip(OPJ_OFF_T n, void* user) {
  Jp2Mem* m = static_cast<Jp2Mem*>(user);
  if (n < 0 && static_cast<uint64_t>(-n) > m->pos) return -1;
  m->pos = static_cast<uint64_t>(static_cast<int64_t>(m->pos) + n);
  return n;
}

OPJ_BOOL Jp2Seek(OPJ_OFF_T n, void* user) {
  Jp2Mem* m = static_cast<Jp2Mem*>(user);
  if (n < 0) return OPJ_FALSE;
  m->pos = static_cast<uint64_t>(n);
  return OPJ_TRUE;
}

void Jp2Quiet(const char*, void*) {}

void Jp2Silence(opj_codec_t* codec) {
  opj_set_info_handler(codec, Jp2Quiet, nullptr);
  opj_set_warning_handler(codec, Jp2Quiet, nullptr);
  opj_set_error_handler(codec, Jp2Quiet, nullptr);
}

opj_stream_t* Jp2Stream(Jp2Mem* mem, bool input) {
  opj_stream_t* stream = opj_stream_create(OPJ_J2K_STREAM_CHUNK_SIZE, input ? OPJ_TRUE : OPJ_FALSE);
  if (!stream) return nullptr;
  opj_stream_set_user_data(stream, mem, nullptr);
  if (input) {
    opj_stream_set_read_function(stream, Jp2Read);
    opj_stream_set_user_data_length(stream, mem->data->size());
  } else {
    opj_stream_set_write_function(stream, Jp2Write);
  }
  opj_stream_set_skip_function(stream, Jp2Skip);
  opj_stream_set_seek_function(stream, Jp2Seek);
  return stream;
}

const uint8_t kJp2Signature[12] = {0, 0, 0, 0x0C, 'j', 'P', ' ', ' ', 0x0D, 0x0A, 0x87, 0x0A};
const uint8_t kJ2kCodestream[4] = {0xFF, 0x4F, 0xFF, 0x51};

// A component sample scaled to 8 bits.
uint8_t Jp2Sample(const opj_image_comp_t& c, size_t i) {
  int64_t v = c.data[i];
  if (c.sgnd) v += int64_t{1} << (c.prec - 1);
  const int64_t max = (int64_t{1} << c.prec) - 1;
  if (v < 0) v = 0;
  if (v > max) v = max;
  return static_cast<uint8_t>(c.prec == 8 ? v : (v * 255 + max / 2) / max);
}

bool DecodeJP2(std::vector<uint8_t>& data, bool codestream, Picture* pic) {
  opj_codec_t* codec = opj_create_decompress(codestream ? OPJ_CODEC_J2K : OPJ_CODEC_JP2);
  if (!codec) return false;
  Jp2Silence(codec);
  opj_dparameters_t params;
  opj_set_default_decoder_parameters(&params);
  Jp2Mem mem{&data, 0};
  opj_stream_t* stream = Jp2Stream(&mem, true);
  opj_image_t* image = nullptr;
  bool ok = stream && opj_setup_decoder(codec, &params) && opj_read_header(stream, codec, &image) && image;
  // The header's size is bounded before any sample is decoded; only plain
  // grey or RGB pictures (with or without alpha) at full resolution are
  // taken.
  uint32_t w = 0, h = 0;
  if (ok) {
    w = image->x1 > image->x0 ? image->x1 - image->x0 : 0;
    h = image->y1 > image->y0 ? image->y1 - image->y0 : 0;
    ok = SizeOk(w, h) && image->numcomps >= 1 && image->numcomps <= 4 &&
         (image->color_space == OPJ_CLRSPC_UNSPECIFIED || image->color_space == OPJ_CLRSPC_UNKNOWN ||
          image->color_space == OPJ_CLRSPC_SRGB || image->color_space == OPJ_CLRSPC_GRAY);
  }
  if (ok) ok = opj_decode(codec, stream, image) && opj_end_decompress(codec, stream);
  if (ok) {
    for (OPJ_UINT32 i = 0; ok && i < image->numcomps; ++i) {
      const opj_image_comp_t& c = image->comps[i];
      ok = c.data && c.dx == 1 && c.dy == 1 && c.w == w && c.h == h && c.prec >= 1 && c.prec <= 16;
    }
  }
  if (ok) {
    const OPJ_UINT32 n = image->numcomps;
    const bool grey = n <= 2;
    const bool alpha = n == 2 || n == 4;
    pic->width = w;
    pic->height = h;
    pic->rgba.assign(static_cast<size_t>(w) * h * 4, 255);
    for (size_t i = 0; i < static_cast<size_t>(w) * h; ++i) {
      uint8_t* p = &pic->rgba[4 * i];
      p[0] = Jp2Sample(image->comps[0], i);
      p[1] = grey ? p[0] : Jp2Sample(image->comps[1], i);
      p[2] = grey ? p[0] : Jp2Sample(image->comps[2], i);
      if (alpha) p[3] = Jp2Sample(image->comps[n - 1], i);
    }
  }
  if (image) opj_image_destroy(image);
  if (stream) opj_stream_destroy(stream);
  opj_destroy_codec(codec);
  return ok;
}

bool DecodePicture(const char* path, Picture* pic) {
  std::vector<uint8_t> data;
  if (!ReadFile(path, &data) || data.size() < 4) return false;
  const uint8_t* m = data.data();
  if (data.size() >= 8 && std::memcmp(m, "\x89PNG\r\n\x1a\n", 8) == 0) return DecodePNG(data, pic);
  if (m[0] == 0xFF && m[1] == 0xD8) return DecodeJPEG(data, pic);
  if ((m[0] == 'I' && m[1] == 'I' && m[2] == 42) || (m[0] == 'M' && m[1] == 'M' && m[3] == 42))
    return DecodeTIFF(path, pic);
  if (std::memcmp(m, "GIF8", 4) == 0) return DecodeGIF(data, pic);
  if (m[0] == 'B' && m[1] == 'M') return DecodeBMP(data, pic);
  if (data.size() >= sizeof kJp2Signature && std::memcmp(m, kJp2Signature, sizeof kJp2Signature) == 0)
    return DecodeJP2(data, false, pic);
  if (std::memcmp(m, kJ2kCodestream, sizeof kJ2kCodestream) == 0) return DecodeJP2(data, true, pic);
  return false;
}

// ---- Encoders, each writing to an open descriptor ----
bool WriteAll(int fd, const uint8_t* p, size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, p, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    p += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

// The form the bitmap representation renders: 32-bit BGRA rows stored top
// down at 72 dpi; VerticalReverse then normalises it.
std::vector<uint8_t> RenderBMP(const Picture& pic) {
  const uint64_t rowBytes = static_cast<uint64_t>(pic.width) * 4;
  const uint64_t size = kBMPHeaderSize + rowBytes * pic.height;
  std::vector<uint8_t> out(size, 0);
  out[0] = 'B';
  out[1] = 'M';
  WriteDword(&out[2], static_cast<uint32_t>(size));
  WriteDword(&out[10], kBMPHeaderSize);
  WriteDword(&out[14], 40);
  WriteDword(&out[18], pic.width);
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

bool EncodePNG(const Picture& pic, int fd) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = pic.width;
  image.height = pic.height;
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  if (!png_image_write_get_memory_size(image, size, 0, pic.rgba.data(), 0, nullptr)) return false;
  std::vector<uint8_t> out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, pic.rgba.data(), 0, nullptr))
    return false;
  return WriteAll(fd, out.data(), size);
}

bool EncodeJPEG(const Picture& pic, int fd) {
  jpeg_compress_struct cinfo;
  JpegError err;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = JpegErrorExit;
  err.mgr.emit_message = JpegSilence;
  unsigned char* mem = nullptr;
  unsigned long memSize = 0;
  std::vector<uint8_t> row(static_cast<size_t>(pic.width) * 3);
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&cinfo);
    free(mem);
    return false;
  }
  jpeg_create_compress(&cinfo);
  jpeg_mem_dest(&cinfo, &mem, &memSize);
  cinfo.image_width = pic.width;
  cinfo.image_height = pic.height;
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 90, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    const uint8_t* src = &pic.rgba[static_cast<size_t>(cinfo.next_scanline) * pic.width * 4];
    for (uint32_t x = 0; x < pic.width; ++x) std::memcpy(&row[3 * x], src + 4 * x, 3);
    JSAMPROW rp = row.data();
    jpeg_write_scanlines(&cinfo, &rp, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  const bool ok = WriteAll(fd, mem, memSize);
  free(mem);
  return ok;
}

bool EncodeTIFF(const Picture& pic, int fd, const char* name) {
  TIFFSetWarningHandler(nullptr);
  TIFFSetErrorHandler(nullptr);
  TIFF* tif = TIFFFdOpen(fd, name, "w");
  if (!tif) return false;
  uint16_t extra = EXTRASAMPLE_UNASSALPHA;
  TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, pic.width);
  TIFFSetField(tif, TIFFTAG_IMAGELENGTH, pic.height);
  TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 4);
  TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, &extra);
  TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
  TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
  TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tif, 0));
  bool ok = true;
  std::vector<uint8_t> row(static_cast<size_t>(pic.width) * 4);
  for (uint32_t y = 0; ok && y < pic.height; ++y) {
    std::memcpy(row.data(), &pic.rgba[static_cast<size_t>(y) * row.size()], row.size());
    ok = TIFFWriteScanline(tif, row.data(), y, 0) >= 0;
  }
  // TIFFClose closes the descriptor it was given; the caller's copy is a dup.
  TIFFClose(tif);
  return ok;
}

int GifWrite(GifFileType* gif, const GifByteType* buf, int len) {
  std::vector<uint8_t>* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
  out->insert(out->end(), buf, buf + len);
  return len;
}

bool EncodeGIF(const Picture& pic, int fd) {
  const size_t n = static_cast<size_t>(pic.width) * pic.height;
  std::vector<GifByteType> r(n), g(n), b(n), indexes(n);
  for (size_t i = 0; i < n; ++i) {
    r[i] = pic.rgba[4 * i];
    g[i] = pic.rgba[4 * i + 1];
    b[i] = pic.rgba[4 * i + 2];
  }
  int colors = 256;
  GifColorType palette[256];
  if (GifQuantizeBuffer(pic.width, pic.height, &colors, r.data(), g.data(), b.data(), indexes.data(),
                        palette) != GIF_OK)
    return false;
  int bitsNeeded = GifBitSize(colors);
  ColorMapObject* map = GifMakeMapObject(1 << bitsNeeded, nullptr);
  if (!map) return false;
  for (int i = 0; i < map->ColorCount; ++i) map->Colors[i] = i < colors ? palette[i] : GifColorType{0, 0, 0};
  std::vector<uint8_t> out;
  int err = 0;
  GifFileType* gif = EGifOpen(&out, GifWrite, &err);
  bool ok = gif != nullptr;
  if (ok) {
    EGifSetGifVersion(gif, true);
    ok = EGifPutScreenDesc(gif, static_cast<int>(pic.width), static_cast<int>(pic.height), bitsNeeded, 0,
                           map) == GIF_OK &&
         EGifPutImageDesc(gif, 0, 0, static_cast<int>(pic.width), static_cast<int>(pic.height), false,
                          nullptr) == GIF_OK;
    for (uint32_t y = 0; ok && y < pic.height; ++y)
      ok = EGifPutLine(gif, &indexes[static_cast<size_t>(y) * pic.width], static_cast<int>(pic.width)) ==
           GIF_OK;
    if (EGifCloseFile(gif, &err) != GIF_OK) ok = false;
  }
  GifFreeMapObject(map);
  return ok && WriteAll(fd, out.data(), out.size());
}

// Lossless (reversible 5/3 wavelet, one quality layer) JP2 file: RGB, with
// an alpha component only when the picture has transparent pixels.
bool EncodeJP2(const Picture& pic, int fd) {
  const size_t n = static_cast<size_t>(pic.width) * pic.height;
  bool alpha = false;
  for (size_t i = 0; i < n && !alpha; ++i) alpha = pic.rgba[4 * i + 3] != 255;
  const OPJ_UINT32 comps = alpha ? 4 : 3;
  opj_image_cmptparm_t parms[4];
  std::memset(parms, 0, sizeof parms);
  for (OPJ_UINT32 c = 0; c < comps; ++c) {
    parms[c].dx = 1;
    parms[c].dy = 1;
    parms[c].w = pic.width;
    parms[c].h = pic.height;
    parms[c].prec = 8;
    parms[c].sgnd = 0;
  }
  opj_image_t* image = opj_image_create(comps, parms, OPJ_CLRSPC_SRGB);
  if (!image) return false;
  image->x0 = 0;
  image->y0 = 0;
  image->x1 = pic.width;
  image->y1 = pic.height;
  if (alpha) image->comps[3].alpha = 1;
  for (size_t i = 0; i < n; ++i)
    for (OPJ_UINT32 c = 0; c < comps; ++c) image->comps[c].data[i] = pic.rgba[4 * i + c];

  opj_cparameters_t params;
  opj_set_default_encoder_parameters(&params);
  params.tcp_numlayers = 1;
  params.tcp_rates[0] = 0;  // no rate limit: lossless
  params.cp_disto_alloc = 1;
  params.irreversible = 0;
  // Every resolution level halves the picture; a small picture has fewer.
  int levels = 1;
  for (uint32_t side = pic.width < pic.height ? pic.width : pic.height; side > 1 && levels < 6; side >>= 1)
    ++levels;
  params.numresolution = levels;

  std::vector<uint8_t> out;
  Jp2Mem mem{&out, 0};
  opj_codec_t* codec = opj_create_compress(OPJ_CODEC_JP2);
  opj_stream_t* stream = codec ? Jp2Stream(&mem, false) : nullptr;
  bool ok = stream != nullptr;
  if (ok) {
    Jp2Silence(codec);
    ok = opj_setup_encoder(codec, &params, image) && opj_start_compress(codec, image, stream) &&
         opj_encode(codec, stream) && opj_end_compress(codec, stream);
  }
  if (stream) opj_stream_destroy(stream);
  if (codec) opj_destroy_codec(codec);
  opj_image_destroy(image);
  return ok && !out.empty() && WriteAll(fd, out.data(), out.size());
}

std::string Extension(const std::string& path) {
  const size_t slash = path.rfind('/');
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::string();
  return path.substr(dot + 1);
}

}  // namespace

bool LoadPicture(const char* path, PDEPicture* out) {
  Picture pic;
  if (!path || !*path || !DecodePicture(path, &pic)) return false;
  if (out) {
    out->width = pic.width;
    out->height = pic.height;
    out->xdpi = pic.xdpi > 0 ? pic.xdpi : 72.0;
    out->ydpi = pic.ydpi > 0 ? pic.ydpi : 72.0;
    out->rgba = std::move(pic.rgba);
  }
  return true;
}

bool GetPictureSizeInPoints(const char* path, double* width, double* height) {
  PDEPicture pic;
  if (!LoadPicture(path, &pic)) return false;
  if (width) *width = pic.width * 72.0 / pic.xdpi;
  if (height) *height = pic.height * 72.0 / pic.ydpi;
  return true;
}

int ConvertImgType(const char* sourcePath, const char* destinationPath, int type, bool addExtension,
                   std::string* writtenPath, unsigned fileMode) {
  if (!sourcePath || !destinationPath || !*sourcePath || !*destinationPath || type < 0 || type > 5)
    return -50;
  Picture pic;
  if (!DecodePicture(sourcePath, &pic)) return kPDEImageErr;

  std::string dest = destinationPath;
  const char* ext = PDEImageTypeExtension(type);
  if (addExtension && strcasecmp(Extension(dest).c_str(), ext) != 0) {
    dest += '.';
    dest += ext;
  }
  std::vector<uint8_t> bmp;
  if (type == kPDEImageBMP) {
    bmp = RenderBMP(pic);
    if (VerticalReverse(&bmp) != 0) return kPDEImageErr;
  }

  // Written beside the destination under a fresh name, then renamed over
  // it: a reader sees the old file or the whole new one, never a part.
  const size_t slash = dest.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : dest.substr(0, slash));
  std::string tmpl = dir + "/.zorimg.XXXXXX";
  const int fd = ::mkstemp(&tmpl[0]);
  if (fd < 0) return kPDEImageErr;
  bool ok = false;
  switch (type) {
    case kPDEImageBMP: ok = WriteAll(fd, bmp.data(), bmp.size()); break;
    case kPDEImagePNG: ok = EncodePNG(pic, fd); break;
    case kPDEImageJPEG: ok = EncodeJPEG(pic, fd); break;
    case kPDEImageGIF: ok = EncodeGIF(pic, fd); break;
    case kPDEImageJPEG2000: ok = EncodeJP2(pic, fd); break;
    case kPDEImageTIFF: {
      const int dupfd = ::dup(fd);
      ok = dupfd >= 0 && EncodeTIFF(pic, dupfd, tmpl.c_str());
      break;
    }
    default: break;
  }
  if (ok) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ok = ::fchmod(fd, static_cast<mode_t>(fileMode & 0777) & ~mask) == 0 && ::fsync(fd) == 0;
  }
  if (::close(fd) != 0) ok = false;
  if (ok) ok = ::rename(tmpl.c_str(), dest.c_str()) == 0;
  if (!ok) {
    ::unlink(tmpl.c_str());
    return kPDEImageErr;
  }
  if (writtenPath) *writtenPath = dest;
  return 0;
}

}  // namespace pdebase
