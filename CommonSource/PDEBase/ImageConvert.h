#pragma once
// Conversion of a picture file into another image format, and the BMP
// normalisation the printers expect: rows stored bottom-up, 2835 pixels per
// metre (72 dpi) both ways, at most 24 bits per pixel.

#include <cstdint>
#include <string>
#include <vector>

#include "CommonSource/PDEBase/LibraryNamespace.h"
#include "CommonSource/PDEBase/PDEBaseTypes.h"

namespace pdebase {

// Image types, numbered as the bitmap image representation numbers its file
// types.
enum PDEImageType : int {
  kPDEImageTIFF = 0,
  kPDEImageBMP = 1,
  kPDEImageGIF = 2,
  kPDEImageJPEG = 3,
  kPDEImagePNG = 4,
  kPDEImageJPEG2000 = 5,
};

constexpr int kPDEImageErr = 1001;       // picture cannot be read, converted or written
constexpr uint32_t kBMPPixelsPerMetre = 2835;
constexpr size_t kBMPHeaderSize = 54;   // file header + BITMAPINFOHEADER

// Extension of an image type ("tiff", "bmp", "gif", "jpg", "png", "jp2");
// null above 5.
const char* PDEImageTypeExtension(int type);

// Reads the picture (PNG, JPEG, TIFF, GIF, BMP or JPEG 2000, recognised by
// content) and writes it in the type's format, atomically. With
// addExtension, the type's extension is appended when the destination's
// differs (ignoring case); the path written is stored in *writtenPath when
// given. JPEG 2000 is written losslessly as a JP2 file. 0; -50 for a missing path or a type above 5;
// 1001 when the picture cannot be read, converted or written. Nothing is
// left behind on failure.
// fileMode (less the umask) is the written file's mode, set before the file
// takes its name.
int ConvertImgType(const char* sourcePath, const char* destinationPath, int type, bool addExtension,
                   std::string* writtenPath = nullptr, unsigned fileMode = 0666);

// A decoded picture: 8-bit RGBA, rows top to bottom, and the file's
// resolution (72 dpi when the file names none).
struct PDEPicture {
  uint32_t width = 0;
  uint32_t height = 0;
  double xdpi = 72;
  double ydpi = 72;
  std::vector<uint8_t> rgba;
};

// Reads a picture as ConvertImgType does; false when the file does not load
// as an image (missing, unreadable, of another kind, damaged, too large).
bool LoadPicture(const char* path, PDEPicture* out);
// Whether the file loads as an image, and its size in points: pixels at the
// file's resolution.
bool GetPictureSizeInPoints(const char* path, double* width, double* height);

// Normalises a BMP in place. 0; -50 without data; 1001 for a bit count other
// than 1, 4, 8, 24, 32 or a header or pixel area the data does not hold.
int VerticalReverse(std::vector<uint8_t>* bmp);

// Little-endian 32-bit access.
uint32_t ReadDword(const uint8_t* buffer);
void WriteDword(uint8_t* buffer, uint32_t value);

}  // namespace pdebase
