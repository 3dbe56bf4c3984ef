// Picture conversion: GIF.
#include <cstring>

#include <gif_lib.h>

#include "CommonSource/PDEBase/ImageConvertCodecs.h"

namespace pdebase {
namespace picture_codec {

namespace {

// ---- GIF ----
struct GifMem {
  // Borrowed, not owned: the vector must outlive the GIF handle that reads through it. pos never
  // passes the vector's size, which keeps the subtraction in GifRead from wrapping.
  const std::vector<uint8_t>* data;
  size_t pos;
};

int GifRead(GifFileType* gif, GifByteType* buf, int len) {
  GifMem* m = static_cast<GifMem*>(gif->UserData);
  const size_t left = m->data->size() - m->pos;
  // Near the end of the data fewer bytes than asked are delivered; the short count is how giflib
  // learns that the file is cut off. A negative length delivers nothing.
  const size_t n = len < 0 ? 0 : (static_cast<size_t>(len) < left ? static_cast<size_t>(len) : left);
  std::memcpy(buf, m->data->data() + m->pos, n);
  m->pos += n;
  return static_cast<int>(n);
}

// The first frame's pixel indexes, rows top to bottom (interlaced frames
// are read in their four passes). The frame's own size is checked against
// the same limits as the screen's before anything is allocated for it: a
// small screen may announce a frame of any size. Later frames are not read.
bool ReadFirstGIFFrame(GifFileType* gif, std::vector<GifByteType>* raster, GifImageDesc* desc, int* transparent) {
  GifRecordType type;
  // Extensions can come before the image, so records are read until the first image descriptor or
  // the terminator.
  do {
    if (DGifGetRecordType(gif, &type) == GIF_ERROR) return false;
    if (type == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* ext = nullptr;
      if (DGifGetExtension(gif, &code, &ext) == GIF_ERROR) return false;
      bool first = true;
      while (ext) {
        GraphicsControlBlock gcb;
        // The transparent index is in the first sub-block of a graphics control extension. ext[0]
        // is the sub-block's length and its data follow, which is the form DGifExtensionToGCB
        // expects.
        if (first && code == GRAPHICS_EXT_FUNC_CODE && DGifExtensionToGCB(ext[0], ext + 1, &gcb) == GIF_OK)
          *transparent = gcb.TransparentColor;
        first = false;
        // The remaining sub-blocks have to be consumed too, or the next record would be read from
        // the middle of this extension. ext becomes null after the last one.
        if (DGifGetExtensionNext(gif, &ext) == GIF_ERROR) return false;
      }
    } else if (type == IMAGE_DESC_RECORD_TYPE) {
      if (DGifGetImageDesc(gif) == GIF_ERROR) return false;
      *desc = gif->Image;
      if (!SizeOk(static_cast<uint32_t>(desc->Width), static_cast<uint32_t>(desc->Height))) return false;
      const size_t w = static_cast<size_t>(desc->Width);
      raster->assign(w * static_cast<size_t>(desc->Height), 0);
      if (desc->Interlace) {
        static const int kOffset[] = {0, 4, 2, 1};
        static const int kJump[] = {8, 8, 4, 2};
        // Lines arrive in pass order and are stored at their final row. For 10 rows the passes
        // fill 0 and 8, then 4, then 2 and 6, then 1, 3, 5, 7 and 9.
        for (int pass = 0; pass < 4; ++pass)
          for (int y = kOffset[pass]; y < desc->Height; y += kJump[pass])
            if (DGifGetLine(gif, raster->data() + static_cast<size_t>(y) * w, desc->Width) == GIF_ERROR)
              return false;
      } else if (DGifGetLine(gif, raster->data(), static_cast<int>(raster->size())) == GIF_ERROR) {
        return false;
      }
      return true;
    }
  } while (type != TERMINATE_RECORD_TYPE);
  // The terminator came before any image.
  return false;
}

// Collects the encoded bytes in the vector given to EGifOpen, so EncodeGIF can finish the whole
// picture before anything reaches the descriptor.
int GifWrite(GifFileType* gif, const GifByteType* buf, int len) {
  std::vector<uint8_t>* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
  out->insert(out->end(), buf, buf + len);
  return len;
}

}  // namespace

bool DecodeGIF(const std::vector<uint8_t>& data, Picture* pic) {
  GifMem mem{&data, 0};
  int err = 0;
  GifFileType* gif = DGifOpen(&mem, GifRead, &err);
  if (!gif) return false;
  std::vector<GifByteType> raster;
  GifImageDesc desc{};
  // Indexes run from 0 to 255, so -1 matches none and a frame without a transparent colour is
  // drawn in full.
  int transparent = -1;
  bool ok = SizeOk(static_cast<uint32_t>(gif->SWidth), static_cast<uint32_t>(gif->SHeight)) &&
            ReadFirstGIFFrame(gif, &raster, &desc, &transparent);
  // The frame's own colour table takes precedence over the screen's; with neither, the indexes
  // have no meaning and decoding fails.
  const ColorMapObject* map = ok ? (desc.ColorMap ? desc.ColorMap : gif->SColorMap) : nullptr;
  ok = ok && map;
  if (ok) {
    const int left = desc.Left, top = desc.Top;
    const int iw = desc.Width, ih = desc.Height;
    pic->width = static_cast<uint32_t>(gif->SWidth);
    pic->height = static_cast<uint32_t>(gif->SHeight);
    // The result has the screen's size, not the frame's, and starts fully transparent. Places the
    // frame does not cover, or covers with the transparent index, stay that way.
    pic->rgba.assign(static_cast<size_t>(pic->width) * pic->height * 4, 0);
    for (int y = 0; y < ih; ++y) {
      for (int x = 0; x < iw; ++x) {
        const int px = left + x, py = top + y;
        // A frame may hang over the screen's edge and is clipped: at Left 90 on a screen 100 wide,
        // columns from x = 10 on are dropped.
        if (px < 0 || py < 0 || px >= gif->SWidth || py >= gif->SHeight) continue;
        const int idx = raster[static_cast<size_t>(y) * iw + x];
        // An index beyond the colour table also leaves its pixel transparent.
        if (idx == transparent || idx >= map->ColorCount) continue;
        uint8_t* dst = &pic->rgba[(static_cast<size_t>(py) * pic->width + px) * 4];
        dst[0] = map->Colors[idx].Red;
        dst[1] = map->Colors[idx].Green;
        dst[2] = map->Colors[idx].Blue;
        dst[3] = 255;
      }
    }
  }
  // The colour tables and screen size belong to the handle, so it is closed after the pixels are
  // copied. A close error does not change the result.
  DGifCloseFile(gif, &err);
  return ok;
}

bool EncodeGIF(const Picture& pic, int fd) {
  const size_t n = static_cast<size_t>(pic.width) * pic.height;
  // GifQuantizeBuffer takes separate red, green and blue planes. Alpha is not passed on, so
  // transparent pixels are written with their stored colour.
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
  // A GIF colour table has a power of two entries. 200 colours need 8 bits and so 256 entries; the
  // 56 left over are filled with black below.
  int bitsNeeded = GifBitSize(colors);
  ColorMapObject* map = GifMakeMapObject(1 << bitsNeeded, nullptr);
  if (!map) return false;
  for (int i = 0; i < map->ColorCount; ++i) map->Colors[i] = i < colors ? palette[i] : GifColorType{0, 0, 0};
  std::vector<uint8_t> out;
  int err = 0;
  GifFileType* gif = EGifOpen(&out, GifWrite, &err);
  bool ok = gif != nullptr;
  if (ok) {
    // true selects the GIF89a header.
    EGifSetGifVersion(gif, true);
    ok = EGifPutScreenDesc(gif, static_cast<int>(pic.width), static_cast<int>(pic.height), bitsNeeded, 0,
                           map) == GIF_OK &&
         EGifPutImageDesc(gif, 0, 0, static_cast<int>(pic.width), static_cast<int>(pic.height), false,
                          nullptr) == GIF_OK;
    for (uint32_t y = 0; ok && y < pic.height; ++y)
      ok = EGifPutLine(gif, &indexes[static_cast<size_t>(y) * pic.width], static_cast<int>(pic.width)) ==
           GIF_OK;
    // Closing writes the trailer and frees the handle, so it happens after a failed line as well,
    // and its own failure makes the output incomplete.
    if (EGifCloseFile(gif, &err) != GIF_OK) ok = false;
  }
  GifFreeMapObject(map);
  return ok && WriteAll(fd, out.data(), out.size());
}

}  // namespace picture_codec
}  // namespace pdebase
