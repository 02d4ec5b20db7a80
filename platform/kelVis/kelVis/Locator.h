#pragma once

#include <cfloat>
#include <vector>
#include <osg/Matrixd>
#include <osg/Referenced>
#include <osg/Vec3d>
#include <osg/observer_ptr>
#include <osg/ref_ptr>
#include "core/geodesy/Coordinate.h"

namespace kelVis {

/// Where something is and how it is turned, as a chain: a locator either stands at a coordinate of its
/// own, or on its parent, from which it takes the components it inherits (position, heading, pitch,
/// roll), then moves by its local offsets. So a beam's locator sits on its platform's: it takes the
/// platform's position (and orientation, for a body-relative beam), adds its position offset in the
/// platform's frame, then turns by its azimuth and elevation.
///
/// Frames: at zero yaw, pitch and roll the body axes are x right (east), y forward (north) and
/// z up, in the local east-north-up frame of the position on the WGS-84 ellipsoid. Yaw turns clockwise
/// from north, pitch raises the nose, roll lowers the right side: the body is rolled, then pitched,
/// then yawed. Position offsets are metres along the frame the locator sits in (x right, y forward,
/// z up). Matrices follow the scene graph's convention (row vectors: body point * matrix = world point).
///
/// Callbacks hear of every change of the locator or of a parent; they run on the caller's thread.
/// The latitude, longitude and local orientation of an ECEF coordinate are derived when first read,
/// not when it is given, so that a locator moved often and read for its position only costs no
/// conversion; reading is therefore not safe from several threads at once.
class Locator : public osg::Referenced
{
public:
  /// Which components of the parent a locator takes.
  enum Components
  {
    COMP_NONE = 0,
    COMP_POSITION = 1 << 0,
    COMP_HEADING = 1 << 1,
    COMP_PITCH = 1 << 2,
    COMP_ROLL = 1 << 3,
    COMP_ORIENTATION = COMP_HEADING | COMP_PITCH | COMP_ROLL,
    COMP_ALL = COMP_POSITION | COMP_ORIENTATION
  };

  /// Hears of changes of a locator's position or orientation.
  class Callback : public osg::Referenced
  {
  public:
    virtual void operator()() = 0;

  protected:
    ~Callback() override = default;
  };

  /// A locator on `parent` (null: at the earth's centre until given a coordinate), taking the
  /// components of `components` from it.
  explicit Locator(Locator* parent = nullptr, unsigned int components = COMP_ALL);

  /// Puts the locator on a new parent.
  void setParentLocator(Locator* parent, unsigned int components = COMP_ALL, bool notify = true);
  Locator* getParentLocator() const { return parent_.get(); }
  unsigned int getComponentsToInherit() const { return components_; }
  void setComponentsToInherit(unsigned int components, bool notify = true);

  /// Stands the locator at the coordinate (LLA in radians and metres, or ECEF in metres, with an
  /// orientation in that system's frame: local yaw, pitch, roll for LLA, ECEF Euler angles for ECEF),
  /// taken at `timestamp`; the parent is no longer used. `eciRefTime` is kept with it (DBL_MAX: none).
  void setCoordinate(const kelCore::Coordinate& coordinate, double timestamp, double eciRefTime = DBL_MAX,
    bool notify = true);
  /// Gives the coordinate up again: the locator follows its parent.
  void resetCoordinate(bool notify = true);
  /// Whether the locator stands at a coordinate of its own.
  bool hasCoordinate() const { return hasCoordinate_; }

  /// The offsets from the inherited frame: a position (metres, x right, y forward, z up) and an
  /// orientation (yaw, pitch, roll in radians).
  void setLocalOffsets(const osg::Vec3d& position, const osg::Vec3d& orientation, double timestamp = 0.0,
    bool notify = true);
  const osg::Vec3d& getLocalPositionOffset() const { return positionOffset_; }
  const osg::Vec3d& getLocalOrientationOffset() const { return orientationOffset_; }

  /// The time of the last coordinate or offsets given along the chain (the newest).
  double getTime() const;

  /// The body-to-world matrix (world = earth-centred earth-fixed metres), turned only by the
  /// components of the orientation given.
  osg::Matrixd getLocatorMatrix(unsigned int components = COMP_ALL) const;
  /// The world position (ECEF metres) and local orientation (as getLocatorOrientation) at once.
  void getLocatorPositionOrientation(osg::Vec3d* position, osg::Vec3d* orientation) const;
  /// The world position (ECEF metres).
  osg::Vec3d getLocatorPosition() const;
  /// The local orientation (yaw, pitch, roll in radians against north, east, down at the position).
  osg::Vec3d getLocatorOrientation() const;
  /// The position and orientation in `system` (COORD_SYS_LLA: radians, metres and local angles;
  /// COORD_SYS_ECEF: metres and ECEF Euler angles); false for other systems.
  bool getCoordinate(kelCore::Coordinate* out, kelCore::CoordinateSystem system = kelCore::COORD_SYS_ECEF) const;

  void addCallback(Callback* callback);
  void removeCallback(Callback* callback);
  /// Tells this locator's callbacks and those of every locator on it.
  void notifyListeners();
  /// Asks for the memory of the callbacks that notifyListeners() calls ahead of the call, changing
  /// nothing.
  void prefetchCallbacks() const;
  /// Asks for the memory that getLocatorPosition() reads of a locator standing at its own coordinate
  /// ahead of the call, changing nothing.
  void prefetchPosition() const;

protected:
  ~Locator() override;

private:
  /// The frame of a position: ECEF position and local yaw, pitch, roll, with the position's
  /// geodetic latitude and longitude (radians) when known.
  struct Frame
  {
    osg::Vec3d position;
    osg::Vec3d orientation;
    bool geodetic = false;
    double latitude = 0.0, longitude = 0.0;
  };
  Frame frame_() const;
  /// The frame of the own coordinate, what is derived from an ECEF one derived first when still due.
  const Frame& ownFrame_() const;
  void addChild_(Locator* child);
  void removeChild_(Locator* child);

  // What reading the position takes lies first, then what a new coordinate writes and whom it tells.
  osg::ref_ptr<Locator> parent_;
  unsigned int components_;
  bool hasCoordinate_ = false;
  /// Whether the latitude and longitude of an own ECEF coordinate are still due, with its local
  /// orientation when it came with an ECEF one.
  mutable bool geodeticDue_ = false;
  bool hasEcefOrientation_ = false;
  osg::Vec3d positionOffset_;
  mutable Frame own_;
  kelCore::Vec3 ecefOrientation_;
  double time_ = -DBL_MAX;
  double eciRefTime_ = DBL_MAX;
  std::vector<osg::ref_ptr<Callback>> callbacks_;
  std::vector<Locator*> children_;
  osg::Vec3d orientationOffset_;
};

}
