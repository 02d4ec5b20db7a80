// Loads arbitrary text as an ASI scenario file through the legacy loader, then links, updates,
// lists and saves the model: codes and messages, never a crash or a hang.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include "plugins/filereader/scenario/ErrorCodesUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"

namespace
{

/// A scratch file of this process, removed at exit.
class ScratchFile
{
public:
  ScratchFile() : path_("/tmp/orvane-scenario-load-fuzz-" + std::to_string(getpid()) + ".asi") {}
  ~ScratchFile() { std::remove(path_.c_str()); }
  const std::string& path() const { return path_; }

private:
  std::string path_;
};

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static const ScratchFile scratch;
  {
    std::ofstream out(scratch.path(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }

  std::ostringstream messages;
  std::ostream* previous = g_ErrorStreamUD;
  setErrorStreamUD(messages);
  {
    ScenarioUD scenario;
    scenario.load(scratch.path(), nullptr, true, nullptr);
    scenario.update(15.0, false);
    scenario.isValid();
    std::ostringstream saved;
    scenario.save(saved, UTILS::CS_ECEF, size % 2 == 0, size % 3 == 0);
  }
  setErrorStreamUD(*previous);
  return 0;
}
