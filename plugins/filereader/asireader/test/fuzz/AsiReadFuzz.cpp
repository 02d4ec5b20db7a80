// Runs arbitrary text as a scenario file through the whole read into a host:
// the reading engine, every keyword command's two stages, the creation of
// entities, held lines and the end-of-file checks, over a transfer without
// host and a host that answers nothing: messages, never a crash or a hang.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include "plugins/filereader/asireader/AsiParser.h"
#include "plugins/filereader/asireader/NullTransfer.h"
#include "plugins/filereader/engine/FileReaderEngine.h"
#include "plugins/filereader/engine/MessageManager.h"
#include "plugins/filereader/engine/NullFileReaderProgress.h"
#include "testing/SilentPluginHost.h"

namespace
{

/// A message manager that counts and writes nothing.
class QuietMessages : public FileReaderPlugin::MessageManager
{
protected:
  void writeMessage_(ZADezuri::NotifySeverity, const std::string&, uint64_t) override {}
};

/// The read's parser over a transfer without host.
class UnhostedParser : public AsiReader::AsiParser
{
public:
  UnhostedParser() : AsiParser(ZADezuri::PI_APPLICATIONHOST_ORVANE10) {}

protected:
  FileReaderPlugin::Transfer* createTransfer_() const override { return new FileReaderPlugin::NullTransfer(); }
};

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  kelTest::SilentPluginHost::install();
  static const std::string path = "/tmp/asi-read-fuzz-" + std::to_string(getpid()) + ".asi";
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr)
    return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  UnhostedParser parser;
  FileReaderPlugin::FileReaderEngine engine(parser);
  QuietMessages messages;
  FileReaderPlugin::NullFileReaderProgress progress;
  engine.execute(path, messages, progress);
  std::remove(path.c_str());
  return 0;
}
