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

  /// The earth-centred velocity at fraction f (0 at its start, 1 at its end) of the leg from the ECEF position `from`
  /// at `fromTime` to `to` at `toTime` as the store draws a leg between velocities worked out from the positions:
  /// along the surface (kelCore::SurfacePath), in the local level but for the height's rate. The chord's rate where
  /// the store draws the leg straight (a position deep inside the earth, normals opposite each other); (0, 0, 0) over
  /// no time.
  static kelCore::Vec3 legVelocity(double fromTime, const kelCore::Vec3& from, double toTime, const kelCore::Vec3& to,
                                   double f);
  /// Sets the update's velocity.
  static void fillVelocityData(kelData::PlatformUpdate& update, const kelCore::Vec3& velocity);
  /// Sets the update's orientation to the flight path of the earth-centred velocity at its position: heading and
  /// pitched along it against the local level, roll 0; unchanged where its position has no one geodetic position.
  static void fillOrientationData(kelData::PlatformUpdate& update, const kelCore::Vec3& velocity);

private:
  void setOrigin_(const DOVeri::PIPoint& origin);

  UTILS::DatumConvertInterface* datumConvert_;
  DOVeri::PICoordReferenceFrame frame_;
  std::unique_ptr<kelCore::CoordinateConverter> converter_;
};

}
