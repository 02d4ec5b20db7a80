/*
 * Notifies the registered callbacks of a change, passing the set itself. The copied list shares
 * ownership, so a callback removed during a round stays alive and is still called in that round.
 */
#include "app/maplayers/AbstractRasterSet.h"

#include <algorithm>

namespace Orvane::Plugin
{

void AbstractRasterSet::addCallback(const std::shared_ptr<RasterSetCallback>& callback)
{
  callbacks_.push_back(callback);
}

void AbstractRasterSet::removeCallback(const std::shared_ptr<RasterSetCallback>& callback)
{
  callbacks_.erase(std::remove(callbacks_.begin(), callbacks_.end(), callback), callbacks_.end());
}

void AbstractRasterSet::fireCallbacks_() const
{
  // A copy, so that a callback may remove itself.
  const auto callbacks = callbacks_;
  for (const auto& callback : callbacks)
    callback->rasterSetChanged(*this);
}

}
