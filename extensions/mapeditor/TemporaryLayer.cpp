/*
 * Tells marked layers by one string user value; a layer without it, or with different letter case,
 * is not temporary.
 */
#include "extensions/mapeditor/TemporaryLayer.h"

#include <string>
#include <osg/ValueObject>
#include <osgEarth/Layer>
#include "qttoolkit/mapdata/EarthFileText.h"

namespace Orvane { namespace MapEditor {

bool isTemporaryLayer(const osgEarth::Layer& layer)
{
  std::string value;
  return layer.getUserValue(kelQt::MAP_TEMPORARY_LAYER_CONFIG_KEY, value) && value == kelQt::MAP_TEMPORARY_LAYER_CONFIG_VALUE;
}

} }
