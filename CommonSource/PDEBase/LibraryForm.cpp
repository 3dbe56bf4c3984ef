/*
 * Holds one pointer to the form in use; SetLibraryForm redirects it and copies nothing.
 */
#include "CommonSource/PDEBase/LibraryForm.h"

namespace pdebase {

namespace {
const LibraryForm kStandardForm{};
const LibraryForm *gForm = &kStandardForm;
}  // namespace

const LibraryForm &Form() { return *gForm; }

void SetLibraryForm(const LibraryForm &form) { gForm = &form; }

}  // namespace pdebase
