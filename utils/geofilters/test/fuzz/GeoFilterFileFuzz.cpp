// Reads arbitrary text as a geo-filter file into a manager and into an
// interface, writes the manager back and reads that again.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include "utils/geofilters/FileReaderHelper.h"
#include "utils/geofilters/GeoFilterDeserializer.h"
#include "utils/geofilters/GeoFilterManagerLocal.h"
#include "utils/geofilters/GeoFilterSerializer.h"
#include "kelNotify/Notify.h"

// Fuzz entry point that compares no results, so text that fails to parse is as useful an input as
// valid text. Each call builds its own factory, reader and managers, which keeps filters from
// carrying over between inputs.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  // A static initialiser runs once per process, so the notify level and the silenced cerr are set
  // up on the first input only.
  static const bool quiet = [] {
    kelNotify::setNotifyLevel(kelNotify::NOTIFY_ALWAYS);
    std::cerr.setstate(std::ios::failbit);
    return true;
  }();
  (void)quiet;

  const std::string text(reinterpret_cast<const char*>(data), size);
  UTILS::FileReaderHelper factory;
  UTILS::GeoFilterDeserializer reader(factory);
  UTILS::GeoFilterManagerLocal manager;
  std::istringstream in(text);
  reader.readFromStream(in, manager);

  std::istringstream again(text);
  reader.readFromStream(again, &factory);

  std::ostringstream out;
  UTILS::GeoFilterSerializer().writeToStream(manager, out);
  UTILS::GeoFilterManagerLocal readBack;
  std::istringstream written(out.str());
  reader.readFromStream(written, readBack);
  return 0;
}
