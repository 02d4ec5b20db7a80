#pragma once

#include <functional>
#include <map>
#include <string>
#include "pluginapi/PIORVANETerrain.h"

namespace UTILS
{
class AbstractConsole;
}

namespace Orvane::Plugin
{

class LayerWrapper;
class TerrainManager;

/**
 * Answers the plug-ins' generic layer-option calls: a numeric form (flags
 * are 0 or 1, any value other than 0 sets a flag) and a text form, each for
 * its own options. The layer is found by its id in the terrain manager. Every
 * refusal is a warning on the plug-in console (when one is set) and a neutral
 * result: 0 for values, 1 for status, an empty text.
 */
class LayerOptions
{
public:
  LayerOptions();

  /// The console for the warnings (not owned); without one they are not written.
  void setConsole(UTILS::AbstractConsole* console) { console_ = console; }
  /// The terrain manager that holds the layers (not owned).
  void setTerrainManager(TerrainManager* terrainManager) { terrainManager_ = terrainManager; }

  /// The numeric option of the layer; 0 on failure.
  double getOption(int layerId, PIORVANE::LayerOptionName option) const;
  /// Sets the numeric option of the layer; 0, or 1 on failure.
  int setOption(int layerId, PIORVANE::LayerOptionName option, double value) const;
  /// The text option of the layer; empty on failure.
  std::string getOptionString(int layerId, PIORVANE::LayerOptionName option) const;
  /// Sets the text option of the layer; 0, or 1 on failure.
  int setOptionString(int layerId, PIORVANE::LayerOptionName option, const std::string& text) const;

private:
  /// The texts of one operation's warnings.
  struct Messages
  {
    const char* noTerrainManager;
    const char* layerPrefix;
    const char* wrongForm;
    const char* failed;
  };
  template <typename Value>
  using Table = std::map<int, std::function<int(LayerWrapper&, Value)>>;

  /// Runs the entry of the option in the table on the layer; false after a warning.
  template <typename Value>
  bool apply_(const Table<Value>& table, const Messages& messages, int layerId, PIORVANE::LayerOptionName option,
    Value value) const;
  void warningMsg_(const std::string& text) const;

  UTILS::AbstractConsole* console_ = nullptr;
  TerrainManager* terrainManager_ = nullptr;
  Table<double&> numericGetters_;
  Table<double> numericSetters_;
  Table<std::string&> stringGetters_;
  Table<const std::string&> stringSetters_;
};

}
