#pragma once

#include <memory>
#include <vector>
#include <osg/Referenced>
#include "app/maplayers/RasterSetCallback.h"

namespace Orvane::Plugin
{

/**
 * A source of map imagery or terrain that a plug-in registers before it asks
 * for a map layer to be made of it: an in-memory image (ImageRasterSet) or a
 * file (TerrainRasterSet). Reference counted; layers made from it hold it weakly.
 */
class AbstractRasterSet : public osg::Referenced
{
public:
  /// Appends the callback; the same one may be added more than once.
  void addCallback(const std::shared_ptr<RasterSetCallback>& callback);
  /// Removes every entry of the callback.
  void removeCallback(const std::shared_ptr<RasterSetCallback>& callback);

protected:
  AbstractRasterSet() = default;
  ~AbstractRasterSet() override = default;
  /// Tells every callback, in the order added.
  void fireCallbacks_() const;

private:
  std::vector<std::shared_ptr<RasterSetCallback>> callbacks_;
};

}
