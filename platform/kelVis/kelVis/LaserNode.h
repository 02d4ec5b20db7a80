#pragma once

#include <osg/Geometry>
#include <osg/ref_ptr>
#include "kelData/kelData.pb.h"
#include "kelVis/EntityNode.h"
#include "kelVis/LocatorNode.h"

namespace kelVis {

/// A laser: a line of the preferences' width (pixels) from its host platform (moved by the
/// preferences' offset, given north, west, up) along the orientation of its current update, as far
/// as the laser's maximum range in force (the preferences' `maxRange`, metres, set over time by
/// commands): against north and the horizon, or against the host's body when the properties say the
/// angles are relative to the host's orientation. Drawn in the laser's colour; its label stands at
/// the end of the line.
class LaserNode : public EntityNode
{
public:
  /// How far the line reaches, in metres, while the laser has no maximum range.
  static constexpr double kDefaultLength = 100000.0;

  LaserNode(kelData::ObjectId id, EntityNode* host);

  const kelData::LaserPrefs& getPrefs() const { return prefs_; }
  /// The update in force (a copy); meaningful while active.
  const kelData::LaserUpdate& getLastUpdate() const { return update_; }
  /// The length of the line in metres: the maximum range in force (a negative one is taken as 0),
  /// else kDefaultLength.
  double length() const;
  /// The world position of the end of the line (ECEF metres); 0 when active, else 1.
  int getEndPosition(osg::Vec3d* ecef) const;
  /// The end of the line.
  osg::Vec3d labelPosition() const override;

  void updateFromDataStore(const kelData::DataStore& store, bool prefsChanged) override;

protected:
  ~LaserNode() override;
  const kelData::CommonPrefs& commonPrefs_() const override { return prefs_.commonprefs(); }
  std::string createLabelContent_(LabelContentCallback& content, const kelData::DisplayFields& fields) const override;

private:
  void rebuild_();

  osg::ref_ptr<LocatorNode> locatorNode_;
  osg::ref_ptr<osg::Geometry> line_;
  kelData::LaserPrefs prefs_;
  kelData::LaserUpdate update_;
};

}
