#pragma once
// Conversion of a picture file into another image format, and the BMP
// normalisation the printers expect: rows stored bottom-up, 2835 pixels per
// metre (72 dpi) both ways, at most 24 bits per pixel.

#include <cstdint>
#include <string>
#include <vector>

#include "CommonSource/PDEBase/PDEBaseTypes.h"

namespace ZOR_PLUGIN_NS {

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
int ConvertImgType(const char* sourcePath, const char* destinationPath, int type, bool addExtension,
                   std::string* writtenPath = nullptr);

// Normalises a BMP in place. 0; -50 without data; 1001 for a bit count other
// than 1, 4, 8, 24, 32 or a header or pixel area the data does not hold.
int VerticalReverse(std::vector<uint8_t>* bmp);

// Little-endian 32-bit access.
uint32_t ReadDword(const uint8_t* buffer);
void WriteDword(uint8_t* buffer, uint32_t value);

}  // namespace ZOR_PLUGIN_NS
