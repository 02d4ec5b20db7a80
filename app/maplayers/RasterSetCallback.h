#pragma once

namespace Orvane::Plugin
{

class AbstractRasterSet;

/// Hears that a raster set changed (the bounds of an in-memory image).
class RasterSetCallback
{
public:
  virtual ~RasterSetCallback() = default;
  /// The raster set changed.
  virtual void rasterSetChanged(const AbstractRasterSet& rasterSet) = 0;
};

}
