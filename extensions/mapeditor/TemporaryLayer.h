#pragma once

namespace osgEarth { class Layer; }

namespace Orvane { namespace MapEditor {

/// True when the layer carries the string user value "KvsTemporaryLayer" equal to "TRUE" exactly: such a
/// layer is shown by another component for a while and the map editor neither removes nor saves it.
bool isTemporaryLayer(const osgEarth::Layer& layer);

} }
