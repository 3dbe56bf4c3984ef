// Picture conversion: JPEG 2000.
#include <cstring>

#include <openjpeg.h>

#include "CommonSource/PDEBase/ImageConvertCodecs.h"

namespace pdebase {
namespace picture_codec {

namespace {

// ---- JPEG 2000 (JP2 file format, or a bare codestream) ----
// libopenjp2 reads and writes through a stream object; these callbacks put
// that stream over a byte vector (the JP2 writer seeks back to finish its
// boxes, so writing needs a position of its own).
struct Jp2Mem {
  // Borrowed from the caller, and it must outlive the stream. pos may lie past the vector's end:
  // Jp2Read then reports the end of data and Jp2Write enlarges the vector.
  std::vector<uint8_t>* data;
  uint64_t pos;
};

OPJ_SIZE_T Jp2Read(void* buf, OPJ_SIZE_T n, void* user) {
  Jp2Mem* m = static_cast<Jp2Mem*>(user);
  // OpenJPEG takes -1, not 0, as the end of the stream.
  if (m->pos >= m->data->size()) return static_cast<OPJ_SIZE_T>(-1);
  const uint64_t left = m->data->size() - m->pos;
  const OPJ_SIZE_T take = n < left ? n : static_cast<OPJ_SIZE_T>(left);
  std::memcpy(buf, m->data->data() + m->pos, take);
  m->pos += take;
  return take;
}

OPJ_SIZE_T Jp2Write(void* buf, OPJ_SIZE_T n, void* user) {
  Jp2Mem* m = static_cast<Jp2Mem*>(user);
  // The vector grows just when the write passes its end. After a seek back to 20 in 100 bytes,
  // writing 4 bytes overwrites in place and the size stays 100.
  if (m->pos + n > m->data->size()) m->data->resize(static_cast<size_t>(m->pos + n));
  std::memcpy(m->data->data() + m->pos, buf, n);
  m->pos += n;
  return n;
}

OPJ_OFF_T Jp2Skip(OPJ_OFF_T n, void* user) {
  Jp2Mem* m = static_cast<Jp2Mem*>(user);
  // A negative count moves backwards, but not past the start. A forward skip is not limited here;
  // a later read past the end reports it.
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

// Drops the library's messages; failures reach the callers through the return values of its
// functions.
void Jp2Quiet(const char*, void*) {}

void Jp2Silence(opj_codec_t* codec) {
  opj_set_info_handler(codec, Jp2Quiet, nullptr);
  opj_set_warning_handler(codec, Jp2Quiet, nullptr);
  opj_set_error_handler(codec, Jp2Quiet, nullptr);
}

opj_stream_t* Jp2Stream(Jp2Mem* mem, bool input) {
  opj_stream_t* stream = opj_stream_create(OPJ_J2K_STREAM_CHUNK_SIZE, input ? OPJ_TRUE : OPJ_FALSE);
  if (!stream) return nullptr;
  // No release function is given, so destroying the stream leaves mem and its vector to the
  // caller.
  opj_stream_set_user_data(stream, mem, nullptr);
  if (input) {
    opj_stream_set_read_function(stream, Jp2Read);
    // The library needs the total length to know how many bytes are left to read.
    opj_stream_set_user_data_length(stream, mem->data->size());
  } else {
    opj_stream_set_write_function(stream, Jp2Write);
  }
  opj_stream_set_skip_function(stream, Jp2Skip);
  opj_stream_set_seek_function(stream, Jp2Seek);
  return stream;
}

// A component sample scaled to 8 bits.
uint8_t Jp2Sample(const opj_image_comp_t& c, size_t i) {
  // Signed samples are first shifted to start at 0, so -128 at 8 bits becomes 0, and then clamped
  // to the precision's range. Other precisions are scaled with rounding: at 12 bits, 2048 gives
  // (2048 * 255 + 2047) / 4095 = 128. prec must be at least 1, or the division would be by 0;
  // DecodeJP2 checks this before calling.
  int64_t v = c.data[i];
  if (c.sgnd) v += int64_t{1} << (c.prec - 1);
  const int64_t max = (int64_t{1} << c.prec) - 1;
  if (v < 0) v = 0;
  if (v > max) v = max;
  return static_cast<uint8_t>(c.prec == 8 ? v : (v * 255 + max / 2) / max);
}

}  // namespace

const uint8_t kJp2Signature[12] = {0, 0, 0, 0x0C, 'j', 'P', ' ', ' ', 0x0D, 0x0A, 0x87, 0x0A};
const uint8_t kJ2kCodestream[4] = {0xFF, 0x4F, 0xFF, 0x51};

bool DecodeJP2(std::vector<uint8_t>& data, bool codestream, Picture* pic) {
  // The two forms need different codecs; the caller has told them apart by their first bytes.
  // Later stages run while ok holds, and failures after this point reach the shared cleanup at the
  // end.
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
    // The coordinates are unsigned, so a reversed area is turned into 0, which SizeOk refuses,
    // instead of wrapping to a huge size.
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
      // Components must match the picture's size without subsampling, because the loop below uses
      // one index i for the same pixel in each of them. The precision range is the one Jp2Sample
      // can scale.
      ok = c.data && c.dx == 1 && c.dy == 1 && c.w == w && c.h == h && c.prec >= 1 && c.prec <= 16;
    }
  }
  if (ok) {
    // One component is grey, two are grey and alpha, three are RGB and four are RGB and alpha;
    // alpha is taken from the last.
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
  // image can be set even when a later stage failed, so it is released by its own test and not by
  // ok.
  if (image) opj_image_destroy(image);
  if (stream) opj_stream_destroy(stream);
  opj_destroy_codec(codec);
  return ok;
}

// Lossless (reversible 5/3 wavelet, one quality layer) JP2 file: RGB, with
// an alpha component only when the picture has transparent pixels.
bool EncodeJP2(const Picture& pic, int fd) {
  const size_t n = static_cast<size_t>(pic.width) * pic.height;
  bool alpha = false;
  // Stops at the first pixel that is not fully opaque; an opaque picture is written with three
  // components.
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
  // The image's area has to be set apart from the component sizes above, as opj_image_create does
  // not derive it from them.
  image->x1 = pic.width;
  image->y1 = pic.height;
  // Marks the fourth component as opacity; otherwise it would be an unlabelled extra channel.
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
  // Counts halvings of the shorter side, up to 6 levels in all: a side of 8 gives 4 levels (8, 4,
  // 2, 1), 32 or more gives 6, and 1 stays at one level.
  for (uint32_t side = pic.width < pic.height ? pic.width : pic.height; side > 1 && levels < 6; side >>= 1)
    ++levels;
  params.numresolution = levels;

  std::vector<uint8_t> out;
  // The encoder writes into memory because the stream must be able to seek back, and so that the
  // descriptor receives nothing from a failed encoding.
  Jp2Mem mem{&out, 0};
  opj_codec_t* codec = opj_create_compress(OPJ_CODEC_JP2);
  opj_stream_t* stream = codec ? Jp2Stream(&mem, false) : nullptr;
  bool ok = stream != nullptr;
  if (ok) {
    Jp2Silence(codec);
    // The library requires this order: set up, start, encode, end. The chain stops at the first
    // failure, and the objects are released below either way.
    ok = opj_setup_encoder(codec, &params, image) && opj_start_compress(codec, image, stream) &&
         opj_encode(codec, stream) && opj_end_compress(codec, stream);
  }
  if (stream) opj_stream_destroy(stream);
  if (codec) opj_destroy_codec(codec);
  opj_image_destroy(image);
  return ok && !out.empty() && WriteAll(fd, out.data(), out.size());
}

}  // namespace picture_codec
}  // namespace pdebase
