// Reads arbitrary bytes as a GOG overlay, and checks that writing the shapes read and reading the text
// written gives the same text again.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include "kelNotify/Notify.h"
#include "kelUtil/GogReader.h"

namespace
{

struct Silent : kelNotify::NotifyHandler
{
  void notify(const std::string&) override {}
};

std::string written(const std::vector<kelUtil::GogShape>& shapes)
{
  std::ostringstream out;
  for (const kelUtil::GogShape& shape : shapes)
    shape.write(out);
  return out.str();
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  static const bool silenced = (kelNotify::setNotifyHandlers(std::make_shared<Silent>()), true);
  (void)silenced;

  const kelUtil::GogReader reader;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  const std::string first = written(reader.read(in, "fuzz.gog"));
  std::istringstream again(first);
  if (written(reader.read(again, "fuzz.gog")) != first)
    std::abort();
  return 0;
}
