#pragma once

#include <string>
#include <vector>
#include "pluginapi/PIPlatformPoint.h"

namespace QtSep
{

/// Keeps the points of a geodetic track whose speed lies within [minimum, maximum] m/s, bounds included.
class Filter
{
public:
  virtual ~Filter() = default;

  void setMinimum(double speed) { minimum_ = speed; }
  double minimum() const { return minimum_; }
  void setMaximum(double speed) { maximum_ = speed; }
  double maximum() const { return maximum_; }

  /// Names the filter in audit texts, ending with a blank.
  virtual std::string description() const = 0;
  /// Appends the points to keep, whole and in input order.
  virtual void filterPlatform_(const std::vector<DOVeri::PIPlatformPoint>& points,
    std::vector<DOVeri::PIPlatformPoint>& kept) const = 0;

protected:
  bool passes_(double speed) const { return minimum_ <= speed && speed <= maximum_; }

private:
  double minimum_ = 0.0;
  double maximum_ = 10.0;
};

/// The speed of a point is the magnitude of its stored velocity; a point without one is kept.
class ByGivenSpeed : public Filter
{
public:
  std::string description() const override;
  void filterPlatform_(const std::vector<DOVeri::PIPlatformPoint>& points,
    std::vector<DOVeri::PIPlatformPoint>& kept) const override;
};

/**
 * The speed of a point is that from the last kept point to it. Of a first pair too fast or too slow
 * the point nearer in speed to the third point stays. The points of one time are taken as the host draws them
 * (PUDrawnPoints): the speeds run between the last points of the times, and a time kept keeps all its points.
 * Tracks of points at fewer than three times are kept whole.
 */
class ByCalculatedSpeed : public Filter
{
public:
  std::string description() const override;
  void filterPlatform_(const std::vector<DOVeri::PIPlatformPoint>& points,
    std::vector<DOVeri::PIPlatformPoint>& kept) const override;
};

}
