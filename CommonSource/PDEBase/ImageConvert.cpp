/*
 * Decodes a picture file into 8-bit RGBA and, for a conversion, encodes it again in the requested
 * format. DecodePicture chooses the decoder from the file's first bytes; loading, measuring and
 * converting start from it, so they accept the same files. ConvertImgType hands the pixels to the
 * format's encoder, which writes to a temporary file, and that file takes the destination's name
 * after its mode, sync and close have succeeded. BMP differs: it is rendered and normalised in
 * memory before the temporary file exists.
 */
#include "CommonSource/PDEBase/ImageConvert.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "CommonSource/PDEBase/ImageConvertCodecs.h"
#include "platform/core/RegularFile.h"

namespace pdebase {

// Bytes are widened before shifting, so a top byte of 0x80 or more cannot run into an int's sign
// bit. 13 0B 00 00 (hex) reads as 2835.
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

namespace picture_codec {

bool WriteAll(int fd, const uint8_t* p, size_t n) {
  // write may take part of the buffer, so the loop advances by what was taken. A result of 0
  // counts as failure, as retrying it could loop forever.
  while (n > 0) {
    ssize_t w = ::write(fd, p, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    p += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

}  // namespace picture_codec

namespace {

using namespace picture_codec;

// A picture larger than this is refused before it is read.
constexpr size_t kMaxPictureFileSize = size_t{512} << 20;

bool DecodePicture(const char* path, Picture* pic) {
  std::vector<uint8_t> data;
  if (zor::ReadRegularFile(path, &data, kMaxPictureFileSize) != zor::noErr || data.size() < 4) return false;
  const uint8_t* m = data.data();
  if (data.size() >= 8 && std::memcmp(m, "\x89PNG\r\n\x1a\n", 8) == 0) return DecodePNG(data, pic);
  if (m[0] == 0xFF && m[1] == 0xD8) return DecodeJPEG(data, pic);
  // The byte-order mark decides where the 16-bit 42 has its low byte: third for II, fourth for MM.
  if ((m[0] == 'I' && m[1] == 'I' && m[2] == 42) || (m[0] == 'M' && m[1] == 'M' && m[3] == 42))
    return DecodeTIFF(path, pic);
  if (std::memcmp(m, "GIF8", 4) == 0) return DecodeGIF(data, pic);
  if (m[0] == 'B' && m[1] == 'M') return DecodeBMP(data, pic);
  if (data.size() >= sizeof kJp2Signature && std::memcmp(m, kJp2Signature, sizeof kJp2Signature) == 0)
    return DecodeJP2(data, false, pic);
  if (std::memcmp(m, kJ2kCodestream, sizeof kJ2kCodestream) == 0) return DecodeJP2(data, true, pic);
  return false;
}

std::string Extension(const std::string& path) {
  const size_t slash = path.rfind('/');
  const size_t dot = path.rfind('.');
  // A dot before the last slash belongs to a directory: "/a.b/c" has no extension.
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
    // Decoders leave 0 when the file names no resolution; replacing it here lets
    // GetPictureSizeInPoints divide by it.
    out->xdpi = pic.xdpi > 0 ? pic.xdpi : 72.0;
    out->ydpi = pic.ydpi > 0 ? pic.ydpi : 72.0;
    out->rgba = std::move(pic.rgba);
  }
  return true;
}

bool GetPictureSizeInPoints(const char* path, double* width, double* height) {
  PDEPicture pic;
  if (!LoadPicture(path, &pic)) return false;
  // 600 pixels at 300 dpi give 144 points.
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
  // For PNG, "a.PNG" stays as it is and "a.jpg" becomes "a.jpg.png".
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
  // The temporary file goes into the destination's own directory because rename cannot cross file
  // systems.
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
      // The TIFF writer gets a duplicate, so fd is still this function's to chmod, sync and close.
      const int dupfd = ::dup(fd);
      ok = dupfd >= 0 && EncodeTIFF(pic, dupfd, tmpl.c_str());
      break;
    }
    default: break;
  }
  if (ok) {
    // mkstemp creates the file with mode 0600, so the wanted mode is set explicitly. The umask can
    // be read just by setting it, hence the pair of calls.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ok = ::fchmod(fd, static_cast<mode_t>(fileMode & 0777) & ~mask) == 0 && ::fsync(fd) == 0;
  }
  // close can report a delayed write error, so its result is checked before the rename.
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
