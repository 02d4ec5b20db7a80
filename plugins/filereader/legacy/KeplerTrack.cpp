/*
 * Turns one state vector into a series of earth-fixed points, handed to a sink in step order. For
 * each step the propagator is moved to the step time, its geodetic results are converted, and the
 * altitude goes through a stop rule that remembers earlier steps. That rule must therefore see
 * each propagated altitude once and in time order.
 */
#include "plugins/filereader/legacy/KeplerTrack.h"

#include <limits>

#include "core/geodesy/CoordinateConverter.h"
#include "kelNotify/Notify.h"
#include "plugins/filereader/legacy/Kepler.h"
#include "plugins/filereader/legacy/KeplerInput.h"

namespace KEPLER2ASI
{

namespace
{

/// The stop rule of the step loop over the altitudes of the written points.
class StopRule
{
public:
  explicit StopRule(int mode, double eventAltitude)
    : mode_(mode),
      eventAltitude_(eventAltitude)
  {
  }

  /// True when the track ends before the step at `altitude`; otherwise the step is written.
  bool stops(double altitude)
  {
    // Equal altitudes count as not descending.
    const bool descending = previousAltitude_ > altitude;
    if (altitude < 0.0 || stopsInMode_(descending, altitude))
      return true;
    previousAltitude_ = altitude;
    return false;
  }

private:
  bool stopsInMode_(bool descending, double altitude)
  {
    switch (mode_)
    {
    case 2:
      // With an event altitude of 1000, rising altitudes 400, 900, 1200 end the track at 1200,
      // which is not written. After one descending step, later rises may pass 1000 freely.
      if (!descending)
        return firstArc_ && altitude > eventAltitude_;
      firstArc_ = false;
      return false;
    case 3:
      if (!descending)
        return !firstArc_ && altitude < eventAltitude_;
      if (altitude < eventAltitude_)
        return true;
      firstArc_ = false;
      return false;
    case 4:
      // The flag is never cleared in this mode: the first descending step ends the track.
      return descending || !firstArc_;
    default:
      if (descending)
        firstArc_ = false;
      return false;
    }
  }

  int mode_;
  double eventAltitude_;
  // Minus infinity keeps the first step from counting as descending, which in mode 4 would end the
  // track before any point.
  double previousAltitude_ = -std::numeric_limits<double>::infinity();
  bool firstArc_ = true;
};

}

void propagateTrack(const KeplerInput& input, KeplerTrackSink& sink)
{
  Kepler kepler;
  kepler.SetStateVec(input.epochTime, input.stateVector, input.referenceLatitude);

  StopRule stopRule(input.mode, input.eventAltitude);
  bool started = false;
  const int count = input.stepCount();
  for (int index = 0; index < count; ++index)
  {
    // Computed from the index so that rounding does not build up. A span of 0 to 10 with step 1
    // gives 10 steps, the last at 9.
    const double time = index * input.step + input.firstStepTime;
    if (!kepler.TwoBody(time, 1))
    {
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "Failure to compute Time for time = " << time << std::endl;
      // The stop rule does not see a skipped step, so the next altitude is compared with the last
      // one written.
      continue;
    }
    if (!started)
    {
      sink.trackStarts();
      started = true;
    }
    const kelCore::Coordinate lla(kelCore::COORD_SYS_LLA,
      kelCore::Vec3(kepler.latitude(), kepler.longitude(), kepler.altitude()),
      kelCore::Vec3(kepler.heading(), kepler.flightPathAngle(), kepler.roll()),
      kelCore::Vec3(kepler.eastVelocity(), kepler.northVelocity(), kepler.upVelocity()), 0.0);
    kelCore::Coordinate ecef;
    kelCore::CoordinateConverter::convertGeodeticToEcef(lla, ecef, kelCore::LOCAL_LEVEL_FRAME_NED);
    if (stopRule.stops(kepler.altitude()))
      break;
    sink.addPoint(time, ecef);
  }
}

}
