#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "utils/category/CategoryChecks.h"
#include "utils/category/CategoryManager.h"

// Any text read as check text gives a result; the text written from what was read reads back to
// marks that write the same text again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string text(reinterpret_cast<const char*>(data), size);
  CategoryManager manager;
  mCategoryValuesCheck checks;
  AddCategoryChecksFromString(text, &checks, &manager, "`", "~");
  const std::string written = GetCategoryChecksString(&checks, &manager, "`", "~");
  mCategoryValuesCheck back;
  if (!AddCategoryChecksFromString(written, &back, &manager, "`", "~"))
    std::abort();
  if (GetCategoryChecksString(&back, &manager, "`", "~") != written)
    std::abort();
  return 0;
}
