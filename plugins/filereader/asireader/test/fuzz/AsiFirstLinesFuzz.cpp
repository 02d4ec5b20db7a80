// The first lines of a scenario file, as the reader factory and the open operation scan them before a
// read: whether the first command is a version, and the scenario identifier of the comment before it.
// Whatever the bytes, both answer without fault, and an identifier is the rest of one line.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include "plugins/filereader/asireader/AsiReader.h"
#include "testing/SilentPluginHost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  kelTest::SilentPluginHost::install();
  static const std::string path = "/tmp/asi-first-lines-fuzz-" + std::to_string(getpid()) + ".asi";
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr)
    return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  const AsiReader::AsiReader reader;
  reader.canReadFile(path);
  std::string identifier;
  reader.getScenarioIdentifier(path, identifier);
  if (identifier.find('\n') != std::string::npos || identifier.size() > size)
    std::abort();
  std::remove(path.c_str());
  return 0;
}
