// Picture conversion: JPEG.
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

#include "CommonSource/PDEBase/ImageConvertCodecs.h"

namespace pdebase {
namespace picture_codec {

// ---- JPEG ----
namespace {

// mgr stays the first member: libjpeg hands back a pointer to it, and JpegErrorExit casts that
// pointer to the whole JpegError to reach jump.
struct JpegError {
  jpeg_error_mgr mgr;
  jmp_buf jump;
};

// libjpeg requires that error_exit does not return, and its default handler ends the process. The
// jump instead lands in the setjmp branch of the running codec function, which cleans up and
// answers false.
void JpegErrorExit(j_common_ptr cinfo) {
  longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1);
}
void JpegSilence(j_common_ptr, int) {}

}  // namespace

bool DecodeJPEG(const std::vector<uint8_t>& data, Picture* pic) {
  jpeg_decompress_struct cinfo;
  JpegError err;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = JpegErrorExit;
  err.mgr.emit_message = JpegSilence;
  // Declared ahead of setjmp, so a jump back does not leave its scope and its destructor still
  // runs on return.
  std::vector<uint8_t> row;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, const_cast<unsigned char*>(data.data()), static_cast<unsigned long>(data.size()));
  jpeg_read_header(&cinfo, TRUE);
  // Goes between jpeg_read_header, which sets a default output space, and jpeg_start_decompress,
  // which fixes the conversion.
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  // The output size is known once decompression has started; it is checked before any pixel memory
  // is sized from it.
  if (!SizeOk(cinfo.output_width, cinfo.output_height) || cinfo.output_components != 3) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  pic->width = cinfo.output_width;
  pic->height = cinfo.output_height;
  // Unit 1 is dots per inch and 2 dots per centimetre: 118 per centimetre gives 118 * 2.54 =
  // 299.72 dpi. With other units the numbers are only an aspect ratio, so pic keeps its
  // resolution.
  if (cinfo.X_density && cinfo.Y_density && (cinfo.density_unit == 1 || cinfo.density_unit == 2)) {
    const double perInch = cinfo.density_unit == 1 ? 1.0 : 2.54;
    pic->xdpi = cinfo.X_density * perInch;
    pic->ydpi = cinfo.Y_density * perInch;
  }
  // The fill of 255 makes alpha opaque, as the loop below copies just the three colour bytes of a
  // pixel.
  pic->rgba.assign(static_cast<size_t>(pic->width) * pic->height * 4, 255);
  row.resize(static_cast<size_t>(pic->width) * 3);
  while (cinfo.output_scanline < cinfo.output_height) {
    // Taken before the read, because jpeg_read_scanlines advances output_scanline.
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

// Compresses into memory first, so a picture that fails to encode writes nothing to fd. Alpha is
// dropped.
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
  // With a null buffer of size 0 libjpeg allocates the output itself, and this function must free
  // it.
  jpeg_mem_dest(&cinfo, &mem, &memSize);
  cinfo.image_width = pic.width;
  cinfo.image_height = pic.height;
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  // Needs in_color_space already set, since the defaults are derived from it; the quality comes
  // after, or it would be overwritten.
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

}  // namespace picture_codec
}  // namespace pdebase
