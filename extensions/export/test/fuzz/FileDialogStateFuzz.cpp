#include <cstddef>
#include <cstdint>

#include "extensions/export/FileDialogState.h"

// Reads arbitrary bytes as the export dialog's saved state, as the settings may
// hold it after another version or a damaged settings file. A state that is
// refused leaves the target untouched; one that is taken writes back to the
// same leading bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
  Orvane::Export::FileDialogState state;
  state.selectedNameFilter = "untouched";
  if (!Orvane::Export::FileDialogState::fromBytes(bytes, state))
  {
    if (state.selectedNameFilter != "untouched" || !state.selectedFiles.isEmpty() || !state.dialogState.isEmpty())
      __builtin_trap();
    return 0;
  }
  const QByteArray written = state.toBytes();
  if (written.size() > bytes.size() || bytes.left(written.size()) != written)
    __builtin_trap();
  return 0;
}
