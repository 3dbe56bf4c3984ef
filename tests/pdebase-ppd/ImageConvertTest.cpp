// BMP normalisation and picture conversion between the six formats.
#include <gtest/gtest.h>
#include <dirent.h>
#include <sys/stat.h>

#include <gif_lib.h>
#include <png.h>

#include <cstdio>
#include <cstring>

#include "CommonSource/PDEBase/ImageConvert.h"
#include "PPDTestSupport.h"

using namespace pdebase;

namespace {

std::vector<uint8_t> BMPHeader(int32_t width, int32_t height, uint16_t bits, uint32_t res,
                               size_t pixelBytes, uint32_t paletteEntries = 0) {
  const uint32_t offset = 54 + 4 * paletteEntries;
  std::vector<uint8_t> d(offset + pixelBytes, 0);
  d[0] = 'B';
  d[1] = 'M';
  WriteDword(&d[2], static_cast<uint32_t>(d.size()));
  WriteDword(&d[10], offset);
  WriteDword(&d[14], 40);
  WriteDword(&d[18], static_cast<uint32_t>(width));
  WriteDword(&d[22], static_cast<uint32_t>(height));
  d[26] = 1;
  d[28] = static_cast<uint8_t>(bits);
  WriteDword(&d[38], res);
  WriteDword(&d[42], res);
  WriteDword(&d[46], paletteEntries);
  return d;
}

// A small 24-bit bottom-up picture of distinct colours.
std::vector<uint8_t> TestBMP24(int w, int h) {
  const size_t row = (static_cast<size_t>(w) * 3 + 3) / 4 * 4;
  std::vector<uint8_t> d = BMPHeader(w, h, 24, 2835, row * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &d[54 + (h - 1 - y) * row + 3 * x];  // bottom-up
      p[0] = static_cast<uint8_t>(40 * x);               // B
      p[1] = static_cast<uint8_t>(60 * y);               // G
      p[2] = static_cast<uint8_t>(200 - 30 * x);         // R
    }
  return d;
}

int EntriesIn(const std::string& dir) {
  int n = 0;
  DIR* d = opendir(dir.c_str());
  while (dirent* e = d ? readdir(d) : nullptr)
    if (strcmp(e->d_name, ".") && strcmp(e->d_name, "..")) ++n;
  if (d) closedir(d);
  return n;
}

// A GIF of one frame of colour 1 (red), frame size independent of the
// screen size.
bool WriteGIF(const std::string& path, int screenW, int screenH, int frameW, int frameH) {
  int err = 0;
  GifFileType* gif = EGifOpenFileName(path.c_str(), false, &err);
  if (!gif) return false;
  GifColorType colors[2] = {{0, 0, 0}, {255, 0, 0}};
  ColorMapObject* map = GifMakeMapObject(2, colors);
  bool ok = EGifPutScreenDesc(gif, screenW, screenH, 1, 0, map) == GIF_OK &&
            EGifPutImageDesc(gif, 0, 0, frameW, frameH, false, nullptr) == GIF_OK;
  std::vector<GifPixelType> row(static_cast<size_t>(frameW), 1);
  for (int y = 0; ok && y < frameH; ++y) ok = EGifPutLine(gif, row.data(), frameW) == GIF_OK;
  ok = EGifCloseFile(gif, &err) == GIF_OK && ok;
  GifFreeMapObject(map);
  return ok;
}

}  // namespace

TEST(VerticalReverse, TopDown32BitBecomesBottomUp24Bit) {
  std::vector<uint8_t> d = BMPHeader(3, -2, 32, 3780, 24);
  for (int i = 0; i < 24; ++i) d[54 + i] = static_cast<uint8_t>(i + 1);
  const size_t size = d.size();
  ASSERT_EQ(VerticalReverse(&d), 0);
  ASSERT_EQ(d.size(), size);
  EXPECT_EQ(static_cast<int32_t>(ReadDword(&d[22])), 2);
  EXPECT_EQ(d[28], 24);
  EXPECT_EQ(ReadDword(&d[38]), 2835u);
  EXPECT_EQ(ReadDword(&d[42]), 2835u);
  // First stored row is the old last row: pixels 13..15, 17..19, 21..23, then 3 pad bytes.
  const uint8_t row0[12] = {13, 14, 15, 17, 18, 19, 21, 22, 23, 0, 0, 0};
  const uint8_t row1[12] = {1, 2, 3, 5, 6, 7, 9, 10, 11, 0, 0, 0};
  EXPECT_EQ(memcmp(&d[54], row0, 12), 0);
  EXPECT_EQ(memcmp(&d[66], row1, 12), 0);
  // The tail the smaller rows left stays zero; the file size is unchanged.
  for (size_t i = 78; i < d.size(); ++i) EXPECT_EQ(d[i], 0) << i;
  EXPECT_EQ(ReadDword(&d[2]), size);
}

TEST(VerticalReverse, NormalBMPUnchangedAndOtherCases) {
  std::vector<uint8_t> normal = TestBMP24(3, 2);
  const std::vector<uint8_t> copy = normal;
  EXPECT_EQ(VerticalReverse(&normal), 0);
  EXPECT_EQ(normal, copy);

  // Bottom-up but another resolution: rows keep their order.
  std::vector<uint8_t> res = TestBMP24(3, 2);
  WriteDword(&res[38], 3780);
  EXPECT_EQ(VerticalReverse(&res), 0);
  EXPECT_EQ(static_cast<int32_t>(ReadDword(&res[22])), 2);
  EXPECT_EQ(ReadDword(&res[38]), 2835u);
  EXPECT_TRUE(std::equal(res.begin() + 54, res.end(), copy.begin() + 54));

  // A top-down 8-bit picture keeps its palette; rows of 4 bytes (3 pixels + pad).
  std::vector<uint8_t> pal = BMPHeader(3, -2, 8, 2835, 8, 2);
  pal[54] = 0x11;
  pal[58] = 0x22;
  const size_t px = 54 + 8;
  pal[px] = 0;
  pal[px + 1] = 1;
  pal[px + 4] = 1;
  EXPECT_EQ(VerticalReverse(&pal), 0);
  EXPECT_EQ(pal[54], 0x11);
  EXPECT_EQ(pal[58], 0x22);
  EXPECT_EQ(pal[px], 1);      // old second row first
  EXPECT_EQ(pal[px + 4], 0);
  EXPECT_EQ(pal[px + 5], 1);

  std::vector<uint8_t> bits16 = BMPHeader(2, -2, 16, 2835, 8);
  EXPECT_EQ(VerticalReverse(&bits16), kPDEImageErr);
  std::vector<uint8_t> shortData = BMPHeader(100, -100, 32, 2835, 16);
  EXPECT_EQ(VerticalReverse(&shortData), kPDEImageErr);
  std::vector<uint8_t> tiny(20, 'B');
  EXPECT_EQ(VerticalReverse(&tiny), kPDEImageErr);
  std::vector<uint8_t> empty;
  EXPECT_EQ(VerticalReverse(&empty), -50);
  EXPECT_EQ(VerticalReverse(nullptr), -50);
}

TEST(ConvertImgType, RoundTripsThroughEveryFormat) {
  ppdtest::TempDir dir;
  const std::string src = dir.file("src.bmp");
  const std::vector<uint8_t> bmp = TestBMP24(5, 4);
  ppdtest::WriteText(src, std::string(bmp.begin(), bmp.end()));

  const struct {
    int type;
    const char* name;
    int tolerance;  // GIF quantises colours, JPEG is lossy
  } cases[] = {{kPDEImagePNG, "a.png", 0},
               {kPDEImageJPEG2000, "a.jp2", 0},
               {kPDEImageTIFF, "a.tiff", 0},
               {kPDEImageGIF, "a.gif", 8},
               {kPDEImageJPEG, "a.jpg", 40},
               {kPDEImageBMP, "a.bmp", 0}};
  for (const auto& c : cases) {
    const std::string out = dir.file(c.name);
    ASSERT_EQ(ConvertImgType(src.c_str(), out.c_str(), c.type, false), 0) << c.name;
    const std::string back = dir.file(std::string("back-") + c.name + ".bmp");
    ASSERT_EQ(ConvertImgType(out.c_str(), back.c_str(), kPDEImageBMP, false), 0) << c.name;
    const std::string got = ppdtest::ReadText(back);
    ASSERT_GE(got.size(), bmp.size()) << c.name;
    // Written BMPs are normalised: bottom-up, 24 bits, 2835 per metre.
    std::vector<uint8_t> g(got.begin(), got.end());
    EXPECT_EQ(static_cast<int32_t>(ReadDword(&g[22])), 4);
    EXPECT_EQ(g[28], 24);
    EXPECT_EQ(ReadDword(&g[38]), 2835u);
    for (size_t i = 54; i < bmp.size(); ++i) {
      ASSERT_NEAR(g[i], bmp[i], c.tolerance) << c.name << " byte " << i;
    }
  }
}

TEST(ConvertImgType, ExtensionsErrorsAndNothingLeftBehind) {
  ppdtest::TempDir dir;
  const std::string src = dir.file("src.bmp");
  const std::vector<uint8_t> bmp = TestBMP24(2, 2);
  ppdtest::WriteText(src, std::string(bmp.begin(), bmp.end()));

  std::string written;
  EXPECT_EQ(ConvertImgType(src.c_str(), dir.file("pic").c_str(), kPDEImagePNG, true, &written), 0);
  EXPECT_EQ(written, dir.file("pic.png"));
  EXPECT_EQ(ConvertImgType(src.c_str(), dir.file("pic.PNG").c_str(), kPDEImagePNG, true, &written), 0);
  EXPECT_EQ(written, dir.file("pic.PNG"));
  EXPECT_EQ(ConvertImgType(src.c_str(), dir.file("pic.png").c_str(), kPDEImageJPEG, true, &written), 0);
  EXPECT_EQ(written, dir.file("pic.png.jpg"));

  EXPECT_EQ(ConvertImgType(nullptr, dir.file("x").c_str(), 1, false), -50);
  EXPECT_EQ(ConvertImgType(src.c_str(), nullptr, 1, false), -50);
  EXPECT_EQ(ConvertImgType(src.c_str(), dir.file("x").c_str(), 6, false), -50);

  const int before = EntriesIn(dir.path());
  ppdtest::WriteText(dir.file("junk.png"), "\x89PNG\r\n\x1a\n not really");
  EXPECT_EQ(ConvertImgType(dir.file("junk.png").c_str(), dir.file("o.bmp").c_str(), 1, false), kPDEImageErr);
  EXPECT_EQ(ConvertImgType(dir.file("none").c_str(), dir.file("o.bmp").c_str(), 1, false), kPDEImageErr);
  EXPECT_EQ(ConvertImgType(src.c_str(), dir.file("nodir/o.bmp").c_str(), 1, false), kPDEImageErr);
  EXPECT_EQ(EntriesIn(dir.path()), before + 1);  // only junk.png was added
}

TEST(ConvertImgType, ReadsPalettedAndTopDownBMPs) {
  ppdtest::TempDir dir;
  // 8-bit, two palette entries (red, blue), 2x2 top-down: row 0 = red blue.
  std::vector<uint8_t> pal8 = BMPHeader(2, -2, 8, 2835, 8, 2);
  const uint8_t red[4] = {0, 0, 255, 0}, blue[4] = {255, 0, 0, 0};
  std::memcpy(&pal8[54], red, 4);
  std::memcpy(&pal8[58], blue, 4);
  pal8[62] = 0;  // (0,0) red
  pal8[63] = 1;  // (1,0) blue
  pal8[66] = 1;  // (0,1) blue
  pal8[67] = 0;  // (1,1) red
  // 1-bit, same picture, bottom-up: file row 0 is the picture's last row.
  std::vector<uint8_t> pal1 = BMPHeader(2, 2, 1, 2835, 8, 2);
  std::memcpy(&pal1[54], red, 4);
  std::memcpy(&pal1[58], blue, 4);
  pal1[62] = 0x80;  // last row: blue red
  pal1[66] = 0x40;  // first row: red blue
  for (const auto& input : {pal8, pal1}) {
    ppdtest::WriteText(dir.file("in.bmp"), std::string(input.begin(), input.end()));
    ASSERT_EQ(ConvertImgType(dir.file("in.bmp").c_str(), dir.file("out.bmp").c_str(), kPDEImageBMP, false), 0);
    const std::string got = ppdtest::ReadText(dir.file("out.bmp"));
    std::vector<uint8_t> g(got.begin(), got.end());
    ASSERT_GE(g.size(), 54u + 16u);
    EXPECT_EQ(g[28], 24);
    // Bottom-up 24-bit rows of 8 bytes: the last row (blue red) comes first.
    const uint8_t expect[16] = {255, 0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 255, 0, 0, 0, 0};
    EXPECT_EQ(memcmp(&g[54], expect, 16), 0);
  }
}

namespace {

// An RGBA PNG written with libpng itself, read back the same way.
bool WritePNG(const std::string& path, uint32_t w, uint32_t h, const std::vector<uint8_t>& rgba) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = w;
  image.height = h;
  image.format = PNG_FORMAT_RGBA;
  return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}

bool ReadPNG(const std::string& path, uint32_t* w, uint32_t* h, std::vector<uint8_t>* rgba) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGBA;
  rgba->assign(PNG_IMAGE_SIZE(image), 0);
  *w = image.width;
  *h = image.height;
  return png_image_finish_read(&image, nullptr, rgba->data(), 0, nullptr) != 0;
}

}  // namespace

TEST(ConvertImgType, JPEG2000IsALosslessJP2FileWithItsAlpha) {
  ppdtest::TempDir dir;
  // 7x3 so that the sides are neither equal nor powers of two; every pixel
  // differs, some are partly transparent.
  const uint32_t w = 7, h = 3;
  std::vector<uint8_t> rgba(w * h * 4);
  for (uint32_t i = 0; i < w * h; ++i) {
    rgba[4 * i] = static_cast<uint8_t>(11 * i);
    rgba[4 * i + 1] = static_cast<uint8_t>(255 - 7 * i);
    rgba[4 * i + 2] = static_cast<uint8_t>(3 * i * i);
    rgba[4 * i + 3] = static_cast<uint8_t>(i % 3 == 0 ? 255 : 40 * i);
  }
  ASSERT_TRUE(WritePNG(dir.file("src.png"), w, h, rgba));

  std::string written;
  ASSERT_EQ(ConvertImgType(dir.file("src.png").c_str(), dir.file("pic").c_str(), kPDEImageJPEG2000, true,
                           &written),
            0);
  EXPECT_EQ(written, dir.file("pic.jp2"));
  const std::string jp2 = ppdtest::ReadText(written);
  ASSERT_GE(jp2.size(), 12u);
  EXPECT_EQ(jp2.substr(0, 12), std::string("\0\0\0\x0CjP  \r\n\x87\n", 12));  // JP2 signature box

  ASSERT_EQ(ConvertImgType(written.c_str(), dir.file("back.png").c_str(), kPDEImagePNG, false), 0);
  uint32_t bw = 0, bh = 0;
  std::vector<uint8_t> back;
  ASSERT_TRUE(ReadPNG(dir.file("back.png"), &bw, &bh, &back));
  EXPECT_EQ(bw, w);
  EXPECT_EQ(bh, h);
  EXPECT_EQ(back, rgba);

  // The bare codestream inside the file (its "jp2c" box) is read as well.
  const size_t box = jp2.find("jp2c");
  ASSERT_NE(box, std::string::npos);
  ppdtest::WriteText(dir.file("pic.j2k"), jp2.substr(box + 4));
  ASSERT_EQ(ConvertImgType(dir.file("pic.j2k").c_str(), dir.file("cs.png").c_str(), kPDEImagePNG, false), 0);
  ASSERT_TRUE(ReadPNG(dir.file("cs.png"), &bw, &bh, &back));
  EXPECT_EQ(back, rgba);

  // A one-pixel picture has a single resolution level.
  const std::vector<uint8_t> one = {9, 8, 7, 255};
  ASSERT_TRUE(WritePNG(dir.file("one.png"), 1, 1, one));
  ASSERT_EQ(ConvertImgType(dir.file("one.png").c_str(), dir.file("one.jp2").c_str(), kPDEImageJPEG2000, false), 0);
  ASSERT_EQ(ConvertImgType(dir.file("one.jp2").c_str(), dir.file("one-back.png").c_str(), kPDEImagePNG, false), 0);
  ASSERT_TRUE(ReadPNG(dir.file("one-back.png"), &bw, &bh, &back));
  EXPECT_EQ(back, one);

  // A JP2 cut short cannot be read, and leaves nothing behind.
  ppdtest::WriteText(dir.file("cut.jp2"), jp2.substr(0, jp2.size() / 2));
  const int before = EntriesIn(dir.path());
  EXPECT_EQ(ConvertImgType(dir.file("cut.jp2").c_str(), dir.file("cut.png").c_str(), kPDEImagePNG, false),
            kPDEImageErr);
  EXPECT_EQ(EntriesIn(dir.path()), before);
}

// A small screen may announce a frame of any size: the frame is held to the
// same limits as the screen before anything is allocated for it.
TEST(LoadPicture, AGIFFrameIsCheckedLikeItsScreen) {
  ppdtest::TempDir dir;
  struct Case {
    const char* what;
    int frameW, frameH;
    bool loads;
  } cases[] = {
      {"frame inside the screen", 2, 2, true},
      {"frame wider than the limit", 40000, 1, false},
      {"frame taller than the limit", 1, 40000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = dir.file("f.gif");
    ASSERT_TRUE(WriteGIF(path, 2, 2, c.frameW, c.frameH));
    PDEPicture pic;
    EXPECT_EQ(LoadPicture(path.c_str(), &pic), c.loads);
    if (c.loads) {
      ASSERT_EQ(pic.width, 2u);
      ASSERT_EQ(pic.height, 2u);
      EXPECT_EQ(pic.rgba[0], 255);
      EXPECT_EQ(pic.rgba[3], 255);
    }
  }
}

// A few bytes that claim an uncompressed picture of 15,106 x 2,050 pixels
// with one strip of 12 bytes: refused, not shown as an empty picture.
TEST(LoadPicture, ATIFFWithoutItsStripsIsRefused) {
  ppdtest::TempDir dir;
  static const char kBytes[] =
      "\x49\x49\x2a\x00\x08\x00\x00\x00\x0c\x00\x00\x01\x03\x00\x01\x00"
      "\x00\x00\x02\x3b\x00\x00\x01\x01\x03\x00\x01\x00\x00\x00\x02\x08"
      "\x00\x00\x02\x01\x03\x00\x03\x00\x00\x00\x9e\x00\x00\x00\x03\x01"
      "\x03\x00\x01\x00\x00\x00\x01\x00\x00\x00\x06\x01\x03\x00\x01\x00"
      "\x00\x00\x02\x00\x00\x00\x11\x01\x04\x00\x01\x00\x00\x00\xb4\x00"
      "\x00\x00\x15\x01\x03\x00\x01\x00\x00\x00\x03\x00\x00\x00\x16\x01"
      "\x03\x00\x01\x00\x00\x00\x02\x00\x00\x00\x17\x01\x04\x00\x01\x00"
      "\x00\x00\x0c\x00\x00\x00\x1a\x01\x05\x00\x01\x00\x00\x00\xa4\x00"
      "\x00\x00\x1b\x01\x05\x00\x01\x00\x00\x00\xac\x00\x00\x00\x28\x01"
      "\x03\x00\x01\x00\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00\x08\x00"
      "\x08\x00\x08\x00\x48\x00\x00\x00\x01\x00\x00\x00\x48\x00\x00\x00"
      "\x01\x00\x00\x00\xff\x00\x00\x00\xff\x00\x00\x00\xff\x97\xff\xff"
      "\xff";
  const std::string path = dir.file("missing-strips.tiff");
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(std::fwrite(kBytes, 1, sizeof kBytes - 1, f), sizeof kBytes - 1);
  std::fclose(f);
  PDEPicture pic;
  EXPECT_FALSE(LoadPicture(path.c_str(), &pic));
}
