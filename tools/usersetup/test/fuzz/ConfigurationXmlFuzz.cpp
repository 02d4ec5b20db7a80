// Configuration files of any bytes: a document is read (0) or refused (1), and a refused one
// leaves the configuration as it was.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "kelNotify/Notify.h"
#include "tools/usersetup/Configuration.h"
#include "tools/usersetup/ConfigurationXml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static const bool quiet = [] {
    kelNotify::setNotifyLevel(kelNotify::NOTIFY_ALWAYS);
    return true;
  }();
  (void)quiet;
  UserSetup::Configuration configuration;
  const UserSetup::ConfigurationXml xml;
  const std::string before = xml.toXml(configuration);
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  const int result = xml.fromXml(configuration, in);
  if (result != 0 && result != 1)
    std::abort();
  if (result == 1 && xml.toXml(configuration) != before)
    std::abort();
  return 0;
}
