#pragma once

#include <memory>
#include "core/geodesy/CoordinateConverter.h"
#include "kelData/kelData.pb.h"
#include "pluginapi/PIPlatformPoint.h"

namespace UTILS
{
class DatumConvertInterface;
}

namespace PIServer
{

/**
 * Converts platform points between the plug-in API's reference frames and the
 * data store's earth-centred, earth-fixed updates, through one core
 * coordinate converter that is rebuilt only when the origin or the tangent
 * plane changes. Bearings from a magnetic reference and altitudes over
 * another vertical datum go through the datum converter on the way (none
 * when it is null); ECEF and ECI points and frames on true north over WGS-84
 * are converted without it. The accuracy is the core converter's.
 */
class PointConverter
{
public:
  /// A converter in the default frame; the datum converter (may be null) is not owned.
  explicit PointConverter(UTILS::DatumConvertInterface* datumConvert);

  /// Makes the frame current and the coordinate converter match it.
  void initialize(const DOVeri::PICoordReferenceFrame& frame);
  /// The point's frame made current, then the point as a store update (ECEF metres, floats for angles and speeds);
  /// a point without an orientation leaves the update's orientation unset. 0, or 1 when the core converter refuses
  /// the frame (NED, NWU and ENU about an origin at a pole, where they are not defined); the update is then untouched.
  int transformPlatformDataPoint(int referenceYear, const DOVeri::PIPlatformPoint& point,
                                 kelData::PlatformUpdate& update);
  /// The update in the current frame; orientation and velocity only where the update holds them. 0, or 1 when the
  /// core converter refuses the frame; the point is then untouched.
  int transformPlatformUpdate(int referenceYear, const kelData::PlatformUpdate& update,
                              DOVeri::PIPlatformPoint& point) const;
  /// The frame made current last.
  const DOVeri::PICoordReferenceFrame& currentFrame() const { return frame_; }
  /// The coordinate converter; null before the first initialize.
  const kelCore::CoordinateConverter* coordinateConverter() const { return converter_.get(); }

  /// The update's velocity from the previous ECEF position and time; (0, 0, 0) at the same time.
  static void fillVelocityData(kelData::PlatformUpdate& update, double previousTime,
                               const kelCore::Vec3& previousPosition);
  /// The velocity level with the surface at the ECEF position `from` at `fromTime` with which the leg to the ECEF
  /// position `to` at `toTime` starts: the chord's rate with its upward part the rate of the height. The velocity
  /// a first point takes from the leg after it; the chord's rate where a position has no geodetic one.
  static kelCore::Vec3 levelVelocity(double fromTime, const kelCore::Vec3& from, double toTime, const kelCore::Vec3& to);
  /// The update's flight-path orientation from the previous ECEF position and time; unchanged when it cannot be had.
  static void fillOrientationData(kelData::PlatformUpdate& update, double previousTime,
                                  const kelCore::Vec3& previousPosition);

private:
  void setOrigin_(const DOVeri::PIPoint& origin);

  UTILS::DatumConvertInterface* datumConvert_;
  DOVeri::PICoordReferenceFrame frame_;
  std::unique_ptr<kelCore::CoordinateConverter> converter_;
};

}
