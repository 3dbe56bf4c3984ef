#pragma once
// Small shared services of the library that the panels rely on: the length
// unit and the scrambler under the names the QuillMark-line plug-ins use.

#include "CommonSource/EncryptLib/KBWEncrypt.h"
#include "CommonSource/PDEBase/LibraryNamespace.h"
#include "CommonSource/PDEBase/PDEBaseTypes.h"

namespace pdebase {

// Points per inch; lengths convert with it and 25.4 millimetres per inch.
constexpr float UnitsPerInch = 72.0f;
constexpr float MillimetresPerInch = 25.4f;

// The scrambler (same routines, same key) as the QuillMark-line plug-ins
// call it.
inline int KbwEncrypt(const unsigned char *in, int inLen, unsigned char *out, int *outLen, int outRoom) {
  return KBWEncrypt(in, inLen, out, outLen, outRoom);
}
inline int KbwBinToB64(const unsigned char *in, int inLen, char *out, int *outLen, int outRoom) {
  return KBWBinToB64(in, inLen, out, outLen, outRoom);
}
inline int KbwB64ToBin(const char *text, int textLen, unsigned char *out, int *outLen, int outRoom) {
  return KBWB64ToBin(text, textLen, out, outLen, outRoom);
}

}  // namespace pdebase
