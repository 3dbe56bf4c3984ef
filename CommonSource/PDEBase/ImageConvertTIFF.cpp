// Picture conversion: TIFF.
#include <unistd.h>

#include <cstring>

#include <tiffio.h>

#include "CommonSource/PDEBase/ImageConvertCodecs.h"

namespace pdebase {
namespace picture_codec {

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
    // A strip or tile that cannot be read refuses the picture: a damaged
    // file is not shown half empty, and a few bytes claiming a picture of
    // the largest size cost no more than reading what they hold.
    ok = TIFFReadRGBAImageOriented(tif, w, h, raster.data(), ORIENTATION_TOPLEFT, 1) != 0;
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

}  // namespace picture_codec
}  // namespace pdebase
