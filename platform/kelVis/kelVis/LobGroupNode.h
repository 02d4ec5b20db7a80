#pragma once

#include <cstdint>
#include <vector>
#include <osg/Geode>
#include <osg/ref_ptr>
#include "kelData/kelData.pb.h"
#include "kelVis/EntityNode.h"
#include "kelVis/LocatorNode.h"
#include "kelVis/PlatformClamping.h"

namespace kelVis {

/// How a line-of-bearing group's lines are drawn: the first pattern's bits in colour 1 and the
/// second's in colour 2 (colours 0xRRGGBBAA), over each other, `width` pixels wide.
struct LobDrawStyle
{
  uint32_t color1 = 0;
  uint32_t color2 = 0;
  uint16_t stipple1 = 0;
  uint16_t stipple2 = 0;
  int width = 1;

  bool operator==(const LobDrawStyle& other) const;
  bool operator!=(const LobDrawStyle& other) const { return !(*this == other); }
};

/// A line-of-bearing group: the bearing lines of its recent updates, each from the host platform
/// (moved by the preferences' offset, given north, west, up) along its azimuth and elevation for its
/// range (or the override range). The recent updates are those within maxDataSeconds before the
/// store's time, at most maxDataPoints of them, newest first. Bearings are against north and the
/// horizon, or against the host's body when the properties say so. Drawn in the draw style in force:
/// each value the last of its column of the group's draw-style table at or before the store's
/// time, else the preferences' colour, stipple pattern or line width. With ground clamping on, each
/// line lies on the surface (as the platforms' clamping finds it) from below the host to the point its ground range away along its
/// true bearing, the ground range being the range's horizontal part. Its label stands at the end of
/// the first bearing line of its newest update.
class LobGroupNode : public EntityNode
{
public:
  /// A group on `host` whose clamped lines take the surface from `clamping` (null: the ellipsoid).
  LobGroupNode(kelData::ObjectId id, EntityNode* host, PlatformClamping* clamping = nullptr);

  const kelData::LobGroupPrefs& getPrefs() const { return prefs_; }
  /// The bearings drawn now (copies), newest update first.
  const std::vector<kelData::LobGroupUpdatePoint>& getCurrentPoints() const { return points_; }
  /// The newest of the recent updates (a copy); meaningful while active.
  const kelData::LobGroupUpdate& getLastUpdate() const { return update_; }
  osg::Vec3d labelPosition() const override;

  void updateFromDataStore(const kelData::DataStore& store, bool prefsChanged) override;

protected:
  ~LobGroupNode() override;
  const kelData::CommonPrefs& commonPrefs_() const override { return prefs_.commonprefs(); }
  std::string createLabelContent_(LabelContentCallback& content, const kelData::DisplayFields& fields) const override;

private:
  void rebuild_();
  /// The style in force at the store's time.
  LobDrawStyle styleAt_(const kelData::DataStore& store) const;
  /// The end of a clamped line in the frame at the group's origin, and its start (below the origin).
  osg::Vec3 clampedEnd_(double azimuth, double elevation, double range, osg::Vec3& start) const;

  osg::ref_ptr<PlatformClamping> clamping_;
  osg::ref_ptr<LocatorNode> locatorNode_;
  osg::ref_ptr<osg::Geode> geode_;
  kelData::LobGroupPrefs prefs_;
  std::vector<kelData::LobGroupUpdatePoint> points_;
  std::vector<double> updateTimes_;
  kelData::LobGroupUpdate update_;
  LobDrawStyle style_;
  /// The end of the first line drawn, in the frame at the group's origin.
  osg::Vec3 firstEnd_;
  bool relative_ = false;
};

}
