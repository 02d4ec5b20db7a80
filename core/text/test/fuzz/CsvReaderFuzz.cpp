#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "core/text/CsvReader.h"

// Reads arbitrary text to its end. The first byte chooses quote parsing, blank-line
// skipping, trimming and the comment character; the rest is the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size == 0)
    return 0;
  const uint8_t options = data[0];
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  std::istringstream in(text);
  kelCore::CsvReader reader(in);
  reader.setParseQuotes((options & 1) != 0);
  reader.setCommentChar(static_cast<char>(options >> 3));
  const bool skipBlankLines = (options & 2) != 0;
  const bool trimmed = (options & 4) != 0;

  std::vector<std::string> fields;
  size_t fieldBytes = 0;
  while ((trimmed ? reader.readLineTrimmed(fields, skipBlankLines) : reader.readLine(fields, skipBlankLines)) == 0)
  {
    for (const std::string& field : fields)
      fieldBytes += field.size();
    // The reader cannot read more lines than the text holds, nor invent bytes.
    if (reader.lineNumber() > text.size() + 1 || fieldBytes > text.size())
      __builtin_trap();
  }
  if (!fields.empty())
    __builtin_trap();
  return 0;
}
