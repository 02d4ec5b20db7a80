#pragma once

#include "core/geodesy/Coordinate.h"
#include "core/geodesy/EarthConstants.h"
#include "core/geodesy/Vec3.h"

namespace kelCore
{

/// Converts Coordinate values between the nine coordinate systems around a
/// reference origin. Geodetic (LLA) to ECEF is the closed form on the WGS-84
/// ellipsoid; ECEF to LLA is a closed form with one Halley-type correction of
/// the reduced latitude and no iteration. Against GeographicLib's Geocentric
/// on the same ellipsoid (random positions, altitudes -500 m to 40000 km):
/// LLA -> ECEF within 1.5e-8 m; ECEF -> LLA within 5e-13 rad up to 1000 km
/// altitude and 2.6e-11 rad (under a millimetre) above, altitude within
/// 2.6e-8 m, of which about 1.2e-8 m is a bias from the last digits of b and
/// e^2 not being exactly consistent. The tangent-plane frame XEAST (east,
/// north, up on the plane that touches the ellipsoid at the origin) is a
/// rotation of ECEF about the origin and agrees with GeographicLib's
/// LocalCartesian within 4e-9 m (1.5e-8 m back to LLA) for points within
/// 100 km; the local-level matrices agree to 4e-16. The flat-earth frames NED,
/// NWU and ENU are a map, not a plane: they scale latitude and longitude
/// differences by the meridian and parallel radii of curvature of the origin
/// on the ellipsoid, so they leave out the earth's curvature and the
/// convergence of the meridians (0.2 m off the tangent plane within 1 km of a
/// surface origin below 60 degrees of latitude), and they refuse an origin
/// within 1e-5 rad of a pole. GTP is XEAST shifted by two offsets and turned by
/// a rotation. ECI turns against ECEF about z at the earth's rate from elapsed
/// ECI time 0; no epoch, precession or polar motion is modelled.
///
/// Operations that can be refused return 0 on success and 1 on failure and then
/// leave their output untouched; every refusal except "input and output are the
/// same object" is logged at error severity with its reason and source line.
/// A converter is a plain value: conversions only read it and may run on
/// several threads, but changing the origin or the tangent-plane settings needs
/// outside locking against readers.
class CoordinateConverter
{
public:
  /// A converter without reference origin (latitude and longitude +infinity).
  CoordinateConverter();
  virtual ~CoordinateConverter() = default;
  CoordinateConverter(const CoordinateConverter&) = default;
  CoordinateConverter& operator=(const CoordinateConverter&) = default;

  /// Sets the reference origin (rad, rad, m). Latitude is wrapped and clamped to
  /// [-pi/2, pi/2], longitude wrapped into [-pi, pi]; setting the stored origin again costs one comparison.
  void setReferenceOrigin(double latitude, double longitude, double altitude);
  /// Same, from (latitude, longitude, altitude).
  void setReferenceOrigin(const Vec3& origin);
  /// Same, with latitude and longitude in degrees.
  void setReferenceOriginDegrees(double latitude, double longitude, double altitude);
  /// Same, from (latitude deg, longitude deg, altitude m).
  void setReferenceOriginDegrees(const Vec3& origin);

  /// True once a reference origin has been set.
  bool hasReferenceOrigin() const { return originState_ != ORIGIN_UNSET; }
  /// Reference latitude (rad); warns when no origin is set.
  double referenceLat() const;
  /// Reference longitude (rad); warns when no origin is set.
  double referenceLon() const;
  /// Reference altitude (m); warns when no origin is set.
  double referenceAlt() const;
  /// Reference origin (rad, rad, m); warns when no origin is set.
  const Vec3& referenceOrigin() const;
  /// Meridian radius of curvature at the origin (m); warns when no origin is set.
  double latRadius() const;
  /// Radius of the parallel through the origin (m); warns when no origin is set.
  double lonRadius() const;

  /// Sets the GTP offsets tx, ty (m) and rotation (rad); needs no origin.
  void setTangentPlaneOffsets(double xOffset, double yOffset, double rotation);
  /// Sets the GTP rotation (rad), keeping the offsets; needs no origin.
  void setTangentPlaneRotation(double rotation);
  /// The GTP x offset (m).
  double tangentPlaneXOffset() const { return tangentPlaneXOffset_; }
  /// The GTP y offset (m).
  double tangentPlaneYOffset() const { return tangentPlaneYOffset_; }
  /// The GTP rotation (rad).
  double tangentPlaneRotation() const { return tangentPlaneRotation_; }

  /// Converts input into the target system into output. Returns 0, or 1 when a step
  /// is refused (logged by the step), when input and output are the same object, or
  /// when either system is outside 1 to 8. The output carries exactly the parts the
  /// input carries, with the input's elapsed ECI time (only an acceleration without a
  /// velocity is dropped on the way to or from ECI). LLA orientations are against
  /// north-east-down at the position. Flat, XEAST and GTP orientations are against a
  /// north-east-down level too: conversions from and to LLA pass them unchanged, those
  /// from and to ECEF use the level of the reference origin.
  int convert(const Coordinate& input, Coordinate& output, CoordinateSystem target) const;

  /// Fills m with the local axes of frame at (latitude, longitude) as rows in ECEF
  /// axes: m takes ECEF vectors into local components, m^T local components into ECEF.
  static void setLocalToEarthMatrix(double latitude, double longitude, LocalLevelFrame frame, double m[][3]);
  /// The same at the position whose ellipsoid normal is the unit vector `up`, (cos latitude cos longitude,
  /// cos latitude sin longitude, sin latitude), without the angles; longitude 0 on the axis.
  static void setLocalToEarthMatrix(const Vec3& up, LocalLevelFrame frame, double m[][3]);
  /// The same at the geodetic latitude and longitude of an ECEF point, by convertEcefToGeodeticPos's closed
  /// form without the angles. Returns 1, m untouched, where convertEcefToGeodeticPos does.
  static int setLocalToEarthMatrixAtEcef(const Vec3& ecef, LocalLevelFrame frame, double m[][3]);

  /// Geodetic (rad, rad, m) to ECEF (m) on the ellipsoid of semiMajorAxis and eccentricitySquared; no range check.
  static void convertGeodeticPosToEcef(const Vec3& lla, Vec3& ecef, double semiMajorAxis = WGS_A,
                                       double eccentricitySquared = WGS_E2);
  /// ECEF (m) to geodetic (rad, rad, m) on WGS-84. Returns 1, lla untouched, when lla is the same
  /// object as ecef, the input is not finite or the closed form degenerates (deep inside the earth).
  static int convertEcefToGeodeticPos(const Vec3& ecef, Vec3& lla);
  /// ECEF (m) of the point at `height` (m) above the WGS-84 ellipsoid along its unit normal `up`: the
  /// position convertGeodeticPosToEcef gives at that normal's latitude and longitude, without the angles.
  static void convertGeodeticNormalToEcef(const Vec3& up, double height, Vec3& ecef);

  /// LLA coordinate to ECEF; frame is the local level the input orientation is given against.
  static int convertGeodeticToEcef(const Coordinate& input, Coordinate& output,
                                   LocalLevelFrame frame = LOCAL_LEVEL_FRAME_NED);
  /// ECEF coordinate to LLA; frame is the local level the output orientation is given against.
  static int convertEcefToGeodetic(const Coordinate& input, Coordinate& output,
                                   LocalLevelFrame frame = LOCAL_LEVEL_FRAME_NED);

  /// ECEF velocity at geodetic position lla to east, north, up; the same for every frame.
  static void convertEcefToGeodeticVel(const Vec3& lla, const Vec3& ecefVelocity, Vec3& llaVelocity,
                                       LocalLevelFrame frame = LOCAL_LEVEL_FRAME_NED);
  /// ECEF acceleration at geodetic position lla to east, north, up; the same for every frame.
  static void convertEcefToGeodeticAccel(const Vec3& lla, const Vec3& ecefAcceleration, Vec3& llaAcceleration,
                                         LocalLevelFrame frame = LOCAL_LEVEL_FRAME_NED);
  /// ECEF orientation at geodetic position lla to an orientation against the local level frame.
  static void convertEcefToGeodeticOri(const Vec3& lla, const Vec3& ecefOrientation, Vec3& llaOrientation,
                                       LocalLevelFrame frame = LOCAL_LEVEL_FRAME_NED);
  /// Orientation against the local level frame at lla to an ECEF orientation.
  static void convertGeodeticOriToEcef(const Vec3& lla, const Vec3& llaOrientation, Vec3& ecefOrientation,
                                       LocalLevelFrame frame = LOCAL_LEVEL_FRAME_NED);
  /// The same with the local level given by a matrix of setLocalToEarthMatrix.
  static void convertGeodeticOriToEcef(const double localToEarth[][3], const Vec3& llaOrientation,
                                       Vec3& ecefOrientation);

  /// out = (in1, in0, -in2): NED <-> ENU axes; out may be in.
  static void swapNedEnu(const Vec3& in, Vec3& out);
  /// out = (in0, -in1, -in2): NED <-> NWU axes; out may be in.
  static void swapNedNwu(const Vec3& in, Vec3& out);
  /// out = (in1, -in0, in2): ENU to NWU axes; out may be in.
  static void convertEnuToNwu(const Vec3& in, Vec3& out);
  /// out = (-in1, in0, in2): NWU to ENU axes; out may be in.
  static void convertNwuToEnu(const Vec3& in, Vec3& out);

  /// NED coordinate to ENU or ENU to NED; the orientation is kept as it is.
  static int swapNedEnu(const Coordinate& input, Coordinate& output);
  /// NED coordinate to NWU or NWU to NED; the orientation is kept as it is.
  static int swapNedNwu(const Coordinate& input, Coordinate& output);
  /// ENU coordinate to NWU; the orientation is kept as it is.
  static int convertEnuToNwu(const Coordinate& input, Coordinate& output);
  /// NWU coordinate to ENU; the orientation is kept as it is.
  static int convertNwuToEnu(const Coordinate& input, Coordinate& output);

  /// ECI coordinate to ECEF at the input's elapsed ECI time; needs no origin.
  static int convertEciToEcef(const Coordinate& input, Coordinate& output);
  /// ECEF coordinate to ECI at the input's elapsed ECI time; needs no origin.
  static int convertEcefToEci(const Coordinate& input, Coordinate& output);

private:
  enum OriginState : int
  {
    ORIGIN_UNSET = 0,
    ORIGIN_SET = 1,
    ORIGIN_AT_POLE = 2
  };

  void calculateReferenceRadius_(double latitude, double longitude, double altitude);

  int convertGeodeticToFlat_(const Coordinate& input, Coordinate& output, CoordinateSystem target) const;
  int convertFlatToGeodetic_(const Coordinate& input, Coordinate& output) const;
  int convertEcefToFlat_(const Coordinate& input, Coordinate& output, CoordinateSystem target) const;
  int convertFlatToEcef_(const Coordinate& input, Coordinate& output) const;
  int convertEcefToXEast_(const Coordinate& input, Coordinate& output) const;
  int convertXEastToEcef_(const Coordinate& input, Coordinate& output) const;
  int convertGeodeticToXEast_(const Coordinate& input, Coordinate& output) const;
  int convertXEastToGeodetic_(const Coordinate& input, Coordinate& output) const;
  void applyTPOffsetRotate_(Coordinate& coordinate) const;
  void reverseTPOffsetRotate_(Coordinate& coordinate) const;
  static void convertEciEcef_(const Coordinate& input, Coordinate& output);

  double latRadius_ = 0.0;
  double lonRadius_ = 0.0;
  double invLatRadius_ = 0.0;
  double invLonRadius_ = 0.0;
  Vec3 referenceOrigin_;
  double nedMatrix_[3][3] = {};
  double enuMatrix_[3][3] = {};
  Vec3 originEcef_;
  double tangentPlaneXOffset_ = 0.0;
  double tangentPlaneYOffset_ = 0.0;
  double tangentPlaneRotation_ = 0.0;
  double cosTangentPlaneRotation_ = 1.0;
  double sinTangentPlaneRotation_ = 0.0;
  OriginState originState_ = ORIGIN_UNSET;
};

}
