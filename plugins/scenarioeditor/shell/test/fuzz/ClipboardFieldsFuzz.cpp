// Reads arbitrary bytes as the fields of an entity clipboard block: every field as a cell, and the typed
// fields in the order of a block header and its records. Reading must end at the first bad field without
// decoding a type outside the format or allocating by a length read from the bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <QByteArray>
#include <QVariant>
#include "plugins/scenarioeditor/shell/ClipboardFormat.h"
#include "plugins/scenarioeditor/shell/ClipboardStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const QByteArray block(reinterpret_cast<const char*>(data), static_cast<int>(size));

  QtSep::ClipboardReader cells(block);
  QVariant cell;
  while (!cells.atEnd() && cells.readCell(&cell))
  {
  }

  QtSep::ClipboardReader fields(block);
  uint64_t id = 0;
  bool flag = false;
  int integer = 0;
  double real = 0.0;
  std::string text;
  if (!fields.readId(&id) || !fields.readFlag(&flag) || !fields.readInteger(&integer))
    return 0;
  while (!fields.atEnd())
  {
    if (!fields.readKeyword(QtSep::CP_BEAM) && fields.failed())
      break;
    if (!fields.readText(&text) || !fields.readId(&id) || !fields.readInteger(&integer) || !fields.readReal(&real) ||
        !fields.readFlag(&flag) || !fields.readCell(&cell))
      break;
  }
  return 0;
}
