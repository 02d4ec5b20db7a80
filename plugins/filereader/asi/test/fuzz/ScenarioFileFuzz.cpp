// Runs arbitrary text as a scenario file through the reading engine and
// every keyword command's checks, the parse-time scenario and its end-of-file
// checks, with commands that send nothing: messages, never a crash or a hang.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include "plugins/filereader/asi/test/TestCommandSet.h"
#include "plugins/filereader/engine/FileReaderEngine.h"
#include "plugins/filereader/engine/MessageManager.h"
#include "plugins/filereader/engine/NullFileReaderProgress.h"

namespace
{

/// A message manager that counts and writes nothing.
class QuietMessages : public FileReaderPlugin::MessageManager
{
protected:
  void writeMessage_(ZADezuri::NotifySeverity, const std::string&, uint64_t) override {}
};

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static const std::string path = "/tmp/asi-fuzz-" + std::to_string(getpid()) + ".asi";
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr)
    return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  AsiTest::TestCommandSet parser;
  FileReaderPlugin::FileReaderEngine engine(parser);
  QuietMessages messages;
  FileReaderPlugin::NullFileReaderProgress progress;
  engine.execute(path, messages, progress);
  std::remove(path.c_str());
  return 0;
}
