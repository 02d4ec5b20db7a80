#pragma once

#include <cstdint>
#include "pluginapi/PIPoint.h"

namespace QtSep
{

/**
 * Decides whether a moving platform in fact stands still, comparing every point within the time range
 * with the first one under limits on ground distance and on yaw, pitch and roll, and turns a platform
 * into a stationary one. The time range is the scenario clock's span when the object is built.
 */
class MakeStationary
{
public:
  /// Every test off, 100 m, 10 degrees; the clock's begin and end as they are now.
  MakeStationary();
  virtual ~MakeStationary() = default;

  void setDistance(bool enabled, int metres);
  void setYaw(bool enabled, int degrees);
  void setPitch(bool enabled, int degrees);
  void setRoll(bool enabled, int degrees);

  /**
   * True when every point of the range passes each enabled test against the first point: the ground
   * distance strictly below its limit, each defined angle within its limit of the first defined one.
   * A single time-tagged point counts as stationary, a static platform or one without points never.
   */
  bool isStationary(uint64_t id) const;

  /**
   * Replaces the platform's track with its first point: at its own time and again at the platform's
   * latest time when the life span is kept and the two differ, else as a static point. 0 on success,
   * else the host's code; the track is left as it was when the first point cannot be read or the host
   * refuses the new points.
   */
  static int execute(uint64_t id, bool maintainLifeSpan);

private:
  bool isStationary_(bool enabled, double limit, const DOVeri::PIPoint& reference, const DOVeri::PIPoint& point) const;
  bool isStationary_(bool enabled, double limit, double& reference, double angle) const;

  bool distanceEnabled_ = false;
  double distance_ = 100.0;
  bool yawEnabled_ = false;
  double yaw_;
  bool pitchEnabled_ = false;
  double pitch_;
  bool rollEnabled_ = false;
  double roll_;
  double beginTime_;
  double endTime_;
};

}
