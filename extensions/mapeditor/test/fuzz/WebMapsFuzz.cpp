// Reads arbitrary input as a web-map list file. The reader reads files, so the input goes through a
// scratch file. Every entry kept must be an image or elevation entry listed under its own name, and the
// entries held before the read must survive it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>
#include "extensions/mapeditor/WebMaps.h"
#include "kelNotify/Notify.h"

namespace {

using Orvane::MapEditor::MapLayerInfo;
using Orvane::MapEditor::WebMaps;

struct Silent : kelNotify::NotifyHandler
{
  void notify(const std::string&) override {}
};

std::string scratchFile()
{
  static const std::string directory = [] {
    char pattern[] = "/tmp/webMapsFuzz.XXXXXX";
    return std::string(::mkdtemp(pattern));
  }();
  return directory + "/webMaps.config";
}

void check(const std::vector<std::string>& items, const std::map<std::string, MapLayerInfo>& layers)
{
  for (const auto& [name, info] : layers)
  {
    if (info.name != name || (info.layerType != 0 && info.layerType != 1))
      std::abort();
    bool listed = false;
    for (const std::string& item : items)
      listed = listed || item == name;
    if (!listed)
      std::abort();
  }
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  static const bool silenced = [] {
    kelNotify::setNotifyHandlers(std::make_shared<Silent>());
    return true;
  }();
  (void)silenced;
  const std::string path = scratchFile();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  WebMaps maps;
  MapLayerInfo held;
  held.name = "held";
  held.url = "http://held.example/";
  maps.addMapLayerInfo("User Defined", held);
  if (maps.loadFile(path) != 0)
    std::abort();
  check(maps.arcGisItems, maps.arcGisLayers);
  check(maps.readyMapItems, maps.readyMapLayers);
  check(maps.weatherItems, maps.weatherLayers);
  check(maps.userDefinedItems, maps.userDefinedLayers);
  if (maps.userDefinedItems.empty() || maps.userDefinedItems.front() != "held" || !maps.userDefinedLayers.count("held"))
    std::abort();
  return 0;
}
