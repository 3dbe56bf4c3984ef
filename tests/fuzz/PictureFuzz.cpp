// The picture reader and converter: any file is loaded as a picture within
// the size bounds or refused; a loaded picture converts to the type the
// input asks for, and the written file loads again as the same picture (the
// same pixels for the lossless types); a failed conversion leaves nothing
// behind. The BMP normalisation takes any bytes: what it accepts becomes a
// bottom-up picture at 72 dpi of at most 24 bits, of unchanged size, with
// the same pixels.
// Input: byte 0 picks the type converted to (its value mod 8; 6 and 7: no
// conversion); the rest is the picture file.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "CommonSource/PDEBase/ImageConvert.h"
#include "FuzzSupport.h"

using namespace pdebase;

namespace {

// Pictures above this many pixels are only loaded: converting them finds
// nothing a smaller one cannot, and costs seconds under the sanitizers.
constexpr uint64_t kMaxConverted = 1u << 18;

std::string gDir;

// Names in the output folder.
size_t FilesIn(const std::string& dir) {
  size_t n = 0;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) n += std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0;
    closedir(d);
  }
  return n;
}

void CheckPicture(const PDEPicture& p) {
  FUZZ_CHECK(p.width > 0 && p.height > 0 && p.width <= 32768 && p.height <= 32768 &&
                 static_cast<uint64_t>(p.width) * p.height <= (1ull << 25),
             "a loaded picture outside the size bounds");
  FUZZ_CHECK(p.rgba.size() == static_cast<size_t>(p.width) * p.height * 4, "pixels and size differ");
  FUZZ_CHECK(std::isfinite(p.xdpi) && std::isfinite(p.ydpi) && p.xdpi > 0 && p.ydpi > 0,
             "a resolution that is no positive number");
}

bool SameRGB(const PDEPicture& a, const PDEPicture& b) {
  if (a.width != b.width || a.height != b.height) return false;
  for (size_t i = 0; i < a.rgba.size(); i += 4)
    if (std::memcmp(&a.rgba[i], &b.rgba[i], 3) != 0) return false;
  return true;
}

void CheckNormalisedBMP(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after) {
  FUZZ_CHECK(after.size() == before.size(), "the normalised BMP changed size");
  FUZZ_CHECK(after[0] == 'B' && after[1] == 'M', "the normalised BMP lost its mark");
  const int32_t height = static_cast<int32_t>(ReadDword(&after[22]));
  const unsigned bits = static_cast<unsigned>(after[28] | after[29] << 8);
  FUZZ_CHECK(height > 0, "the normalised BMP is not bottom-up");
  FUZZ_CHECK(ReadDword(&after[38]) == kBMPPixelsPerMetre && ReadDword(&after[42]) == kBMPPixelsPerMetre,
             "the normalised BMP is not at 72 dpi");
  FUZZ_CHECK(bits == 1 || bits == 4 || bits == 8 || bits == 24, "the normalised BMP has another depth");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gDir = fuzz::TempDir("picture");
  mkdir((gDir + "/out").c_str(), 0700);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || size > (1u << 20)) return 0;
  const int type = data[0] % 8;
  const std::string in = gDir + "/in";
  if (!fuzz::WriteFile(in, fuzz::Bytes(data + 1, size - 1))) return 0;

  PDEPicture pic;
  const bool loaded = LoadPicture(in.c_str(), &pic);
  if (loaded) CheckPicture(pic);
  double w = 0, h = 0;
  FUZZ_CHECK(GetPictureSizeInPoints(in.c_str(), &w, &h) == loaded, "size and load disagree");
  if (loaded) FUZZ_CHECK(std::isfinite(w) && std::isfinite(h) && w > 0 && h > 0, "a size in points out of range");

  // The BMP normalisation on the bytes as they are.
  std::vector<uint8_t> bmp(data + 1, data + size);
  const std::vector<uint8_t> original = bmp;
  if (VerticalReverse(&bmp) == 0) {
    CheckNormalisedBMP(original, bmp);
    if (loaded && original[0] == 'B' && original[1] == 'M') {
      const std::string normal = gDir + "/normal.bmp";
      PDEPicture again;
      FUZZ_CHECK(fuzz::WriteFile(normal, std::string(bmp.begin(), bmp.end())) && LoadPicture(normal.c_str(), &again),
                 "a normalised picture no longer loads");
      FUZZ_CHECK(SameRGB(pic, again), "the normalisation changed the picture");
    }
  } else {
    FUZZ_CHECK(bmp == original, "a refused BMP was changed");
  }

  if (type > 5) return 0;
  const std::string dir = gDir + "/out";
  const std::string out = dir + "/picture";
  std::string written;
  const int rc = ConvertImgType(in.c_str(), out.c_str(), type, true, &written, 0600);
  if (!loaded) {
    FUZZ_CHECK(rc == kPDEImageErr, "a picture that does not load was converted");
    FUZZ_CHECK(FilesIn(dir) == 0, "a failed conversion left a file");
    return 0;
  }
  if (static_cast<uint64_t>(pic.width) * pic.height > kMaxConverted) {
    if (rc == 0) unlink(written.c_str());
    return 0;
  }
  if (rc != 0) {
    FUZZ_CHECK(rc == kPDEImageErr, "a failed conversion with another answer");
    FUZZ_CHECK(FilesIn(dir) == 0, "a failed conversion left a file");
    return 0;
  }
  FUZZ_CHECK(FilesIn(dir) == 1, "a conversion left more than its file");
  PDEPicture back;
  FUZZ_CHECK(LoadPicture(written.c_str(), &back), "a converted picture does not load");
  FUZZ_CHECK(back.width == pic.width && back.height == pic.height, "a converted picture changed size");
  // libtiff hands back colours premultiplied by a partial alpha: exact
  // pixels only for an opaque TIFF.
  bool opaque = true;
  for (size_t i = 3; i < pic.rgba.size() && opaque; i += 4) opaque = pic.rgba[i] == 255;
  if (type == kPDEImagePNG || type == kPDEImageJPEG2000 || (type == kPDEImageTIFF && opaque))
    FUZZ_CHECK(back.rgba == pic.rgba, "a lossless conversion changed the pixels");
  if (type == kPDEImageBMP) {
    std::vector<uint8_t> file(kBMPHeaderSize);
    int fd = open(written.c_str(), O_RDONLY);
    FUZZ_CHECK(fd >= 0 && read(fd, file.data(), file.size()) == static_cast<ssize_t>(file.size()),
               "the written BMP has no header");
    close(fd);
    FUZZ_CHECK(static_cast<int32_t>(ReadDword(&file[22])) > 0, "the written BMP is not bottom-up");
    FUZZ_CHECK(SameRGB(pic, back), "the BMP conversion changed the picture");
  }
  unlink(written.c_str());
  return 0;
}
