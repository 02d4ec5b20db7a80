// Reads arbitrary bytes as an eye position file, and checks that writing what was read and reading
// the text written gives the same text again.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include "kelNotify/Notify.h"
#include "kelVis/EyePositionFile.h"

namespace
{

struct Silent : kelNotify::NotifyHandler
{
  void notify(const std::string&) override {}
};

std::string written(const kelVis::EyePositionFile& file)
{
  std::ostringstream out;
  file.write(out);
  return out.str();
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  static const bool silenced = (kelNotify::setNotifyHandlers(std::make_shared<Silent>()), true);
  (void)silenced;

  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  const std::string first = written(kelVis::EyePositionFile::read(in, "fuzz.txt"));
  std::istringstream again(first);
  if (written(kelVis::EyePositionFile::read(again, "fuzz.txt")) != first)
    std::abort();
  return 0;
}
