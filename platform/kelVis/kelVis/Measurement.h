#pragma once

#include <osg/Referenced>

namespace kelVis {

class OrvaneRangeToolState;

/// One quantity of the range tool between a begin and an end entity, in its own units (metres,
/// radians). Values are computed on the WGS-84 ellipsoid.
class Measurement : public osg::Referenced
{
public:
  /// Whether the quantity can be given for the pair; every pair of placed entities unless a
  /// measurement says otherwise.
  virtual bool willAccept(const OrvaneRangeToolState& state) const;
  /// The quantity for an accepted pair.
  virtual double value(const OrvaneRangeToolState& state) const = 0;

protected:
  ~Measurement() override = default;
};

}
