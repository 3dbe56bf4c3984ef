#include "CommonSource/PDEBase/LibraryForm.h"

namespace ZOR_PLUGIN_NS {

namespace {
const LibraryForm kStandardForm{};
const LibraryForm *gForm = &kStandardForm;
}  // namespace

const LibraryForm &Form() { return *gForm; }

void SetLibraryForm(const LibraryForm &form) { gForm = &form; }

}  // namespace ZOR_PLUGIN_NS
