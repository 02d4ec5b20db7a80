/*
 * Serves option calls by table lookup: the constructor fills four tables, for getting and setting
 * in numeric and text form, with small functions keyed by option. Each get or set call picks its
 * table and its warning texts and hands both to apply_(), which finds the layer, finds the entry
 * and runs it. Entries return 0 for success and another value for failure, as setOpacity() and
 * setAltitude() of the wrapper do. A new option needs only its entries in the constructor; an
 * option absent from a table is refused with a warning.
 */
#include "app/maplayers/LayerOptions.h"

#include <tuple>
#include "app/maplayers/LayerWrapper.h"
#include "app/maplayers/TerrainManager.h"
#include "utils/system/ConsoleLine.h"

namespace Orvane::Plugin
{

namespace
{

using namespace PIORVANE;

/// A flag as a numeric option value.
double flagValue(bool flag)
{
  return flag ? 1.0 : 0.0;
}

/// A numeric option value as a flag: anything but 0 (a NaN included) sets it.
bool flagOf(double value)
{
  return !(value == 0.0);
}

}

LayerOptions::LayerOptions()
{
  // Flags: a getter and a setter that always succeed.
  using FlagGetter = bool (LayerWrapper::*)() const;
  using FlagSetter = void (LayerWrapper::*)(bool);
  const std::tuple<LayerOptionName, FlagGetter, FlagSetter> flags[] = {
    {LAYEROPT_AUTORELOAD, &LayerWrapper::autoReload, &LayerWrapper::setAutoReload},
    {LAYEROPT_VISIBLE, &LayerWrapper::getVisible, &LayerWrapper::setVisible},
    {LAYEROPT_SUPPORT_LAYERMANAGER, &LayerWrapper::supportsLayerManager, &LayerWrapper::setSupportsLayerManager},
    {LAYEROPT_LAYERMANAGER_SET_VISIBILITY, &LayerWrapper::layerManagerVisibilitySupport,
      &LayerWrapper::setLayerManagerVisibilitySupport},
    {LAYEROPT_LAYERMANAGER_SET_OPACITY, &LayerWrapper::layerManagerOpacitySupport,
      &LayerWrapper::setLayerManagerOpacitySupport},
  };
  for (const auto& [option, get, set] : flags)
  {
    // The member pointer is copied into the function, because the function outlives both the loop
    // and the array it runs over.
    numericGetters_[option] = [get = get](LayerWrapper& layer, double& value) {
      value = flagValue((layer.*get)());
      return 0;
    };
    numericSetters_[option] = [set = set](LayerWrapper& layer, double value) {
      (layer.*set)(flagOf(value));
      return 0;
    };
  }

  numericGetters_[LAYEROPT_OPACITY] = [](LayerWrapper& layer, double& value) {
    value = 1.0;
    const double opacity = layer.getOpacity();
    // A negative opacity is the wrapper's sign that the layer has none.
    if (opacity < 0.0)
      return 1;
    value = opacity;
    return 0;
  };
  numericSetters_[LAYEROPT_OPACITY] = [](LayerWrapper& layer, double value) { return layer.setOpacity(value); };
  numericGetters_[LAYEROPT_ALTITUDE] = [](LayerWrapper& layer, double& value) {
    // altitude() gives 0 for an image overlay and also for a layer without altitude, so support is
    // asked first and a 0 that gets through is a real answer.
    if (!layer.supportsAltitude())
      return 1;
    value = layer.altitude();
    return 0;
  };
  // On an image overlay, a value other than 0 makes the wrapper replace the overlay with a decal
  // layer before the altitude is set.
  numericSetters_[LAYEROPT_ALTITUDE] = [](LayerWrapper& layer, double value) { return layer.setAltitude(value); };

  stringGetters_[LAYEROPT_NAME] = [](LayerWrapper& layer, std::string& text) {
    text = layer.getName();
    return 0;
  };
  stringSetters_[LAYEROPT_NAME] = [](LayerWrapper& layer, const std::string& text) {
    layer.setName(text);
    return 0;
  };
  stringGetters_[LAYEROPT_LAYERMANAGER_TOOLTIP] = [](LayerWrapper& layer, std::string& text) {
    text = layer.toolTip().toStdString();
    return 0;
  };
  stringSetters_[LAYEROPT_LAYERMANAGER_TOOLTIP] = [](LayerWrapper& layer, const std::string& text) {
    layer.setToolTip(QString::fromStdString(text));
    return 0;
  };
}

// Value may be a reference type: the getters use double& and std::string&, so the entry writes
// straight into the caller's local variable. A missing layer is reported before an unsuitable
// option.
template <typename Value>
bool LayerOptions::apply_(const Table<Value>& table, const Messages& messages, int layerId, LayerOptionName option,
  Value value) const
{
  if (!terrainManager_)
  {
    warningMsg_(messages.noTerrainManager);
    return false;
  }
  LayerWrapper* layer = terrainManager_->layer(layerId);
  // The common start of the warnings below: with layer 7 missing, getOption() writes
  // "PIORVANE::getLayerOption(): Layer 7 not found."
  const std::string layerText = messages.layerPrefix + std::to_string(layerId);
  if (!layer)
  {
    warningMsg_(layerText + " not found.");
    return false;
  }
  const auto entry = table.find(option);
  // Opacity, for example, stands only in the numeric tables, so a request for its text form ends
  // here.
  if (entry == table.end())
  {
    warningMsg_(layerText + messages.wrongForm);
    return false;
  }
  if (entry->second(*layer, value) != 0)
  {
    warningMsg_(layerText + messages.failed);
    return false;
  }
  return true;
}

double LayerOptions::getOption(int layerId, LayerOptionName option) const
{
  static const Messages messages{"PIORVANE::getLayerOption(): The terrain manager is not found.",
    "PIORVANE::getLayerOption(): Layer ", " has no numeric option.  Use getLayerStringOption().",
    " failed to get option."};
  double value = 0.0;
  // The template argument is spelled out because the table would give double& and the variable
  // double, which cannot be deduced together. On failure whatever the entry left in value is
  // dropped: the opacity getter may leave 1.0, yet the caller gets 0.
  return apply_<double&>(numericGetters_, messages, layerId, option, value) ? value : 0.0;
}

int LayerOptions::setOption(int layerId, LayerOptionName option, double value) const
{
  static const Messages messages{"PIORVANE::setLayerOption(): The terrain manager is not found.",
    "PIORVANE::setLayerOption(): Layer ", " has no numeric option.  Use setLayerStringOption().",
    " failed to set option."};
  return apply_<double>(numericSetters_, messages, layerId, option, value) ? 0 : 1;
}

std::string LayerOptions::getOptionString(int layerId, LayerOptionName option) const
{
  static const Messages messages{"PIORVANE::getLayerOptionString(): The terrain manager is not found.",
    "PIORVANE::getLayerOptionString(): Layer ", " has no string option.  Use getLayerOption().",
    " failed to get option."};
  std::string text;
  // A failed call returns a fresh empty text, independent of what the entry wrote.
  return apply_<std::string&>(stringGetters_, messages, layerId, option, text) ? text : std::string();
}

int LayerOptions::setOptionString(int layerId, LayerOptionName option, const std::string& text) const
{
  static const Messages messages{"PIORVANE::setLayerOptionString(): The terrain manager is not found.",
    "PIORVANE::setLayerOptionString(): Layer ", " has no string option.  Use setLayerOption().",
    " failed to set option."};
  return apply_<const std::string&>(stringSetters_, messages, layerId, option, text) ? 0 : 1;
}

void LayerOptions::warningMsg_(const std::string& text) const
{
  UTILS::writeWarningLine(console_, text);
}

}
