/*
 * Adds visibility, opacity and a visible range to a layer, keeping them in the layer's options so
 * that they can be read from a Config and written back. The setters store the new value first and
 * then fire a VisibleLayerCallback, but only when the value differs from the old one.
 */
#include <osgEarth/VisibleLayer>

#include <algorithm>

namespace osgEarth {

VisibleLayer::Options::Options(const Config& conf) : Layer::Options(conf)
{
  // The base constructor runs before this class's fields exist, so they are read here.
  Options::readConfig(conf_);
}

void VisibleLayer::Options::readConfig(const Config& conf)
{
  Layer::Options::readConfig(conf);
  conf.get("visible", visible);
  conf.get("opacity", opacity);
  conf.get("min_range", minVisibleRange);
  conf.get("max_range", maxVisibleRange);
}

Config VisibleLayer::Options::getConfig() const
{
  Config conf = Layer::Options::getConfig();
  conf.set("visible", visible);
  conf.set("opacity", opacity);
  conf.set("min_range", minVisibleRange);
  conf.set("max_range", maxVisibleRange);
  return conf;
}

VisibleLayer::VisibleLayer(const Options& options) : Layer(new Options(options)) {}

void VisibleLayer::setVisible(bool visible)
{
  // Compared before the option is overwritten, since afterwards old and new would be equal.
  const bool changed = getVisible() != visible;
  mutableOptions().visible = visible;
  if (changed)
    fireCallback<VisibleLayerCallback>([this](VisibleLayerCallback* c) { c->onVisibleChanged(this); });
}

void VisibleLayer::setOpacity(float opacity)
{
  // Clamping comes before the comparison: 1.5 on a layer already at 1.0 becomes 1.0 and fires no
  // callback.
  opacity = std::clamp(opacity, 0.0f, 1.0f);
  const bool changed = getOpacity() != opacity;
  mutableOptions().opacity = opacity;
  if (changed)
    fireCallback<VisibleLayerCallback>([this](VisibleLayerCallback* c) { c->onOpacityChanged(this); });
}

void VisibleLayer::setMinVisibleRange(float range)
{
  const bool changed = getMinVisibleRange() != range;
  mutableOptions().minVisibleRange = range;
  if (changed)
    fireCallback<VisibleLayerCallback>([this](VisibleLayerCallback* c) { c->onVisibleRangeChanged(this); });
}

void VisibleLayer::setMaxVisibleRange(float range)
{
  const bool changed = getMaxVisibleRange() != range;
  mutableOptions().maxVisibleRange = range;
  if (changed)
    fireCallback<VisibleLayerCallback>([this](VisibleLayerCallback* c) { c->onVisibleRangeChanged(this); });
}

}
